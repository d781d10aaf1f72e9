/*
 * Controls a story text box that closes itself and two bars that slide between shut, letterbox and
 * open. Instance finds a parent in the interface and builds the whole hierarchy from a template
 * registered in code. Bar moves run through Animate, which advances the timer each frame and lets
 * Write place both bars. One timer and one pair of anchors serve every move, so a move needs to
 * end before the next begins. Messages run as a task on StoryMessage, and a new one replaces the
 * old.
 */
#include "bots/story/CinematicEyes.h"

#include <algorithm>
#include <utility>

#include "core/Events.h"
#include "platform/object/GameObject.h"
#include "platform/resource/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"

// --- StoryMessage

void StoryMessage::Awake() {
  // Either event switches messages off for good: later ShowMessage calls only clear the box.
  Events::OnMatchCompleted += {this, &StoryMessage::Deactivate};
  Events::onMyPlayerDeath += {this, &StoryMessage::Deactivate};
}

void StoryMessage::OnDestroy() {
  Events::OnMatchCompleted -= {this, &StoryMessage::Deactivate};
  Events::onMyPlayerDeath -= {this, &StoryMessage::Deactivate};
  // Lifts the block again, so it does not outlast this message box.
  _hideAllMessages = false;
  messageSkipped = false;
}

void StoryMessage::ShowMessage(const std::string& text, float seconds, int portrait) {
  // Stops the previous message's task first; left running, it would hide the new text when its own
  // time ran out.
  SetOff();
  if (!_hideAllMessages) StartTask(Showing(text, seconds, portrait));
}

// The text is taken by value because the task goes on after the caller's string may be gone.
platform::Task StoryMessage::Showing(std::string text, float seconds, int portrait) {
  // The previous message leaves this flag true when it ends, which would close the new one at
  // once.
  messageSkipped = false;
  if (messageText) messageText->SetText(text);
  if (message) message->SetActive(true);
  platform::GameObject* face = nullptr;
  // The sign is tested before the cast, since a negative number would turn into a huge index. Any
  // number out of range, such as -1, shows the text without a face.
  if (portrait >= 0 && static_cast<size_t>(portrait) < portraits.size()) face = portraits[static_cast<size_t>(portrait)].Get();
  if (face) face->SetActive(true);
  float remaining = seconds;
  // Checked once a frame, so a skip set elsewhere takes effect on the next one. With zero or
  // negative seconds the box closes again without waiting.
  while (!messageSkipped && remaining > 0) {
    remaining -= platform::Time::DeltaTime();
    co_await nullptr;
  }
  if (face) face->SetActive(false);
  if (message) message->SetActive(false);
  co_await platform::WaitForSeconds(TailSeconds);
  // Doubles as the end signal: it turns true only after the tail pause, when the box is already
  // hidden.
  messageSkipped = true;
}

void StoryMessage::SetOff() {
  // A task stopped here never reaches its last line, so messageSkipped keeps the value it had.
  StopAllTasks();
  if (message) message->SetActive(false);
  for (const auto& portrait : portraits) {
    if (portrait) portrait->SetActive(false);
  }
}

void StoryMessage::Deactivate() {
  _hideAllMessages = true;
  SetOff();
}

// --- CinematicEyes

CinematicEyes* CinematicEyes::Instance() {
  // The reference is empty until the first call and again once the object is gone, and then the
  // eyes are built anew.
  if (_instance) return _instance.Get();
  platform::Transform* parent = HudRoot ? HudRoot() : nullptr;
  if (!parent) {
    const platform::Scene active = platform::SceneManager::GetActiveScene();
    for (platform::UIRoot* root : platform::Object::FindObjectsOfType<platform::UIRoot>()) {
      // Roots that belong to other loaded scenes are passed over, so the eyes live in the active
      // scene's interface.
      if (root->GetGameObject().GetScene() == active) {
        parent = &root->GetTransform();
        break;
      }
    }
  }
  // With no interface to attach to, the caller gets null; nothing is cached, so a later call tries
  // again.
  if (!parent) return nullptr;
  RegisterResource();
  platform::GameObject* object = platform::Resources::Instantiate(prefabName, parent);
  if (!object) return nullptr;
  object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  object->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  _instance = object->GetComponent<CinematicEyes>();
  return _instance.Get();
}

void CinematicEyes::RegisterResource() {
  // Makes repeated calls harmless: both the run setup and Instance call this.
  if (platform::Resources::LoadTemplate(prefabName)) return;
  platform::Resources::RegisterTemplate(prefabName, [](platform::GameObject& root) {
    auto child = [](platform::GameObject& parent, const char* name) {
      platform::GameObject* object = platform::GameObject::Create(name);
      object->GetTransform().SetParent(&parent.GetTransform(), false);
      return object;
    };
    auto* eyes = root.AddComponent<CinematicEyes>();
    // Offsets of a 720-unit-high interface: shut at the centre line, letterbox 90 units deep.
    platform::GameObject* up = child(root, "VekoUp");
    // The upper bar is shut at 0, open at 360 and at 270 for the letterbox, 360 - 270 = 90 units
    // in. The lower bar mirrors this with negative values.
    eyes->veko_up = Veko{up->AddComponent<platform::UISprite>(), 0, 360, 270};
    platform::GameObject* down = child(root, "VekoDown");
    eyes->veko_down = Veko{down->AddComponent<platform::UISprite>(), 0, -360, -270};
    up->SetActive(false);
    down->SetActive(false);
    platform::GameObject* box = child(root, "StoryMessage");
    auto* story = box->AddComponent<StoryMessage>();
    platform::GameObject* message = child(*box, "Message");
    story->message = message;
    story->messageText = child(*message, "Text")->AddComponent<platform::UILabel>();
    // Three portraits, so ShowMessage accepts 0 to 2 as a face.
    for (int i = 0; i < 3; ++i) {
      platform::GameObject* portrait = child(*message, ("Portrait" + std::to_string(i)).c_str());
      portrait->AddComponent<platform::UISprite>()->spriteName = "portrait_" + std::to_string(i);
      portrait->SetActive(false);
      story->portraits.emplace_back(portrait);
    }
    message->SetActive(false);
    eyes->storyMessage = story;
  });
}

