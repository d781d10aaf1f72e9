#pragma once
// One tab's content on the task panel: a pad builds one item per task of its list (the
// marathon, the main list, the day's tasks or the day's blocks) and rebuilds on the refresh
// notice that every change of task state raises (OnUpdatePad). The item kinds are the
// panel's; the pad makes them through `makeItem`. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/EventHandler.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "tasks/SoftTask.h"
#include "tasks/SoftTaskList.h"

namespace platform {
class GameObject;
class UILabel;
class UITexture;
}  // namespace platform

class PadItem;

class TaskPad : public platform::Component {
 public:
  enum class PadType : int32_t { Marathon = 0, Tasks = 1, Daily = 2, DailyBlock = 3 };
  static constexpr int PadTypeCount = 4;

  // Where a main task's go button leads; localizeQuest holds each one's button text key.
  enum class QuestType : int32_t {
    Shop = 0, Bank = 1, BattleArena = 2, Stamina = 3, Chest = 4, MapEditor = 5, Setting = 6, Craft = 7, Arena = 8,
    Web = 9, OnlineBattle = 10, CustomMapsBattle = 11, MyMapBattle = 12, Battle = 13, BattleRoyale = 14,
    BattleRoyaleShop = 15
  };
  static constexpr std::array<const char*, 16> localizeQuest{"0071", "0374", "0090", "0811", "1007", "0859",
                                                              "0021", "0858", "0605", "0447", "0090", "0090",
                                                              "0090", "0090", "0090", "0850"};
  static QuestType QuestOf(SoftTask::PadType destination);

  static inline Event<TaskPad> OnUpdatePad{EventStart::EmptyHandler};
  static void UpdatePad() { OnUpdatePad.Invoke(); }
  static void ResetForTests() { OnUpdatePad.Reset(); }

  PadType padType = PadType::Tasks;
  // Makes one item under the pad (the panel's item kind for this pad).
  std::function<PadItem*(platform::GameObject& pad)> makeItem;
  // Told when the pad has built its items.
  std::function<void(PadType)> onFinished;
  std::map<const SoftTask*, platform::Ref<PadItem>> items;

  void Build();
  // Shows or hides the marathon items of the days before the current one.
  void ActivateLastDays(bool active);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Rebuild() { Build(); }
  bool subscribed = false;
};

// Base of the task panel's items: the task's header, description, icon, count and progress.
class PadItem : public platform::Component {
 public:
  int32_t numQuest = 0;  // from 1
  SoftTaskPtr task;
  TaskPad::PadType padType = TaskPad::PadType::Tasks;
  platform::Ref<platform::UITexture> icon;
  platform::Ref<platform::GameObject> countObject;  // children 1 to 5: gold, gem, key, upgrade points, royale tag
  platform::Ref<platform::UILabel> countLabel;

  virtual void Init(int32_t number, SoftTaskPtr shown, TaskPad::PadType type);
  virtual void UpdateItem();

 protected:
  virtual void SetHeader() {}
  virtual void SetDescription() {}
  virtual void SetIcon();
  virtual void SetCount();
  virtual void SetProgress() {}
};
