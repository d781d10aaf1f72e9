#pragma once
// The battle HUD's slot bar: the five weapon slots of the loadout (or, in battle royale and
// the tutorial, the slots filled during the match), or in build mode five build-element
// slots. It counts how long each weapon slot is used in team matches and keeps the weapons
// equipped in the shop during a match, applied (and saved) at the next own death or replay.
// One per match scene (Instance). Main thread only; reset by CoreReset.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/CoreReset.h"
#include "core/EventHandler.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class Inventory : public platform::Component {
 public:
  enum class Type : int32_t { Weapon = 0, Build = 1, All = 2 };
  static constexpr int SlotCount = 5;

  // The slot bar of the open scene; empty when the scene has none.
  static platform::Ref<Inventory> Instance() { return instance; }
  static inline EventHandler<> onUpdateSlots{EventStart::EmptyHandler};

  std::array<float, SlotCount> GunUsageCounters{};
  platform::Ref<platform::GameObject> buildElementsButton;
  platform::Ref<platform::GameObject> slotsGuns;
  platform::Ref<platform::GameObject> slotsBuild;
  std::vector<std::string> _equippedInBattleGuns;
  static inline int LastBuildSlot = 0;
  // Set by the match folder: the build preview goes when the bar leaves build mode.
  static inline std::function<void()> onBuildModeLeft;
  Type currentMode = Type::Weapon;

  // Every shown slot redraws itself; logged without a bar.
  static void UpdateData();
  // Calls of UpdateData, with or without a bar.
  static int Updates() { return updates; }
  void SwichBuildMode();
  static void BuildButtonBlink() {}

  static void AddToEquipInBattle(const std::string& weapon);
  static void RemoveFromEquipInBattle(const std::string& weapon);
  static bool IsEquippedForNextRound(const std::string& weapon);
  static bool IsEquippedForNextRound(int slot);
  void ApplyEquippedWeapons();

  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnBroadcastString(const std::string& message);
  void ShowGroups();

  static inline platform::Ref<Inventory> instance;
  static inline int updates = 0;
};
