#pragma once
// The addresses built into the client: the configuration host (HTTPS, port 3111) and the host
// the internet checks resolve. They are settings of the build (CMake cache variables
// CLIENT_CONFIG_ROOT and CLIENT_CHECK_HOST); the defaults here are a release build's values.
// A client pointed at other services (the main job's embedded peers, tests) replaces them at
// run time through ServerConfigHelper::SetConfigRoot and storage::Hosts::CheckIntetHost.
#include <string_view>

#ifndef CLIENT_CONFIG_ROOT
#define CLIENT_CONFIG_ROOT "https://127.0.0.1:3111/"
#endif
#ifndef CLIENT_CHECK_HOST
#define CLIENT_CHECK_HOST "google.com"
#endif

namespace BuildAddresses {

inline constexpr std::string_view ConfigRoot = CLIENT_CONFIG_ROOT;
inline constexpr std::string_view CheckHost = CLIENT_CHECK_HOST;

}  // namespace BuildAddresses
