#include "social/SocialModule.h"

#include "core/GameModules.h"
#include "ads/AdsHooks.h"
#include "social/AppChatSendingController.h"
#include "social/BadWordsHandler.h"
#include "social/ChatController.h"
#include "social/ChatCustomization.h"
#include "social/FriendsController.h"
#include "social/GroupController.h"
#include "social/GroupMember.h"
#include "core/EnumNames.h"
#include "social/GroupUI.h"
#include "social/LoadNewsStep.h"
#include "social/NotificationController.h"
#include "platform/scene/SceneManager.h"
#include "rewards/OfferHooks.h"
#include "server/storage.h"
#include "social/NewsController.h"
#include "server/poki/PokiAuthPanel.h"
#include "server/userdata/UserInitializer.h"

namespace SocialModule {

void Register(GameModules& modules) {
  // The own party role, as the match analytics log it.
  AdsHooks::groupState = [] { return std::string(EnumNames<GroupMember::State>::Name(GroupController::Instance().GetMyState())); };
  // The in-match chat's remote calls on its scene view.
  modules.AddRemoteCalls("AppChatSendingController", AppChatSendingController::CallRules());
  modules.AddStep(160, [](int32_t order, const GameModules::StepWindows&) { return std::make_unique<LoadNewsStep>(order); });
  modules.AddGameDataHook([] { ChatCustomization::GetCustomization(); });
  DataTransfer::UserInitializer::chatPacksLoad = [] { return ChatCustomization::LoadUserData(); };
  PokiAuthPanel::isBadName = [](std::string_view name) { return BadWordsHandler::IsBadWords(name); };
  // The local notifications: the VIP reminders are handed to the device, and the plan of the
  // return reminders is registered and handed over at the first garage visit of a run.
  OfferHooks::sendNotification = [](int32_t type, const std::string& title, const std::string& text, int64_t seconds) {
    NotificationController::SendNotification(static_cast<NotificationController::NotificationType>(type), title, text, seconds);
  };
  modules.AddRunSetup([] {
    platform::SceneManager::SceneLoaded().Add([](platform::Scene scene, platform::LoadSceneMode) {
      if (scene.Name() != storage::Scene::GARAGE_PLAYER || NotificationController::Planned()) return;
      NotificationController::RegisterChannel();
      NotificationController::UpdateAllNotifications();
    });
  });
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&NotificationController::ResetForTests);
  modules.AddReset(&AppChatSendingController::ResetForTests);
  modules.AddReset(&BadWordsHandler::ResetForTests);
  modules.AddReset(&ChatController::ResetForTests);
  modules.AddReset(&ChatCustomization::ResetForTests);
  modules.AddReset(&FriendsController::ResetForTests);
  modules.AddReset(&GroupController::ResetForTests);
  modules.AddReset(&GroupUI::ResetForTests);
  modules.AddReset(&NewsController::ResetForTests);
}

}  // namespace SocialModule
