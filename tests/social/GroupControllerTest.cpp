// The party kept in every member's client: its JSON, who may invite, and the party messages
// of other clients acting only from the sender their rule needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/userdata/UserData.h"
#include "social/GroupController.h"
#include "social/GroupMember.h"
#include "support/CleanRun.h"

namespace {

using State = GroupMember::State;

// Exercises the party logic without a network: the tests call GroupController's message handlers
// directly, giving the sender's id and a JSON text or a member's id. The fixture makes this player
// user 10 at level 4, and tests then lead a new party or join one led by user 20. Member builds
// the records, with level 3 and rating 100 unless a test raises one where it matters. The party is
// kept in one shared GroupController, and the checks read it back through states, ids and counts.
GroupMember Member(const std::string& id, State state, int level = 3, int rating = 100) {
  GroupMember member;
  member.userId = id;
  member.nickName = "Player " + id;
  member.skin = "skin" + id;
  member.state = state;
  member.level = level;
  member.rating = rating;
  return member;
}

class GroupControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataTransfer::UserData::Level = 4;
    group().myUserId = "10";
  }
  static GroupController& group() { return GroupController::Instance(); }
  // The party as a member holds it: leader 20, this player 10 (and more).
  void JoinAsMember(std::vector<GroupMember> others = {}) {
    // The leader goes in first, so Ids gives 20, 10 and then the others: the party keeps the order
    // of insertion.
    group().AddOrReplace("20", Member("20", State::GROUP_LEADER));
    group().AddOrReplace("10", Member("10", State::GROUP_MEMBER));
    for (const GroupMember& member : others) group().AddOrReplace(member.userId, member);
  }
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& [id, member] : group().Members()) ids.push_back(id);
    return ids;
  }
};

TEST(GroupJsonTest, ThePartyReadsBackInItsOrderAndWhatDoesNotReadIsLeftOut) {
  GroupMembers party{{"7", Member("7", State::GROUP_LEADER, 5, 900)}, {"3", Member("3", State::GROUP_MEMBER)}};
  const std::string text = GroupJson::Write(party);
  // Position 0 pins the start of the text and so the field order; state 1 is the leader.
  EXPECT_EQ(text.find(R"({"7":{"userId":"7","nickName":"Player 7","skin":"skin7","armorSet":{},"state":1,)"), 0u)
      << text;
  const GroupMembers back = GroupJson::Read(text);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].first, "7");
  EXPECT_EQ(back[0].second.rating, 900);
  EXPECT_EQ(back[1].second.state, State::GROUP_MEMBER);

  // After the texts that aren't a JSON object, each record breaks one rule: the key differs from
  // userId, the id isn't a number, the state is unknown, or the level 1e12 doesn't fit an int.
  for (const char* bad : {"", "not json", "[]", R"({"5":{"userId":"6","state":2}})", R"({"x":{"userId":"x","state":2}})",
                          R"({"5":{"userId":"5","state":9}})", R"({"5":{"userId":"5","state":2,"level":1e12}})"}) {
    EXPECT_TRUE(GroupJson::Read(bad).empty()) << bad;
  }
  // Another player's skin text names a skin as "skin" and 1-4 digits, else a custom picture.
  const struct {
    const char* skin;
    const char* kept;
  } skins[] = {{"skin1", "skin1"}, {"skin1234", "skin1234"}, {"skin", ""}, {"skin12345", "skin12345"}, {"skinx", ""},
               {"../../x", ""}};
  for (const auto& [skin, kept] : skins) {
    auto member = GroupMember::FromJson(std::string(R"({"userId":"5","state":2,"skin":")") + skin + "\"}");
    // A bad skin costs only the skin: the record is still read, with that field left empty.
    ASSERT_TRUE(member) << skin;
    EXPECT_EQ(member->skin, kept) << skin;
  }
}

TEST_F(GroupControllerTest, InvitesStayWithinThreePlayersCountingThePendingOnes) {
  EXPECT_TRUE(group().CanSendInvite("30")) << "solo, nobody invited";
  group().sendedInvites = {"30", "31"};
  // The player counts as one, and two pending invites fill the three places: 1 + 2 = 3.
  EXPECT_FALSE(group().CanSendInvite("32")) << "solo with two pending invites";
  group().sendedInvites = {"30"};
  group().CreateNewGroup();
  EXPECT_EQ(group().GetMyState(), State::GROUP_LEADER);
  EXPECT_TRUE(group().CanSendInvite("31")) << "a leader alone with one pending invite: exactly one more";
  group().sendedInvites = {"30", "31"};
  EXPECT_FALSE(group().CanSendInvite("32"));
  // Cleared so that user 30 isn't both a member and a pending invite in the next count.
  group().sendedInvites.clear();
  group().AddOrReplace("30", Member("30", State::GROUP_MEMBER));
  EXPECT_TRUE(group().CanSendInvite("31")) << "two members: one more";
  EXPECT_FALSE(group().CanSendInvite("30")) << "already in the party";
  DataTransfer::UserData::Level = 0;
  EXPECT_FALSE(group().CanSendInvite("31")) << "below the party level";
}

