#pragma once
// Dispatches incoming messages from one table: (message type, the states in which it is
// allowed, handler). The dispatcher checks the size limit, reads the type byte, finds the
// route, checks the receiver's state, decodes the whole body and only then calls the
// handler with the decoded message. Anything else is dropped and counted by reason; a
// message in the wrong state goes to the optional wrong-state hook (the server answers an
// operation there). Handlers never see a partial or malformed message.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/realtime/wire/WireLimits.h"
#include "platform/realtime/wire/WireMessages.h"

namespace platform {

struct WireDropCounts {
  uint64_t oversized = 0;
  uint64_t empty = 0;
  uint64_t unknownType = 0;
  uint64_t wrongState = 0;
  uint64_t malformed = 0;
  uint64_t Total() const { return oversized + empty + unknownType + wrongState + malformed; }
};

enum class WireDispatchResult { Handled, Oversized, Empty, UnknownType, WrongState, Malformed };

template <typename Context>
class WireDispatcher {
 public:
  // Decodes the body into the route's message type and calls the handler; false: malformed.
  using Invoke = bool (*)(Context&, WireReader&);
  struct Route {
    WireMessageType type;
    uint32_t allowedStates;  // bit mask of the receiver's states
    Invoke invoke;
  };
  using WrongStateHook = std::function<void(Context&, WireMessageType)>;

  // A route for `Message`, handled by Context::*handler(const Message&).
  template <typename Message, void (Context::*Handler)(const Message&)>
  static Route On(uint32_t allowedStates) {
    return Route{Message::kType, allowedStates, [](Context& context, WireReader& reader) {
                   Message message;
                   if (!DecodeWireBody(reader, message)) return false;
                   (context.*Handler)(message);
                   return true;
                 }};
  }

  // The same for a handler that takes the decoded message over (moves its contents on).
  template <typename Message, void (Context::*Handler)(Message&&)>
  static Route On(uint32_t allowedStates) {
    return Route{Message::kType, allowedStates, [](Context& context, WireReader& reader) {
                   Message message;
                   if (!DecodeWireBody(reader, message)) return false;
                   (context.*Handler)(std::move(message));
                   return true;
                 }};
  }

  // A route whose handler reads the body itself (a relay that validates without decoding);
  // it returns false for a malformed body and should require reader.Finished().
  template <bool (Context::*Handler)(WireReader&)>
  static Route OnRaw(WireMessageType type, uint32_t allowedStates) {
    return Route{type, allowedStates,
                 [](Context& context, WireReader& reader) { return (context.*Handler)(reader); }};
  }

  WireDispatcher(std::initializer_list<Route> routes, size_t maxBytes = WireLimits::kMaxMessageBytes)
      : maxBytes_(maxBytes) {
    for (const Route& route : routes) routes_[static_cast<uint8_t>(route.type)] = route;
  }

  void SetWrongStateHook(WrongStateHook hook) { wrongState_ = std::move(hook); }

  // `state` is one bit of the receiver's state mask.
  WireDispatchResult Dispatch(Context& context, uint32_t state, const uint8_t* data, size_t size) {
    if (size > maxBytes_) return Drop(drops_.oversized, WireDispatchResult::Oversized);
    if (size == 0) return Drop(drops_.empty, WireDispatchResult::Empty);
    const Route& route = routes_[data[0]];
    if (route.invoke == nullptr) return Drop(drops_.unknownType, WireDispatchResult::UnknownType);
    if ((route.allowedStates & state) == 0) {
      ++drops_.wrongState;
      if (wrongState_) wrongState_(context, route.type);
      return WireDispatchResult::WrongState;
    }
    WireReader reader(data + 1, size - 1);
    if (!route.invoke(context, reader)) return Drop(drops_.malformed, WireDispatchResult::Malformed);
    return WireDispatchResult::Handled;
  }

  const WireDropCounts& Drops() const { return drops_; }
  void ResetDrops() { drops_ = {}; }

 private:
  static WireDispatchResult Drop(uint64_t& counter, WireDispatchResult result) {
    ++counter;
    return result;
  }

  std::array<Route, 256> routes_{};
  size_t maxBytes_;
  WireDropCounts drops_;
  WrongStateHook wrongState_;
};

}  // namespace platform
