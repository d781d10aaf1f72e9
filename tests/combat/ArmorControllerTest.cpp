// The own player's armor: the stats of the set in play, equipping in and out of a battle
// with the server record kept in step, the record's load, pick-ups, rents and purchases.
// The server library runs over the recording transport.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/ArmorController.h"
#include "combat/ArmorData.h"
#include "combat/ArmorPerk.h"
#include "combat/ArmorPerkArming.h"
#include "core/EventHandler.h"
#include "core/Events.h"
#include "core/GlobalVariables.h"
#include "platform/data/JsonValue.h"
#include "rewards/ArmorSale.h"
#include "rewards/UserItemSale.h"
#include "rooms/ModeController.h"
#include "rooms/NetworkController.h"
#include "server/userdata/UserArmors.h"
#include "tasks/SoftTaskController.h"
#include "tests/combat/ArmorTestData.h"
#include "tests/server/legacy/LegacyWireFixture.h"
#include "tests/support/CleanRun.h"

namespace {

using ArmorSystem::ArmorItem;
using platform::JsonValue;

// Drives ArmorController directly and then reads back what it left behind: the static sets, the
// GlobalVariables stats, the requests kept by the recording transport and the strings broadcast.
// SetUp fills the catalog first, because look-ups by key and id need it. Two orders of slots meet
// here: the ArmorSet constructor takes head, body, arms, legs, while AllSetNames returns head,
// body, legs, arms. Military in third place of a constructor therefore shows up fourth in the
// names.
class ArmorControllerTest : public LegacyWireFixture {
 protected:
  static constexpr const char* SetUsedPath = "api/Legacy/Armors/Used/Set";

  void SetUp() override {
    LegacyWireFixture::SetUp();
    armor_test::LoadArmorData();
    Events::broadcastString += Listener<const std::string&>(ListenerKey::Slot(this, 0),
                                                            [this](const std::string& m) { broadcasts.push_back(m); });
  }

  // A missing key is recorded as a failure, yet a bare ArmorItem still comes back so that the
  // caller can go on. ASSERT_TRUE cannot be used here, because it returns without a value.
  static ArmorItem Piece(const std::string& key) {
    auto item = ArmorController::GetItem(key);
    EXPECT_TRUE(item.has_value()) << key;
    return item ? *item : ArmorItem(key);
  }
  // The set in play and chosen, as after an equip in the garage.
  static void Wear(const ArmorSet& set) {
    ArmorController::ReplaceCurrentSet(set);
    ArmorController::NewSet = set;
    ArmorController::CalculateArmorBonus();
  }
  // The piece ids of the last worn-armor record sent, by slot name ("null" when empty).
  JsonValue LastRecord() const {
    // The record travels as JSON text in the field "data", with the ids under its "Value". With no
    // request so far, or text that does not parse, the result is an empty JsonValue.
    auto sends = SentTo(SetUsedPath);
    if (sends.empty()) return JsonValue();
    auto data = JsonValue::Parse(sends.back().Field("data"));
    return data ? data.Value()["Value"] : JsonValue();
  }

