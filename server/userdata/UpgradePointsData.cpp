/*
 * Holds the upgrade-point balance and exchanges it with the server, sending it whole through
 * LoadedParts so that an unloaded default is not saved.
 */
#include "server/userdata/UpgradePointsData.h"

#include "server/library/legacy/api/UpgradesAPI.h"
#include "server/userdata/LoadedParts.h"

void UpgradePointsData::SetAmount(int32_t value) {
  amount = value;
  Save();
}

void UpgradePointsData::Save() {
  // The amount is captured by value, so a held write keeps the balance of its own call.
  LoadedParts::WriteWhole(UserDataPart::UpgradePoints, [value = amount] { DAL::Legacy::UpgradesAPI::SetPoints(value); });
}

platform::Task UpgradePointsData::Load() {
  LoadedParts::StartLoad(UserDataPart::UpgradePoints);
  auto handler = DAL::Legacy::UpgradesAPI::GetPoints();
  auto completed = handler->WaitUntilComplete();
  co_await completed;
  auto reply = handler->Result();
  const bool loaded = reply && reply->NoError();
  // A failed load leaves the old amount.
  if (loaded) amount = reply->Value;
  LoadedParts::FinishLoad(UserDataPart::UpgradePoints, loaded);
}
