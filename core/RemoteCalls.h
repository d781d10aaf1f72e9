#pragma once
// The one form of a receiver's remote calls: a table of (name, who may send it, handler),
// bound to the receiver's network view when it wakes, and the one reader of a call's
// arguments. A call from a sender its rule refuses is logged and dropped; so is one whose
// handler cannot read its arguments (the handler returns false).
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"
#include "platform/realtime/MessageInfo.h"
#include "platform/realtime/NetworkView.h"
#include "platform/realtime/RealtimeTypes.h"

// Who may send a call: anyone in the room (damage comes from the attacker), the owner of the
// receiving view (its own state), or the master client (match-wide orders).
enum class CallSender { Anyone, Owner, Master };

// A call's name and sender rule, as a module lists its receivers' tables.
struct RemoteCallRule {
  std::string_view name;
  CallSender from;
};

// The argument at index when it has type T; false (out untouched) when missing or another type.
template <typename T>
bool Arg(const platform::RealtimeArgs& args, size_t index, T& out) {
  if (index >= args.size()) return false;
  const T* value = args[index].TryGet<T>();
  if (!value) return false;
  out = *value;
  return true;
}

template <typename T>
std::optional<T> Arg(const platform::RealtimeArgs& args, size_t index) {
  T value{};
  return Arg(args, index, value) ? std::optional<T>(std::move(value)) : std::nullopt;
}

template <typename Receiver>
struct RemoteCall {
  const char* name;
  CallSender from;
  // False when the arguments are not what the call carries.
  bool (*handle)(Receiver& receiver, const platform::RealtimeArgs& args, const platform::MessageInfo& info);
};

namespace RemoteCalls {

// Whether the sender of info may send a call with this rule to the view.
bool SenderAllowed(CallSender from, const platform::NetworkView& view, const platform::MessageInfo& info);
// The rules of a table, for its module's list.
template <typename Receiver, size_t N>
std::vector<RemoteCallRule> Rules(const std::array<RemoteCall<Receiver>, N>& table) {
  std::vector<RemoteCallRule> rules;
  for (const auto& call : table) rules.push_back({call.name, call.from});
  return rules;
}

// Binds every call of the table to the view, handled by receiver (a component that outlives
// its registrations: the view drops them with it). The table must be static.
template <typename Receiver, size_t N>
void Bind(platform::NetworkView& view, Receiver& receiver, const char* receiverName,
          const std::array<RemoteCall<Receiver>, N>& table) {
  for (const RemoteCall<Receiver>& call : table) {
    view.RegisterCall(call.name, receiver,
                      [&receiver, &view, &call, receiverName](const platform::RealtimeArgs& args,
                                                               const platform::MessageInfo& info) {
                        if (!SenderAllowed(call.from, view, info)) {
                          platform::Log::Warning("{}: \"{}\" from actor {} refused", receiverName, call.name,
                                                 info.sender ? info.sender->ActorNumber() : 0);
                          return;
                        }
                        if (!call.handle(receiver, args, info)) {
                          platform::Log::Warning("{}: \"{}\" with unreadable arguments dropped", receiverName,
                                                 call.name);
                        }
                      });
  }
}

}  // namespace RemoteCalls