void CinematicEyes::ShowBars(bool shown) {
  for (Veko* bar : {&veko_up, &veko_down}) {
    if (bar->rect) bar->rect->GetGameObject().SetActive(shown);
  }
}

void CinematicEyes::Write(const Move& move) {
  // The last frame usually carries the timer past 1, to 1.02 for example, and without the clamp
  // the bars would overshoot. Halfway from 360 to 270 the upper anchor is 315; fractions are cut
  // off.
  const float t = std::clamp(timer, 0.0f, 1.0f);
  anchorUp = static_cast<int>(move.upFrom + (move.upTo - move.upFrom) * t);
  anchorDown = static_cast<int>(move.downFrom + (move.downTo - move.downFrom) * t);
  if (veko_up.rect) veko_up.rect->GetTransform().SetLocalPosition({0.0f, static_cast<float>(anchorUp), 0.0f});
  if (veko_down.rect) veko_down.rect->GetTransform().SetLocalPosition({0.0f, static_cast<float>(anchorDown), 0.0f});
}

// A move lasts 1 / speed seconds: speed 3 takes a third of a second, 0.5 takes two. The timer
// advances before Write, so the final pass lands exactly on the end position.
platform::Task CinematicEyes::Animate(Move move, std::function<void()> atEnd) {
  timer = 0.0f;
  while (timer < 1.0f) {
    timer += move.speed * platform::Time::DeltaTime();
    Write(move);
    co_await nullptr;
  }
  if (atEnd) atEnd();
}

void CinematicEyes::SetState(bool on) {
  auto f = [](const Veko& v) { return static_cast<float>(v.fullOpened); };
  auto c = [](const Veko& v) { return static_cast<float>(v.cinematic); };
  if (on) {
    GetGameObject().SetActive(true);
    ShowBars(true);
    timer = 0.0f;
    // Start and end are equal, so this places the bars fully open at once, before the slide's
    // first step.
    Write({f(veko_up), f(veko_up), f(veko_down), f(veko_down), 0.0f});
    StartTask(Animate({f(veko_up), c(veko_up), f(veko_down), c(veko_down), 3.0f}, nullptr));
    return;
  }
  // The callback runs later, so it holds a reference it can test instead of a bare this.
  platform::Ref<CinematicEyes> self(this);
  StartTask(Animate({c(veko_up), f(veko_up), c(veko_down), f(veko_down), 3.0f}, [self] {
    if (self) self->ShowBars(false);
  }));
}

void CinematicEyes::CloseEyes() {
  ShowBars(true);
  // Each bar goes 2 units beyond its shut position, across the centre line: the upper to -2, the
  // lower to 2.
  StartTask(Animate({static_cast<float>(veko_up.cinematic), static_cast<float>(veko_up.fullClosed - 2),
                     static_cast<float>(veko_down.cinematic), static_cast<float>(veko_down.fullClosed + 2), 0.5f},
                    nullptr));
}

void CinematicEyes::OpenEyes() {
  ShowBars(true);
  // Starts exactly where CloseEyes ends, so the bars do not jump.
  StartTask(Animate({static_cast<float>(veko_up.fullClosed - 2), static_cast<float>(veko_up.cinematic),
                     static_cast<float>(veko_down.fullClosed + 2), static_cast<float>(veko_down.cinematic), 0.5f},
                    nullptr));
}

void CinematicEyes::WakeUp(std::function<void()> action) { StartTask(WakeUpSequence(std::move(action))); }

// Shut for 1 s, two seconds opening to 0.6 of the way (216 of 360), one second closing, another
// second shut, then half a second to the letterbox: about 5.5 s before the action runs. The bars
// stay visible afterwards.
platform::Task CinematicEyes::WakeUpSequence(std::function<void()> action) {
  const float upShut = static_cast<float>(veko_up.fullClosed);
  const float downShut = static_cast<float>(veko_down.fullClosed);
  const float upHalf = 0.6f * static_cast<float>(veko_up.fullOpened);
  const float downHalf = 0.6f * static_cast<float>(veko_down.fullOpened);
  ShowBars(true);
  timer = 0.0f;
  // Places the bars before the first wait, so the view is already shut during that second.
  Write({upShut, upShut, downShut, downShut, 0.0f});
  co_await platform::WaitForSeconds(1.0f);
  co_await Animate({upShut, upHalf, downShut, downHalf, 0.5f}, nullptr);
  co_await Animate({upHalf, upShut, downHalf, downShut, 1.0f}, nullptr);
  co_await platform::WaitForSeconds(1.0f);
  co_await Animate({upShut, static_cast<float>(veko_up.cinematic), downShut, static_cast<float>(veko_down.cinematic),
                    2.0f},
                   nullptr);
  if (action) action();
}

void CinematicEyes::ResetForTests() {
  // Drops only the reference; the object itself is not destroyed here.
  _instance = {};
  StoryMessage::messageSkipped = false;
}
