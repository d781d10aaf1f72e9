#pragma once
// The quick starts of the garage: the offline arena and bot deathmatch, matchmaking for battle
// royale, team battle and capture point, the map builder and the story missions, one button
// each. Main thread only.
#include "platform/object/Ref.h"
#include "ui/menu/MenuBase.h"

class QuickBattlePanel : public MenuBase {
 public:
  static constexpr const char* PanelName = "Panel_Quick_Battle";
  static constexpr const char* ArenaButton = "ButtonArena";
  static constexpr const char* BotDeathmatchButton = "ButtonBotDeathmatch";
  static constexpr const char* BattleRoyaleButton = "ButtonBattleRoyale";
  static constexpr const char* TeamBattleButton = "ButtonTeamBattle";
  static constexpr const char* CapturePointButton = "ButtonCapturePoint";
  static constexpr const char* BuildingButton = "ButtonBuilding";
  static constexpr const char* MissionsButton = "ButtonMissions";

  // The mark on the builder button while the craft screens' daily ad button is available.
  platform::Ref<platform::GameObject> craftAdsDetail;

  MenuType Type() const override { return MenuType::QuickBattle; }

  static void BuildResource(platform::GameObject& root);

  static void OnArenaClick();
  static void OnBotDeathmatchClick();
  static void OnBattleRoyaleClick();
  static void OnTeamBattleClick();
  static void OnCapturePointClick();
  static void OnBuildingClick();
  static void ShowSelectMissions();

 protected:
  void OnShow() override;
};
