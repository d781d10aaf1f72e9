#pragma once
// The one HTTP client of the running program. The platform runtime polls it once per frame;
// game code that talks to the network starts its requests on it.
#include "platform/http/HttpClient.h"

namespace platform {

HttpClient& SharedHttpClient();
// Ends every request of the shared client and starts a fresh one (tests, shutdown).
void ResetSharedHttpClient(HttpClientOptions options = {});

}  // namespace platform