  std::vector<std::string> broadcasts;
};

TEST_F(ArmorControllerTest, TheStatsOfTheSetInPlay) {
  struct Case {
    const char* what;
    ArmorSet set;
    float maxArmor, jump, speed, maxHealth;
  };
  // Points add up piece by piece: Guardian gives 10 for the head, 15 for the body and 5 for the
  // legs; Military gives 8 for the body and 4 for the arms. Health bonuses add before they
  // multiply, so 0.1 and 0.2 give 100 * 1.3 = 130. One Guardian piece leaves the jump at 0.8, two
  // raise it to 1.5.
  const Case cases[] = {
      {"no armor", ArmorController::EMPTY_SET, 0, 0.8f, 1, 100},
      {"HP 0.1 and HP 0.2", ArmorSet("Guardian", "Guardian", "None", "None"), 25, 1.5f, 1, 130},
      {"SPEED 0.05", ArmorSet("None", "None", "None", "Guardian"), 5, 0.8f, 1.05f, 100},
      {"two and two", ArmorSet("Guardian", "Military", "Military", "Guardian"), 10 + 8 + 4 + 5, 1.5f, 1.05f, 110},
      {"four sets", ArmorSet("Guardian", "Military", "None", "None"), 18, 0.8f, 1, 110},
      {"a battle-royale set outside battle royale", ArmorSet("Scrap", "None", "None", "None"), 0, 0.8f, 1, 100},
  };
  // The cases share the same globals, so they also show that the stats of the set before are gone:
  // the speed of 1.05 from "two and two" has to be back at 1 in the next case.
  for (const Case& c : cases) {
    Wear(c.set);
    EXPECT_FLOAT_EQ(GlobalVariables::maxPlayerArmor, c.maxArmor) << c.what;
    EXPECT_FLOAT_EQ(ArmorController::JumpCoeff, c.jump) << c.what;
    EXPECT_FLOAT_EQ(ArmorController::SpeedCoeff, c.speed) << c.what;
    EXPECT_FLOAT_EQ(GlobalVariables::maxPlayerHealth, c.maxHealth) << c.what;
  }
  EXPECT_TRUE((Wear(ArmorController::EMPTY_SET), ArmorController::IsCurrentSetEmpty()));

  // The points follow the owned level; the current armor and health are left to the callers.
  UserArmors::Instance().AddItem(4);
  // Id 4 is Head_Guardian; the upgrade lifts its points from 10 to 20, which the maximum shows
  // after the next calculation.
  UserArmors::Instance().ApplyUpgrade("Head_Guardian");
  GlobalVariables::playerArmor = 3.0f;
  Wear(ArmorSet("Guardian", "None", "None", "None"));
  EXPECT_FLOAT_EQ(GlobalVariables::maxPlayerArmor, 20.0f);
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 3.0f);
  // The argument is a share of the maximum, not an amount to add: 0.5 of 20 sets the armor to 10
  // from 3, and 1.0 of 110 fills the health.
  ArmorController::ChangeCurrentPlayerArmor(0.5f);
  ArmorController::ChangeCurrentPlayerHealth(1.0f);
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 10.0f);
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 110.0f);
}

TEST_F(ArmorControllerTest, TheArmorPerksAreReArmedWithBothSetsOfTwoAndTwo) {
  std::vector<std::vector<ArmorSetPerk>> armed;
  // Each arming leaves one entry here, so the size of the list proves that one Wear arms once,
  // although it makes several calls.
  ArmorPerkArming::SetHandler([&armed](const ArmorSet& set) { armed.push_back(set.GetActivePerkSets()); });
  Wear(ArmorSet("Guardian", "Military", "Military", "Guardian"));
  ASSERT_EQ(armed.size(), 1u);
  ASSERT_EQ(armed[0].size(), 2u);
  EXPECT_EQ(armed[0][0].perk, Perk::Type::ForTheArmor);
  EXPECT_EQ(armed[0][1].perk, Perk::Type::Ricochet);
  EXPECT_FALSE(armed[0][0].full);
  Wear(ArmorController::EMPTY_SET);
  ASSERT_EQ(armed.size(), 2u);
  EXPECT_TRUE(armed[1].empty()) << "taking the armor off disarms";
}

TEST_F(ArmorControllerTest, WearingTwoAndTwoArmsBothArmorPerksWithTheHalfBonus) {
  Wear(ArmorSet("Guardian", "Military", "Military", "Guardian"));
  const auto active = ArmorPerk::GetActivePerks();
  ASSERT_EQ(active.size(), 2u);
  EXPECT_EQ(active[0]->type(), Perk::Type::ForTheArmor);
  EXPECT_EQ(active[1]->type(), Perk::Type::Ricochet);
  EXPECT_FLOAT_EQ(active[1]->GetValue(), ArmorPerk::ValueFor(static_cast<int>(Perk::Type::Ricochet), false));
  Wear(ArmorController::EMPTY_SET);
  EXPECT_TRUE(ArmorPerk::GetActivePerks().empty());
}

