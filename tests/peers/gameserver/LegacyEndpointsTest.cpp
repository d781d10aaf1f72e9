#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <string>

#include "EndpointTest.h"
#include "peers/gameserver/GameServerPeer.h"
#include "platform/data/JsonValue.h"

namespace {

using platform::JsonValue;

class LegacyEndpointsTest : public EndpointTest {
 protected:
  struct Account {
    int64_t userId = 0;
    std::string token;
    std::string UserId() const { return std::to_string(userId); }
  };

  int ErrorOf(const std::string& path, const httplib::Params& fields) { return Post(path, fields)["Error"].IntOr(-1); }

  Account Authorize(const std::string& device) {
    JsonValue reply =
        Post("api/Account/Authorization", {{"data", R"({"DeviceUid":")" + device + R"(","Platform":1})"}});
    return {reply["UserId"].IntOr(0), reply["Token"].StringOr("")};
  }

};

TEST_F(LegacyEndpointsTest, GroupsAreStoredWholeAndReadByUserId) {
  Account a = Authorize("dev-a");
  Account b = Authorize("dev-b");
  EXPECT_EQ(Post("api/Legacy/Weapons/Get/All", {{"userId", a.UserId()}}).Dump(), R"({"Error":0,"Items":[]})");
  EXPECT_EQ(ErrorOf("api/Legacy/Weapons/Set/Group",
                    {{"data", R"({"Items":[{"Id":23,"Level":2},{"Id":5,"Level":1}]})"}, {"token", a.token}}),
            0);
  EXPECT_EQ(
      ErrorOf("api/Legacy/Weapons/Set/Group", {{"data", R"({"Items":[{"Id":23,"Level":3}]})"}, {"token", a.token}}), 0);
  EXPECT_EQ(Post("api/Legacy/Weapons/Get/All", {{"userId", a.UserId()}}).Dump(),
            R"({"Error":0,"Items":[{"Id":23,"Level":3}]})");
  EXPECT_EQ(Post("api/Legacy/Weapons/Get/All", {{"userId", b.UserId()}}).Dump(), R"({"Error":0,"Items":[]})");
  // The suits are written under one path and read under another.
  EXPECT_EQ(ErrorOf("api/Legacy/Skins/Simples/Set/Group", {{"data", R"({"Items":[{"Id":2}]})"}, {"token", a.token}}),
            0);
  EXPECT_EQ(Post("api/Legacy/Skins/Suites/Get/All", {{"userId", a.UserId()}})["Items"].Dump(), R"([{"Id":2}])");
}

TEST_F(LegacyEndpointsTest, WritesNeedTheTokenOfTheirUser) {
  Account a = Authorize("dev-a");
  Account b = Authorize("dev-b");
  const std::string used = R"({"Value":{"ArmsId":null,"HeadId":4,"BodyId":null,"LegsId":null}})";
  struct Case {
    const char* what;
    httplib::Params fields;
    int error;
  };
  const Case cases[] = {
      {"no token", {{"data", used}, {"userId", a.UserId()}}, 1000},
      {"another user's token", {{"data", used}, {"token", b.token}, {"userId", a.UserId()}}, 1000},
      {"unknown token", {{"data", used}, {"token", "nope"}, {"userId", a.UserId()}}, 1000},
      {"unknown user", {{"data", used}, {"token", a.token}, {"userId", "999999"}}, 803},
      {"bad user id", {{"data", used}, {"token", a.token}, {"userId", "x"}}, 6110},
      {"own token", {{"data", used}, {"token", a.token}, {"userId", a.UserId()}}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf("api/Legacy/Armors/Used/Set", c.fields), c.error) << c.what;
  EXPECT_EQ(Post("api/Legacy/Armors/Used/Get", {{"userId", a.UserId()}})["Value"]["HeadId"].IntOr(-1), 4);
  EXPECT_TRUE(Post("api/Legacy/Armors/Used/Get", {{"userId", b.UserId()}})["Value"].IsNull());

  EXPECT_EQ(ErrorOf("api/Legacy/Upgrades/Set/Points", {{"amount", "9"}, {"token", b.token}, {"userId", a.UserId()}}),
            1000);
  EXPECT_EQ(ErrorOf("api/Legacy/Upgrades/Set/Points", {{"amount", "9"}, {"token", a.token}, {"userId", a.UserId()}}),
            0);
  EXPECT_EQ(Post("api/Legacy/Upgrades/Get/Points", {{"userId", a.UserId()}})["Value"].IntOr(-1), 9);
  EXPECT_EQ(Post("api/Legacy/Upgrades/Get/Points", {{"userId", b.UserId()}})["Value"].IntOr(-1), 0);
  EXPECT_EQ(ErrorOf("api/Legacy/Weapons/Set/Group", {{"data", R"({"Items":[]})"}, {"token", "nope"}}), 1000);
}

TEST_F(LegacyEndpointsTest, BadWritesAreRefusedAndChangeNothing) {
  Account a = Authorize("dev-a");
  ASSERT_EQ(ErrorOf("api/Legacy/Consumables/Set/Group", {{"data", R"({"Items":[{"Id":1}]})"}, {"token", a.token}}), 0);
  struct Case {
    const char* path;
    httplib::Params fields;
    int error;
  };
  const Case cases[] = {
      {"api/Legacy/Consumables/Set/Group", {{"data", R"({"Items":{}})"}, {"token", a.token}}, 10},
      {"api/Legacy/Consumables/Set/Group", {{"data", R"({})"}, {"token", a.token}}, 10},
      {"api/Legacy/Consumables/Set/Group", {{"data", "not json"}, {"token", a.token}}, 10},
      {"api/Legacy/Consumables/Set/Group", {{"token", a.token}}, 10},
      {"api/Legacy/BattleRoyale/Tags/Set", {{"amount", "12x"}, {"token", a.token}}, 6110},
      {"api/Legacy/BattleRoyale/Tags/Set", {{"amount", "99999999999"}, {"token", a.token}}, 6110},
      {"api/Legacy/Vip/Set", {{"End", "-1"}, {"token", a.token}}, 6110},
      {"api/Legacy/Skins/Used/Set", {{"skinId", "5"}, {"skinType", "300"}, {"token", a.token}}, 6110},
      {"api/Legacy/Weapons/Get/All", {{"userId", "0"}}, 6110},
      // Amounts and counts below zero, and numbers no record member can hold.
      {"api/Legacy/BattleRoyale/Tags/Set", {{"amount", "-1"}, {"token", a.token}}, 6110},
      {"api/Legacy/DidArere/Modules/Set", {{"amount", "-5"}, {"token", a.token}}, 6110},
      {"api/Legacy/SoftTask/Set/Alone", {{"count", "-3"}, {"lastUpdate", "0"}, {"token", a.token}}, 6110},
      {"api/Legacy/Consumables/Set/Group",
       {{"data", R"({"Items":[{"Id":1,"Amount":-999999999999999}]})"}, {"token", a.token}}, 6110},
      {"api/Legacy/Consumables/Set/Group", {{"data", R"({"Items":[{"Id":1,"Amount":1e308}]})"}, {"token", a.token}},
       6110},
      {"api/Legacy/Consumables/Set/Group", {{"data", R"({"Items":[{"Id":1,"Amount":-1}]})"}, {"token", a.token}}, 6110},
      {"api/Legacy/Weapons/Set/Group", {{"data", R"({"Items":[{"Id":1,"Level":256}]})"}, {"token", a.token}}, 6110},
      {"api/Legacy/Weapons/Set/Group", {{"data", R"({"Items":[{"Id":40000,"Level":1}]})"}, {"token", a.token}}, 6110},
      {"api/Legacy/Weapons/Set/Group", {{"data", R"({"Items":[{"Id":1,"Level":1.5}]})"}, {"token", a.token}}, 6110},
      {"api/Legacy/BattleInfo/Set/Alone", {{"data", R"({"Value":{"Wins":3000000000}})"}, {"token", a.token}}, 6110},
      {"api/Legacy/BattleRate/Set/Alone", {{"data", R"({"Streak":{"Current":1e308}})"}, {"token", a.token}}, 6110},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.path, c.fields), c.error) << c.path;
  EXPECT_EQ(Post("api/Legacy/Consumables/Get/All", {{"userId", a.UserId()}})["Items"].Dump(), R"([{"Id":1}])");
  EXPECT_EQ(Post("api/Legacy/BattleRoyale/Tags/Get", {{"userId", a.UserId()}})["Value"].IntOr(-1), 0);
  EXPECT_EQ(Post("api/Legacy/DidArere/Modules/Get", {{"userId", a.UserId()}})["Value"].IntOr(-1), 0);
  EXPECT_TRUE(Post("api/Legacy/BattleInfo/Get/Alone", {{"userId", a.UserId()}})["Value"].IsNull());
}

TEST_F(LegacyEndpointsTest, TheWornArmorIsFourNullablePieceIdsAndNothingElse) {
  Account a = Authorize("dev-a");
  auto write = [&](const std::string& value) {
    return ErrorOf("api/Legacy/Armors/Used/Set",
                   {{"data", R"({"Value":)" + value + "}"}, {"token", a.token}, {"userId", a.UserId()}});
  };
  const std::string worn = R"({"ArmsId":null,"HeadId":4,"BodyId":7,"LegsId":null})";
  ASSERT_EQ(write(worn), 0);
  const std::pair<const char*, int> refused[] = {
      {"5", 10},
      {"[4]", 10},
      {R"({"HeadId":"4"})", 10},
      {R"({"HeadId":{"Id":4}})", 10},
      {R"({"HeadId":4,"Path":"../x"})", 10},
      {R"({"HeadId":40000})", 6110},
      {R"({"HeadId":1.5})", 6110},
  };
  for (const auto& [value, error] : refused) EXPECT_EQ(write(value), error) << value;
  EXPECT_EQ(Post("api/Legacy/Armors/Used/Get", {{"userId", a.UserId()}})["Value"].Dump(), worn)
      << "a refused write keeps the record; empty slots read back as null";
}

TEST_F(LegacyEndpointsTest, StoredMembersNeverStandInForTheReplysOwn) {
  Account a = Authorize("dev-a");
  ASSERT_EQ(ErrorOf("api/Legacy/BattleRate/Set/Alone",
                    {{"data", R"({"Error":1000,"error":7,"WinRate":{"WinTotal":2},"Streak":{"Current":1}})"},
                     {"token", a.token}}),
            0);
  JsonValue rate = Post("api/Legacy/BattleRate/Get/Alone", {{"userId", a.UserId()}});
  EXPECT_EQ(rate.Dump(), R"({"Error":0,"WinRate":{"WinTotal":2},"Streak":{"Current":1}})");
  // Under "Value" a stored member is only data.
  ASSERT_EQ(ErrorOf("api/Legacy/ChatItems/Set", {{"data", R"({"Value":{"Error":803,"TextId":2}})"}, {"token", a.token}}),
            0);
  EXPECT_EQ(Post("api/Legacy/ChatItems/Get", {{"userId", a.UserId()}})["Error"].IntOr(-1), 0);
}

TEST_F(LegacyEndpointsTest, CustomFieldWritesReadBackAsRecords) {
  Account a = Authorize("dev-a");
  ASSERT_EQ(ErrorOf("api/Legacy/Vip/Set", {{"End", "638396640000000000"}, {"token", a.token}}), 0);
  EXPECT_EQ(Post("api/Legacy/Vip/Get", {{"userId", a.UserId()}})["Value"]["End"].StringOr(""), "2024-01-01T00:00:00");
  ASSERT_EQ(ErrorOf("api/Legacy/Skins/Used/Set", {{"skinId", "5"}, {"skinType", "3"}, {"token", a.token}}), 0);
  JsonValue skin = Post("api/Legacy/Skins/Used/Get", {{"userId", a.UserId()}});
  EXPECT_EQ(skin["SkinId"].IntOr(-1), 5);
  EXPECT_EQ(skin["Type"].IntOr(-1), 3);
  ASSERT_EQ(ErrorOf("api/Legacy/SoftTask/Set/Alone",
                    {{"count", "2"}, {"lastUpdate", "638396640000000000"}, {"token", a.token}}),
            0);
  EXPECT_EQ(Post("api/Legacy/SoftTask/Get/Alone", {{"token", a.token}})["Value"]["Count"].IntOr(-1), 2);
  ASSERT_EQ(ErrorOf("api/Legacy/DidArere/Blocks/Set/Group",
                    {{"data", R"({"Items":[{"Id":3,"Amount":8}]})"}, {"token", a.token}}),
            0);
  EXPECT_EQ(
      Post("api/Legacy/DidArere/Block/Get/Alone", {{"itemId", "3"}, {"token", a.token}})["Value"]["Amount"].IntOr(-1),
      8);
  EXPECT_EQ(ErrorOf("api/Legacy/DidArere/Block/Get/Alone", {{"itemId", "4"}, {"token", a.token}}), 214);
}

TEST_F(LegacyEndpointsTest, StoredPartsOutliveARestart) {
  const auto dir = std::filesystem::temp_directory_path() / ("legacy-peer-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  peer.Stop();
  ASSERT_TRUE(peer.Start({.dataDir = dir}));
  Account a = Authorize("dev-a");
  ASSERT_EQ(
      ErrorOf("api/Legacy/Weapons/Set/Group", {{"data", R"({"Items":[{"Id":7,"Level":4}]})"}, {"token", a.token}}), 0);
  peer.Stop();
  ASSERT_TRUE(peer.Start({.dataDir = dir}));
  EXPECT_EQ(Post("api/Legacy/Weapons/Get/All", {{"userId", a.UserId()}})["Items"].Dump(), R"([{"Id":7,"Level":4}])");
  peer.Stop();
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

TEST_F(LegacyEndpointsTest, OneUpgradeRowReplacesItsOwnAndOfferWallsReadEmpty) {
  Account a = Authorize("dev-a");
  EXPECT_EQ(Post("api/Legacy/OfferWalls/Get", {{"userId", a.UserId()}}).Dump(), R"({"Error":0,"Items":[]})");
  ASSERT_EQ(ErrorOf("api/Legacy/Upgrades/Set/Group",
                    {{"data", R"({"Items":[{"Id":4,"ItemType":1,"Level":1},{"Id":4,"ItemType":2,"Level":1}]})"},
                     {"token", a.token}}),
            0);
  const std::string row = R"({"Value":{"Id":4,"ItemType":2,"Level":3,"Done":true}})";
  EXPECT_EQ(ErrorOf("api/Legacy/Upgrades/Set/Alone", {{"data", row}, {"token", "nope"}}), 1000);
  EXPECT_EQ(ErrorOf("api/Legacy/Upgrades/Set/Alone",
                    {{"data", R"({"Value":{"Id":4,"ItemType":2,"Level":-3}})"}, {"token", a.token}}),
            6110);
  ASSERT_EQ(ErrorOf("api/Legacy/Upgrades/Set/Alone", {{"data", row}, {"token", a.token}}), 0);
  ASSERT_EQ(ErrorOf("api/Legacy/Upgrades/Set/Alone", {{"data", R"({"Value":{"Id":9,"ItemType":1,"Level":1}})"},
                                                      {"token", a.token}}),
            0);
  EXPECT_EQ(Post("api/Legacy/Upgrades/Get/All", {{"userId", a.UserId()}})["Items"].Dump(),
            R"([{"Id":4,"ItemType":1,"Level":1},{"Id":4,"ItemType":2,"Level":3,"Done":true},{"Id":9,"ItemType":1,"Level":1}])");
}

}  // namespace
