#include "social/SocialModule.h"

#include "core/GameModules.h"
#include "social/AppChatSendingController.h"
#include "social/BadWordsHandler.h"
#include "social/ChatCustomization.h"
#include "social/GPGManager.h"
#include "social/LoadNewsStep.h"

namespace SocialModule {

void Register(GameModules& modules) {
  modules.AddStep(160, [](int32_t order, const GameModules::StepWindows&) { return std::make_unique<LoadNewsStep>(order); });
  modules.AddGameDataHook([] { ChatCustomization::GetCustomization(); });
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&AppChatSendingController::ResetForTests);
  modules.AddReset(&BadWordsHandler::ResetForTests);
  modules.AddReset(&GPGManager::ResetForTests);
}

}  // namespace SocialModule