TEST_F(ArmorControllerTest, OutsideABattleAnEquipIsWornAndSentWithANullIdForAnEmptySlot) {
  ArmorController::EquipArmor(Piece("Head_Guardian"));
  ArmorController::EquipArmor(Piece("Legs_Military"));
  EXPECT_EQ(ArmorController::CurrentSet().AllSetNames(),
            (std::vector<std::string>{"Guardian", "None", "Military", "None"}));
  EXPECT_TRUE(ArmorController::NewSet.SameSetNames(ArmorController::CurrentSet()));
  // The whole record goes out with each change, not just the slot touched, and comparing the text
  // also fixes the order of its keys. Head_Guardian is id 4 and Legs_Military id 11.
  EXPECT_EQ(LastRecord().Dump(), R"({"ArmsId":null,"HeadId":4,"BodyId":null,"LegsId":11})");
  ASSERT_EQ(SentTo(SetUsedPath).size(), 2u);
  EXPECT_FALSE(SentTo(SetUsedPath).back().postponed) << "sent at once";

  ArmorController::UnEquipArmor(ArmorSlotType::Head);
  EXPECT_EQ(LastRecord().Dump(), R"({"ArmsId":null,"HeadId":null,"BodyId":null,"LegsId":11})");
  ArmorController::UnEquipArmor(ArmorSlotType::None);
  EXPECT_EQ(ArmorController::CurrentSet().setLegs, "Military");
  EXPECT_FALSE(ArmorController::ArmorChanged);
}

TEST_F(ArmorControllerTest, DuringAMatchAnEquipWaitsAndTheNextApplyOutsideBattleRoyaleWearsIt) {
  Wear(ArmorSet("Military", "None", "None", "None"));
  const size_t sendsBefore = SentTo(SetUsedPath).size();
  const float maxArmor = GlobalVariables::maxPlayerArmor;
  ModeController::IsInBattle = true;
  ArmorController::EquipArmor(Piece("Body_Guardian"));
  EXPECT_TRUE(ArmorController::ArmorChanged);
  EXPECT_EQ(ArmorController::CurrentSet().setBody, "None");
  EXPECT_FLOAT_EQ(GlobalVariables::maxPlayerArmor, maxArmor);
  EXPECT_EQ(SentTo(SetUsedPath).size(), sendsBefore) << "the server record stays";
  EXPECT_EQ(ArmorData::Instance().GetSetName(ArmorSlotType::Body), "None");
  // The waiting piece is held in NewSet, and ArmorChanged marks that it still has to be taken
  // over.
  EXPECT_EQ(ArmorController::NewSet.setBody, "Guardian");

  // Applying in battle royale must keep both the mark and the chosen set; clearing the mark there
  // would lose the player's change.
  ModeController::SetMode(GameMode::Battle_Royale);
  ArmorController::ApplyNewSet();
  EXPECT_TRUE(ArmorController::ArmorChanged) << "nothing is applied in battle royale";
  EXPECT_EQ(ArmorController::CurrentSet().setBody, "None");

  ModeController::SetMode(GameMode::Team_Battle);
  // IsInBattle is still true: it was the mode, not the battle flag, that held the apply back.
  // Armor and health are filled to the new maximum, 8 + 15 = 23 and 100 * 1.2 = 120, and the
  // record that the equip withheld is sent.
  ArmorController::ApplyNewSet();
  EXPECT_FALSE(ArmorController::ArmorChanged);
  EXPECT_EQ(ArmorController::CurrentSet().setBody, "Guardian");
  EXPECT_FLOAT_EQ(GlobalVariables::maxPlayerArmor, 8.0f + 15.0f);
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 23.0f);
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 120.0f);
  EXPECT_EQ(LastRecord().Dump(), R"({"ArmsId":null,"HeadId":8,"BodyId":5,"LegsId":null})");
}

TEST_F(ArmorControllerTest, TheSameChoiceInASlotCountsAsAChangeOnlyOnce) {
  ArmorController::EquipArmor(Piece("Head_Guardian"));
  ArmorController::EquipArmor(Piece("Head_Guardian"));
  // The second equip finds the same piece in the slot and adds nothing. The head changing sets and
  // the legs filling an empty slot then count one each, which makes 3.
  EXPECT_EQ(SoftTaskController::ProgressOf(SoftTask::Type::ChangeArmor).amount, 1);
  ArmorController::EquipArmor(Piece("Head_Military"));
  ArmorController::EquipArmor(Piece("Legs_Military"));
  EXPECT_EQ(SoftTaskController::ProgressOf(SoftTask::Type::ChangeArmor).amount, 3);
}

