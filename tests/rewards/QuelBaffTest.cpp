// The booster's saved state: active while its end lies ahead (the end instant included), its
// amounts only then, an empty start read as the load's moment, and an unreadable state ignored.
#include <gtest/gtest.h>

#include <string>

#include "core/ConfigLoader.h"
#include "core/GetServerDateTime.h"
#include "platform/storage/Storage.h"
#include "rewards/QuelBaff.h"
#include "tests/support/CleanRun.h"

namespace {

// Pins the server clock to noon and the two configured amounts to 50 and 20, then starts a booster
// through Init or ActivateBooster and reads its end and amounts. State travels from one booster to
// the next as JSON in storage, so a state has to be stored before the Init that should find it.
// Nothing here waits: a case lets time pass by moving the shared clock.
class QuelBaffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 0, 0);
    ConfigLoader::ConfigData()["BoosterOfVorpityGold"] = "50";
    ConfigLoader::ConfigData()["BoosterOfVorpityExp"] = "20";
  }
  static void Save(const std::string& json) { platform::Storage::Protected().SetString(QuelBaff::PrefsKey, json); }
};

TEST_F(QuelBaffTest, ASavedHourStartedHalfAnHourAgoHasHalfAnHourLeft) {
  // The length counts minutes: 11:30 plus 60 gives an end of 12:30, half an hour after the pinned
  // noon.
  Save(R"({"length":60.0,"timeStart":"2026-12-28 11:30:00"})");
  QuelBaff booster;
  booster.Init();
  EXPECT_TRUE(booster.Activ());
  EXPECT_EQ(booster.BoosterGold(), 50);
  EXPECT_EQ(booster.BoosterExp(), 20);
  EXPECT_EQ(booster.TimeEnd(), DateTime(2026, 12, 28, 12, 30, 0));
  GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 30, 0);
  EXPECT_TRUE(booster.Activ()) << "still active at the exact end";
  GetServerDateTime::dtm = DateTime(2026, 12, 28, 12, 30, 1);
  EXPECT_FALSE(booster.Activ());
  EXPECT_EQ(booster.BoosterGold(), 0);
}

TEST_F(QuelBaffTest, MissingEmptyAndUnreadableStates) {
  {
    QuelBaff booster;
    booster.Init();
    EXPECT_FALSE(booster.Activ()) << "no saved state";
    EXPECT_EQ(booster.BoosterExp(), 0);
  }
  {
    Save(R"({"length":10,"timeStart":""})");
    QuelBaff booster;
    booster.Init();
    EXPECT_EQ(booster.TimeEnd(), DateTime(2026, 12, 28, 12, 10, 0)) << "an empty start is the load's moment";
  }
  // Three different failures: no JSON at all, a length of the wrong type, and a readable length
  // with a date in another order. Each round uses a new booster, so no end from an earlier round
  // can show through.
  for (const char* bad : {"not json", R"({"length":"x"})", R"({"length":10,"timeStart":"28.12.2026"})"}) {
    Save(bad);
    QuelBaff booster;
    booster.Init();
    EXPECT_FALSE(booster.Activ()) << bad;
  }
}

TEST_F(QuelBaffTest, AnActivatedBoosterIsSavedAndLoadedBack) {
  QuelBaff booster;
  booster.ActivateBooster(15);
  // The second booster knows only what was stored, so its end of 12:15 shows that activating
  // writes both length and start.
  QuelBaff loaded;
  loaded.Init();
  EXPECT_EQ(loaded.TimeEnd(), DateTime(2026, 12, 28, 12, 15, 0));
}

}  // namespace
