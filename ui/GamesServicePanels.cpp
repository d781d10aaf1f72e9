/*
 * Fills the statistics menu's games-service part and wires it to sign-in, daily gifts and won
 * matches. AddTo builds three pieces under a root: the leaderboard buttons, the achievements list
 * and the notice with its connect button. ConnectionCheckForPanelsActivity finds the pieces by
 * name and switches between them by the sign-in state, at start and after a successful connection.
 * AchievementsPanel copies a hidden block template into its grid, one block for each group it can
 * show, while LeaderboardPanel passes its clicks to LeaderboardController. Register installs the
 * hooks and listeners and builds none of these pieces.
 */
#include "ui/GamesServicePanels.h"

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameModules.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/services/GamesService.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "rewards/PromoDailyGifts.h"
#include "rewards/RewardHooks.h"
#include "tasks/AchievementController.h"
#include "tasks/LeaderboardController.h"
#include "tasks/SocialServicesConnection.h"
#include "tasks/TaskHooks.h"
#include "ui/MenuEvents.h"
#include "ui/MenuPanelFactory.h"
#include "ui/MenuParams.h"
#include "ui/OfferPackPanel.h"
#include "ui/WinCounter.h"
#include "ui/menu/MenuData.h"

namespace {

platform::GameObject* Child(platform::GameObject* parent, const std::string& name) {
  platform::GameObject* object = platform::GameObject::Create(name);
  object->GetTransform().SetParent(&parent->GetTransform(), false);
  return object;
}

// Paths run down from the root with slashes, as in IconFrame/Texture. A missing object gives null,
// which SetLabel and Show take as nothing to do.
platform::GameObject* Find(platform::GameObject& root, std::string_view path) {
  platform::Transform* found = root.GetTransform().Find(path);
  return found ? &found->GetGameObject() : nullptr;
}

void SetLabel(platform::GameObject& root, std::string_view path, const std::string& text) {
  if (platform::GameObject* object = Find(root, path)) {
    if (auto* label = object->GetComponent<platform::UILabel>()) label->SetText(text);
  }
}

void Show(platform::GameObject& root, std::string_view path, bool shown) {
  if (platform::GameObject* object = Find(root, path)) object->SetActive(shown);
}

// One group's block: the title, description, icon, three stars, progress and the rewards.
platform::GameObject* BuildBlockTemplate(platform::GameObject* parent) {
  // FillAchivementsUI reaches these children by path, such as BackTitle/Title or Stars/Star2, so
  // the names must agree; a child renamed only here would stay unfilled without an error.
  platform::GameObject* block = Child(parent, "AchievementBlock");
  MenuPanelFactory::AddLabel(Child(block, "BackTitle"), "Title", "");
  MenuPanelFactory::AddLabel(block, "Label", "");
  Child(Child(block, "IconFrame"), "Texture")->AddComponent<platform::UITexture>();
  platform::GameObject* stars = Child(block, "Stars");
  for (const char* star : {"Star1", "Star2", "Star3"}) Child(stars, star)->AddComponent<platform::UISprite>()->spriteName = "star";
  MenuPanelFactory::AddLabel(block, "ProgressLabel", "");
  platform::GameObject* reward = Child(block, "Reward");
  // Each kind gives an icon and a count: Gems makes IconGems and CountGems. GemsSingle is the gem
  // reward's place when there are no coins beside it.
  for (const char* kind : {"Coins", "Gems", "GemsSingle"}) {
    Child(reward, std::string("Icon") + kind)->AddComponent<platform::UISprite>()->spriteName = kind;
    MenuPanelFactory::AddLabel(reward, std::string("Count") + kind, "");
  }
  block->SetActive(false);
  return block;
}

}  // namespace

// Achievements.

void AchievementsPanel::Start() {
  ListenForSignIn();
  UpdatePanelsActivity();
}

void AchievementsPanel::OnDestroy() {
  ConnectionDependedObject::OnDestroy();
  if (listensForFirstLoad) AchievementController::AchievementFirstLoadEvent -= Listener<>(this, &AchievementsPanel::FillAchivementsUI);
  listensForFirstLoad = false;
}

void AchievementsPanel::OnApplicationPause(bool paused) {
  ConnectionDependedObject::OnApplicationPause(paused);
  if (!paused) UpdatePanelsActivity();
}

