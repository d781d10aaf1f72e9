#pragma once
// The task of getting one particular item.

class GetSpecificItem {
 public:
  enum class ItemType {
    ALL = 0,
    GUN = 1,
    ARMOR = 2,
    ARMOR_BODY = 3,
    ARMOR_HEAD = 4,
    ARMOR_ARMS = 5,
    ARMOR_LEGS = 6,
    NONE = 7,
    BR_FLIER = 8,
    BR_LINE = 9,
  };
};
