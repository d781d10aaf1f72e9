#pragma once
// Try before buy: after a watched rewarded ad a gun or an armor part the player lacks is rented
// for five minutes and worn at once; then tries are blocked for "TestItemBlockHours" (a number
// of seconds, whatever the name says) for both kinds. The blocks are one server record per
// kind, read once at start-up (without waiting for the reply) and written whole after a try.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ServiceCallLog.h"
#include "core/SingletonComponent.h"
#include "platform/task/Task.h"
#include "rewards/DealHooks.h"
#include "rewards/PrizeType.h"

class TestItemsByCategory : public SingletonComponent<TestItemsByCategory> {
 public:
  static constexpr const char* BlockKey = "TestItemBlockHours";
  // The ad events and purpose of a try.
  static constexpr int32_t AdsStartEvent = 258;
  static constexpr int32_t AdsWatchedEvent = 208;
  static constexpr int32_t AdCategory = 7;

  using Record = DealHooks::TryRecord;

  // Missing until the server has answered.
  static inline std::optional<std::vector<Record>> _items;

  // Sends the read and ends one frame later; the reply fills the list when it comes.
  static platform::Task DownloadData();
  // The first record whose block still runs.
  static std::optional<Record> GetActiveItem();
  static bool IsTestAvailable() { return !GetActiveItem(); }
  static bool IsGunTestAvailable() { return IsTestAvailable(); }
  static bool IsArmorTestAvailable() { return IsTestAvailable(); }
  static double BlockHours();
  static void TestGun(const std::string& itemId, std::function<void()> onSuccess = nullptr);
  static void TestArmor(const std::string& itemId, std::function<void()> onSuccess = nullptr);
  // The ad was watched: rent the item and block the tries.
  static void ViewsDone(PrizeType type, const std::string& itemId, const std::function<void()>& onSuccess);
  static void SaveData();
  // "0441" while tries are open, else the time left as hours:minutes:seconds.
  static std::string GetButtonText();

  static void ResetForTests() { _items.reset(); }

 private:
  static void Test(PrizeType type, const std::string& itemId, std::function<void()> onSuccess);
};
