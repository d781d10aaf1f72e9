#pragma once
// The battle HUD as a player sees it. The battle scene's builder makes the HUD's pieces (slot
// bar, kill banners, minimap, consumable and fire buttons, ammunition counter); this puts the
// HUD under the battle's UI root, adds the widgets they are drawn with and the ones the HUD
// root shows and hides (health and armor bars, sight, hit marker, sniper ring, centre
// message, jump, scope, build and pause buttons, the in-match control panel, the top-right
// group), and anchors each to its edge of the screen, so a change of screen size keeps it
// laid out. The mode's panels and the respawn screen lay themselves out where they are built.
#include "platform/object/GameObject.h"

class BattleHudLayout {
 public:
  // After the pieces are built; `hud` holds the InterfaceController.
  static void Apply(platform::GameObject& hud, platform::GameObject& uiRoot);
};
