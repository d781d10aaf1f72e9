/*
 * Loads the module balance from the server and writes it back, reporting the start and end of each
 * load to LoadedParts.
 */
#include "builder/SyncBuildModules.h"

#include "platform/log/Log.h"
#include "server/library/legacy/api/DidArereAPI.h"
#include "server/userdata/LoadedParts.h"

platform::Task SyncBuildModules::LoadData() {
  LoadedParts::StartLoad(UserDataPart::BuildModules);
  auto handler = DAL::Legacy::DidArereAPI::GetModules();
  if (!handler) {
    // A started load has to be finished on this early exit too, or it would stay open.
    LoadedParts::FinishLoad(UserDataPart::BuildModules, false);
    co_return;
  }
  const platform::WaitUntil complete = handler->WaitUntilComplete();
  co_await complete;
  auto reply = handler->Result();
  const bool loaded = reply && !reply->IsError();
  if (loaded) {
    Modules = reply->Value;
  } else {
    platform::Log::Warning("SyncBuildModules: the balance did not load; it stays {}", Modules);
  }
  LoadedParts::FinishLoad(UserDataPart::BuildModules, loaded);
}

void SyncBuildModules::SaveData() {
  // The amount is captured by value now, so a later change to Modules does not alter this write.
  LoadedParts::WriteWhole(UserDataPart::BuildModules, [amount = Modules] { DAL::Legacy::DidArereAPI::SetModules(amount); });
}
