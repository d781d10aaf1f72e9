#include "server/PostponeResender.h"

#include <memory>
#include <vector>

#include "platform/log/Log.h"
#include "server/PostponeController.h"
#include "server/TransferController.h"
#include "server/library/Settings.h"

namespace DataTransfer::Postpone {

using DAL::Transport::DataTransportTask;

std::optional<std::string> PostponeResender::AddressOn(std::string_view address, std::string_view webHost) {
  if (webHost.empty()) return std::nullopt;
  if (address.starts_with(webHost)) return std::string(address);
  const size_t scheme = address.find("://");
  const size_t pathStart = address.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
  if (pathStart == std::string_view::npos) return std::nullopt;
  const size_t api = address.find("/api/", pathStart);
  if (api == std::string_view::npos) return std::nullopt;
  std::string rebased(webHost);
  if (!rebased.ends_with('/')) rebased += '/';
  rebased.append(address.substr(api + 1));
  return rebased;
}

platform::Task PostponeResender::SendStored() {
  const std::vector<DataTransportTask> stored = PostponeController::GetTasksToSync();
  if (stored.empty()) co_return;
  platform::Log::Info("PostponeResender: {} stored writes to send again", stored.size());
  const auto host = DAL::Settings::WebHost();
  if (!host) {
    platform::Log::Error("PostponeResender: no web host; the stored writes wait");
    co_return;
  }
  for (const DataTransportTask& task : stored) {
    const std::optional<std::string> address = AddressOn(task.Address(), host.Value());
    if (!address) {
      platform::Log::Error("PostponeResender: the stored write to {} has no action path; dropped", task.Address());
      PostponeController::RemoveTask(task);
      continue;
    }
    const std::optional<DataTransportTask> prepared =
        PostponeController::PrepareToSend(DataTransportTask(task.Parameters(), *address));
    if (!prepared) co_return;
    platform::Ref<TransferController> transfer = TransferController::Instance();
    if (!transfer) co_return;
    auto delivered = std::make_shared<bool>(false);
    auto done = [delivered](const std::string&) { *delivered = true; };
    platform::Task send = transfer->RequestDataTaskToServer(
        *prepared, done, [](const std::string&) {}, SendAttempts, [delivered] { *delivered = true; });
    co_await std::move(send);
    if (!*delivered) {
      platform::Log::Warning("PostponeResender: {} still fails; it and the writes behind it stay stored", *address);
      co_return;
    }
    PostponeController::RemoveTask(task);
    platform::Log::Info("PostponeResender: sent the stored write to {}", *address);
  }
}

}  // namespace DataTransfer::Postpone
