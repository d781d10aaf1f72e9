#pragma once
// Small behaviours that screens put on their objects: a pop-in when a garage panel shows, a
// pulsing texture, an object hidden while a menu is open, a pair of objects of which one shows,
// the finish list's fold switch, snapping to a named or tagged object, shrinking a set of
// objects, a button that opens a link of the configuration, a line picker, and a few plain value
// holders. None is called by other code. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UITexture.h"

class InterfaceAnimationOnEnable : public platform::Component {
 public:
  enum class TypeAnimation : int32_t { Scale = 0, Alpha = 1 };

  TypeAnimation typeAnimation = TypeAnimation::Scale;
  platform::Ref<platform::Transform> myTransform;
  float firstSpeed = 5.0f;
  float secondSpeed = 7.0f;
  float timer = 0.0f;

 protected:
  // Only in the garage: grows to 1.1 and settles back to 1, on unscaled time.
  void OnEnable() override;

 private:
  platform::Task Animate();
};

class SmoothBlinkinTexture : public platform::Component {
 public:
  platform::Ref<platform::UITexture> myText;
  float speed = 2.0f;
  bool continuously = false;

 protected:
  void Awake() override;
  void Update() override;
};

class DeactivateWhenMenuOpen : public platform::Component {
 public:
  bool isActiv = true;
  platform::Ref<platform::GameObject> forDeactivate;

 protected:
  void Awake() override;
  void Update() override;
};

class ObjectActivateSwitcher : public platform::Component {
 public:
  platform::Ref<platform::GameObject> activState;
  platform::Ref<platform::GameObject> disActivState;

  bool Activ() const { return activ; }
  void SetActiv(bool value);
  // Shows one object of the pair; with either missing it turns itself off.
  void SwitchGO();

 private:
  bool activ = true;
};

class HideFinishPanel : public platform::Component {
 public:
  platform::Ref<platform::GameObject> finish;
  platform::Ref<platform::GameObject> timer;

  void Switch();

 protected:
  void Start() override;
};

class SnapToObject : public platform::Component {
 public:
  float startDelay = 0.0f;
  int numberOfRerties = 1;
  float delayBetweenRetry = 0.0f;
  std::string desiredName;
  std::string desiredTag;
  bool rotateCorespondigly = false;
  int searches = 0;  // tries made so far

 protected:
  void Start() override;

 private:
  platform::Task Snap();
};

class UIObjectsResizer : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Transform>> uiObjects;
  float multiplier = 0.7f;

  void ResizeObjects();
};

class OpenUrl : public platform::Component {
 public:
  std::string urlConfigKey;  // the configuration key whose value is the link

  // Opens the configured link in the browser; only web links (http, https) are opened.
  void DoOpenConfigUrl();
  static bool IsWebLink(std::string_view url);
};

class GetLineFromString : public platform::Component {
 public:
  std::string storeString;  // the last line returned

  // Line `index` of the text (-1: the last); any other index returns the stored line. A null
  // text warns and returns the stored line.
  std::string DoGetLineFromString(const char* theString, int index);
};

// Values that scene data carries, with no behaviour.
class Index : public platform::Component {
 public:
  int index = 0;
};

class Message : public platform::Component {
 public:
  std::string message;
  platform::Ref<platform::GameObject> messageGO;
};

class myId : public platform::Component {
 public:
  std::string id;
  std::string url;
};

// Mission hooks that do nothing.
class MissionRegistration : public platform::Component {
 public:
  static void IncDailyTaskProgress(int /*missionId*/) {}
  static void CheckMissionKillEnemies() {}
  static void CheckMissionWinTeamBattle() {}
  static void CheckMissionWinDeathMatch() {}
  static void CheckAndChooseWinMap() {}
};
