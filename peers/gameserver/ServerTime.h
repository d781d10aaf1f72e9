#pragma once
#include <chrono>
#include <string>

namespace peers {

// The server clock's reply: UTC as exactly "yyyy-MM-dd HH:mm:ss", e.g. "2024-03-07 18:05:09".
std::string FormatServerTime(std::chrono::system_clock::time_point time);

}  // namespace peers
