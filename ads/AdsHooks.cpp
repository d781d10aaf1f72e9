#include "ads/AdsHooks.h"

void AdsHooks::ResetForTests() {
  // The hooks are set by the modules once per process and stay; only the relay's listeners go.
  tutorialStageChanged.Reset();
}