void AchievementsPanel::UpdatePanelsActivity() {
  ConnectionDependedObject::UpdatePanelsActivity();
  StopListeningForSignIn();
  // This runs on start and again on each resume, so the flag keeps the listener single. A list
  // that loads later fills the grid through it; when connected, the grid is also filled at once
  // from the groups already held.
  if (!listensForFirstLoad) {
    AchievementController::AchievementFirstLoadEvent += Listener<>(this, &AchievementsPanel::FillAchivementsUI);
    listensForFirstLoad = true;
  }
  if (IsConnected) FillAchivementsUI();
}

void AchievementsPanel::ForceConnect() {
  // UpdatePanelsActivity ends the sign-in listening, so it has to start again before connecting;
  // stopping first keeps it from being registered twice.
  StopListeningForSignIn();
  ListenForSignIn();
  SocialServicesConnection::instance().Connect();
}

void AchievementsPanel::ShowAchievementsUI() { platform::GamesService::ShowAchievements(); }

void AchievementsPanel::FillAchivementsUI() {
  if (!achievementGrid || !achievementBlock) return;
  // The grid is rebuilt from nothing. DestroyImmediate takes a child out of the count at once,
  // which is what ends this loop and keeps old blocks out of the layout; a deferred destroy would
  // leave it spinning.
  platform::Transform& grid = achievementGrid->GetTransform();
  while (grid.ChildCount() > 0) platform::Object::DestroyImmediate(&grid.GetChild(grid.ChildCount() - 1)->GetGameObject());
  const std::vector<AchievementGroup*> groups = AchievementController::GetAchievementGroups();
  for (size_t g = 0; g < groups.size(); ++g) {
    const AchievementGroup& group = *groups[g];
    const int32_t unlocked = group.UnlockedCount();
    const int32_t size = static_cast<int32_t>(group.achievements.size());
    // Picks the next achievement to reach, counted from 1. In a group of three, none unlocked
    // gives 1, one unlocked gives 2, and all three give min(4, 3) = 3, so a finished group keeps
    // showing its last one. A group of one takes order 1.
    const int32_t order = size < 2 ? 1 : std::min(unlocked + 1, size);
    auto it = std::find_if(group.achievements.begin(), group.achievements.end(),
                           [order](const auto& achievement) { return achievement->orderInGroup == order; });
    // A group without an achievement of that order gets no block. An empty group ends here too:
    // its order is 1, but there is nothing to find.
    if (it == group.achievements.end()) continue;
    const Achievement& shown = **it;
    // The copy hangs under the grid, so the next fill removes it. It comes from a hidden template
    // and has to be switched on below.
    platform::GameObject* block = platform::Object::Instantiate(*achievementBlock.Get(), &grid);
    block->SetName(std::to_string(g) + block->Name());
    block->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    block->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    block->SetActive(true);
    SetLabel(*block, "BackTitle/Title", shown.GetNativeName());
    SetLabel(*block, "Label", shown.GetNativeDescription());
    if (platform::GameObject* icon = Find(*block, "IconFrame/Texture")) {
      if (auto* texture = icon->GetComponent<platform::UITexture>()) texture->textureName = group.textureName;
    }
    for (int32_t star = 1; star <= 3; ++star) {
      platform::GameObject* object = Find(*block, "Stars/Star" + std::to_string(star));
      auto* sprite = object ? object->GetComponent<platform::UISprite>() : nullptr;
      if (!sprite) continue;
      // With several achievements the stars count the unlocked ones: two of three light Star1 and
      // Star2. A lone achievement has no steps, so all three stars light together once it is
      // unlocked.
      const bool active = size > 1 ? star <= unlocked : shown.isUnlocked();
      sprite->color = active ? starActiveColor : starInactiveColor;
    }
    // Reads 7/10 for a counter of 7 and a requirement of 10; a requirement of zero or less leaves
    // the line empty.
    SetLabel(*block, "ProgressLabel",
             shown.requiredConditionValue <= 0
                 ? std::string()
                 : std::to_string(group.counter()) + "/" + std::to_string(shown.requiredConditionValue));
    // An unlocked achievement shows no reward. Otherwise 50 coins with 5 gems show Coins and Gems,
    // 50 coins alone show Coins, and 5 gems alone show GemsSingle, so the two gem places are never
    // shown together.
    const bool isUnlocked = shown.isUnlocked();
    const bool coins = !isUnlocked && shown.coinReward > 0;
    const bool gems = !isUnlocked && shown.gemReward > 0 && shown.coinReward > 0;
    const bool gemsSingle = !isUnlocked && shown.gemReward > 0 && shown.coinReward == 0;
    Show(*block, "Reward/IconCoins", coins);
    Show(*block, "Reward/CountCoins", coins);
    Show(*block, "Reward/IconGems", gems);
    Show(*block, "Reward/CountGems", gems);
    Show(*block, "Reward/IconGemsSingle", gemsSingle);
    Show(*block, "Reward/CountGemsSingle", gemsSingle);
    SetLabel(*block, "Reward/CountCoins", "+" + std::to_string(shown.coinReward));
    SetLabel(*block, "Reward/CountGems", "+" + std::to_string(shown.gemReward));
    SetLabel(*block, "Reward/CountGemsSingle", "+" + std::to_string(shown.gemReward));
    platform::Log::Info("//!! ach {} {} {}/{}", group.textureName, shown.GetNativeId(), unlocked, size);
  }
  if (auto* layout = achievementGrid->GetComponent<platform::UIGrid>()) layout->Reposition();
}

