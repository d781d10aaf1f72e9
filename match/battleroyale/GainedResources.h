#pragma once
// The HUD strip of resources: what was just gathered ("+n" per kind, then it fades), or,
// while a building element is aimed, its cost next to the amount held (red when it cannot be
// afforded, with a warning), and the warning that the element is too high. One per battle
// scene. Main thread only.
#include <cstdint>
#include <map>
#include <vector>

#include "match/blueprints/BattleRoyaleResources.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

namespace platform {
class UIGrid;
class UILabel;
class UIWidget;
}  // namespace platform

class GainedResources : public platform::Component {
 public:
  enum class State : int32_t { NONE = 0, RED = 1, WHITE = 2, COMMON = 3, MESSAGE = 4 };
  using ResMap = std::map<BattleRoyaleResources::ResType, int32_t>;

  static constexpr const char* CANNOT_AFFORD_KEY = "1052";
  static constexpr const char* TOO_HIGH_KEY = "1053";
  static constexpr const char* RED = "[ff0000]";
  static constexpr const char* COST_PICTURE = "BuildElements/BattleRoyale/res_6";
  static constexpr float SHOW_SECONDS = 2.0f;
  static constexpr float FADE_PER_SECOND = 0.5f;

  static inline platform::Ref<GainedResources> instance;

  platform::Ref<platform::UILabel> infoLabel;
  platform::Ref<platform::UIWidget> mainWidget;
  platform::Ref<platform::GameObject> resBlock;
  platform::Ref<platform::UIGrid> grid;
  State state = State::NONE;
  int32_t numRes = 0;
  ResMap oldResDict;

  void GainResources(const ResMap& gained);
  void CostBuilding(const ResMap& cost, bool red);
  void ShowMessageHigh();
  void HideMessageHigh();
  // The entries shown now, in order.
  std::vector<platform::GameObject*> Entries() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void AddEntry(const std::string& picture, const std::string& text);
  void ClearEntries();
  void ShowInfo(bool shown);
  platform::Task Fade();
  platform::Task HideWhenNotBuilding();
  std::vector<platform::Ref<platform::GameObject>> entries_;
  std::vector<int32_t> heldForCost_;  // the amounts held when the cost was last shown
};
