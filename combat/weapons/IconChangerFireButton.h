#pragma once
// The HUD fire button's icon: bullets, melee or building, after the weapon in hand. The
// live button is Instance; the icon list (one of every kind) is set in the HUD layout.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class IconChangerFireButton : public platform::Component {
 public:
  static constexpr const char* DEFAULT_WEAPON = "Weapon_1";
  static constexpr const char* BuildTool = "Weapon_100";

  enum class TypeFireIcon : uint8_t { Bullet = 0, Melee = 1, Build = 2 };

  struct FireIcon {
    TypeFireIcon type = TypeFireIcon::Bullet;
    platform::Ref<platform::GameObject> iconObj;
    void SetActive(bool shown) const {
      if (platform::GameObject* icon = iconObj.Get()) icon->SetActive(shown);
    }
  };

  static inline platform::Ref<IconChangerFireButton> Instance;
  std::vector<FireIcon> _fireIcons;

  void SwitchFireIcon(const std::string& weapon);
  static TypeFireIcon GetType(const std::string& weapon);

  static void ResetForTests() { Instance = nullptr; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void DisableAll();
};
