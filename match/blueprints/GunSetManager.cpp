/*
 * Loads the gun-set catalogue, the purchased ids and one equipped id per weapon slot on
 * construction, and then listens for weapon changes. In battle royale such a change puts the
 * slot's set on the own weapon and publishes its id as a player property. SpawnGunSetOfOther reads
 * that property to dress another player's weapon, and both paths end in SpawnGunSet. Buying and
 * equipping write both id lists to storage at once; -1 in an equipped slot stands for no set.
 */
#include "match/blueprints/GunSetManager.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "combat/Weapon.h"
#include "core/Events.h"
#include "core/PropManager.h"
#include "core/extensions/BrelkinExtensions.h"
#include "match/BlueprintController.h"
#include "match/blueprints/GunSetModel.h"
#include "platform/data/Json.h"
#include "platform/gamedata/GameDataStore.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/realtime/Realtime.h"
#include "platform/resource/Resources.h"
#include "platform/storage/Storage.h"
#include "rooms/ModeController.h"
#include "rooms/PlayerManager_2.h"
#include "server/storage.h"

namespace {

constexpr const char* kFolder = "BattleRoyale/GunSets/";

std::unique_ptr<GunSetManager>& instance() {
  static std::unique_ptr<GunSetManager> value;
  return value;
}

platform::KeyValueStore& Prefs() { return platform::Storage::Protected(); }

// A stored id list; empty for an unreadable or null text, none for a missing key.
std::optional<std::vector<int32_t>> StoredIds(const char* key) {
  if (!Prefs().HasKey(key)) return std::nullopt;
  std::string text = Prefs().GetString(key);
  if (text.empty()) text = "[]";
  auto list = platform::Json::Deserialize<std::optional<std::vector<int32_t>>>(text);
  // The outer test covers text that did not parse, the inner one a JSON null. Both give an empty
  // list rather than none, so the caller still replaces its own list.
  if (!list || !list.Value()) return std::vector<int32_t>{};
  return *list.Value();
}

// The first part below `root` (depth first, the root excluded) whose name contains "Body".
platform::Transform* FindBody(platform::Transform& root) {
  for (int i = 0; i < root.ChildCount(); ++i) {
    platform::Transform* child = root.GetChild(i);
    if (child == nullptr) continue;
    // A child is tested before its own subtree, but that subtree is searched before the next
    // sibling, so a deep match in an earlier branch wins over a shallow one in a later branch.
    if (child->GetGameObject().Name().find("Body") != std::string::npos) return child;
    if (platform::Transform* deeper = FindBody(*child)) return deeper;
  }
  return nullptr;
}

}  // namespace

GunSetManager& GunSetManager::Instance() {
  // The instance is created with a plain new and owned by the static pointer; creating it also
  // subscribes it to weapon changes.
  if (!instance()) instance().reset(new GunSetManager());
  return *instance();
}

void GunSetManager::ResetForTests() { instance().reset(); }

GunSetManager::GunSetManager() {
  for (std::string_view key : platform::SharedGameData().Keys(storage::GDE::TABLE_BR_GUN_SETS)) {
    GunSet set;
    set.key = std::string(key);
    set.id = PropManager::GetItemInt(key, "ID");
    set.setName = PropManager::GetItemString(key, "Set");
    set.slot = PropManager::GetItemInt(key, storage::GDE::SLOT);
    set.price = Price::GetPrice(PropManager::GetItemInt(key, storage::GDE::PRICE),
                                BrelkinExtensions::ToEnum<CurrencyType>(
                                    PropManager::GetItemString(key, storage::GDE::CURRENCY_TYPE)));
    _sets.push_back(std::move(set));
  }
  // Without a stored key the member keeps its initial value; with one, even an unreadable text
  // replaces it by an empty list.
  if (auto purchased = StoredIds(BlueprintController::PREFS_GUN_SETS)) _purchasedSets = std::move(*purchased);
  if (auto equipped = StoredIds(PREFS_EQUIPPED)) {
    // Every slot is indexed later: a short stored list is padded, a long one cut.
    _equippedSets = std::move(*equipped);
    // The padding of -1 fails the id >= 0 test in SpawnGunSetOnMyPlayer. A stored {5} thus gives
    // slot 0 the set 5 and leaves the other slots without one.
    _equippedSets.resize(kSlots, -1);
  }
  // The callback captures this, so it must not outlive the manager. The key made of this and slot
  // 0 is what the destructor uses to find and remove it.
  Events::onWeaponChanged += {ListenerKey::Slot(this, 0),
                              [this](const std::string& key) { SpawnGunSetOnMyPlayer(key); }};
}

