/*
 * Tracks progress towards five groups of achievements and unlocks them through the platform's game
 * service. Game events raise a counter and call UnlockAchievement, which lets each achievement of
 * the group test its condition and report itself. The achievements are built anew from a fixed
 * table whenever a service list is loaded, while the counters and the unlocked flags live outside
 * them and survive the rebuild. The Google Play and Game Center controllers supply the records and
 * the loading events; one of them is held in `created`, and without it the events are only
 * tallied.
 */
#include "tasks/AchievementController.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <sstream>
#include <string_view>

#include "core/DateManager.h"
#include "core/Defines.h"
#include "platform/log/Log.h"
#include "platform/services/ServiceCalls.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "tasks/AchievementIds.h"
#include "tasks/GPGManager.h"
#include "tasks/SocialServicesConnection.h"
#include "tasks/TaskHooks.h"

namespace {

// Keys in the protected store. Renaming one would make the counts or the skin already saved on
// devices unreachable.
constexpr const char* kKillCounter = "KillCounter";
constexpr const char* kSpendCoinsCounter = "SpendCoinsCounter";
constexpr const char* kLevelCounter = "Level";
constexpr const char* kCustomSkin = "CustomSkin1";

// The arrays run in parallel: position i of names, required and gems describes one achievement.
// Only the first `count` positions are used, the rest are fillers.
struct GroupTable {
  std::string_view key;
  std::array<std::string_view, 3> names;
  size_t count;
  std::array<int32_t, 3> required;
  std::array<int32_t, 3> gems;
};

// In the order of the controller's groups.
constexpr std::array<GroupTable, 5> kGroups{{
    {"kill", {"idKill20", "idKill200", "idKill1000"}, 3, {20, 200, 1000}, {3, 7, 20}},
    {"wins", {"idWins5", "idWins40", "idWins150"}, 3, {5, 40, 150}, {3, 7, 20}},
    {"level", {"idReachLevel3", "idReachLevel7", "idReachLevel11"}, 3, {3, 7, 11}, {3, 7, 20}},
    {"spendCoins", {"idSpend100Coins", "idSpend500Coins", "idSpend2000Coins"}, 3, {100, 500, 2000}, {3, 7, 20}},
    {"createSkin", {"idCreateSkin", "", ""}, 1, {0, 0, 0}, {5, 0, 0}},
}};

// Returns a pointer into the constant table, or null for an unknown key, which MakeItems turns
// into an empty list.
const GroupTable* TableOf(const std::string& key) {
  for (const GroupTable& table : kGroups) {
    if (table.key == key) return &table;
  }
  return nullptr;
}

// Hands out a reference so that SetProgress can write through it. Without the hook a text local to
// this function is used, which lasts only as long as the process.
std::string& ProgressText() {
  static std::string own;
  return TaskHooks::achievementsProgress ? *TaskHooks::achievementsProgress : own;
}

// Ignores case, since SetProgress writes "True" and "False". For other text it returns false and
// leaves `value` untouched.
bool ParseBool(std::string_view text, bool& value) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true") value = true;
  else if (lower == "false") value = false;
  else return false;
  return true;
}