TEST_F(ArmorControllerTest, TheLoadedRecordBecomesTheSetInPlayAndTheChosenSet) {
  struct Case {
    const char* what;
    const char* reply;
    std::vector<std::string> names;  // head, body, legs, arms
  };
  // The names are in the order of AllSetNames, so arms id 10 gives the fourth name. In the second
  // case id 8 stands under BodyId but belongs to a head piece, and it lands on the head. Unknown
  // ids, a null record and an error reply leave the slots at None.
  const Case cases[] = {
      {"ids by the main table", R"({"Error":0,"Value":{"ArmsId":10,"HeadId":4,"BodyId":null,"LegsId":7}})",
       {"Guardian", "None", "Guardian", "Military"}},
      {"the slot comes from the table", R"({"Error":0,"Value":{"ArmsId":null,"HeadId":null,"BodyId":8,"LegsId":null}})",
       {"Military", "None", "None", "None"}},
      {"unknown and null ids", R"({"Error":0,"Value":{"ArmsId":999,"HeadId":null,"BodyId":null,"LegsId":null}})",
       {"None", "None", "None", "None"}},
      {"an empty record", R"({"Error":0,"Value":null})", {"None", "None", "None", "None"}},
      {"an error", R"({"Error":1000})", {"None", "None", "None", "None"}},
  };
  for (const Case& c : cases) {
    // Without the resets, the set loaded by the case before could stay and hide a load that did
    // nothing. The catalog is filled again before the load, which needs it to turn ids into
    // pieces.
    ArmorData::ResetForTests();
    ArmorController::ResetForTests();
    armor_test::LoadArmorData();
    replies["api/Legacy/Armors/Get/All"] = R"({"Error":0,"Items":[]})";
    replies["api/Legacy/Armors/Used/Get"] = c.reply;
    Run(ArmorController::LoadData());
    EXPECT_EQ(ArmorController::CurrentSet().AllSetNames(), c.names) << c.what;
    EXPECT_EQ(ArmorController::NewSet.AllSetNames(), c.names) << c.what;
  }
  EXPECT_TRUE(SentTo(SetUsedPath).empty()) << "a load sends nothing back";
}

TEST_F(ArmorControllerTest, APickUpIsWornAtOnceAndSavesNothing) {
  ModeController::SetModeGame(GameMode::Battle_Royale);
  ModeController::SetMode(GameMode::Battle_Royale);
  ArmorController::NewSet = ArmorSet("Guardian", "None", "None", "None");
  const auto scrap = ArmorController::AllArmor().front();
  ArmorController::EquipArmorNow(scrap);
  EXPECT_EQ(ArmorController::CurrentSet().setHead, "Scrap");
  EXPECT_EQ(broadcasts, std::vector<std::string>{"WearArmorNow"});
  ArmorController::EquipArmorNow(scrap);
  EXPECT_EQ(broadcasts.size(), 1u) << "the piece worn already";
  EXPECT_EQ(ArmorController::NewSet.setHead, "Guardian");
  EXPECT_TRUE(SentTo(SetUsedPath).empty());
  // Scrap counts here: the head gives 3 points in battle royale, while the same head gives 0 in
  // the stats test outside it.
  ArmorController::CalculateArmorBonus();
  EXPECT_FLOAT_EQ(GlobalVariables::maxPlayerArmor, 3.0f);
}

