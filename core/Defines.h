#pragma once
// The flags the build was made with. They are fixed for a shipped build; here they are
// read from the platform's build identity each time, so a test can set them.
#include "platform/app/Application.h"

class Defines {
 public:
  static bool Editor() { return Flags().editor; }
  static bool Android() { return Flags().android; }
  static bool IOS() { return Flags().ios; }
  static bool WebGL() { return Flags().webGL; }
  static bool Poki() { return Flags().poki; }
  static bool NoAds() { return Flags().noAds; }
  static bool NoGpgs() { return Flags().noSignIn; }

 private:
  static const platform::BuildFlags& Flags() { return platform::Application::Build().flags; }
};
