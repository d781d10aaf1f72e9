/*
 * Fills a scrollable grid with one tile per item key and passes the player on to the shop or to
 * matchmaking. Each show discards the old tiles, shuffles the keys again, clones a template for
 * each and lays the grid out twice, at once and 0.1 seconds later. The tiles belong to this panel,
 * which keeps references to them only to destroy them at the next fill.
 */
#include "ui/PanelBattleRoyaleStart.h"

#include <algorithm>

#include "core/PropManager.h"
#include "core/QuelYielders.h"
#include "platform/app/Application.h"
#include "platform/gamedata/GameData.h"
#include "platform/object/GameObject.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITexture.h"
#include "rooms/GameMode.h"
#include "rooms/PhotonController.h"
#include "rooms/RoomMessage.h"
#include "ui/MenuController.h"
#include "ui/menu/MenuData.h"

void PanelBattleRoyaleStart::OnShow() {
  const int memory = platform::Application::SystemMemorySizeMb();
  // A reported size of 0 is let through; otherwise 599 is refused and 600 accepted.
  if (memory != 0 && memory < MinMemoryMb) {
    Close();
    RoomMessage::Show("1085", 3.0f);
  }
  FillTiles();
  Reposition();
  StartTask([this]() -> platform::Task {
    co_await QuelYielders::WaitForSeconds(0.1f);
    Reposition();
  });
}

void PanelBattleRoyaleStart::FillTiles() {
  // A tile may already be gone, so each reference is tested before it is destroyed.
  for (const platform::Ref<platform::GameObject>& tile : tileObjects_)
    if (tile) platform::Object::Destroy(tile.Get());
  tileObjects_.clear();
  tiles_.clear();
  for (std::string_view key : platform::SharedGameData().Keys("BR_TrailsMechanisms")) tiles_.emplace_back(key);
  // Fisher-Yates with the game's generator.
  for (size_t i = tiles_.size(); i > 1; --i)
    std::swap(tiles_[i - 1], tiles_[static_cast<size_t>(platform::Random::Global().Range(0, static_cast<int>(i)))]);
  for (const std::string& key : tiles_) {
    const bool flier = PropManager::GetItemString(key, "Slot") == "Fliers";
    const platform::GameObject* source = flier ? _itemTemplateFlier : _itemTemplateLine;
    // A missing template skips the tile but leaves its key in tiles_, so the keys and tile objects
    // need not match one to one.
    if (!source) continue;
    platform::GameObject* tile =
        PropManager::InstantiateGO(source, _itemGrid ? &_itemGrid->GetTransform() : &GetTransform());
    if (!tile) continue;
    // The clone drops the template's own offset and rotation before the grid places it.
    tile->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    tile->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (auto* texture = tile->GetComponent<platform::UITexture>()) texture->textureName = std::string(IconsFolder) + "/" + key;
    tile->SetActive(true);
    tileObjects_.emplace_back(tile);
  }
}

void PanelBattleRoyaleStart::Reposition() {
  if (_itemGrid) _itemGrid->Reposition();
  if (_itemScrollView) _itemScrollView->ResetPosition();
}

void PanelBattleRoyaleStart::ToShop() {
  if (platform::Ref<MenuController> menu = MenuController::Instance())
    menu->OpenMenu(MenuType::Chests, nullptr, MenuData::GetDefaultPath(MenuType::Chests));
}

void PanelBattleRoyaleStart::StartBattleRoyale() {
  if (platform::Ref<PhotonController> photon = PhotonController::Instance()) photon->JoinMap(GameMode::Battle_Royale);
}
