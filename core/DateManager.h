#pragma once
// The long-lived service of deadlines in server time (VIP end, modification slots, the
// booster, plain delayed actions), of actions that wait for the garage, and of countdown
// labels. It survives every scene change, so the long-running tasks of the whole program
// (downloads, server waits, scene loads) are hosted on it too. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/EventHandler.h"
#include "core/SingletonComponent.h"
#include "core/TimeCounter.h"
#include "core/TimeCounterType.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UILabel.h"
#include "rewards/QuelBaff.h"

// A persistent scene component reached through its single instance.
class DateManager : public SingletonComponent<DateManager> {
 public:
  using Action = std::function<void()>;

  static constexpr float CHECK_COUNTERS_DELAY = 0.5f;  // real seconds between deadline checks

  DateManager() : SingletonComponent(true) {}

  // The deadline checks have been started.
  static inline bool initialized = false;
  // Relays the success flag of every purchase result.
  static inline Event<DateManager, bool> OnPurchaseComplete{EventStart::EmptyHandler};

  QuelBaff BoosterOfVorpity;

  // Adds a deadline, or gives the first one of that kind (SimpleAction excepted) the new end
  // and action; its garage flag stays as first set.
  void SetTimeCounter(TimeCounterType type, const DateTime& end, Action action, bool actionInGarage);
  // A SimpleAction deadline that many seconds after the current server time.
  void SetTimeCounter(float seconds, Action action, bool actionInGarage);
  void RemoveTimeCounter(TimeCounterType type);
  void CheckCountersImidiately() { CheckCounters(); }
  // Shared, so that a countdown keeps following a deadline that is updated in place.
  const std::vector<std::shared_ptr<TimeCounter>>& Counters() const { return counters; }

  // Runs the action now when the garage is shown, else once at the next garage load.
  void AddGarageAction(Action action);
  // Runs it now when the garage is shown, and at every garage load; the same action is
  // registered once.
  void AddGaragePersistanceAction(const Listener<>& action);

  // Starts the periodic deadline checks, once per run.
  void Init();
  // The manager hears every scene load: the first one starts the checks, a garage load runs
  // the garage work.
  void OnSceneLoaded(const std::string& sceneName);

  // Keeps the label counting down to the first deadline of the kind, once a second of real
  // time; the label's object is hidden when the deadline has passed or there is none.
  void WriteTimerOnLabel(platform::UILabel* label, TimeCounterType type);
  size_t RunningLabelCount() const { return _writers.size(); }

  // A label's countdown text for the time left: "1093" with the days up to the next whole
  // day from two days on, else hours (beyond 24 when due), minutes and seconds.
  static std::string TimerText(const TimeSpan& left);

  static void ResetForTests();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Task CheckCountersLoop();
  void CheckCounters();
  void RunDue(TimeCounter& due);
  void OnGarageLoad();
  void OnPurchaseResult(const std::string& itemId, bool success);
  static bool IsGarageActive();
  platform::Task WriteTimer(platform::Ref<platform::UILabel> label, TimeCounterType type);

  struct Writer {
    platform::Ref<platform::UILabel> label;
    platform::TaskHandle task;
  };

  std::vector<std::shared_ptr<TimeCounter>> counters;
  std::vector<Action> garageActions;
  std::vector<Listener<>> garagePersistanceActions;
  std::vector<Writer> _writers;  // the countdown task of each label
  uint64_t nextSequence = 0;
  bool purchaseRelay = false;
  int sceneLoadedListener = 0;
};
