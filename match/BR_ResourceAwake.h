#pragma once
// A resource loot place: a breakable object of the place's group that yields crafting
// resources, when the drop chance lets one stand there.
#include "match/BattleRoyaleObject.h"

class BR_ResourceAwake : public BattleRoyaleObject {
 public:
  enum class Group : int {
    NONE = -1, GROUP_1 = 0, GROUP_2 = 1, GROUP_3 = 2, GROUP_4 = 3, COOLER = 4, PALM_PLANE = 5, GENERATOR = 6,
    METEORITE = 7, TRUCK = 8, BARREL_BOX = 9, SOFA = 10, PHONE = 11, TRANSFORMER = 12, VENDING_MACHINE = 13,
    CYPRESS = 14, SHOP_CAR = 15, LAMP = 16, MAILBOX = 17, ROAD_DAMPER = 18, TIRES = 19, TRASH = 20, HANGER = 21,
    URN = 22, CHEST = 23, FRIDGE = 24, MICROWAVE = 25, TOOLBOX = 26, TV = 27, GROUP_TREE = 28, TOY_MACHINE = 32,
    TERMINAL = 33, BENCH = 34, GUM_MACHINE = 35, GAME_MACHINE = 36, ICE_CREAM = 37, PRINTER = 38, BAD = 39,
    CHAIR_BEACH = 41, CHAIR_BIG = 42, CHAIR_OFFICE = 43, CHAIR_SIMPLE = 44, TABLE2 = 45, TABLE_OFFICE = 46,
    TABLE1 = 47, KITCHEN = 48, TOILET = 49, TUB = 50, WASHBOWl = 51, WASHING_MACHINE = 52,
  };

  Group type = Group::NONE;

  void CreateObject() override;
};
