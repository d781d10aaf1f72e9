/*
 * Keeps the rebirth count and the refill date in memory and sends both to the server after a
 * setter call or a refill. Load opens the gate: until it sets loaded, IsCanRebirth refuses and
 * Save sends nothing.
 */
#include "match/battleroyale/RoyalRebirthData.h"

#include <algorithm>

#include "core/GetServerDateTime.h"
#include "platform/log/Log.h"
#include "server/library/legacy/api/BattleRoyaleAPI.h"

void RoyalRebirthData::SetAmount(int32_t value) {
  _amount = std::clamp(value, 0, 255);  // the server keeps it in a byte
  Save();
}

void RoyalRebirthData::SetLastRebirthData(const DateTime& value) {
  _lastRebirthData = value;
  Save();
}

void RoyalRebirthData::Save() {
  if (!loaded) {
    // The server's record was never read: writing ours would replace it.
    platform::Log::Warning("RoyalRebirthData: not loaded; the rebirth count is not saved");
    return;
  }
  DAL::Legacy::BattleRoyaleAPI::SetRessurectInfo(static_cast<uint8_t>(std::clamp(_amount, 0, 255)),
                                                 _lastRebirthData.Platform());
}

void RoyalRebirthData::ResetRebirthCount(const DateTime& date) {
  if (!loaded) return;
  if (!GetServerDateTime::IsNextDay(date)) return;
  _amount = DailyRebirths;
  // The new date is the current server time, not the old date plus a day, so the next refill is
  // counted from this one.
  _lastRebirthData = GetServerDateTime::dtm;
  Save();
}

bool RoyalRebirthData::IsCanRebirth() {
  if (!loaded) return false;
  if (GetServerDateTime::IsNextDay(_lastRebirthData)) {
    // The refill has just set the count to 3, so the answer is true even if it stood at 0.
    ResetRebirthCount(_lastRebirthData);
    return true;
  }
  return _amount > 0;
}

platform::Task RoyalRebirthData::Load() {
  auto handler = DAL::Legacy::BattleRoyaleAPI::GetRessurectInfo();
  auto completed = handler->WaitUntilComplete();
  co_await completed;
  auto reply = handler->Result();
  if (!reply || !reply->NoError()) {
    platform::Log::Warning("RoyalRebirthData: the rebirth count did not load; no rebirth until it does");
    co_return;
  }
  // Set before the refill test below, because ResetRebirthCount and Save both return at once while
  // it is false.
  loaded = true;
  _amount = reply->Value.Amount;
  _lastRebirthData = reply->Value.Last;
  ResetRebirthCount(_lastRebirthData);
}

void RoyalRebirthData::ResetForTests() {
  _amount = 0;
  _lastRebirthData = DateTime();
  loaded = false;
}
