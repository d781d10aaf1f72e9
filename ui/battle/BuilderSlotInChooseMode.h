#pragma once
// The "my map" tile of the mode choice: the player's own built map (user map slot 1) with its
// stored preview and name, a not-finished label, and the level the builder mode needs. The
// tile's map entry is locked while the map is missing or unfinished, or has no capture point
// while capture point is the chosen mode. Main thread only.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"

class RadioButtonMap;

namespace UI::BattleMode {

class BuilderSlotInChooseMode : public platform::Component {
 public:
  static constexpr const char* noNameKey = "1050";
  static constexpr const char* needLevelKey = "0400";

  static inline platform::Ref<BuilderSlotInChooseMode> instance;

  platform::Ref<platform::UITexture> texturePreview;
  platform::Ref<platform::GameObject> notFinishedLabel;
  platform::Ref<platform::GameObject> needLevelObject;
  platform::Ref<platform::UILabel> needLevelLabel;
  platform::Ref<platform::UILabel> title;
  // The tile's map entry, locked while the map cannot be played.
  platform::Ref<RadioButtonMap> mapButton;

  // Reads the map again; the mode choice calls it whenever the chosen mode changes.
  void Init();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void MarkUnfinished();
  void SetTitle(const std::string& text);
};

}  // namespace UI::BattleMode
