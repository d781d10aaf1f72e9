#include "core/DateManager.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/GetServerDateTime.h"
#include "core/QuelYielders.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Localization.h"
#include "rewards/OffersManager.h"
#include "rooms/ModeController.h"
#include "server/storage.h"
#include "shop/PurchaseController.h"

namespace {

// One real-time wait object shared by every check.
const platform::WaitForSecondsRealtime DELAY{DateManager::CHECK_COUNTERS_DELAY};

constexpr const char* DaysLeftKey = "1093";  // takes the number of days

}  // namespace

void DateManager::SetTimeCounter(TimeCounterType type, const DateTime& end, Action action, bool actionInGarage) {
  if (type != TimeCounterType::SimpleAction) {
    for (const auto& counter : counters) {
      if (counter->type != type) continue;
      counter->dateEnd = end;
      counter->actionEnd = std::move(action);
      return;
    }
  }
  auto counter = std::make_shared<TimeCounter>();
  counter->dateEnd = end;
  counter->actionEnd = std::move(action);
  counter->type = type;
  counter->actionInGarage = actionInGarage;
  counter->sequence = nextSequence++;
  counters.push_back(std::move(counter));
}

void DateManager::SetTimeCounter(float seconds, Action action, bool actionInGarage) {
  SetTimeCounter(TimeCounterType::SimpleAction, GetServerDateTime::dtm.AddSeconds(seconds), std::move(action),
                 actionInGarage);
}

void DateManager::RemoveTimeCounter(TimeCounterType type) {
  std::erase_if(counters, [type](const auto& counter) { return counter->type == type; });
}

void DateManager::CheckCounters() {
  // Walks from the last deadline to the first. A due one is taken out before its action
  // runs, so that an action setting a deadline of its own kind adds a new one instead of
  // updating the one about to be dropped. Deadlines added by actions wait for the next
  // check: only those older than the walk's start are visited.
  const uint64_t end = nextSequence;
  uint64_t below = end;
  for (;;) {
    size_t index = counters.size();
    while (index > 0 && counters[index - 1]->sequence >= below) --index;
    if (index == 0) return;
    std::shared_ptr<TimeCounter> counter = counters[index - 1];
    below = counter->sequence;
    if (!(counter->dateEnd < GetServerDateTime::dtm)) continue;
    counters.erase(counters.begin() + static_cast<std::ptrdiff_t>(index - 1));
    RunDue(*counter);
  }
}

void DateManager::RunDue(TimeCounter& due) {
  if (!due.actionEnd) return;
  // The action is moved out first: it may set a deadline that reuses nothing of this one.
  Action action = std::move(due.actionEnd);
  if (due.actionInGarage) {
    AddGarageAction(std::move(action));
  } else {
    action();
  }
}

void DateManager::AddGarageAction(Action action) {
  if (IsGarageActive()) {
    if (action) action();
    return;
  }
  garageActions.push_back(std::move(action));
}

void DateManager::AddGaragePersistanceAction(const Listener<>& action) {
  if (IsGarageActive()) action();
  for (const Listener<>& registeredAction : garagePersistanceActions) {
    if (registeredAction.Key() == action.Key()) return;
  }
  garagePersistanceActions.push_back(action);
}

void DateManager::Init() {
  if (initialized) return;
  initialized = true;
  StartTask(CheckCountersLoop());
}

platform::Task DateManager::CheckCountersLoop() {
  for (;;) {
    co_await DELAY;
    CheckCounters();
  }
}

void DateManager::OnSceneLoaded(const std::string& sceneName) {
  if (!initialized) Init();
  if (sceneName != storage::Scene::GARAGE_PLAYER) return;
  OnGarageLoad();
}

