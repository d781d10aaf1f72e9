#pragma once
// The achievements of the platform's games service: five groups (kills, wins, player level,
// coins spent, a custom skin made) of thirteen achievements. Reports from the rest of the
// client grow the groups' counters and check their group; what has been reached is unlocked
// on the service. The groups fill from the service's list after each completed load. One
// controller per run, for Android or iOS; on any other platform there is none and every call
// does nothing. Main thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventHandler.h"
#include "platform/services/GamesService.h"
#include "rooms/GameMode.h"

enum class AchievementType : int32_t { Kill = 0, Wins = 1, Level = 2, SpendCoins = 3, CreateSkin = 4 };

class AchievementGroup;

class Achievement {
 public:
  virtual ~Achievement() = default;
  AchievementGroup* group = nullptr;
  int32_t orderInGroup = 0;  // from 1
  int32_t gemReward = 0;
  int32_t coinReward = 0;  // shown by the panel; never set
  int32_t requiredConditionValue = 0;
  // The service's record; none when the service does not know the id.
  std::optional<platform::ServiceAchievement> achievementNative;
  std::string storeId;

  virtual bool isUnlocked() const = 0;
  virtual void ProgressAchievement() = 0;
  std::string GetNativeId() const { return achievementNative ? achievementNative->id : storeId; }
  std::string GetNativeName() const { return achievementNative ? achievementNative->title : std::string(); }
  std::string GetNativeDescription() const { return achievementNative ? achievementNative->description : std::string(); }

 protected:
  bool ConditionHolds() const;
};

class AchievementGroup {
 public:
  using AchievementCounter = std::function<int32_t()>;
  using Condition = std::function<bool(int32_t required)>;

  // The counter under the key, at least the required value.
  AchievementGroup(std::string textureName, std::string prefKeyCounter);
  AchievementGroup(std::string textureName, AchievementCounter counter);
  AchievementGroup(std::string textureName, Condition condition);

  std::vector<std::shared_ptr<Achievement>> achievements;
  std::string textureName;
  std::string prefKeyCounter;  // empty: none
  AchievementCounter counter;
  Condition condition;

  void IncCounter(int32_t numSteps);
  int32_t DefaultCounter() const;
  bool DefaultCheckCondition(int32_t required) const { return counter() >= required; }
  int32_t UnlockedCount() const;
};

class AchievementController {
 public:
  static constexpr int cntAchievementGroups = 5;
  static inline bool isAchievementsLoaded = false;
  // Raised once after the first check that follows a sign-in.
  static inline Event<AchievementController> AchievementFirstLoadEvent{EventStart::Empty};

  virtual ~AchievementController() = default;

  static AchievementController* instance() { return created.get(); }
  // Once per run: creates the platform's controller.
  static void Initialize();
  static bool Initialized() { return initialized; }

  // Checks every achievement of the kind's group, in order. Nothing without a controller.
  static void UnlockAchievement(AchievementType type);
  // How often each kind was checked in this run.
  static int Unlocks(AchievementType type) { return unlocks[static_cast<std::size_t>(type)]; }
  static void IncKillCounter();
  static void IncSpendCoinsCounter(int32_t coins);
  static void IncWinsCounter() { UnlockAchievement(AchievementType::Wins); }
  // The win counter's notice after a won match, whatever the mode.
  static void OnWinsCounterUpdated(GameMode) { IncWinsCounter(); }
  static std::vector<AchievementGroup*> GetAchievementGroups();

  // The profile's progress text: "id_True;" per entry.
  static std::map<std::string, bool> GetProgress();
  static void SetProgress(const std::map<std::string, bool>& progress);
  static void SetProgress(const std::string& id, bool unlocked);
  static bool IsPrefsAchievementUnlocked(const std::string& id);

  static void FillAchievementGroups();
  static void CallAchievementFirstLoadEvent();
  static void Reset();

  // The local counters the groups read.
  static int32_t KillCounter();
  static int32_t SpendCoinsCounter();

  virtual void ResetNative() {}
  virtual std::vector<std::shared_ptr<Achievement>> GetAchievements(const std::string& groupKey) = 0;

  std::vector<AchievementGroup*> achievementGroups;
  std::unique_ptr<AchievementGroup> killGroup, winsGroup, levelGroup, spendCoinsGroup, createSkinGroup;
  bool isGroupsCreated = false;

  static void ResetForTests();

  // The first check after a completed load; `firstCheckDone` is the variant's flag.
  void OnLoaded(bool& firstCheckDone);

 protected:
  AchievementController();

 private:
  AchievementGroup* GroupOf(AchievementType type) const;

  static inline std::unique_ptr<AchievementController> created;
  static inline bool initialized = false;
  static inline std::array<int, 5> unlocks{};
};

class GooglePlayAchievement : public Achievement {
 public:
  bool isUnlocked() const override;
  void ProgressAchievement() override;
};

class GooglePlayAchievementController : public AchievementController {
 public:
  static inline bool isAchievementsCheckedAfterLogin = false;
  GooglePlayAchievementController();
  ~GooglePlayAchievementController() override;
  std::vector<std::shared_ptr<Achievement>> GetAchievements(const std::string& groupKey) override;
  // Every completed load of the service's list.
  static void OnAchievmentsLoaded();
};

class GameCenterAchievement : public Achievement {
 public:
  bool isUnlocked() const override;
  void ProgressAchievement() override;
};

class GameCenterAchievementController : public AchievementController {
 public:
  static inline bool isAchievementsCheckedAfterLogin = false;
  static inline std::vector<platform::ServiceAchievement> achievementsNative;
  GameCenterAchievementController();
  ~GameCenterAchievementController() override;
  static void RegisterAchievements();
  void ResetNative() override;
  std::vector<std::shared_ptr<Achievement>> GetAchievements(const std::string& groupKey) override;
  // The service's list came (the local service answers a load at once).
  static void OnAchievementsLoadedFromService();

 private:
  static void OnAuthFinished(bool success, int errorCode);
};