TEST_F(GroupControllerTest, AcceptanceAddsOnlyAnInvitedSendersOwnRecordAsAMember) {
  group().CreateNewGroup();
  // The record claims the leader's state, which the last acceptance below must not let through.
  GroupMember claim = Member("30", State::GROUP_LEADER);
  group().OnAcceptGroup("30", claim.ToJson());
  EXPECT_EQ(group().GetState("30"), State::SOLO) << "not invited";
  group().sendedInvites = {"30", "31"};
  // Sender 31 was invited but sends user 30's record, so neither joins; the answer still uses up
  // 31's invite.
  group().OnAcceptGroup("31", claim.ToJson());
  EXPECT_EQ(group().GetState("30"), State::SOLO) << "another user's record";
  EXPECT_EQ(group().GetState("31"), State::SOLO);
  group().OnAcceptGroup("30", claim.ToJson());
  EXPECT_EQ(group().GetState("30"), State::GROUP_MEMBER) << "its state comes from the party, not its own claim";
  EXPECT_TRUE(group().sendedInvites.empty()) << "every answer ends its sender's pending invite";
  EXPECT_EQ(group().GetLeaderID(), "10");
}

TEST_F(GroupControllerTest, RemovalActsOnlyFromTheMemberItselfOrTheLeader) {
  // The party is 20, 10, 30, 40, with 20 the leader. Each call below gives the sender first and
  // the member to remove second.
  JoinAsMember({Member("30", State::GROUP_MEMBER), Member("40", State::GROUP_MEMBER)});
  group().OnDeleteGroupMember("30", "40");
  EXPECT_EQ(group().GetState("40"), State::GROUP_MEMBER) << "a member about another";
  group().OnDeleteGroupMember("99", "40");
  EXPECT_EQ(group().GetState("40"), State::GROUP_MEMBER) << "a stranger";
  group().OnDeleteGroupMember("40", "40");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"20", "10", "30"})) << "a member about itself";
  group().OnDeleteGroupMember("20", "30");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"20", "10"})) << "the leader about anyone";
  group().OnDeleteGroupMember("20", "20");
  EXPECT_TRUE(group().Members().empty()) << "the leader removed: the party ends";
}

TEST_F(GroupControllerTest, RemovingOthersLocallyDropsThePartyWhenOnlyThePlayerIsLeft) {
  group().CreateNewGroup();
  group().AddOrReplace("30", Member("30", State::GROUP_MEMBER));
  group().AddOrReplace("40", Member("40", State::GROUP_MEMBER));
  int updates = 0;
  GroupController::onGroupUpdated.Add(Listener<>(ListenerKey::Slot(this, 1), [&] { ++updates; }));
  group().RemoveMemberLocally("30");
  EXPECT_EQ(group().Members().size(), 2u);
  EXPECT_EQ(updates, 1);
  // This leaves user 10 alone, and a removal that ends so drops the party, though CreateNewGroup
  // may start one with a single member.
  group().RemoveMemberLocally("40");
  EXPECT_TRUE(group().Members().empty());
  EXPECT_EQ(group().GetMyState(), State::SOLO);
}

TEST_F(GroupControllerTest, AMemberTakesUpdatesFromItsLeaderOnlyAndKeepsWhatTheUpdateLacks) {
  JoinAsMember({Member("30", State::GROUP_MEMBER)});
  // Holds 20 with a new level and 40, but neither 10 nor 30: 20 is replaced in its place, 40 goes
  // to the end and the missing two stay.
  GroupMembers update{{"20", Member("20", State::GROUP_LEADER, 9)}, {"40", Member("40", State::GROUP_MEMBER)}};
  group().UpdateGroup("30", GroupJson::Write(update));
  EXPECT_EQ(group().Members().size(), 3u) << "not from the leader";
  group().UpdateGroup("20", GroupJson::Write(update));
  EXPECT_EQ(Ids(), (std::vector<std::string>{"20", "10", "30", "40"}));
  // The updated leader's 9 is now the highest in the party; the others have 3.
  EXPECT_EQ(group().GetHighestPlayerLevel(), 9);
  group().UpdateGroup("20", "not a party");
  EXPECT_EQ(group().Members().size(), 4u) << "an unreadable update drops nothing";
  group().UpdateGroup("30", "");
  EXPECT_FALSE(group().Members().empty()) << "an empty answer counts only from the leader";
  group().UpdateGroup("20", "");
  EXPECT_TRUE(group().Members().empty());
}

TEST_F(GroupControllerTest, ALeaderIgnoresAPartySentByAnotherSelfDeclaredLeader) {
  group().CreateNewGroup();
  group().AddOrReplace("30", Member("30", State::GROUP_MEMBER));
  // User 30 names itself leader and this player a member; taking it would turn the real leader
  // into a member.
  GroupMembers theirs{{"30", Member("30", State::GROUP_LEADER)}, {"10", Member("10", State::GROUP_MEMBER)}};
  group().UpdateGroup("30", GroupJson::Write(theirs));
  EXPECT_EQ(group().GetMyState(), State::GROUP_LEADER);
  EXPECT_EQ(group().GetState("30"), State::GROUP_MEMBER);
  // User 20 isn't in this party, and 10 is this player: a leader's own id doesn't count as coming
  // from its leader.
  EXPECT_TRUE(group().FromLeader("20") == false && group().FromLeader("10") == false);
}

TEST_F(GroupControllerTest, LevelAndRatingAreTheStrongestMembersInAPartyAndTheOwnSolo) {
  EXPECT_EQ(group().GetHighestPlayerLevel(), 4);
  // The player's own level 4 is below this floor, so 6 is given.
  group().levelFloor = 6;
  EXPECT_EQ(group().GetHighestPlayerLevel(), 6) << "raised to a mode's minimum";
  JoinAsMember({Member("30", State::GROUP_MEMBER, 2, 1500)});
  EXPECT_EQ(group().GetStrongestPlayerRating(), 1500);
  // This player's own id 10 is left out; the others keep the party's order.
  EXPECT_EQ(group().GetIdsForPhoton(), (std::vector<std::string>{"20", "30"}));
  EXPECT_TRUE(group().FromLeader("20"));
  EXPECT_FALSE(group().FromLeader("30"));
}

}  // namespace
