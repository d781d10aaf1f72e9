#pragma once
// The results table of a match: one row per player, ranked by kills (then fewer deaths, then
// nickname), in one column for the free-for-all modes or the own and the enemy side for the
// team modes, under a title that slides in. The pause screen's score list derives from it.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "match/MatchResult.h"
#include "match/VirtualPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

class HudTween;
namespace platform {
class GameObject;
class Transform;
class TweenPosition;
class UILabel;
}  // namespace platform

class FinishPanelPlayerList : public platform::Component {
 public:
  static constexpr const char* ResourcePath = "UI/Battle/Finish/PanelPlayerList";
  static constexpr const char* RowResourcePath = "UI/Battle/Finish/PlayerBlock";

  platform::Ref<platform::UILabel> _labelResult;
  platform::Ref<platform::UILabel> _labelRoomNameBlue;
  platform::Ref<platform::UILabel> _labelRoomNameRed;
  platform::Ref<platform::GameObject> _transPlayersParentBlue;
  platform::Ref<platform::GameObject> _transPlayersParentRed;
  // The swipe detector over the lists; enabled only in team modes.
  platform::Ref<platform::Component> _dragger;
  platform::Ref<platform::GameObject> _buttonNext;
  platform::Ref<platform::GameObject> _arrowBlue;
  platform::Ref<HudTween> _tweenListAlpha;
  // Slides from the own side's column to the enemy's and back.
  platform::Ref<platform::TweenPosition> _tweenLists;
  platform::Ref<platform::GameObject> _transformTitle;
  glm::vec2 _titlePos{0.0f, 0.0f};
  int _state = 0;
  MatchResult _matchResult = MatchResult::Win;

  static platform::Ref<FinishPanelPlayerList> instance;

  // Nothing in battle royale or the arena; otherwise the live list (made under the UI root
  // from its resource when there is none) rebuilt for the result.
  static void Show(MatchResult result);
  void Init(MatchResult result);
  virtual void SetInfo();
  virtual std::vector<VirtualPlayer> GetPlayers();
  virtual void AddPlayerBlock(VirtualPlayer player, int position, int mateBonus, platform::GameObject& parent);
  void AddPlayers(std::vector<VirtualPlayer>& players, platform::GameObject& parent);
  void SetToTeamMatch(bool team);
  void SwipeLists(int target);
  void OnNextClick();
  void PrepareToEdit();
  void PrepareToSave();

  // Most kills first; equal kills: fewest deaths; then the nickname.
  static void Sort(std::vector<VirtualPlayer>& players);
  // The own side: the room property while in a room, else the side of the own row of the
  // last match (the finish scene runs after the room was left).
  static int OwnTeam();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Task TitleAnimation();
  platform::Task LayOutNextFrame();
  platform::Task FadeOutAndGo();
};
