/*
 * Builds the list of players after a match and plays its opening and closing animation. Show finds
 * or creates the single list, and Init then starts the title animation and fills the columns.
 * Players are copied from the battle results, split by mode, sorted, and turned into one row
 * object each. The grids are laid out a frame later. OnNextClick fades the list out and destroys
 * it, after which the next Show creates a new one.
 */
#include "ui/finish/FinishPanelPlayerList.h"

#include <algorithm>
#include <cctype>

#include "core/PropManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/realtime/Realtime.h"
#include "platform/resource/Resources.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonKeys.h"
#include "ui/finish/BattleResults.h"
#include "ui/finish/FinishPanelPlayerBlock.h"
#include "ui/hud/HudTween.h"

platform::Ref<FinishPanelPlayerList> FinishPanelPlayerList::instance;

namespace {
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

void ClearChildren(const platform::Ref<platform::GameObject>& column) {
  platform::GameObject* parent = column.Get();
  if (!parent) return;
  platform::Transform& transform = parent->GetTransform();
  // Runs from the last child down, because immediate destruction shortens the list and counting up
  // would skip children.
  for (int i = transform.ChildCount() - 1; i >= 0; --i)
    if (platform::Transform* child = transform.GetChild(i)) platform::Object::DestroyImmediate(&child->GetGameObject());
}

void LayOut(const platform::Ref<platform::GameObject>& column) {
  if (platform::GameObject* parent = column.Get())
    if (auto* grid = parent->GetComponent<platform::UIGrid>()) grid->Reposition();
}

// Text order that ignores letter case first, as a reader expects of names; compared in place
// (the score tables sort every frame in which a player changes).
bool NameBefore(const std::string& a, const std::string& b) {
  // The casts to unsigned char are needed since std::tolower is undefined for negative values,
  // which a plain char can hold for non-ASCII bytes.
  const auto lower = [](char c) { return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c))); };
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const unsigned char la = lower(a[i]), lb = lower(b[i]);
    if (la != lb) return la < lb;
  }
  // When one name is the start of the other, the shorter comes first. Names that differ only in
  // case fall back to a byte comparison, so the order stays definite: "ANN" before "Ann".
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}
}  // namespace

void FinishPanelPlayerList::Awake() { instance = platform::Ref<FinishPanelPlayerList>(this); }

void FinishPanelPlayerList::OnDestroy() {
  // The check keeps an old list that is being destroyed from clearing a reference that already
  // points to a newer one.
  if (instance.Get() == this) instance = {};
}

void FinishPanelPlayerList::Show(MatchResult result) {
  if (ModeController::IsBattleRoyale() || ModeController::IsArena()) return;
  if (!instance) {
    platform::Transform* root = nullptr;
    if (auto* uiRoot = platform::Object::FindObjectOfType<platform::UIRoot>()) root = &uiRoot->GetTransform();
    platform::GameObject* list = platform::Resources::Instantiate(ResourcePath, root);
    if (!list) return;
    list->GetTransform().SetLocalPosition({0, 0, 0});
    // Awake may already have registered the new list during instantiation; the component is looked
    // up only if it has not.
    if (!instance) instance = platform::Ref<FinishPanelPlayerList>(list->GetComponent<FinishPanelPlayerList>());
    if (!instance) return;
  }
  instance->Init(result);
}

void FinishPanelPlayerList::Init(MatchResult result) {
  _matchResult = result;
  // Must come before the new tasks start. It ends a title animation or a delayed layout left from
  // an earlier Init, so two animations do not move the title at once.
  StopAllTasks();
  StartTask(TitleAnimation());
  // A result outside these three leaves the title text as it is.
  const char* key = result == MatchResult::Draw ? "0129" : result == MatchResult::Lose ? "0565" : result == MatchResult::Win ? "0566" : nullptr;
  if (key)
    if (platform::UILabel* title = _labelResult.Get()) title->SetText(platform::Localization::Get(key));
  SetInfo();
}

platform::Task FinishPanelPlayerList::TitleAnimation() {
  SetShown(_transformTitle, true);
  if (HudTween* fade = _tweenListAlpha.Get()) fade->ResetToBeginning();
  co_await platform::WaitForSeconds(1.0f);
  float t = 0;
  for (;;) {
    if (platform::GameObject* title = _transformTitle.Get()) {
      glm::vec3 at = title->GetTransform().LocalPosition();
      // The two parts of _titlePos are the start and end heights, not a point. From 100 to 300, t
      // = 0.5 puts the title at 200.
      at.y = _titlePos.x + std::clamp(t, 0.0f, 1.0f) * (_titlePos.y - _titlePos.x);
      title->GetTransform().SetLocalPosition(at);
    }
    co_await platform::WaitForNextFrame();
    if (t > 1.0f) break;
    // At 0.8 per second, t passes 1 after about 1.25 seconds. The loop then goes round once more,
    // so the clamped end height is written before the break.
    t += platform::Time::DeltaTime() * 0.8f;
  }
  if (HudTween* fade = _tweenListAlpha.Get()) fade->PlayForward();
}

// In a room the team comes from the player's properties; otherwise the own row of the stored
// results gives it. If neither is available the answer is 0.
int FinishPanelPlayerList::OwnTeam() {
  platform::RealtimeClient& realtime = platform::SharedRealtime();
  if (realtime.InRoom() && realtime.LocalPlayer())
    return PropManager::GetPlayerInt(realtime.LocalPlayer(), PhotonKeys::PLAYER_TEAM);
  if (BattleResults::Players)
    for (const VirtualPlayer& p : *BattleResults::Players)
      if (FinishPanelPlayerBlock::IsMyPlayer(p.userId)) return p.Team;
  return 0;
}