// Leaderboards.

void LeaderboardPanel::Start() {
  ListenForSignIn();
  UpdatePanelsActivity();
}

void LeaderboardPanel::OnDestroy() {
  ConnectionDependedObject::OnDestroy();
  // ForceConnect may have left its listener waiting for a connection that never came; it must not
  // outlive the panel.
  SocialServicesConnection::onConnectSuccess -= Listener<>(this, &LeaderboardPanel::UpdateLeaderboards);
}

void LeaderboardPanel::ShowTeamBattleLeaderBoardUI() { LeaderboardController::ShowLeaderboardUI(LeaderboardType::TeamBattle); }
void LeaderboardPanel::ShowDeathMatchLeaderBoardUI() { LeaderboardController::ShowLeaderboardUI(LeaderboardType::DeathMatch); }
void LeaderboardPanel::ShowArenaLeaderBoardUI() { LeaderboardController::ShowLeaderboardUI(LeaderboardType::Arena); }

void LeaderboardPanel::ForceConnect() {
  // Removing before adding leaves one listener however often this is called. It is in place before
  // Connect, so a success reported during that call is heard too.
  SocialServicesConnection::onConnectSuccess -= Listener<>(this, &LeaderboardPanel::UpdateLeaderboards);
  SocialServicesConnection::onConnectSuccess += Listener<>(this, &LeaderboardPanel::UpdateLeaderboards);
  SocialServicesConnection::instance().Connect();
}

void LeaderboardPanel::UpdateLeaderboards() {
  // Good for one connection: the listener takes itself off, and the next ForceConnect adds it
  // again.
  SocialServicesConnection::onConnectSuccess -= Listener<>(this, &LeaderboardPanel::UpdateLeaderboards);
  platform::Log::Info("GOOGLE PLAY GAMES: Leaderboard panel gets GPG event! Now update panel activity...");
  ConnectionDependedObject::UpdatePanelsActivity();
  platform::Log::Info("GOOGLE PLAY GAMES: Leaderboard panel gets GPG event! Now fiil achievements...");
}

// The connected / not connected pieces.

void ConnectionCheckForPanelsActivity::Start() {
  SocialServicesConnection::onConnectSuccess += Listener<>(this, &ConnectionCheckForPanelsActivity::UpdatePanelsActivity);
  FindPieces();
  UpdatePanelsActivity();
}

void ConnectionCheckForPanelsActivity::OnDestroy() {
  SocialServicesConnection::onConnectSuccess -= Listener<>(this, &ConnectionCheckForPanelsActivity::UpdatePanelsActivity);
}

void ConnectionCheckForPanelsActivity::FindPieces() {
  // Stops once both signed-in pieces and the notice are held. AddTo adds this component before it
  // creates them, so they are looked up from Start and from each update; the names here must match
  // those in AddTo.
  if (goActive.size() >= 2 && goDeactive) return;
  for (const char* name : {"LeadersTop", "AchievementsTop"}) {
    if (platform::GameObject* piece = Find(GetGameObject(), name)) goActive.emplace_back(piece);
  }
  if (platform::GameObject* piece = Find(GetGameObject(), "GoogleNotConnect")) goDeactive = platform::Ref<platform::GameObject>(piece);
}

void ConnectionCheckForPanelsActivity::UpdatePanelsActivity() {
  FindPieces();
  const bool connected = SocialServicesConnection::isInstanceConnected();
  if (goDeactive) goDeactive->SetActive(!connected);
  for (const auto& piece : goActive) {
    if (piece) piece->SetActive(connected);
  }
}

void ConnectionCheckForPanelsActivity::Connect() {
  platform::Log::Info("ConnectionCheckForPanelsActivity  Connect");
  SocialServicesConnection::instance().Connect();
}

// The statistics menu.

