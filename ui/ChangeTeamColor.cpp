/*
 * Picks the blue or red variant of one widget property, chosen by type. Awake applies the own team
 * once, Start subscribes Apply to later team changes, and OnDestroy undoes the subscription.
 * Inactive guards Awake and Start only, so a direct call to Apply recolours in any scene.
 */
#include "ui/ChangeTeamColor.h"

#include <glm/geometric.hpp>

#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UIWidget.h"
#include "rooms/ModeController.h"

bool ChangeTeamColor::Inactive() {
  return platform::SceneManager::GetActiveScene().Name() == TrainingScene || !ModeController::isOnline;
}

bool ChangeTeamColor::IsBlue(int team) { return team == 1 || ModeController::isDeathMatch; }

void ChangeTeamColor::Awake() {
  if (!Inactive()) Apply(GlobalVariables::myTeam);
}

void ChangeTeamColor::Start() {
  if (Inactive()) return;
  Events::changeTeamColor += {this, &ChangeTeamColor::Apply};
  listening_ = true;
}

void ChangeTeamColor::OnDestroy() {
  // The flag is tested rather than Inactive, whose answer can differ by now from the one Start
  // got.
  if (listening_) Events::changeTeamColor -= {this, &ChangeTeamColor::Apply};
  listening_ = false;
}

void ChangeTeamColor::Apply(int team) {
  const bool blue = IsBlue(team);
  switch (type) {
    case Type::Sprite:
      if (auto* sprite = GetComponent<platform::UISprite>()) sprite->spriteName = blue ? blueSprites : redSprites;
      break;
    case Type::Color:
      if (auto* widget = GetComponent<platform::UIWidget>()) widget->color = blue ? blueColor : redColor;
      // The button holds a default colour of its own, so it gets the same value as the widget.
      if (button) button->defaultColor = blue ? blueColor : redColor;
      break;
    case Type::Texture:
      if (auto* texture = GetComponent<platform::UITexture>()) texture->textureName = blue ? blueTexture : redTexture;
      break;
    case Type::ItemWeapon:
      // A white widget shows the item's own colours; only a tinted one takes the team's.
      if (auto* widget = GetComponent<platform::UIWidget>()) {
        // Alpha is part of the distance: white at alpha 0.5 differs by (0, 0, 0, -0.5), a squared
        // length of 0.25, and so counts as tinted.
        const glm::vec4 off = widget->color - glm::vec4(1.0f);
        if (glm::dot(off, off) >= WhiteTolerance) widget->color = blue ? blueColor : redColor;
      }
      break;
  }
}
