/*
 * Shows the player's built map as a tile and decides whether its map entry can be chosen. Init
 * reads the map afresh and sets lock, label, title and preview together; Awake runs it once and
 * then adds the level notice, which leaves the lock as Init set it. The widgets are optional: each
 * is tested before use.
 */
#include "ui/battle/BuilderSlotInChooseMode.h"

#include <string>

#include "core/extensions/TextureExtender.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "rooms/GameMode.h"
#include "rooms/ModeRestrictController.h"
#include "server/userdata/Maps.h"
#include "server/userdata/UserMaps.h"
#include "ui/RadioGroupObject.h"
#include "ui/battle/ModeSelectPanel.h"

namespace UI::BattleMode {

namespace {
constexpr int kOwnMapSlot = 1;
}  // namespace

void BuilderSlotInChooseMode::Awake() {
  instance = platform::Ref<BuilderSlotInChooseMode>(this);
  Init();
  const bool available = ModeRestrictController::IsModeAvailable(GameMode::Builder_Mode);
  if (needLevelObject) needLevelObject->SetActive(!available);
  if (available) return;
  platform::Log::Info("Disable {}", GetGameObject().Name());
  if (needLevelLabel) {
    needLevelLabel->SetText(std::to_string(ModeRestrictController::GetMinimumLevelForMode(GameMode::Builder_Mode)) + " " +
                            platform::Localization::Get(needLevelKey));
  }
}

void BuilderSlotInChooseMode::OnDestroy() {
  // A newer tile may already have registered itself, so only the current holder clears the shared
  // reference.
  if (instance.Get() == this) instance = {};
}

void BuilderSlotInChooseMode::Init() {
  DataTransfer::UserMaps::MapPtr own = DataTransfer::UserMaps::GetMapData(kOwnMapSlot);
  // Capture point alone asks for a capture point on the map; in another mode the first test
  // already passes.
  const bool modeAllows =
      ModeSelectPanel::selectedMode != GameMode::Capture_Point || DataTransfer::Maps::UserMapHaveCapturePoint();
  // Without a map there is nothing to show or play.
  if (!own || !modeAllows) {
    MarkUnfinished();
    return;
  }
  if (own->IsFinished()) {
    if (notFinishedLabel) notFinishedLabel->SetActive(false);
    if (mapButton) mapButton->SetLocked(false);
  } else {
    MarkUnfinished();
  }
  // Comes after MarkUnfinished, which blanks the title, so an unfinished map still shows its own
  // name.
  SetTitle(own->mapName);
  if (texturePreview) texturePreview->mainTexture = TextureExtender::ToTexture(DataTransfer::UserMaps::GetMapPreview(kOwnMapSlot));
}

void BuilderSlotInChooseMode::MarkUnfinished() {
  if (mapButton) mapButton->SetLocked(true);
  if (notFinishedLabel) notFinishedLabel->SetActive(true);
  SetTitle("");
}

void BuilderSlotInChooseMode::SetTitle(const std::string& text) {
  // An empty text, from MarkUnfinished or from the map itself, becomes the localized no-name text.
  if (title) title->SetText(text.empty() ? platform::Localization::Get(noNameKey) : text);
}

}  // namespace UI::BattleMode
