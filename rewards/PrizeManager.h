#pragma once
// The one place where a reward kind (PrizeType, game-data key, count) turns into an icon, a
// title, an "already owned" answer, a catalog id and, through GetReward, a change of the
// player's data. Holds no state: every answer is read from the stores, the game data and the
// configuration at the moment of the call. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "rewards/CurrencyLogCategory.h"
#include "rewards/ItemGroup.h"
#include "rewards/PrizeType.h"

class PrizeManager {
 public:
  PrizeManager() = delete;

  // The kind of a game-data key by its schema ("Grenades" first, then the guns, the armor,
  // skins, custom skins, emotions, suits, gun sets, fliers and trails); NONE otherwise.
  static PrizeType GetItemType(std::string_view itemKey);
  // The icon's texture name: a forced texture wins whatever the kind; "" for none.
  static std::string GetTexture(PrizeType type, std::string_view itemKey, std::string_view forcedTexture = {});
  static std::string GetLocalizedTitle(PrizeType type, std::string_view itemKey);
  static bool CheckWeHaveThis(PrizeType type, std::string_view itemKey);
  // The numeric id the wire uses for the item; -1 for kinds without one or unknown keys.
  static int32_t GetCatalogID(PrizeType type, std::string_view itemKey);
  // Grants one reward. Without a network nothing happens and the answer is false, so that
  // callers keep their own bookkeeping (a task's taken mark, a daily count) for a later try;
  // otherwise the kind's grant is made, the currency log written (currencies not for
  // PRIZE_MANAGER; weapons always, as Free) and, for item kinds, the garage character
  // dressed again (Events::OnResetShopCharacter). True when the grant went through.
  static bool GetReward(PrizeType type, std::string_view itemKey, int32_t count, CurrencyLogCategory log,
                        PrizeType extraType = PrizeType::NONE);

  // The picture of a group of the chest information pad; "" (logged) for a value without one.
  static std::string GetTextureForChestInfo(ItemGroup prizeGroup);

  // The key with every "BR_" removed: battle-royale armor shows the plain piece's icon and title.
  static std::string StripRoyalePrefix(std::string_view itemKey);
};
