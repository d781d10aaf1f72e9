/*
 * Keeps the worn main-catalog pieces in one list and turns it into the server record and back.
 * Changes go through Use, which replaces the entry of one slot; set names and numeric ids are both
 * read through TryGetUsed. A whole set is written slot by slot and then sent as one record, while
 * a load feeds the received ids back through Use and sends nothing.
 */
#include "combat/ArmorData.h"

#include <algorithm>

#include "combat/ArmorController.h"
#include "combat/ArmorSet.h"
#include "core/PropManager.h"
#include "server/library/legacy/api/ArmorsAPI.h"
#include "server/userdata/AddToPlayer.h"
#include "server/userdata/UserArmors.h"
#include "server/userdata/catalog/GameData.h"
#include "tasks/SoftTaskController.h"

void ArmorData::UseArmorSet(const std::string& nameHead, const std::string& nameBody, const std::string& nameArms,
                            const std::string& nameLegs) {
  Use(nameHead, ArmorSlotType::Head);
  Use(nameBody, ArmorSlotType::Body);
  Use(nameArms, ArmorSlotType::Arms);
  Use(nameLegs, ArmorSlotType::Legs);
  // Sent once after all four slots are changed, so the server never gets a half-changed set from
  // here.
  SaveData();
}

void ArmorData::Use(const std::string& setName, ArmorSlotType slot) {
  // The old piece goes before the new name is looked at, so each way out below leaves the slot
  // with at most one piece.
  std::erase_if(_used, [slot](const Piece& piece) { return piece->SlotType.Value == slot; });
  if (setName == ArmorController::NONE) return;
  auto piece = Data::GameData::Armor.Get([&](const Data::Items::Armors::ArmorZKItem& item) {
    return item.SetName.Value == setName && item.SlotType.Value == slot;
  });
  if (piece) _used.push_back(std::move(piece));
}

void ArmorData::SaveData() {
  Vantor::Legacy::Armors::UserArmorUsed used;
  used.HeadId = GetId(ArmorSlotType::Head);
  used.BodyId = GetId(ArmorSlotType::Body);
  used.ArmsId = GetId(ArmorSlotType::Arms);
  used.LegsId = GetId(ArmorSlotType::Legs);
  DAL::Legacy::ArmorsAPI::SetUsed(used);
}

bool ArmorData::TryGetUsed(ArmorSlotType slotType, Piece& usedArmor) const {
  for (const Piece& piece : _used) {
    if (piece->SlotType.Value == slotType) {
      usedArmor = piece;
      return true;
    }
  }
  return false;
}

ArmorSet ArmorData::GetUsedSet() const {
  return ArmorSet(GetSetName(ArmorSlotType::Head), GetSetName(ArmorSlotType::Body), GetSetName(ArmorSlotType::Arms),
                  GetSetName(ArmorSlotType::Legs));
}

std::string ArmorData::GetSetName(ArmorSlotType slot) const {
  Piece piece;
  return TryGetUsed(slot, piece) ? piece->SetName.Value : std::string(ArmorController::NONE);
}

std::optional<int16_t> ArmorData::GetId(ArmorSlotType slot) const {
  Piece piece;
  // An empty slot gives no id at all rather than 0, which could be read as a piece's number.
  if (!TryGetUsed(slot, piece)) return std::nullopt;
  return piece->Id.Value;
}

void ArmorData::UseExistsArmorPart(std::optional<int16_t> id) {
  if (!id) return;
  // The piece itself says which slot it fills, so LoadData may pass the ids in any order. An
  // absent id, or one the catalog does not hold, leaves the slots as they were.
  if (auto piece = Data::GameData::Armor.Get(*id)) Use(piece->SetName.Value, piece->SlotType.Value);
}

platform::Task ArmorData::LoadData() {
  auto handler = DAL::Legacy::ArmorsAPI::GetUsed();
  auto wait = handler->WaitUntilComplete();
  co_await wait;
  auto reply = handler->Result();
  if (!reply || !reply->NoError()) co_return;
  // The record is the run's one instance, read again after the wait rather than through this.
  ArmorData& data = Instance();
  const Vantor::Legacy::Armors::UserArmorUsed& used = reply->Value;
  for (const auto& id : {used.ArmsId, used.HeadId, used.BodyId, used.LegsId}) data.UseExistsArmorPart(id);
}

void ArmorData::Buy(const std::string& name) {
  // Stops an owned piece from being granted again and from advancing the task a second time.
  if (UserArmors::Instance().HaveItem(std::string_view(name))) return;
  AddToPlayer::AddArmor(name);
  // A grant refused (offline, unknown key) buys nothing, so the task does not advance.
  if (!UserArmors::Instance().HaveItem(std::string_view(name))) return;
  SoftTaskController::ProgressTask(SoftTask::Type::BuyArmor, PropManager::GetItemInt(name, storage::GDE::LEVEL_TO_OPEN));
}
