/*
 * Checks how single fields of a record become typed values: lists by level, lists by index, single
 * values and enum choices. Each parameter is made with a field name and then filled by Init, from
 * a record key or a record pointer. Bad or missing input never fails; it turns into 0, the text
 * "none" or the enum value 0. Index access is clamped to the ends of the list. The list test also
 * fills parameters inside an arena and expects the same values as without one.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/ArmorSlotType.h"
#include "platform/gamedata/GameData.h"
#include "server/userdata/catalog/AloneParameter.h"
#include "server/userdata/catalog/ArrayParameter.h"
#include "server/userdata/catalog/ConsumableType.h"
#include "server/userdata/catalog/EnumParameter.h"
#include "server/userdata/catalog/ItemListArena.h"
#include "server/userdata/catalog/LevelParameter.h"
#include "tests/support/CleanRun.h"

namespace {

using Data::Parameters::AloneParameter;
using Data::Parameters::ArrayParameter;
using Data::Parameters::EnumParameter;
using Data::Parameters::LevelParameter;
using ::testing::ElementsAre;

// One record whose fields each hold a normal or a difficult text: a list with entries that are no
// numbers, values at and beyond the 16-bit range, an exponent, a comma, an empty field and enum
// names in the wrong case.
const char* const kDocument =
    "@PlayerGuns Weapon_1\n"
    "Damage=10\n"
    "|20\n"
    "|30\n"
    "Mixed=1.5\n"
    "|none\n"
    "|\n"
    "Id=23\n"
    "BigId=40000\n"
    "LowId=-32768\n"
    "Float=2.5e1\n"
    "Grouped=1,5\n"
    "Empty=\n"
    "SlotNone=None\n"
    "SlotLower=legs\n"
    "SlotNumber=2\n"
    "SlotOutOfRange=9\n"
    "Kind=Health\n"
    "KindLower=health\n";

class ItemParametersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(kDocument)));
  }
  void TearDown() override { platform::ResetSharedGameData(); }

  // Makes a parameter of the wanted type, fills it from Weapon_1 and returns it by value. A
  // parameter keeps only a view of its name, so the field should be a literal or a string that
  // outlives the result.
  template <typename P>
  static P Read(std::string_view field) {
    P parameter{field};
    parameter.Init("Weapon_1");
    return parameter;
  }
};

TEST_F(ItemParametersTest, LevelParameterCountsFromLevelOneAndClamps) {
  auto damage = Read<LevelParameter<float>>("Damage");
  EXPECT_EQ(damage.MinIndex(), 1);
  EXPECT_EQ(damage.MaxIndex(), 3);
  struct Case {
    int level;
    float expected;
  };
  // Level 1 is the first line. Lower levels read the first entry and higher ones the last, so
  // level 9 gives 30, and the largest int must not overflow on the way to an index.
  for (const Case& c : std::vector<Case>{{-5, 10}, {0, 10}, {1, 10}, {2, 20}, {3, 30}, {9, 30}, {2147483647, 30}}) {
    EXPECT_FLOAT_EQ(damage[c.level], c.expected) << "level " << c.level;
  }
}

TEST_F(ItemParametersTest, ArrayParameterCountsFromZeroAndClamps) {
  auto damage = Read<ArrayParameter<float>>("Damage");
  EXPECT_EQ(damage.MinIndex(), 0);
  EXPECT_EQ(damage.MaxIndex(), 2);
  EXPECT_FLOAT_EQ(damage[-1], 10.0f);
  // The lowest int is written as a difference because 2147483648 on its own does not fit an int.
  EXPECT_FLOAT_EQ(damage[-2147483647 - 1], 10.0f);
  EXPECT_FLOAT_EQ(damage[0], 10.0f);
  EXPECT_FLOAT_EQ(damage[1], 20.0f);
  EXPECT_FLOAT_EQ(damage[2], 30.0f);
  EXPECT_FLOAT_EQ(damage[3], 30.0f);

  // Entries that do not convert read 0; a text list keeps them as written.
  EXPECT_THAT(Read<ArrayParameter<float>>("Mixed").Values(), ElementsAre(1.5f, 0.0f, 0.0f));
  EXPECT_THAT(Read<ArrayParameter<std::string>>("Mixed").Values(), ElementsAre("1.5", "none", ""));
}

// A list is read entry by entry as each entry's own value: the plain numbers on their quick
// road, everything else (a sign, blanks, an exponent, a stray character, too many digits)
// by the full conversion, alone and in a table's arena alike, one list after another.
TEST(ItemListTest, EveryEntryReadsAsItsOwnValue) {
  struct Entry {
    const char* text;
    float asFloat;
    int32_t asInt;
  };
  // Each row gives one text and what it must read as a float and as a 32-bit integer. 1234567890
  // still fits the integer, 99999999999 does not and gives 0 there while the float keeps it. A
  // text like "7x" gives 0 and not 7, because the whole entry has to convert.
  const Entry entries[] = {{"12.5", 12.5f, 0},       {"-3", -3.0f, -3},      {"+4", 4.0f, 4},
                           {" 5", 5.0f, 5},          {"1e3", 1000.0f, 0},    {"1,5", 0.0f, 0},
                           {".5", 0.5f, 0},          {"7x", 0.0f, 0},        {"", 0.0f, 0},
                           {"none", 0.0f, 0},        {"12.5.3", 0.0f, 0},    {"-", 0.0f, 0},
                           {"123456789", 123456789.0f, 123456789},          {"1234567890", 1234567890.0f, 1234567890},
                           {"99999999999", 99999999999.0f, 0},              {"0.1000000000000000000001", 0.1f, 0},
                           {"13.499999", 13.499999f, 0}};
  std::string document = "@PlayerGuns Weapon_1\nMixed=";
  // The first entry follows the equals sign directly and each later one starts a new "|" line, so
  // all rows form a single list.
  for (size_t i = 0; i < std::size(entries); ++i) document += (i ? "\n|" : "") + std::string(entries[i].text);
  document += "\nLast=7\n";
  // Each entry once more as the last line of a list of its own, which is read from a copy.
  for (size_t i = 0; i < std::size(entries); ++i) document += "Tail" + std::to_string(i) + "=1\n|" + entries[i].text + "\n";
  ASSERT_TRUE(platform::LoadSharedGameData(std::string_view(document)));
  const platform::GameDataRecord* record = platform::SharedGameData().Find("Weapon_1");
  auto check = [&](const LevelParameter<float>& floats, const LevelParameter<int32_t>& ints) {
    ASSERT_EQ(floats.Values().size(), std::size(entries));
    ASSERT_EQ(ints.Values().size(), std::size(entries));
    for (size_t i = 0; i < std::size(entries); ++i) {
      // Compares exactly, not within a tolerance, so both ways of converting must give the very
      // same float as the literal in the table.
      EXPECT_EQ(floats.Values()[i], entries[i].asFloat) << entries[i].text;
      EXPECT_EQ(ints.Values()[i], entries[i].asInt) << entries[i].text;
    }
  };
  // Filled without an arena in scope, as a parameter used on its own would be.
  LevelParameter<float> floats{"Mixed"};
  LevelParameter<int32_t> ints{"Mixed"};
  floats.Init(record);
  ints.Init(record);
  check(floats, ints);
  {
    Data::Core::ItemListArena arena;
    // The arena is declared before the scope and the parameters. They are destroyed in reverse
    // order, so it outlives everything that may use its memory.
    Data::Core::ItemListArena::Scope scope(arena);
    LevelParameter<float> tableFloats{"Mixed"};
    LevelParameter<int32_t> tableInts{"Mixed"};
    // A short list filled after two long ones; the values of all three are checked only once all
    // are filled, so an overlap in the arena would show.
    LevelParameter<int32_t> last{"Last"};
    tableFloats.Init(record);
    tableInts.Init(record);
    last.Init(record);
    check(tableFloats, tableInts);
    EXPECT_THAT(last.Values(), ElementsAre(7));
    for (size_t i = 0; i < std::size(entries); ++i) {
      const std::string name = "Tail" + std::to_string(i);  // parameters keep a view of their name
      LevelParameter<float> tailFloats{name};
      LevelParameter<int32_t> tailInts{name};
      tailFloats.Init(record);
      tailInts.Init(record);
      EXPECT_THAT(tailFloats.Values(), ElementsAre(1.0f, entries[i].asFloat)) << entries[i].text;
      EXPECT_THAT(tailInts.Values(), ElementsAre(1, entries[i].asInt)) << entries[i].text;
    }
  }
  platform::ResetSharedGameData();
}

TEST_F(ItemParametersTest, AMissingListIsTheOneLineNone) {
  // A missing field counts as a list with the single entry "none". It reads 0 as a number, and
  // clamping makes every level return that entry.
  auto missing = Read<LevelParameter<int32_t>>("Nope");
  EXPECT_EQ(missing.MinIndex(), 1);
  EXPECT_EQ(missing.MaxIndex(), 1);
  for (int level : {0, 1, 7}) EXPECT_EQ(missing[level], 0);
  EXPECT_THAT(Read<ArrayParameter<std::string>>("Nope").Values(), ElementsAre("none"));
  // A field that is empty as a whole also reads "none", whereas an empty entry within a longer
  // list stays an empty text.
  EXPECT_THAT(Read<ArrayParameter<std::string>>("Empty").Values(), ElementsAre("none"));
}

TEST_F(ItemParametersTest, AParameterNeverReadGivesZero) {
  LevelParameter<float> unread{"Damage"};
  EXPECT_FLOAT_EQ(unread[1], 0.0f);
  // Before Init the highest index lies below the lowest, so a loop from MinIndex to MaxIndex does
  // not run at all.
  EXPECT_LT(unread.MaxIndex(), unread.MinIndex());
}

TEST_F(ItemParametersTest, SingleValuesConvertOrGiveZero) {
  EXPECT_EQ(Read<AloneParameter<int16_t>>("Id").Value, 23);
  // 40000 does not fit 16 bits; the lowest 16-bit value does.
  EXPECT_EQ(Read<AloneParameter<int16_t>>("BigId").Value, 0);
  EXPECT_EQ(Read<AloneParameter<int16_t>>("LowId").Value, -32768);
  EXPECT_EQ(Read<AloneParameter<int32_t>>("BigId").Value, 40000);
  // The text 2.5e1 is no integer and gives 0, although its value is whole; as a float it reads 25.
  EXPECT_EQ(Read<AloneParameter<int32_t>>("Float").Value, 0);
  EXPECT_FLOAT_EQ(Read<AloneParameter<float>>("Float").Value, 25.0f);
  // The type's own converter takes no group separators.
  EXPECT_FLOAT_EQ(Read<AloneParameter<float>>("Grouped").Value, 0.0f);
  EXPECT_EQ(Read<AloneParameter<int32_t>>("Nope").Value, 0);
  EXPECT_FLOAT_EQ(Read<AloneParameter<float>>("Nope").Value, 0.0f);
  EXPECT_EQ(Read<AloneParameter<std::string>>("Nope").Value, "none");
  EXPECT_EQ(Read<AloneParameter<std::string>>("Empty").Value, "none");
}

TEST_F(ItemParametersTest, ChoicesMatchNamesExactlyOrNumbers) {
  struct Case {
    const char* field;
    ArmorSlotType expected;
  };
  // Value 0 is Head, so a name in the wrong case, a number out of range and a missing field all
  // read as Head. The number 2 is accepted and means Arms.
  for (const Case& c : std::vector<Case>{{"SlotNone", ArmorSlotType::None},
                                         {"SlotLower", ArmorSlotType::Head},
                                         {"SlotNumber", ArmorSlotType::Arms},
                                         {"SlotOutOfRange", ArmorSlotType::Head},
                                         {"Nope", ArmorSlotType::Head}}) {
    EXPECT_EQ(Read<EnumParameter<ArmorSlotType>>(c.field).Value, c.expected) << c.field;
  }
  EXPECT_EQ(Read<EnumParameter<ConsumableType>>("Kind").Value, ConsumableType::Health);
  // The lower-case name does not match, and the fallback is Grenades. A misspelled kind thus
  // changes the type without any error.
  EXPECT_EQ(Read<EnumParameter<ConsumableType>>("KindLower").Value, ConsumableType::Grenades);
}

}  // namespace
