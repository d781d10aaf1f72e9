/*
 * Fills the palette for one section with slots of one kind. Each creator asks the interface for a
 * slot object, adds the slot component and sets its name and section before the count or the
 * selection reads them. It then sets the bottom buttons and the current menu and switches the
 * camera's terrain mode, which is on for terrain alone. The grid is laid out last, when all the
 * slots exist.
 */
#include "builder/SlotsCreatorAbstract.h"

#include "builder/BlocksParamsData.h"
#include "builder/BuildElementsController.h"
#include "builder/BuilderInterfaceController.h"
#include "builder/DidArereConstants.h"
#include "builder/SlotBuilder.h"
#include "builder/TouchCamera.h"
#include "core/PropManager.h"
#include "platform/gamedata/GameData.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIGrid.h"
#include "server/userdata/UserCraftItems.h"

namespace {

void Relayout(BuilderInterfaceController& ui) {
  if (ui.grid) {
    if (auto* layout = ui.grid->GetComponent<platform::UIGrid>()) layout->Reposition();
  }
}

void CameraTerrainMode(bool on) {
  if (platform::Ref<TouchCamera> camera = TouchCamera::instance) camera->TerrainMode(on);
}

}  // namespace

void SlotsCreatorElements::CreateSlotsWithElements(BuilderInterfaceController& ui, int section) {
  platform::Ref<BuildElementsController> controller = BuildElementsController::instance;
  for (const auto& [id, block] : DataTransfer::AuthoriData::UserCraftItems::UserBlocks) {
    const DidArere::BlocksParamsItem* item = DidArere::BlocksParamsData::GetItem(id);
    // An owned block without a catalog entry gets no slot, just like one of another category.
    if (!item || item->category != section) continue;
    // The prefix and the id form the key under which UpdateCount looks up the owned and used
    // counts, and which CreateElement appends to the folder path.
    const std::string key = DidArere::Constants::PREFIX_NAME + std::to_string(id);
    platform::GameObject* slotObject = ui.MakeSlot(key);
    if (!slotObject) continue;
    auto* slot = slotObject->AddComponent<SlotBuilderElements>();
    slot->nameElement = key;
    slot->indexSection = section;
    slot->folderPath = DidArere::Constants::PATH;
    if (controller) slot->parentElement = controller->parentElements;
    slot->UpdateCount();
  }
  ui.ShowTextField(false, "");
  ui.ShowBottomButtons(false, true);
  ui.currentMenu = BuilderInterfaceController::BuilderMenu::Elements;
  CameraTerrainMode(false);
  Relayout(ui);
}

void SlotsCreatorSpecial::CreateSlotsWithElements(BuilderInterfaceController& ui, int section) {
  platform::Ref<BuildElementsController> controller = BuildElementsController::instance;
  const char* const names[2][2] = {{"Respawn_Red", "Respawn_Blue"}, {"BonusPoint", "CapturePoint"}};
  // The section indexes the names table, so any other value makes no slots, though the menu and
  // the buttons are still switched.
  if (section == 0 || section == 1) {
    for (const char* name : names[section]) {
      platform::GameObject* slotObject = ui.MakeSlot(name);
      if (!slotObject) continue;
      auto* slot = slotObject->AddComponent<SlotBuilderElements>();
      slot->nameElement = name;
      slot->indexSection = section;
      slot->folderPath = "BuildElements/Points/";
      slot->indicatorFullUsing = true;
      if (controller && controller->parentPoints) {
        // Each kind of point has a group of its own name under parentPoints. Without that group
        // the slot's parent stays empty, and the element is made with no parent.
        if (platform::Transform* group = controller->parentPoints->GetTransform().Find(name)) {
          slot->parentElement = &group->GetGameObject();
        }
      }
      // Runs after the fields are set, since it reads both nameElement and indicatorFullUsing.
      slot->UpdateCount();
    }
  }
  ui.ShowTextField(true, platform::Localization::Get(section == 0 ? "0833" : "0834"));
  ui.ShowBottomButtons(false, false);
  ui.currentMenu = BuilderInterfaceController::BuilderMenu::Special;
  CameraTerrainMode(false);
  Relayout(ui);
}

void SlotsCreatorTerrain::CreateSlotsWithElements(BuilderInterfaceController& ui, int section) {
  SlotBuilder* first = nullptr;
  for (std::string_view key : platform::SharedGameData().Keys("BuildTerrains")) {
    if (PropManager::GetItemInt(key, "IndexSection") != section) continue;
    platform::GameObject* slotObject = ui.MakeSlot(std::string(key));
    if (!slotObject) continue;
    auto* slot = slotObject->AddComponent<SlotBuilderTerrain>();
    // The key is a view into the game data; the slot keeps its own copy of the text.
    slot->nameElement = std::string(key);
    slot->indexSection = section;
    if (!first) first = slot;
  }
  ui.ShowBottomButtons(true, false);
  // Selecting the first slot gives the interface a current piece and sets the description text. A
  // section without slots selects nothing.
  if (first) first->SelectSlot();
  ui.currentMenu = BuilderInterfaceController::BuilderMenu::Terrain;
  CameraTerrainMode(true);
  Relayout(ui);
}
