#include "ui/UiModule.h"

#include "core/CoreReset.h"
#include "ui/HPBar.h"
#include "ui/LoadingPanel.h"
#include "ui/QuestionPanel.h"
#include "ui/WinCounter.h"

namespace UiModule {

void Register() {
  CoreReset::Register(&QuestionPanel::ResetForTests);
  CoreReset::Register(&LoadingPanel::ResetForTests);
  CoreReset::Register(&HPBar::ResetForTests);
  CoreReset::Register(&WinCounter::ResetForTests);
}

}  // namespace UiModule