// Keeps empty pieces, the last one included: "a;b;" gives "a", "b" and "". An empty text gives no
// pieces at all.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  // getline reports no piece after a closing separator, so the empty last one is added by hand.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// The table, not the service, decides how many items there are and in which order, so an item's
// position still matches its goal and reward when the service returns fewer records or another
// order.
template <typename Item>
std::vector<std::shared_ptr<Achievement>> MakeItems(const std::string& groupKey,
                                                    const std::vector<platform::ServiceAchievement>& records) {
  std::vector<std::shared_ptr<Achievement>> items;
  const GroupTable* table = TableOf(groupKey);
  if (!table) return items;
  for (size_t i = 0; i < table->count; ++i) {
    auto item = std::make_shared<Item>();
    item->storeId = std::string(AchievementIds::IdOf(table->names[i]));
    auto it = std::find_if(records.begin(), records.end(), [&](const auto& record) { return record.id == item->storeId; });
    // An achievement the service did not list is still made, with achievementNative left empty;
    // the platform classes decide what that means.
    if (it != records.end()) item->achievementNative = *it;
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

// Needs the back pointer that FillAchievementGroups sets; an achievement without a group never
// fulfils its condition.
bool Achievement::ConditionHolds() const { return group && group->condition && group->condition(requiredConditionValue); }

// The functions capture `this`, so a group must stay at its address. The controller therefore
// holds the groups through unique_ptr and passes plain pointers around.
AchievementGroup::AchievementGroup(std::string texture, std::string key)
    : textureName(std::move(texture)), prefKeyCounter(std::move(key)) {
  counter = [this] { return DefaultCounter(); };
  condition = [this](int32_t required) { return DefaultCheckCondition(required); };
}

// For a count that lives elsewhere, such as the team wins. prefKeyCounter stays empty, so
// IncCounter does nothing here.
AchievementGroup::AchievementGroup(std::string texture, AchievementCounter counterOf)
    : textureName(std::move(texture)), counter(std::move(counterOf)) {
  condition = [this](int32_t required) { return DefaultCheckCondition(required); };
  // Calls the counter during construction, so the function passed in must already be callable
  // then.
  platform::Log::Info("//!! ach gr {} counter {}", textureName, counter());
}

// For a yes/no goal: the check replaces the comparison with a number and may ignore its argument,
// as the skin check does. The counter reads 0 because there is no key.
AchievementGroup::AchievementGroup(std::string texture, Condition check)
    : textureName(std::move(texture)), condition(std::move(check)) {
  counter = [this] { return DefaultCounter(); };
}

int32_t AchievementGroup::DefaultCounter() const {
  return prefKeyCounter.empty() ? 0 : platform::Storage::Protected().GetInt(prefKeyCounter, 0);
}

// Adds to the stored value directly, so the count survives a restart. Nothing is checked here;
// callers follow it with UnlockAchievement.
void AchievementGroup::IncCounter(int32_t numSteps) {
  if (prefKeyCounter.empty()) return;
  platform::KeyValueStore& store = platform::Storage::Protected();
  store.SetInt(prefKeyCounter, store.GetInt(prefKeyCounter, 0) + numSteps);
}

int32_t AchievementGroup::UnlockedCount() const {
  return static_cast<int32_t>(std::count_if(achievements.begin(), achievements.end(),
                                            [](const auto& achievement) { return achievement->isUnlocked(); }));
}

AchievementController::AchievementController() {
  try {
    isAchievementsLoaded = false;
    if (isGroupsCreated || achievementGroups.size() >= cntAchievementGroups) return;
    killGroup = std::make_unique<AchievementGroup>("dominator", kKillCounter);
    winsGroup = std::make_unique<AchievementGroup>("materei_voyaka", AchievementGroup::AchievementCounter([] {
      return TaskHooks::Read(TaskHooks::teamBattleWins);
    }));
    levelGroup = std::make_unique<AchievementGroup>("bodybuilder", kLevelCounter);
    spendCoinsGroup = std::make_unique<AchievementGroup>("I_can_afford", kSpendCoinsCounter);
    createSkinGroup = std::make_unique<AchievementGroup>(
        "I_am_an_artist", AchievementGroup::Condition([](int32_t) { return platform::Storage::Protected().HasKey(kCustomSkin); }));
    // The order has to match kGroups, because FillAchievementGroups pairs the two by index, and
    // the numbers of AchievementType, because GroupOf uses them as an index. The vector holds
    // plain pointers; the unique_ptr members own the groups.
    achievementGroups = {killGroup.get(), winsGroup.get(), levelGroup.get(), spendCoinsGroup.get(), createSkinGroup.get()};
    isGroupsCreated = true;
  } catch (const std::exception& e) {
    platform::Log::Error("AchievementController ctor Exception:{}", e.what());
  }
}

// Once a controller exists, further calls return at once. On a platform that is neither iOS nor
// Android none is created, and the static methods then work without one.
void AchievementController::Initialize() {
  if (created) return;
  try {
    initialized = true;
    if (Defines::IOS()) {
      // `created` must be set before the loaded handler runs, since filling the groups and
      // checking them both return early without it.
      created.reset(new GameCenterAchievementController());
      if (SocialServicesConnection::isInstanceConnected()) {
        GameCenterAchievementController::OnAchievementsLoadedFromService();
      } else {
        // Not connected yet: the list is loaded later, when the authentication event reaches
        // OnAuthFinished.
        SocialServicesConnection::AutoConnect();
      }
    } else if (Defines::Android()) {
      created.reset(new GooglePlayAchievementController());
      // A list loaded before the controller existed is checked at once.
      if (GPGManager::achievementsLoaded) GooglePlayAchievementController::OnAchievmentsLoaded();
    }
  } catch (const std::exception& e) {
    platform::Log::Error("AchievementController Initialize Exception:{}", e.what());
  }
}

// Returns null for a type beyond the groups, which also covers a constructor that failed before it
// filled the vector.
AchievementGroup* AchievementController::GroupOf(AchievementType type) const {
  const auto index = static_cast<size_t>(type);
  return index < achievementGroups.size() ? achievementGroups[index] : nullptr;
}

void AchievementController::UnlockAchievement(AchievementType type) {
  const auto index = static_cast<std::size_t>(type);
  // The tally counts reports, not successful unlocks, and grows even when no controller exists.
  if (index < unlocks.size()) ++unlocks[index];
  if (!created) return;
  try {
    AchievementGroup* group = created->GroupOf(type);
    if (!group) return;
    // A check may refill the groups (a reload): walk a copy.
    const std::vector<std::shared_ptr<Achievement>> items = group->achievements;
    for (const auto& achievement : items) achievement->ProgressAchievement();
  } catch (...) {
    // A failed check changes nothing; the next report checks again.
  }
}

// The counter is raised before the check so that the event just reported counts towards the goal.
// Without a controller the stored counter does not move, only the tally in UnlockAchievement.
void AchievementController::IncKillCounter() {
  if (created) created->killGroup->IncCounter(1);
  UnlockAchievement(AchievementType::Kill);
}

void AchievementController::IncSpendCoinsCounter(int32_t coins) {
  if (created) created->spendCoinsGroup->IncCounter(coins);
  UnlockAchievement(AchievementType::SpendCoins);
}

int32_t AchievementController::KillCounter() { return platform::Storage::Protected().GetInt(kKillCounter, 0); }
int32_t AchievementController::SpendCoinsCounter() { return platform::Storage::Protected().GetInt(kSpendCoinsCounter, 0); }

// The vector is a copy but the groups still belong to the controller, so the pointers must not be
// kept beyond its life.
std::vector<AchievementGroup*> AchievementController::GetAchievementGroups() {
  return created ? created->achievementGroups : std::vector<AchievementGroup*>{};
}

// Reads "id_True;id_False;" text. "a_True;b_False;" gives a = true and b = false; the empty piece
// after the last ';' has no two parts and is skipped, as is a damaged one. An id must therefore
// contain neither '_' nor ';'. If an id occurs twice, the later piece counts.
std::map<std::string, bool> AchievementController::GetProgress() {
  std::map<std::string, bool> progress;
  for (const std::string& piece : Split(ProgressText(), ';')) {
    const std::vector<std::string> parts = Split(piece, '_');
    bool value = false;
    if (parts.size() == 2 && ParseBool(parts[1], value)) progress[parts[0]] = value;
  }
  return progress;
}

// Replaces the whole text, so ids missing from the map are forgotten. To change a single id use
// the overload below.
void AchievementController::SetProgress(const std::map<std::string, bool>& progress) {
  std::string text;
  for (const auto& [id, unlocked] : progress) text += id + "_" + (unlocked ? "True" : "False") + ";";
  ProgressText() = text;
}

// Reads everything, changes one id and writes everything back, which keeps the other ids. Pieces
// that GetProgress could not read are gone after this.
void AchievementController::SetProgress(const std::string& id, bool unlocked) {
  std::map<std::string, bool> progress = GetProgress();
  progress[id] = unlocked;
  SetProgress(progress);
}

bool AchievementController::IsPrefsAchievementUnlocked(const std::string& id) {
  const std::map<std::string, bool> progress = GetProgress();
  auto it = progress.find(id);
  return it != progress.end() && it->second;
}

// Replaces the achievements of each group with new objects, so a pointer kept from before a reload
// no longer belongs to the group. For the second kill achievement (g = 0, i = 1) this sets a goal
// of 200, a reward of 7 gems and order 2.
void AchievementController::FillAchievementGroups() {
  if (!created) return;
  for (size_t g = 0; g < kGroups.size() && g < created->achievementGroups.size(); ++g) {
    std::vector<std::shared_ptr<Achievement>> items = created->GetAchievements(std::string(kGroups[g].key));
    for (size_t i = 0; i < items.size(); ++i) {
      // The table's arrays have three positions; a longer list would keep its default reward and
      // goal from the fourth item on.
      if (i < 3) {
        items[i]->gemReward = kGroups[g].gems[i];
        items[i]->requiredConditionValue = kGroups[g].required[i];
      }
      items[i]->orderInGroup = static_cast<int32_t>(i) + 1;
      items[i]->group = created->achievementGroups[g];
    }
    created->achievementGroups[g]->achievements = std::move(items);
  }
}

void AchievementController::CallAchievementFirstLoadEvent() {
  if (AchievementFirstLoadEvent.Count() > 0) AchievementFirstLoadEvent.Invoke();
}

void AchievementController::Reset() {
  if (created) created->ResetNative();
}

// The flag belongs to the calling platform class and is passed by reference. When it is already
// set, a load only refills the groups; otherwise the groups are also checked and the first-load
// event is raised.
void AchievementController::OnLoaded(bool& firstCheckDone) {
  isAchievementsLoaded = true;
  // Must come before the checks, which walk the achievements created here.
  FillAchievementGroups();
  if (firstCheckDone) return;
  for (AchievementType type : {AchievementType::CreateSkin, AchievementType::Level, AchievementType::Kill,
                               AchievementType::SpendCoins, AchievementType::Wins}) {
    UnlockAchievement(type);
  }
  firstCheckDone = true;
  CallAchievementFirstLoadEvent();
}

void AchievementController::ResetForTests() {
  // Destroying the controller also takes its listener off the platform event. The destructor
  // leaves registerAchievements set, so that one is cleared separately below.
  created.reset();
  initialized = false;
  unlocks = {};
  isAchievementsLoaded = false;
  AchievementFirstLoadEvent.Reset();
  GooglePlayAchievementController::isAchievementsCheckedAfterLogin = false;
  GameCenterAchievementController::isAchievementsCheckedAfterLogin = false;
  GameCenterAchievementController::achievementsNative.clear();
  GameCenterSocialServiceConnection::registerAchievements = nullptr;
}

// Android.

bool GooglePlayAchievement::isUnlocked() const {
  // Without a service record it counts as locked, even if the saved progress says otherwise. With
  // a record, the saved progress covers the time until the service's list shows the unlock.
  if (!achievementNative) return false;
  return achievementNative->completed || AchievementController::IsPrefsAchievementUnlocked(storeId);
}

void GooglePlayAchievement::ProgressAchievement() {
  if (isUnlocked() || !ConditionHolds()) return;
  // Reached only when the condition holds but the service did not list this id. Nothing is saved,
  // so a later report tries again.
  if (!achievementNative) {
    platform::Log::Error("GooglePlayAchievement ProgressAchievement achievementNative is null");
    return;
  }
  platform::GamesService::Unlock(storeId);
  // Saved at once so that a further report before the reload finds the achievement unlocked and
  // does not send it again.
  AchievementController::SetProgress(storeId, true);
  // The service's list is read again a moment later, with the unlock in it.
  if (platform::Ref<DateManager> dates = DateManager::Instance()) {
    dates->SetTimeCounter(1.0f, [] { GPGManager::LoadAchievements(); }, false);
  }
}

GooglePlayAchievementController::GooglePlayAchievementController() {
  GPGManager::onAchievementsLoadSuccess += Listener<>(&GooglePlayAchievementController::OnAchievmentsLoaded);
}

// The event is static and outlives the controller, so the listener has to be removed with the same
// function it was added with.
GooglePlayAchievementController::~GooglePlayAchievementController() {
  GPGManager::onAchievementsLoadSuccess -= Listener<>(&GooglePlayAchievementController::OnAchievmentsLoaded);
}

// Static because the event and Initialize both call it; if no controller exists at that moment,
// the load is ignored.
void GooglePlayAchievementController::OnAchievmentsLoaded() {
  try {
    if (AchievementController* controller = instance()) controller->OnLoaded(isAchievementsCheckedAfterLogin);
  } catch (const std::exception& e) {
    platform::Log::Error("GooglePlayAchievementController OnAchievementsLoaded Exception:{}", e.what());
  }
}

std::vector<std::shared_ptr<Achievement>> GooglePlayAchievementController::GetAchievements(const std::string& groupKey) {
  try {
    return MakeItems<GooglePlayAchievement>(groupKey, GPGManager::achievements);
  } catch (const std::exception& e) {
    platform::Log::Error("GooglePlayAchievementController GetAchievements keyGroup:{} Exception:{}", groupKey, e.what());
    // After a failure the caller gets an empty list, and the group stays without achievements
    // until the next load.
    return {};
  }
}

// iOS.

bool GameCenterAchievement::isUnlocked() const { return AchievementController::IsPrefsAchievementUnlocked(storeId); }

void GameCenterAchievement::ProgressAchievement() {
  if (isUnlocked() || !ConditionHolds()) return;
  platform::GamesService::ReportProgress(storeId, 100);
  GameCenterAchievementController::OnAchievementsLoadedFromService();
  AchievementController::SetProgress(storeId, true);
}

GameCenterAchievementController::GameCenterAchievementController() {
  platform::Log::Info("Start GameCenterAchievementController");
  platform::Log::Info("instance = {}", static_cast<const void*>(this));
  // The connection calls RegisterAchievements through this pointer, which is a static function and
  // so does not depend on this object's life.
  GameCenterSocialServiceConnection::registerAchievements = &GameCenterAchievementController::RegisterAchievements;
  GameCenterSocialServiceConnection::onAuthFinished += Listener<bool, int>(&GameCenterAchievementController::OnAuthFinished);
}

GameCenterAchievementController::~GameCenterAchievementController() {
  GameCenterSocialServiceConnection::onAuthFinished -= Listener<bool, int>(&GameCenterAchievementController::OnAuthFinished);
}

// Starts from an empty list so that a repeated call does not produce duplicates. The titles and
// descriptions are looked up from the entry's name, the records are matched by its id.
void GameCenterAchievementController::RegisterAchievements() {
  achievementsNative.clear();
  for (const AchievementIds::Entry& entry : AchievementIds::All()) {
    platform::ServiceAchievement record{std::string(entry.id), platform::Localization::Get(std::string(entry.name) + "Title"),
                                        platform::Localization::Get(std::string(entry.name) + "Description"), false, 0};
    // Registered before the move on the next step, which would leave the record's strings
    // unusable.
    platform::GamesService::RegisterAchievement(record);
    achievementsNative.push_back(std::move(record));
  }
}

// Only records the call; the saved progress and the counters are not touched here.
void GameCenterAchievementController::ResetNative() { platform::ServiceCalls::Record("GamesService.ResetAchievements"); }

// Success lifts the connection denial only if the service is really connected, but loads the
// achievements either way. Error code 2 sets the denial; other errors leave it as it was.
void GameCenterAchievementController::OnAuthFinished(bool success, int errorCode) {
  if (success) {
    if (SocialServicesConnection::isInstanceConnected()) SocialServicesConnection::SetDenyConnection(false);
    OnAchievementsLoadedFromService();
  } else if (errorCode == 2) {
    SocialServicesConnection::SetDenyConnection(true);
  }
}

void GameCenterAchievementController::OnAchievementsLoadedFromService() {
  try {
    if (AchievementController* controller = instance()) controller->OnLoaded(isAchievementsCheckedAfterLogin);
  } catch (const std::exception& e) {
    platform::Log::Error("GameCenterAchievementController OnAchievementsLoaded Exception:{}", e.what());
  }
}

// Works even before RegisterAchievements has filled the list: the items then have no record, which
// isUnlocked here does not need because it reads the saved progress alone.
std::vector<std::shared_ptr<Achievement>> GameCenterAchievementController::GetAchievements(const std::string& groupKey) {
  return MakeItems<GameCenterAchievement>(groupKey, achievementsNative);
}
