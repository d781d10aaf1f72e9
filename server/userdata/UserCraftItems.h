#pragma once
// The player's builder blocks: block id -> amount owned, rebuilt from the server at every
// user-data load, plus the start elements of configuration "StartBuildElements" (amount 1,
// replacing what the server sent for them). On the first start on a device the start
// elements also become the building slots' choices ("SelectedElement_<slot>" in the
// protected store); later starts leave the player's choices. ChangeAmount changes memory
// only; SaveItemsToDB sends chosen amounts as one queued group. Main thread only; reset by
// CoreReset.
#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "builder/BlocksParamsItem.h"
#include "platform/task/Task.h"
#include "server/library/UserCraftBlock.h"

namespace DataTransfer::AuthoriData {

class UserCraftItems {
 public:
  UserCraftItems() = delete;

  using UserCraftBlock = Vantor::Legacy::DidArere::UserCraftBlock;

  static constexpr const char* START_ELEMENTS_KEY = "StartBuildElements";
  static constexpr const char* SELECTED_ELEMENT_PREFIX = "SelectedElement_";

  static inline std::map<int32_t, UserCraftBlock> UserBlocks;

  // Empties the inventory and loads it; a transport failure leaves it empty and adds no
  // start element. Ends when the request has completed.
  static platform::Task GetUserBlocks();
  // 0 for an id without an entry.
  static int32_t GetCount(int32_t blockId);
  // Adds the change (an entry is created with it), saturating, and raises UpdateCraftInfo.
  static void ChangeAmount(int32_t blockId, int32_t change);
  // Sends each given block's id and current amount (as a 16-bit number) as one group.
  static void SaveItemsToDB(std::span<const DidArere::BlocksParamsItem> blocks);
  static void AddStartElements();

  static void ResetForTests() { UserBlocks.clear(); }
};

}  // namespace DataTransfer::AuthoriData
