#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/ScriptedPlayer.h"
#include "platform/object/World.h"
#include "platform/ui/UI.h"
#include "ui/RespawnPanel.h"

namespace {

platform::GameObject* Child(platform::GameObject* parent, const char* name) {
  platform::GameObject* child = platform::GameObject::Create(name);
  child->GetTransform().SetParent(&parent->GetTransform(), false);
  return child;
}

}  // namespace

// The battle HUD's root is "UI Root": the player sees the respawn button under it and presses
// it once it has seen it on two frames and the countdown has let it work.
TEST(ScriptedPlayer, PressesTheRespawnButtonUnderARootWhoseNameHoldsASpace) {
  platform::World::Reset();
  platform::UI::Reset();
  platform::GameObject* hud = platform::GameObject::Create("UI Root");
  hud->AddComponent<platform::UIRoot>();
  auto* button = Child(Child(hud, RespawnPanel::PanelName), RespawnPanel::RespawnButton)->AddComponent<platform::UIButton>();
  int presses = 0;
  button->onClick.push_back([&] { ++presses; });
  button->SetIsEnabled(false);

  ScriptedPlayer player;
  player.Frame();
  player.Frame();
  EXPECT_EQ(presses, 0) << "the countdown still runs";
  button->SetIsEnabled(true);
  player.Frame();
  EXPECT_EQ(presses, 1);
  EXPECT_NE(std::find(player.Actions().begin(), player.Actions().end(), "presses respawn"), player.Actions().end());
  platform::World::Reset();
  platform::UI::Reset();
}