// Removal goes by the key alone, so the callback part can stay empty; the key must match the one
// used in the constructor.
GunSetManager::~GunSetManager() { Events::onWeaponChanged -= {ListenerKey::Slot(this, 0), {}}; }

// The pointer leads into _sets, which is filled in the constructor and not changed by the other
// methods here, so it holds as long as the manager lives.
const GunSetManager::GunSet* GunSetManager::GetGunSet(int32_t id) const {
  for (const GunSet& set : _sets) {
    if (set.id == id) return &set;
  }
  return nullptr;
}

bool GunSetManager::IsPurchased(int32_t id) const {
  return std::find(_purchasedSets.begin(), _purchasedSets.end(), id) != _purchasedSets.end();
}

bool GunSetManager::IsEquipped(int32_t id) const {
  return std::find(_equippedSets.begin(), _equippedSets.end(), id) != _equippedSets.end();
}

void GunSetManager::SaveDataToPrefs() const {
  Prefs().SetString(PREFS_EQUIPPED, platform::Json::Serialize(_equippedSets));
  Prefs().SetString(BlueprintController::PREFS_GUN_SETS, platform::Json::Serialize(_purchasedSets));
}

// Records ownership only: no price is charged and nothing is equipped here. A repeated id is
// appended again, which does not alter what IsPurchased answers.
void GunSetManager::AddGunSet(int32_t id) {
  if (GetGunSet(id) == nullptr) {
    platform::Log::Warning("GunSetManager: no gun set {}; nothing bought", id);
    return;
  }
  _purchasedSets.push_back(id);
  SaveDataToPrefs();
  // Comes after the local write, so both the stored list and the member already contain the new id
  // when the progress is saved.
  BlueprintController::Instance().SaveData();
}

void GunSetManager::EquipGunSet(int32_t id) {
  const GunSet* set = GetGunSet(id);
  // The slot comes from the data table and is used as an index below, so a set outside 0..kSlots -
  // 1 has to be turned away here.
  if (set == nullptr || set->slot < 0 || set->slot >= kSlots) {
    platform::Log::Warning("GunSetManager: no gun set {} of a weapon slot; nothing equipped", id);
    return;
  }
  // Each slot holds one id, so the new set takes the place of the one equipped there before.
  _equippedSets[static_cast<size_t>(set->slot)] = id;
  SaveDataToPrefs();
}

void GunSetManager::SpawnGunSetOnMyPlayer(const std::string& weaponKey) {
  if (!ModeController::IsBattleRoyale()) return;
  const BattleRoyale::Item* item = BlueprintController::Instance().FindByName(weaponKey);
  // A weapon unknown to the blueprint list ends the call before anything is published, so the
  // property keeps its previous value.
  if (item == nullptr) return;
  const int32_t id = item->slot >= 0 && item->slot < kSlots ? _equippedSets[static_cast<size_t>(item->slot)] : -1;
  // A slot without a set skips the model but not the publishing below, so -1 goes out as well and
  // others do not go on reading the id of the previous weapon's set.
  if (id >= 0) {
    PlayerManager_2* mine = PlayerManager_2::Mine();
    if (mine != nullptr && mine->currWeapon) SpawnGunSet(weaponKey, &mine->currWeapon->GetTransform(), id);
  }
  platform::RealtimeClient& realtime = platform::SharedRealtime();
  if (!realtime.OfflineMode() && realtime.InRoom() && realtime.LocalPlayer()) {
    PropManager::SetPlayerInt(realtime.LocalPlayer(), PLAYER_PROP, id);
  }
}

