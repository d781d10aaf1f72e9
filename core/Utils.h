#pragma once
// System actions (a delayed call in wall-clock time, clipboard, browser, quit) and the
// weapon figures shown in the shop.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Data::Items::Armors {
class ArmorItem;
}
namespace Data::Items::Weapons {
class WeaponItem;
}

namespace Tools {

class Utils {
 public:
  // Runs the action (when set) on the main thread once `delay` seconds of real time have
  // passed; pausing the game does not hold it back.
  static void DelayedCall(float delay, std::function<void()> action);
  // Puts the text on the system clipboard. The name carries a Cyrillic Es for the C of
  // "Clipboard", as every caller writes it.
  static void CopyToСlipboard(std::string_view text);
  // Opens the address in the system browser; a browser build (outside the editor) hands it
  // to the page instead.
  static void OpenURL(std::string_view url);
  // A link from outside data (configuration, tasks, offers): opened as OpenURL does only when
  // it is an http or https address; anything else is refused and logged. False when refused.
  static bool OpenExternalLink(std::string_view url);
  static void Quit();

  // damage x (1 / rapid) and damage / rapid / 3, cut toward zero to 32 bits. Figures from
  // the game data that do not fit (a rapid of 0, NaN) give 0 for NaN and the nearest end of
  // the 32-bit range otherwise.
  static int32_t GetDps(float damage, float rapid);
  static float GetRealRapid(float rapid);
  static int32_t GetPower(float damage, float rapid);

  // In a battle-royale match the blueprint upgrade level, otherwise the owned weapon's level
  // (1 when not owned).
  static int32_t GetWeaponLevel(const std::string& name);
  // The gun of that key from the battle-royale table in a battle-royale match, otherwise from
  // the main table; null when the table lacks it.
  static std::shared_ptr<const Data::Items::Weapons::WeaponItem> GetWeaponItem(std::string_view name);

  // In a battle-royale match the blueprint upgrade level, otherwise the owned armor's level
  // (1 when not owned).
  static int32_t GetArmorLevel(const std::string& name);
  // The armor of that key from the battle-royale table in a battle-royale match, otherwise
  // from the main table; null when the table lacks it.
  static std::shared_ptr<const Data::Items::Armors::ArmorItem> GetArmorItem(std::string_view name);

  // Stops calls still waiting.
  static void ResetForTests();
};

}  // namespace Tools
