/*
 * Works out one yes-or-no answer from the player's level and applies it to every wired object,
 * then writes the label. Start applies it once and the new-level event repeats it; Init sets
 * absolute states instead of toggling, so running it again with the same level changes nothing.
 */
#include "ui/DisableByLevel.h"

#include <string>

#include "core/Events.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rooms/GameMode.h"
#include "rooms/ModeRestrictController.h"
#include "server/userdata/UserData.h"
#include "social/ActivateByGroup.h"

void DisableByLevel::Start() { Init(0); }

// The flag pairs each subscription with one removal, so repeated enabling cannot make Init run
// twice per level.
void DisableByLevel::OnEnable() {
  if (subscribed_) return;
  Events::onNewLevel += {this, &DisableByLevel::Init};
  subscribed_ = true;
}

void DisableByLevel::OnDisable() {
  if (!subscribed_) return;
  Events::onNewLevel -= {this, &DisableByLevel::Init};
  subscribed_ = false;
}

void DisableByLevel::Init(int) {
  const GameMode mode = static_cast<GameMode>(modeNum);
  bool available = ModeRestrictController::IsModeAvailable(mode);
  // An own minimum replaces the mode's answer entirely: with minimumLevel 5, level 4 is locked and
  // level 5 is available.
  if (minimumLevel > 0) available = DataTransfer::UserData::Level >= minimumLevel;

  for (const platform::Ref<platform::GameObject>& ref : enableIfNoLevelGOs) {
    if (platform::GameObject* object = ref.Get()) object->SetActive(!available);
  }
  for (const platform::Ref<platform::UISprite>& ref : alphaReduseIfNoLevelGOs) {
    if (platform::UISprite* sprite = ref.Get()) sprite->SetAlpha(available ? 1.0f : LockedAlpha);
  }
  for (const platform::Ref<platform::UIButton>& ref : switchButtonsEnabled) {
    if (platform::UIButton* button = ref.Get()) button->SetIsEnabled(available);
  }
  if (auto* party = GetComponent<ActivateByGroup>()) party->SetEnabled(available);
  if (platform::Collider* collider = disableColliderIfNoLevelGOs.Get()) collider->SetEnabled(available);

  platform::UILabel* label = levelLabel.Get();
  // The label is optional and handled last, so returning here skips nothing but the text.
  if (!label) return;
  const std::string needed = std::to_string(ModeRestrictController::GetMinimumLevelForMode(mode));
  // An own minimum ignores textType; otherwise Full puts the number after its text and Short
  // before it.
  if (minimumLevel > 0) {
    label->SetText(std::to_string(minimumLevel) + " " + platform::Localization::Get("0400"));
  } else if (textType == TextType::Full) {
    label->SetText(platform::Localization::Get("0058") + " " + needed);
  } else {
    label->SetText(needed + " " + platform::Localization::Get("0400"));
  }
}
