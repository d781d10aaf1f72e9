#pragma once
// The menu stack of a scene. Turns the hub's open and close requests into panels created
// from their "menu/" resources under Container, keeps them in order of creation, draws each
// new panel above the one below it and hides that one's hide list meanwhile, closes panels
// after the frame's end (and destroys them one frame end later), handles the back key,
// opens the pause panel when the program is paused in battle, and in the garage gives the
// automatic panels their chance in turn, each once no panel is open.
#include <memory>
#include <string>
#include <vector>

#include "core/EventHandler.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "ui/MenuParams.h"
#include "ui/MenuType.h"
#include "ui/menu/MenuBase.h"

class MenuController : public platform::Component {
 public:
  static constexpr const char* ContainerName = "Container";

  // The controller last created or enabled; reads empty once it is destroyed.
  static platform::Ref<MenuController> Instance() { return instance; }
  // After a panel was shown; after a closed panel was destroyed.
  static inline EventHandler<> OnMenuOpened{EventStart::Empty};
  static inline EventHandler<> OnMenuClosed{EventStart::Empty};

  // The object the panels are created under; a child named "Container", else this object.
  platform::Ref<platform::GameObject> Container;
  // The depth of the first panel of an empty stack.
  int menuLayer = 10;

  bool IsMenuOpened(MenuType type) const;
  bool IsMenuOnTop(MenuType type) const;
  int OpenedMenuCount() const;
  std::vector<MenuBase*> GetOpenedMenus() const;
  void CloseAll();
  void HideAll();
  void UnHideAll();

  // The handlers of the hub's requests.
  void OpenMenu(MenuType type, std::shared_ptr<MenuParams> params, const std::string& path);
  void CloseMenu(MenuType type);

  static void ResetForTests();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The live entries of the stack, bottom first (destroyed ones are dropped).
  std::vector<MenuBase*> Stack() const;
  MenuBase* Find(MenuType type) const;
  MenuBase* CreateMenu(MenuType type, const std::string& path);
  static void BlockInputUnder(platform::GameObject& panel);
  // The hide list of the open panel directly below `top` (a closed panel that stays on the
  // scene, such as the loading overlay, is passed over).
  void SetHideListActive(bool active, const MenuBase* top);
  platform::Task Closing(MenuType type, int showCount);
  platform::Task GarageAutoOpen();

  std::vector<platform::Ref<MenuBase>> activeMenus;
  platform::TaskHandle garageChain;
  static inline platform::Ref<MenuController> instance;
};