TEST_F(ArmorControllerTest, AnEquippedRentCoversItsSlotWithoutChangingTheChosenSet) {
  Wear(ArmorSet("Military", "Military", "None", "None"));
  UserItemSale::AddNewSale(PrizeType::ARMOR, "Head_Guardian", UserItemSale::MINUTES_DEFAULT, -1);
  UserItemSale::AddNewSale(PrizeType::ARMOR, "Legs_Guardian", UserItemSale::MINUTES_DEFAULT, -1);
  // A rent that is held but not equipped leaves its slot alone, so the legs stay at None.
  UserItemSale::UnequipSale("Legs_Guardian");
  EXPECT_EQ(ArmorController::CurrentSet().AllSetNames(),
            (std::vector<std::string>{"Guardian", "Military", "None", "None"}));
  // The cover shows in what CurrentSet returns; the own record keeps the Military head, which
  // appears again once the rent is removed.
  EXPECT_EQ(ArmorData::Instance().GetSetName(ArmorSlotType::Head), "Military");
  UserItemSale::RemoveSale("Head_Guardian");
  EXPECT_EQ(ArmorController::CurrentSet().setHead, "Military");
}

TEST_F(ArmorControllerTest, BuyingGrantsAndEquipsOnlyAPieceNotOwned) {
  // Buying grants the piece, wears it and reports to the BuyArmor task with the piece's level as
  // the amount. A piece owned already brings no second report.
  ArmorData::Buy("Head_Guardian");
  EXPECT_TRUE(UserArmors::Instance().HaveItem(std::string_view("Head_Guardian")));
  EXPECT_EQ(ArmorController::CurrentSet().setHead, "Guardian");
  EXPECT_EQ(SoftTaskController::ProgressOf(SoftTask::Type::BuyArmor).amount, 4);  // its "LevelToOpen"
  ArmorData::Buy("Head_Guardian");
  EXPECT_EQ(SoftTaskController::ProgressOf(SoftTask::Type::BuyArmor).reports, 1);
  ArmorData::Buy("Head_Nobody");
  EXPECT_EQ(SoftTaskController::ProgressOf(SoftTask::Type::BuyArmor).reports, 1) << "nothing granted, nothing bought";
}

TEST_F(ArmorControllerTest, TheCatalogsAndTheirLookUps) {
  const auto head = ArmorController::GetItem(int16_t{4});
  ASSERT_TRUE(head.has_value());
  EXPECT_EQ(head->ItemId, "Head_Guardian");
  EXPECT_EQ(head->slot, ArmorSlotType::Head);
  EXPECT_EQ(head->setName, "Guardian");
  EXPECT_EQ(head->OpenLevel, 4);
  EXPECT_EQ(head->price.Value, 300);
  EXPECT_EQ(head->price.Type(), CurrencyType::ENERGY);
  EXPECT_FALSE(ArmorController::GetItem(int16_t{50})) << "battle-royale pieces are not in the main catalog";
  EXPECT_FALSE(ArmorController::GetItem("Nope"));
  // Empty slots are skipped and the pieces come as head, body, arms, legs, which is not the order
  // of AllSetNames.
  ArmorController::SetCurrentSet(ArmorSet("Guardian", "None", "Military", "Guardian"));
  std::vector<std::string> keys;
  for (const ArmorItem& item : ArmorController::GetEquippedItems()) keys.push_back(item.ItemId);
  EXPECT_EQ(keys, (std::vector<std::string>{"Head_Guardian", "Arms_Military", "Legs_Guardian"}));
}

TEST_F(ArmorControllerTest, AnUpgradeInBattleRefillsOnlyForAWornPiece) {
  Wear(ArmorSet("Guardian", "None", "None", "None"));
  UserArmors::Instance().AddItem(4);
  UserArmors::Instance().AddItem(8);
  ModeController::IsInBattle = true;
  GlobalVariables::playerArmor = 1.0f;
  // Both pieces are owned, but just the Guardian head is worn. If the Military upgrade refilled
  // too, improving spare armor would restore the player in a fight. The worn piece raises the
  // maximum from 10 to 20 and fills up to it.
  UserArmors::Instance().ApplyUpgrade("Head_Military");
  Events::OnItemChanged("Head_Military");
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 1.0f);
  UserArmors::Instance().ApplyUpgrade("Head_Guardian");
  Events::OnItemChanged("Head_Guardian");
  EXPECT_FLOAT_EQ(GlobalVariables::maxPlayerArmor, 20.0f);
  EXPECT_FLOAT_EQ(GlobalVariables::playerArmor, 20.0f);
}

}  // namespace
