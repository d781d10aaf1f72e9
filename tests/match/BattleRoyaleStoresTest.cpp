// The battle-royale balances kept on the game server: the tag balance and the daily rebirth
// count. Neither may be written over the server's value from a load that failed.
#include <gtest/gtest.h>

#include "core/GetServerDateTime.h"
#include "match/battleroyale/RoyalRebirthData.h"
#include "match/battleroyale/RoyaleTagsData.h"
#include "tests/server/userdata/UserDataWireFixture.h"

namespace {

// These paths serve as keys both for the scripted replies and for looking up what was sent, so
// their spelling must match the requests exactly.
constexpr const char* GetTags = "api/Legacy/BattleRoyale/Tags/Get";
constexpr const char* SetTags = "api/Legacy/BattleRoyale/Tags/Set";
constexpr const char* GetRebirths = "api/Legacy/BattleRoyale/Ressurect/Get";
constexpr const char* SetRebirths = "api/Legacy/BattleRoyale/Ressurect/Set";

class BattleRoyaleStoresTest : public UserDataWireFixture {
 protected:
  void SetUp() override {
    UserDataWireFixture::SetUp();
    // A fixed server time makes the 24-hour refill arithmetic independent of the machine's clock.
    GetServerDateTime::dtm = DateTime(2026, 5, 10, 12, 0, 0);
  }
  // A load retried from inside SetAmount is not awaited by the test, so it gets a few frames to
  // finish.
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) world->Step();
  }
  // Last is written in the same ISO form that the refill test expects in the saved record.
  static std::string RebirthReply(int amount, const DateTime& last) {
    return Ok(R"("Value":{"Amount":)" + std::to_string(amount) + R"(,"Last":")" + last.Platform().ToIsoString() +
              R"("})");
  }
};

TEST_F(BattleRoyaleStoresTest, TagsLoadOnlyFromAReplyWithoutErrorAndEveryWriteIsSent) {
  // The reply carries a value next to its error; the 90 must be ignored, not taken as the balance.
  replies[GetTags] = R"({"Error":803,"Value":90})";
  Run(RoyaleTagsData::Load());
  EXPECT_EQ(RoyaleTagsData::Amount(), 0);
  EXPECT_FALSE(RoyaleTagsData::Loaded());

  replies[GetTags] = Ok(R"("Value":40)");
  Run(RoyaleTagsData::Load());
  EXPECT_EQ(RoyaleTagsData::Amount(), 40);
  EXPECT_TRUE(SentTo(SetTags).empty()) << "a loaded balance is not sent back";

  // The second call changes nothing, yet it must be sent as well: equal amounts are not merged.
  RoyaleTagsData::SetAmount(45);
  RoyaleTagsData::SetAmount(45);
  auto writes = SentTo(SetTags);
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[1].Field("amount"), "45");
  EXPECT_TRUE(writes[1].postponed);
}

TEST_F(BattleRoyaleStoresTest, AChangeBeforeTheLoadRetriesTheLoadAndIsAddedToTheServersBalance) {
  replies[GetTags] = R"({"Error":803})";
  Run(RoyaleTagsData::Load());
  // The retry is counted relative to this number, so the test does not depend on how many requests
  // the first load made.
  const size_t asked = SentTo(GetTags).size();

  RoyaleTagsData::SetAmount(10);  // a reward of 10 on top of the unknown balance
  EXPECT_EQ(RoyaleTagsData::Amount(), 10);
  Steps(5);
  EXPECT_TRUE(SentTo(SetTags).empty()) << "no absolute balance before a successful load";
  EXPECT_EQ(SentTo(GetTags).size(), asked + 1) << "the load was asked again";

  replies[GetTags] = Ok(R"("Value":100)");
  // The 10 from before must survive the second failed load. This call starts another load, which
  // succeeds, and the whole unsent change of 15 is added: 100 + 15 = 115, sent in one write.
  RoyaleTagsData::SetAmount(15);  // five more
  Steps(5);
  EXPECT_EQ(RoyaleTagsData::Amount(), 115);
  auto writes = SentTo(SetTags);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].Field("amount"), "115");
}

TEST_F(BattleRoyaleStoresTest, RebirthsRefillADayAfterTheLastRefillAndOnlyOnceLoaded) {
  const DateTime now = GetServerDateTime::dtm;
  // Not loaded (the load failed): no rebirth, no refill, nothing written.
  replies[GetRebirths] = R"({"Error":803,"Value":{"Amount":3,"Last":"2020-01-01T00:00:00"}})";
  Run(RoyalRebirthData::Load());
  EXPECT_FALSE(RoyalRebirthData::IsCanRebirth());
  EXPECT_EQ(RoyalRebirthData::Amount(), 0);
  EXPECT_TRUE(SentTo(SetRebirths).empty());

  // With the clock at 12:00 the last refill was at 13:00 the day before, so the next is due at
  // 13:00 today.
  replies[GetRebirths] = RebirthReply(0, now - TimeSpan(0, 23, 0, 0));
  Run(RoyalRebirthData::Load());
  EXPECT_FALSE(RoyalRebirthData::IsCanRebirth()) << "0 left 23 h after the refill";
  EXPECT_EQ(RoyalRebirthData::Amount(), 0);
  EXPECT_TRUE(SentTo(SetRebirths).empty());

  // Exactly 24 hours have now passed, which already counts. No new load is made: IsCanRebirth
  // itself refills and sends the record.
  GetServerDateTime::dtm = now + TimeSpan(0, 1, 0, 0);
  EXPECT_TRUE(RoyalRebirthData::IsCanRebirth()) << "24 h after the refill";
  EXPECT_EQ(RoyalRebirthData::Amount(), 3);
  EXPECT_EQ(RoyalRebirthData::LastRebirthData(), GetServerDateTime::dtm) << "the refill is dated now, not midnight";
  auto writes = SentTo(SetRebirths);
  ASSERT_EQ(writes.size(), 1u);
  const platform::JsonValue saved = SentData(writes[0])["Value"];
  // The fallback of -1 makes a missing amount fail the check.
  EXPECT_EQ(saved["Amount"].IntOr(-1), 3);
  EXPECT_EQ(saved["Last"].StringOr(""), GetServerDateTime::dtm.Platform().ToIsoString());

  // Spending one leaves 2 and sends the second write; asking again with some left must not refill
  // or write.
  RoyalRebirthData::SetAmount(RoyalRebirthData::Amount() - 1);
  EXPECT_TRUE(RoyalRebirthData::IsCanRebirth());
  EXPECT_EQ(SentTo(SetRebirths).size(), 2u);
}

// A null value in a reply without error counts as loaded, unlike a failed reply, so Load itself
// grants the 3 and saves them once.
TEST_F(BattleRoyaleStoresTest, ANewPlayersEmptyRecordRefillsAtTheLoad) {
  replies[GetRebirths] = Ok(R"("Value":null)");
  Run(RoyalRebirthData::Load());
  EXPECT_EQ(RoyalRebirthData::Amount(), 3);
  EXPECT_EQ(SentTo(SetRebirths).size(), 1u);
}

}  // namespace
