#pragma once
// The chat items: the catalogue of sticker packs and text-style packs (from the game data), the
// packs the player owns and the chosen text style, which colours the player's name, line and
// bubble wherever his lines show (it travels with every line as "userColorID").
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/task/Task.h"

namespace Data::Items::Chat {
class ChatCustomizationItem;
}

class ChatCustomization {
 public:
  using Item = Data::Items::Chat::ChatCustomizationItem;
  enum class TextPlace : int32_t { SpriteBack = 0, NickName = 1, TextMessage = 2 };

  static constexpr const char* DEFAULT_COLOR_NICKNAME = "[9FF1FFFF]";
  static constexpr const char* DEFAULT_COLOR_NICKNAME_VIP = "[FFE6A6B4]";
  static constexpr const char* DEFAULT_COLOR_MESSAGE = "[FFFFFFFF]";
  static constexpr const char* StickerFolder = "stickers";

  // The chosen text style item id; 0 for none.
  static inline int TextId = 0;
  // The distinct pack ids of the catalogue, in catalogue order.
  static inline std::vector<int32_t> SetIds;
  static inline std::vector<int32_t> OwnedSets;

  // Builds SetIds from the game data; called once the game data is loaded.
  static void GetCustomization();
  // The owned packs and the chosen style from the game server (a failure keeps them).
  static platform::Task LoadUserData();
  static void SaveUserData();
  static void BuyPack(int32_t setId);
  // Chooses a style of an owned text-style pack, or clears the choice with 0; false otherwise.
  static bool SetupTextId(int32_t id);
  static bool IsUserHaveSet(int32_t setId);

  static std::shared_ptr<const Item> GetData(int32_t id);
  static std::shared_ptr<const Item> GetFirstBySetId(int32_t setId);
  static std::vector<std::shared_ptr<const Item>> GetAllInSet(int32_t setId);
  static int32_t GetMostSuitableSet() { return SetIds.empty() ? 0 : SetIds.front(); }
  // The picture name of a sticker id (its item key), empty when the id names none.
  static std::string StickerName(std::string_view id);
  // The picture of a sticker id another client sent: only a sticker item of our catalogue has
  // one (a text style's id names no sticker).
  static std::string ReceivedStickerName(std::string_view id);
  // The markup (or, for the background, the hex colour) of a style for a place.
  static std::string GetColorText(int32_t id, TextPlace place, bool isVip);
  // "#" + hex digits (RRGGBB or RRGGBBAA) as a colour; false when it does not read.
  static bool ReadColor(std::string_view hex, glm::vec4& color);

  static void ResetForTests();
};