void GamesServicePanels::AddTo(platform::GameObject& root) {
  auto* check = root.AddComponent<ConnectionCheckForPanelsActivity>();
  // The button handlers below hold Refs and test them, so a click after the component is gone does
  // nothing.
  platform::Ref<ConnectionCheckForPanelsActivity> checkRef(check);

  platform::GameObject* leaders = Child(&root, "LeadersTop");
  auto* boards = leaders->AddComponent<LeaderboardPanel>();
  platform::Ref<LeaderboardPanel> boardsRef(boards);
  MenuPanelFactory::AddButton(leaders, "ButtonTeamBattle", "Team battle", [boardsRef] {
    if (boardsRef) boardsRef->ShowTeamBattleLeaderBoardUI();
  });
  MenuPanelFactory::AddButton(leaders, "ButtonDeathMatch", "Deathmatch", [boardsRef] {
    if (boardsRef) boardsRef->ShowDeathMatchLeaderBoardUI();
  });
  MenuPanelFactory::AddButton(leaders, "ButtonArena", "Arena", [boardsRef] {
    if (boardsRef) boardsRef->ShowArenaLeaderBoardUI();
  });

  platform::GameObject* achievementsTop = Child(&root, "AchievementsTop");
  auto* achievements = achievementsTop->AddComponent<AchievementsPanel>();
  platform::GameObject* grid = Child(achievementsTop, "Grid");
  auto* layout = grid->AddComponent<platform::UIGrid>();
  layout->arrangement = platform::UIGrid::Arrangement::Vertical;
  layout->cellHeight = 90.0f;
  layout->cellWidth = 700.0f;
  achievements->achievementGrid = platform::Ref<platform::GameObject>(grid);
  // The template sits beside the grid, not in it, because FillAchivementsUI destroys everything
  // under the grid.
  achievements->achievementBlock = platform::Ref<platform::GameObject>(BuildBlockTemplate(achievementsTop));
  achievements->connected = platform::Ref<platform::GameObject>(grid);
  platform::Ref<AchievementsPanel> achievementsRef(achievements);
  MenuPanelFactory::AddButton(achievementsTop, "ButtonServiceScreen", "Achievements", [achievementsRef] {
    if (achievementsRef) achievementsRef->ShowAchievementsUI();
  });

  platform::GameObject* notConnected = Child(&root, "GoogleNotConnect");
  MenuPanelFactory::AddLabel(notConnected, "Label", "Sign in to the games service");
  MenuPanelFactory::AddButton(notConnected, "ButtonConnect", "Connect", [checkRef] {
    if (checkRef) checkRef->Connect();
  });
}

namespace GamesServicePanels {

void Register(GameModules& modules) {
  TaskHooks::closeStatsPanel = [] { MenuEvents::CloseMenuEvent(MenuType::Stats); };
  // The daily gift's day on the pack details menu.
  modules.AddPanel(MenuData::GetDefaultPath(MenuType::OfferPackDetails), [](platform::GameObject& root) {
    root.AddComponent<platform::UIPanel>();
    root.AddComponent<OfferPackPanel>();
    OfferPackPanel::BuildResource(root);
  });
  RewardHooks::showDailyGifts = [](const std::string& title, int32_t dayIndex, const std::vector<Prize>& prizes) {
    // The values travel by position as std::any: pack type, title, then the day with its prizes.
    // std::any_cast matches the exact type, so a changed type or order here needs the same change
    // where they are read.
    MenuEvents::OpenMenuEvent(MenuType::OfferPackDetails,
                              std::make_shared<MenuParams>(std::vector<std::any>{
                                  std::any(OfferPackPanel::PackType::PROMO_DAILY_GIFTS), std::any(title),
                                  std::any(PromoDailyGifts::DailyPrize{dayIndex, prizes})}));
  };
  // The achievements and the leaderboards follow every won match.
  modules.AddRunSetup([] {
    // Removing first makes the setup repeatable: after two runs each controller still hears a win
    // once, not twice.
    WinCounter::onWinsCounterUpdated -= Listener<GameMode>(&AchievementController::OnWinsCounterUpdated);
    WinCounter::onWinsCounterUpdated += Listener<GameMode>(&AchievementController::OnWinsCounterUpdated);
    WinCounter::onWinsCounterUpdated -= Listener<GameMode>(&LeaderboardController::OnWinsCounterUpdated);
    WinCounter::onWinsCounterUpdated += Listener<GameMode>(&LeaderboardController::OnWinsCounterUpdated);
  });
}

}  // namespace GamesServicePanels
