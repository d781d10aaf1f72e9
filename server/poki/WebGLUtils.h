#pragma once
// The browser build's link opener: the page opens the address. Every other build does
// nothing here (the shared opener lets the platform open links there).
#include <string_view>

class WebGLUtils {
 public:
  WebGLUtils() = delete;

  static void OpenURL(std::string_view url);
};
