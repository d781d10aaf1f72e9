#pragma once
// Whether the browser build runs in a phone's browser; false in every other build. The page
// reports it (SetWebGLMobile); main thread only; reset by CoreReset.
class WebGLSocialHandler {
 public:
  WebGLSocialHandler() = delete;

  static bool IsWebGLMobile();
  static void SetWebGLMobile(bool phoneBrowser) { webGLMobile = phoneBrowser; }

  static void ResetForTests() { webGLMobile = false; }

 private:
  static inline bool webGLMobile = false;
};