void FinishPanelPlayerList::SetInfo() {
  // Old rows are removed first, so a repeated Init does not list players twice.
  ClearChildren(_transPlayersParentBlue);
  ClearChildren(_transPlayersParentRed);
  const std::string room = ModeController::isOnline && platform::SharedRealtime().InRoom()
                               ? platform::SharedRealtime().CurrentRoom()->Name()
                               : std::string();
  for (const auto& label : {_labelRoomNameBlue, _labelRoomNameRed})
    if (platform::UILabel* l = label.Get()) l->SetText(room);
  const int ownTeam = OwnTeam();
  std::vector<VirtualPlayer> players = GetPlayers();
  platform::GameObject* blue = _transPlayersParentBlue.Get();
  platform::GameObject* red = _transPlayersParentRed.Get();
  if (ModeController::isTeamMode) {
    SetToTeamMatch(true);
    std::vector<VirtualPlayer> mine, theirs;
    // The own team goes to the blue column whatever its number, and all other players go to the
    // red one.
    for (const VirtualPlayer& p : players) (p.Team == ownTeam ? mine : theirs).push_back(p);
    if (blue) AddPlayers(mine, *blue);
    if (red) AddPlayers(theirs, *red);
  } else if (ModeController::IsArena()) {
    SetToTeamMatch(false);
    const platform::PlayerPtr& me = platform::SharedRealtime().LocalPlayer();
    std::vector<VirtualPlayer> own;
    // Record ids are strings, so the actor number is converted for the comparison. Without a local
    // player the list stays empty.
    for (const VirtualPlayer& p : players)
      if (me && p.Id == std::to_string(me->ActorNumber())) own.push_back(p);
    if (blue) AddPlayers(own, *blue);
  } else {
    SetToTeamMatch(false);
    if (blue) AddPlayers(players, *blue);
  }
  StartTask(LayOutNextFrame());
}

platform::Task FinishPanelPlayerList::LayOutNextFrame() {
  co_await platform::WaitForNextFrame();
  LayOut(_transPlayersParentBlue);
  LayOut(_transPlayersParentRed);
}

// Returns a copy, so sorting for display does not reorder the stored results.
std::vector<VirtualPlayer> FinishPanelPlayerList::GetPlayers() {
  return BattleResults::Players ? *BattleResults::Players : std::vector<VirtualPlayer>{};
}

// More kills come first, then fewer deaths, then the name: 10 kills with 3 deaths ranks above 10
// with 5, and both rank above 9 with 0. Full ties keep their incoming order.
void FinishPanelPlayerList::Sort(std::vector<VirtualPlayer>& players) {
  std::stable_sort(players.begin(), players.end(), [](const VirtualPlayer& a, const VirtualPlayer& b) {
    if (a.Kills != b.Kills) return a.Kills > b.Kills;
    if (a.Deaths != b.Deaths) return a.Deaths < b.Deaths;
    return NameBefore(a.Nickname, b.Nickname);
  });
}

void FinishPanelPlayerList::AddPlayers(std::vector<VirtualPlayer>& players, platform::GameObject& parent) {
  Sort(players);
  // Numbering starts at 1 for each column, so both teams have their own first place. Tied players
  // still get different positions.
  int position = 1;
  for (const VirtualPlayer& p : players) AddPlayerBlock(p, position++, 0, parent);
}

void FinishPanelPlayerList::AddPlayerBlock(VirtualPlayer player, int position, int mateBonus, platform::GameObject& parent) {
  platform::GameObject* row = platform::Resources::Instantiate(RowResourcePath, &parent.GetTransform());
  if (!row) return;
  row->GetTransform().SetLocalPosition({0, 0, 0});
  if (auto* block = row->GetComponent<FinishPanelPlayerBlock>()) block->Init(position, std::move(player), mateBonus, _matchResult);
}

void FinishPanelPlayerList::SetToTeamMatch(bool team) {
  SetShown(_arrowBlue, team);
  if (platform::Component* dragger = _dragger.Get()) dragger->SetEnabled(team);
}

// State 0 is the starting side and 1 the other. A target equal to the current state does nothing,
// so repeated swipes do not restart the slide.
void FinishPanelPlayerList::SwipeLists(int target) {
  platform::TweenPosition* slide = _tweenLists.Get();
  if (_state == 0 && target != 0) {
    if (slide) slide->PlayForward();
    _state = 1;
  } else if (_state == 1 && target != 1) {
    if (slide) slide->PlayReverse();
    _state = 0;
  }
}

void FinishPanelPlayerList::OnNextClick() {
  // The button is hidden before the fade starts, so that it cannot be clicked again and start a
  // second one.
  SetShown(_buttonNext, false);
  StartTask(FadeOutAndGo());
}

platform::Task FinishPanelPlayerList::FadeOutAndGo() {
  float seconds = 0.0f;
  if (HudTween* fade = _tweenListAlpha.Get()) {
    fade->PlayReverse();
    seconds = fade->duration;
  }
  // Waits for as long as the reversed fade lasts; without a tween the duration is 0.
  co_await platform::WaitForSeconds(seconds);
  // The short delay lets this task return before its own object is destroyed.
  platform::Object::Destroy(&GetGameObject(), 0.1f);
}

void FinishPanelPlayerList::PrepareToEdit() { SetShown(_transformTitle, false); }
void FinishPanelPlayerList::PrepareToSave() { SetShown(_transformTitle, true); }