// Shared by the own and by other players' weapons. Every missing piece, be it the item, the body,
// the set or the model resource, ends the call with the weapon left as it was.
void GunSetManager::SpawnGunSet(const std::string& weaponKey, platform::Transform* weapon, int32_t id) {
  const BattleRoyale::Item* item = BlueprintController::Instance().FindByName(weaponKey);
  if (item == nullptr || weapon == nullptr) return;
  platform::Transform* body = FindBody(*weapon);
  if (body == nullptr) return;
  // A body that already carries a set model is left alone, so repeated weapon changes do not stack
  // models on it.
  if (body->GetGameObject().GetComponentInChildren<GunSetModel>(true) != nullptr) return;
  const GunSet* set = GetGunSet(id);
  if (set == nullptr) return;
  // The model is chosen by the weapon's rank and slot inside the set's folder: rank 2 in slot 1 of
  // a set named "X" gives "BattleRoyale/GunSets/X/2_1".
  const std::string path = fmt::format("{}{}/{}_{}", kFolder, set->setName, item->rank, item->slot);
  platform::GameObject* model = platform::Resources::Instantiate(path, body);
  if (model == nullptr) return;
  platform::Transform& placed = model->GetTransform();
  // Zero offset, identity rotation (glm takes w first) and unit scale make the model coincide with
  // the body it is attached to.
  placed.SetLocalPosition(glm::vec3(0.0f));
  placed.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  placed.SetLocalScale(glm::vec3(1.0f));
  // The model's whole hierarchy takes the body's layer, so whatever selects objects by layer
  // treats the two alike.
  PropManager::SetLayerRecursively(model, body->GetGameObject().Layer());
}

void GunSetManager::SpawnGunSetOfOther(const std::string& weaponKey, platform::Transform* weapon,
                                       const std::shared_ptr<platform::RealtimePlayer>& owner) {
  if (!ModeController::IsBattleRoyale() || !owner) return;
  if (!PropManager::GetPlayerString(owner, PLAYER_PROP)) return;  // never published
  const int32_t id = PropManager::GetPlayerInt(owner, PLAYER_PROP);
  const GunSet* set = GetGunSet(id);
  // The published id may belong to another slot than the weapon being dressed. The weapon's SLOT
  // field counts from 1 and the set's from 0, so a set of slot 0 fits only weapons whose field is
  // 1. An id without a catalogue entry, such as a published -1, normally stops here too.
  if (set == nullptr || PropManager::GetItemInt(weaponKey, storage::GDE::SLOT) != set->slot + 1) return;
  SpawnGunSet(weaponKey, weapon, id);
}

// Builds a fresh list on each call, in catalogue order, so callers may sort or change it without
// touching _sets.
std::vector<ShopItem> GunSetManager::GetShopItemList() const {
  std::vector<ShopItem> items;
  for (const GunSet& set : _sets) {
    ShopItem item;
    item.ItemId = set.key;
    item.SlotSortingName = set.key;
    // ShopItem's id has 16 bits; a larger value is held at the limit instead of wrapping to an
    // unrelated id.
    item.id = static_cast<int16_t>(std::clamp<int32_t>(set.id, INT16_MIN, INT16_MAX));
    item.OpenLevel = 1;
    // The category is the slot number as text, so a set of slot 0 is filed under "0".
    item.ShopCategory = std::to_string(set.slot);
    item.ResourcePath = std::string(kFolder) + set.setName + "/ShopIcon";
    item.Type = PrizeType::BR_GUN_SET;
    // The shop entry carries the amount before any sale.
    item.priceValue = set.price.ValueWithoutSale;
    item.priceCurrency = set.price.Currency;
    items.push_back(std::move(item));
  }
  return items;
}
