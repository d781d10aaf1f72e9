/*
 * Builds the overhead name tags of a battle and updates them together when the match pauses or the
 * camera changes. The static functions reach the scene's container through the shared handle that
 * Awake sets and OnDestroy clears; without it CreateName gives null and ChangeCamera does nothing.
 * The player overload of CreateName converts a realtime player into a record and passes it to the
 * record overload, which makes the tag under the container and hands the shortened nickname to its
 * plate.
 */
#include "ui/ChangeCameraNames.h"

#include <fmt/format.h>

#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "match/BattleController.h"
#include "match/VirtualPlayer.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/resource/Resources.h"
#include "platform/ui/LabelMarkup.h"
#include "platform/ui/Localization.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonKeys.h"
#include "ui/NameController.h"
#include "ui/PauseController.h"
#include "ui/hud/UIFollowTargetName.h"
#include "ui/hud/UIFollowTargetNamePlate.h"

std::string ChangeCameraNames::TagText(std::string_view prefix, std::string_view nickname) {
  // Markup goes before the count, so tags inside the nickname neither use up the limit nor get cut
  // in the middle.
  const std::string plain = platform::LabelMarkup::Strip(nickname);
  size_t end = 0;
  for (size_t characters = 0; end < plain.size() && characters < MaxNameLength; ++characters) {
    // Each pass takes one UTF-8 code point: its first byte, then the continuation bytes, whose top
    // bits are 10. For the bytes C3 A9 this step takes C3 and the inner loop takes A9, because A9
    // & C0 is 80, so both count as one character.
    ++end;
    while (end < plain.size() && (static_cast<unsigned char>(plain[end]) & 0xC0) == 0x80) ++end;
  }
  // The prefix is outside the limit: a nickname of 30 plain letters gives the whole prefix and the
  // first 25 letters.
  return std::string(prefix) + plain.substr(0, end);
}

void ChangeCameraNames::Awake() {
  instance = platform::Ref<ChangeCameraNames>(this);
  PauseController::Paused += {this, &ChangeCameraNames::OnPaused};
  PauseController::UnPaused += {this, &ChangeCameraNames::OnUnPaused};
  listening_ = true;
}

void ChangeCameraNames::OnDestroy() {
  if (listening_) {
    PauseController::Paused -= {this, &ChangeCameraNames::OnPaused};
    PauseController::UnPaused -= {this, &ChangeCameraNames::OnUnPaused};
    listening_ = false;
  }
  // Another container may have taken the handle in its own Awake, so only the current holder
  // clears it.
  if (instance.Get() == this) instance = {};
}

void ChangeCameraNames::OnPaused() { SetPlatesVisible(false); }
void ChangeCameraNames::OnUnPaused() { SetPlatesVisible(true); }

void ChangeCameraNames::SetPlatesVisible(bool visible) {
  for (UIFollowTargetNamePlate* plate : GetComponentsInChildren<UIFollowTargetNamePlate>(true))
    plate->isVisibleInInterface = visible;
}

platform::GameObject* ChangeCameraNames::CreateName(const VirtualPlayer* record, platform::GameObject& target,
                                                    std::string_view prefix) {
  ChangeCameraNames* container = instance.Get();
  if (!record || !container) return nullptr;
  platform::GameObject* tag = platform::Resources::Instantiate(NameResource, &container->GetTransform());
  if (!tag) return nullptr;
  platform::Transform& placed = tag->GetTransform();
  placed.SetLocalPosition(glm::vec3(0.0f));
  // glm::quat takes w first, so this is the identity rotation.
  placed.SetLocalRotation(glm::quat(1, 0, 0, 0));
  placed.SetLocalScale(glm::vec3(1.0f));
  tag->SetName("NickName " + record->Nickname);
  auto* plate = tag->GetComponent<UIFollowTargetNamePlate>();
  if (!plate) {
    platform::Log::Warning("The name tag resource has no plate");
    return tag;
  }
  // In death mode nobody counts as a team mate, even when the team numbers are equal.
  const bool myTeam = !ModeController::isDeathMode && record->Team == GlobalVariables::myTeam;
  plate->Init(TagText(prefix, record->Nickname), myTeam);
  plate->target = &target.GetTransform();
  if (auto* names = tag->GetComponent<NameController>()) names->Init(target);
  return tag;
}

platform::GameObject* ChangeCameraNames::CreateName(const platform::PlayerPtr& player, platform::GameObject& target) {
  if (!player) return nullptr;
  std::string prefix;
  if (GlobalVariables::debug)
    prefix = fmt::format("{0}. {1}", platform::Localization::Get(LEVEL_KEY),
                         PropManager::GetPlayerInt(player, PhotonKeys::PLAYER_LEVEL));
  // The record lives on this stack frame, so the pointer passed on is valid only during the call.
  const VirtualPlayer record = BattleController::ConvertToVPlayer(player);
  return CreateName(&record, target, prefix);
}

void ChangeCameraNames::ChangeCamera() {
  ChangeCameraNames* container = instance.Get();
  platform::Camera* main = platform::Camera::Main();
  // With no main camera the tags keep the camera they already have.
  if (!container || !main) return;
  for (UIFollowTargetName* tag : container->GetComponentsInChildren<UIFollowTargetName>(true)) tag->gameCamera = main;
  for (UIFollowTargetNamePlate* plate : container->GetComponentsInChildren<UIFollowTargetNamePlate>(true))
    plate->gameCamera = main;
}

void ChangeCameraNames::RegisterNameResource() {
  platform::Resources::RegisterTemplate(NameResource, [](platform::GameObject& root) {
    root.AddComponent<UIFollowTargetNamePlate>();
    root.AddComponent<NameController>();
  });
}
