/*
 * Implements small, mutually independent scene behaviours. The timed ones, the pop-in and the
 * snapping, run as tasks started from OnEnable or Start and suspend between steps; the menu
 * watcher and the blinking texture poll in Update; the others act when one of their methods is
 * called. References that are not set are checked first, and two behaviours disable themselves
 * when theirs are missing.
 */
#include "ui/InterfaceBehaviours.h"

#include <algorithm>
#include <cmath>

#include "core/PropManager.h"
#include "core/Utils.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/Waits.h"
#include "platform/time/Time.h"
#include "platform/ui/UIWidget.h"
#include "server/storage.h"
#include "ui/MenuController.h"

void InterfaceAnimationOnEnable::OnEnable() {
  if (platform::SceneManager::GetActiveScene().Name() != storage::Scene::GARAGE_PLAYER) return;
  StartTask(Animate());
}

platform::Task InterfaceAnimationOnEnable::Animate() {
  // Without an assigned transform the component's own is scaled. The widget is looked up just for
  // the Alpha type, so a null widget also stands for "do not fade".
  platform::Transform& target = myTransform ? *myTransform : GetTransform();
  platform::UIWidget* widget = typeAnimation == TypeAnimation::Alpha ? GetComponent<platform::UIWidget>() : nullptr;
  timer = 0.0f;
  while (timer < 1.0f) {
    // Grows from 0 towards 1.1: at timer 0.5 the scale is 0.55. At the default speed of 5 this
    // phase takes about 0.2 seconds.
    if (typeAnimation == TypeAnimation::Scale) target.SetLocalScale(glm::vec3(1.1f * timer));
    if (widget) widget->SetAlpha(std::clamp(timer, 0.0f, 1.0f));
    timer += platform::Time::UnscaledDeltaTime() * firstSpeed;
    co_await platform::WaitForNextFrame{};
  }
  timer = 0.0f;
  while (timer < 1.0f) {
    // Settles from 1.1 back towards 1. The Alpha type changes nothing here but still waits the
    // phase out.
    if (typeAnimation == TypeAnimation::Scale) target.SetLocalScale(glm::vec3(1.1f - 0.1f * timer));
    timer += platform::Time::UnscaledDeltaTime() * secondSpeed;
    co_await platform::WaitForNextFrame{};
  }
  // The loops end before drawing timer 1, so the exact end values are set here. The scale is set
  // for the Alpha type as well.
  target.SetLocalScale(glm::vec3(1.0f));
  if (widget) widget->SetAlpha(1.0f);
}

void SmoothBlinkinTexture::Awake() {
  if (!myText) myText = platform::Ref<platform::UITexture>(GetComponent<platform::UITexture>());
}

void SmoothBlinkinTexture::Update() {
  if (!myText) return;
  const float wave = std::sin(platform::Time::GameTime() * speed);
  // The absolute value keeps the alpha between 0 and 1 and doubles the pulse rate; without it the
  // wave is negative for half of each period.
  myText->color.a = continuously ? std::abs(wave) : wave;
}

void DeactivateWhenMenuOpen::Awake() {
  if (!forDeactivate) SetEnabled(false);
}

void DeactivateWhenMenuOpen::Update() {
  if (!isActiv || !forDeactivate) return;
  platform::Ref<MenuController> menu = MenuController::Instance();
  // A missing menu controller counts as no open menu, so the object shows in scenes without one.
  const bool noMenu = !menu || menu->OpenedMenuCount() == 0;
  // Compares first so that SetActive is called on a change and not on each frame.
  if (forDeactivate->ActiveSelf() != noMenu) forDeactivate->SetActive(noMenu);
}

void ObjectActivateSwitcher::SetActiv(bool value) {
  activ = value;
  SwitchGO();
}

void ObjectActivateSwitcher::SwitchGO() {
  if (!activState || !disActivState) {
    SetEnabled(false);
    return;
  }
  activState->SetActive(activ);
  disActivState->SetActive(!activ);
}

void HideFinishPanel::Start() {
  if (timer) timer->SetActive(false);
}

void HideFinishPanel::Switch() {
  if (!finish) return;
  const bool shown = finish->ActiveInHierarchy();
  finish->SetActive(!shown);
  if (GetTransform().ChildCount() > 0)
    GetTransform().GetChild(0)->SetLocalEulerAngles({0.0f, 0.0f, shown ? -90.0f : 90.0f});
}

void SnapToObject::Start() { StartTask(Snap()); }

// Looks for the target by name, or by tag when no name is set, and copies its position once; later
// movement of the target is not followed. numberOfRerties is the total number of tries, so 1 means
// a single search and 0 none.
platform::Task SnapToObject::Snap() {
  co_await platform::WaitForSeconds(startDelay);
  for (int attempt = 0; attempt < numberOfRerties; ++attempt) {
    ++searches;
    platform::GameObject* target = nullptr;
    if (!desiredName.empty()) {
      target = platform::GameObject::Find(desiredName);
    } else if (!desiredTag.empty()) {
      target = platform::GameObject::FindWithTag(desiredTag);
    }
    if (target) {
      GetTransform().SetPosition(target->GetTransform().Position());
      if (rotateCorespondigly) GetTransform().SetRotation(target->GetTransform().Rotation());
      co_return;
    }
    co_await platform::WaitForSeconds(delayBetweenRetry);
  }
}

void UIObjectsResizer::ResizeObjects() {
  // Multiplies the current scale, so calls add up: with 0.7 a scale of 1 becomes 0.7 and then
  // 0.49.
  for (const platform::Ref<platform::Transform>& object : uiObjects)
    if (object) object->SetLocalScale(object->LocalScale() * multiplier);
}

bool OpenUrl::IsWebLink(std::string_view url) {
  auto startsWith = [url](std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
  };
  const bool web = startsWith("http://") || startsWith("https://");
  // A link is one token: no blanks or control characters that could split or bend it.
  return web && std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

void OpenUrl::DoOpenConfigUrl() {
  const std::string url = PropManager::GetConfigurationString(urlConfigKey);
  if (!IsWebLink(url)) {
    platform::Log::Warning("OpenUrl: \"{}\" holds no web link; nothing is opened", urlConfigKey);
    return;
  }
  Tools::Utils::OpenURL(url);
}

std::string GetLineFromString::DoGetLineFromString(const char* theString, int index) {
  if (!theString) {
    platform::Log::Warning("String not defined");
    return storeString;
  }
  // Starts with one empty line, so the list is never empty. "a\nb\n" gives "a", "b" and an empty
  // third line, which is what index -1 returns.
  std::vector<std::string> lines{std::string()};
  for (const char* c = theString; *c; ++c) {
    if (*c == '\n') {
      lines.emplace_back();
    } else {
      lines.back().push_back(*c);
    }
  }
  if (index == -1) index = static_cast<int>(lines.size()) - 1;
  // Leaves storeString untouched, so the caller gets the line of the last successful call.
  if (index < 0 || index >= static_cast<int>(lines.size())) return storeString;
  storeString = lines[static_cast<size_t>(index)];
  return storeString;
}
