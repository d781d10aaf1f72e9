#pragma once
// Building during a match: the five build slots of the slot bar, each offering one element,
// and the translucent preview of the chosen one that follows the view until the fire control
// places it. In battle royale the slots hold the wood set and every block costs wood; in a
// crafted-map room they hold the elements the player chose in the craft menu.
#include <array>
#include <map>
#include <string>

#include "match/blueprints/BattleRoyaleResources.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

struct BuildInGameElementData {
  int id = 0;
  std::map<BattleRoyaleResources::ResType, int32_t> needResources;
};

class BuildInGameController : public platform::Component {
 public:
  static constexpr const char* buildWeapon = "Weapon_100";

  static inline platform::Ref<BuildInGameController> instance;
  platform::Ref<platform::GameObject> currentElement;

  // What this run placed and broke (the match report reads them).
  static inline int placedBlocks = 0;
  static inline int brokenBlocks = 0;

  static std::array<BuildInGameElementData, 5> GetElements();
  static BuildInGameElementData GetInGameElement(int slot);
  void SelectElement(int slot, bool deleteOld);
  void SelectElement(const std::string& nameElement, bool deleteOld);
  void DeselectElement();
  static bool WeCanBuildSomething();

  // The scene-object id of a block (its hit points' receivers remove it by the id).
  static void GiveSceneObjectId(platform::GameObject& block, int id);
  // A block made for another player's: it stands as placed, under the id.
  static void TakeCopy(platform::GameObject& made, int id);

  // The in-match element templates, one per catalog element of the unlimited category.
  static void RegisterTemplates();
  static void ResetForTests();

 protected:
  void Awake() override;
  void OnDestroy() override;
};
