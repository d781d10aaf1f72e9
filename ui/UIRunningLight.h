#pragma once
// A segmented progress light: its sections are the widgets under sectionsParent. It shows a
// share of lit sections (SetLoadingState), or a running cycle that paints the colours of
// the current set behind a moving head, one step every `period` seconds of real time, until
// a loading state is set or it is stopped. Colour set 1 is the neutral one; its colour 0 is
// the unlit look; the loading state uses colour 1 for lit and colour 3 for unlit sections.
#include <vector>

#include <glm/vec4.hpp>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/ui/UIWidget.h"

class UIRunningLight : public platform::Component {
 public:
  platform::Ref<platform::Transform> sectionsParent;
  bool activated = false;
  float period = 0.1f;
  std::vector<platform::Ref<platform::UIWidget>> sections;
  std::vector<glm::vec4> colors;
  std::vector<glm::vec4> colorSet1;
  std::vector<glm::vec4> colorSet2;
  std::vector<glm::vec4> colorSet3;
  int _curIndex = 0;

  void SelectColorSet(int setNumber);
  void StartRunningAnimation();
  void SetLoadingState(float counter);
  void StopAnimation();
  void ConctantColor();

  int ColorSet() const { return _curColorSet; }
  bool IsRunning() const { return activated; }
  float LoadingState() const { return loading_; }

  // A light of `count` sections under parent, with the capture point's three colour sets.
  static UIRunningLight* Create(platform::GameObject& parent, int count);

 protected:
  void Awake() override;

 private:
  platform::Task RunningCycle();
  void Paint(size_t section, size_t colorIndex);
  void PaintAll(size_t colorIndex);

  int _curColorSet = 0;
  float loading_ = 0.0f;
  platform::Ref<platform::UIWidget> _myWidget;
};
