#pragma once
// The menu stack of a scene. Least form until the interface shell is built: it knows how
// many panels are open (the active panel objects under its Container) and, in the garage,
// runs the garage's automatic panel chain. Opening and closing panels still go through
// MenuEvents.
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

class MenuController : public platform::Component {
 public:
  static constexpr const char* ContainerName = "Container";

  // The menu stack of the open scene; empty when the scene has none.
  static platform::Ref<MenuController> Instance() { return instance; }

  // The object the panels are created under; a child object named "Container" when not set.
  platform::Ref<platform::GameObject> Container;

  int OpenedMenuCount() const;

  static void ResetForTests() { instance.Reset(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Gives each automatic panel of the garage its chance in turn, each once no panel is open,
  // then hides the banner.
  platform::Task GarageAutoOpen();

  platform::TaskHandle garageChain;
  static inline platform::Ref<MenuController> instance;
};
