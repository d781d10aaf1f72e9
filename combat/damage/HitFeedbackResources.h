#pragma once
// The built-in resources of hit feedback: the floating hit label, the angel of a death and
// the gibs of an exploded body. Registering again replaces them.
class HitFeedbackResources {
 public:
  static void RegisterAll();
};