void DateManager::OnGarageLoad() {
  OffersManager::OnGarageLoad();
  BoosterOfVorpity.Init();
  ModeController::SetModeGame(GameMode::None);
  ModeController::IsInBattle = false;
  // Queued actions run from the last queued to the first; each is out of the queue before
  // it runs, so one that queues another leaves it for the next garage load.
  std::vector<Action> queued = std::move(garageActions);
  garageActions.clear();
  for (auto it = queued.rbegin(); it != queued.rend(); ++it) {
    if (*it) (*it)();
  }
  // A copy: an action may register another persistent action while the list is walked.
  const std::vector<Listener<>> persistent = garagePersistanceActions;
  for (auto it = persistent.rbegin(); it != persistent.rend(); ++it) (*it)();
}

void DateManager::Awake() {
  SingletonComponent::Awake();
  if (Instance().Get() != this) return;  // a second manager removes itself
  sceneLoadedListener = platform::SceneManager::SceneLoaded().Add(
      [this](platform::Scene scene, platform::LoadSceneMode) { OnSceneLoaded(scene.Name()); });
}

void DateManager::Start() {
  PurchaseController::onPurchaseResult.Add(Listener<const std::string&, bool>(this, &DateManager::OnPurchaseResult));
  purchaseRelay = true;
}

void DateManager::OnDestroy() {
  if (sceneLoadedListener != 0) platform::SceneManager::SceneLoaded().Remove(sceneLoadedListener);
  sceneLoadedListener = 0;
  if (purchaseRelay) PurchaseController::onPurchaseResult.Remove(ListenerKey::Of(this, &DateManager::OnPurchaseResult));
  purchaseRelay = false;
  SingletonComponent::OnDestroy();
}

void DateManager::OnPurchaseResult(const std::string&, bool success) { OnPurchaseComplete.Invoke(success); }

std::string DateManager::TimerText(const TimeSpan& left) {
  if (left >= TimeSpan(2, 0, 0, 0)) {
    const auto days = static_cast<int64_t>(std::ceil(left.TotalDays()));
    // Our own text while the localisation file has none for the key.
    if (!platform::Localization::Exists(DaysLeftKey)) return fmt::format("{} DAYS", days);
    return platform::Localization::Format(DaysLeftKey, days);
  }
  const auto hours = left.Ticks() / TimeSpan::TicksPerHour;
  return fmt::format("{}:{:02}:{:02}", hours, left.Minutes(), left.Seconds());
}

bool DateManager::IsGarageActive() {
  return platform::SceneManager::GetActiveScene().Name() == storage::Scene::GARAGE_PLAYER;
}

void DateManager::WriteTimerOnLabel(platform::UILabel* label, TimeCounterType type) {
  if (label == nullptr) return;
  for (auto it = _writers.begin(); it != _writers.end(); ++it) {
    if (it->label.Get() != label) continue;
    StopTask(it->task);
    _writers.erase(it);
    break;
  }
  // The entry goes in before the task runs: a countdown that ends at once removes it again.
  _writers.push_back(Writer{platform::Ref<platform::UILabel>(label), {}});
  const size_t index = _writers.size() - 1;
  platform::TaskHandle task = StartTask(WriteTimer(platform::Ref<platform::UILabel>(label), type));
  if (index < _writers.size() && _writers[index].label.Get() == label) _writers[index].task = task;
}

platform::Task DateManager::WriteTimer(platform::Ref<platform::UILabel> label, TimeCounterType type) {
  // The deadline is looked up once; an update in place is followed, a removal is not.
  std::shared_ptr<const TimeCounter> found;
  for (const auto& counter : counters) {
    if (counter->type == type) {
      found = counter;
      break;
    }
  }
  while (label && found) {
    const TimeSpan left = found->dateEnd - GetServerDateTime::dtm;
    if (left <= TimeSpan()) break;
    label->SetText(TimerText(left));
    co_await QuelYielders::WaitForSecondsRealTime(1.0f);
  }
  if (label) label->GetGameObject().SetActive(false);
  const platform::UILabel* key = label.Get();
  std::erase_if(_writers, [&](const Writer& writer) { return !writer.label || writer.label.Get() == key; });
}

void DateManager::ResetForTests() {
  initialized = false;
  OnPurchaseComplete.Reset();
}
