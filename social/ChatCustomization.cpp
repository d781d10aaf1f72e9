/*
 * Answers questions about the chat's sticker and text-style packs from the loaded game data, and
 * keeps which packs the player owns and which style he has chosen. Lookups scan the catalogue
 * front to back and return the first match, or null. LoadUserData replaces the two player values
 * from the server; BuyPack and SetupTextId change them in memory and send both back through
 * SaveUserData. GetColorText and ReadColor turn a style into what a chat bubble draws with.
 */
#include "social/ChatCustomization.h"

#include <algorithm>
#include <charconv>

#include "platform/log/Log.h"
#include "server/library/legacy/api/ChatItemsAPI.h"
#include "server/userdata/catalog/ChatCustomizationItem.h"
#include "server/userdata/catalog/GameData.h"

namespace {

using Item = ChatCustomization::Item;

std::vector<std::shared_ptr<const Item>> Catalogue() {
  std::vector<std::shared_ptr<const Item>> items;
  for (const auto& item : Data::GameData::ChatCustomization.Items()) items.push_back(item);
  return items;
}

}  // namespace

void ChatCustomization::ResetForTests() {
  TextId = 0;
  SetIds.clear();
  OwnedSets.clear();
}

// A pack is listed where its first item stands: items of packs 3, 3, 1 give SetIds {3, 1}, so
// GetMostSuitableSet answers 3.
void ChatCustomization::GetCustomization() {
  SetIds.clear();
  for (const auto& item : Catalogue()) {
    if (std::find(SetIds.begin(), SetIds.end(), item->SetId.Value) == SetIds.end()) SetIds.push_back(item->SetId.Value);
  }
}

platform::Task ChatCustomization::LoadUserData() {
  auto handler = DAL::Legacy::ChatItemsAPI::Get();
  auto wait = handler->WaitUntilComplete();
  co_await wait;
  auto reply = handler->Result();
  if (!reply || reply->IsError()) co_return;
  const auto& info = reply->Value;
  // A reply with no packs and no style replaces nothing, so what is in memory stays.
  if (info.Items.empty() && info.TextId == 0) co_return;
  OwnedSets.assign(info.Items.begin(), info.Items.end());
  TextId = info.TextId;
}

void ChatCustomization::SaveUserData() {
  Vantor::Legacy::ChatItems::ChatItemsInfo info;
  // Pack ids and the style go out as single bytes; the clamp sends 300 as 255, where a bare cast
  // would wrap it to 44.
  for (int32_t set : OwnedSets) info.Items.push_back(static_cast<uint8_t>(std::clamp(set, 0, 255)));
  info.TextId = static_cast<uint8_t>(std::clamp(TextId, 0, 255));
  DAL::Legacy::ChatItemsAPI::Set(std::move(info));
}

void ChatCustomization::BuyPack(int32_t setId) {
  if (!IsUserHaveSet(setId)) OwnedSets.push_back(setId);
  SaveUserData();
}

bool ChatCustomization::SetupTextId(int32_t id) {
  // 0 skips the checks, since clearing the style needs no catalogue item and no owned pack.
  if (id != 0) {
    const auto item = GetData(id);
    if (!item || item->Type.Value != ChatCustomizationType::TextColor || !IsUserHaveSet(item->SetId.Value)) return false;
  }
  TextId = id;
  SaveUserData();
  return true;
}

bool ChatCustomization::IsUserHaveSet(int32_t setId) {
  return std::find(OwnedSets.begin(), OwnedSets.end(), setId) != OwnedSets.end();
}

std::shared_ptr<const Item> ChatCustomization::GetData(int32_t id) {
  for (const auto& item : Catalogue())
    if (item->Id.Value == id) return item;
  return nullptr;
}

std::shared_ptr<const Item> ChatCustomization::GetFirstBySetId(int32_t setId) {
  for (const auto& item : Catalogue())
    if (item->SetId.Value == setId) return item;
  return nullptr;
}

std::vector<std::shared_ptr<const Item>> ChatCustomization::GetAllInSet(int32_t setId) {
  std::vector<std::shared_ptr<const Item>> items;
  for (const auto& item : Catalogue())
    if (item->SetId.Value == setId) items.push_back(item);
  return items;
}

namespace {

// The catalogue item of a text id read whole as a 16-bit number.
std::shared_ptr<const Item> ItemOfText(std::string_view id) {
  // from_chars reports overflow and stops at the first foreign character, so "70000" and "12a"
  // both name no item.
  int16_t number = 0;
  auto [end, failure] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (id.empty() || failure != std::errc() || end != id.data() + id.size()) return nullptr;
  return ChatCustomization::GetData(number);
}

}  // namespace

std::string ChatCustomization::StickerName(std::string_view id) {
  const auto item = ItemOfText(id);
  return item ? item->Key : std::string();
}

std::string ChatCustomization::ReceivedStickerName(std::string_view id) {
  const auto item = ItemOfText(id);
  return item && item->Type.Value == ChatCustomizationType::Sticker ? item->Key : std::string();
}

std::string ChatCustomization::GetColorText(int32_t id, TextPlace place, bool isVip) {
  if (id != 0) {
    // place doubles as the index into the style's colours; a style with too few of them falls
    // through to the defaults.
    const auto item = GetData(id);
    const size_t index = static_cast<size_t>(place);
    if (item && item->Type.Value == ChatCustomizationType::TextColor && index < item->Colors.Values().size())
      return item->Colors.Values()[index];
  }
  switch (place) {
    case TextPlace::TextMessage: return DEFAULT_COLOR_MESSAGE;
    case TextPlace::NickName: return isVip ? DEFAULT_COLOR_NICKNAME_VIP : DEFAULT_COLOR_NICKNAME;
    case TextPlace::SpriteBack: return {};
  }
  return {};
}

bool ChatCustomization::ReadColor(std::string_view hex, glm::vec4& color) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  float parts[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // Two digits make one part: "FF8000" gives 1, 0.502, 0 and keeps the alpha of 1. color is
  // written after the loop, so a bad digit leaves it as it was.
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    unsigned value = 0;
    auto [end, failure] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, value, 16);
    if (failure != std::errc() || end != hex.data() + 2 * i + 2) return false;
    parts[i] = static_cast<float>(value) / 255.0f;
  }
  color = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}
