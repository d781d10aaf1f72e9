/*
 * Holds one HttpClient in a function-local static, built with default options on first use unless
 * a reset built it earlier.
 */
#include "platform/http/SharedHttpClient.h"

#include <memory>

namespace platform {
namespace {

std::unique_ptr<HttpClient>& Slot() {
  static std::unique_ptr<HttpClient> client;
  return client;
}

}  // namespace

HttpClient& SharedHttpClient() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<HttpClient>();
  return *slot;
}

void ResetSharedHttpClient(HttpClientOptions options) {
  auto& slot = Slot();
  // Destroys the old client before building the next; references obtained earlier end here.
  slot.reset();
  slot = std::make_unique<HttpClient>(options);
}

}  // namespace platform
