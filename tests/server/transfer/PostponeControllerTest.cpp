#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "core/CoreReset.h"
#include "platform/engine/TestWorld.h"
#include "platform/log/Log.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/storage/Storage.h"
#include "server/PostponeController.h"
#include "server/TaskListJson.h"
#include "server/library/Settings.h"

namespace {

using DAL::Transport::DataTransportTask;
using DataTransfer::Postpone::PostponeController;
using DataTransfer::Postpone::TaskListJson;

DataTransportTask Write(const std::string& val) {
  return DataTransportTask({{"val", val}, {"data", "{}"}, {"token", "tok-" + val}, {"userId", "7"}},
                           "http://game.test/api/save");
}

std::string Stored() { return platform::Storage::Protected().GetString(PostponeController::PREFS_TASKS_LIST); }

class PostponeControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("postpone-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    Restart();
  }
  void TearDown() override {
    CoreReset::ResetAll();
    platform::PlatformRuntime::Reset();
    platform::Storage::Close();
    std::filesystem::remove_all(folder);
  }

  // A new run of the program on the same data folder: the store's component loads the list.
  void Restart() {
    world.reset();
    platform::PlatformRuntime::Reset();
    platform::Storage::Close();
    ASSERT_TRUE(platform::Storage::Open(folder));
    world.emplace();
    platform::PlatformRuntime::Wire();
    CoreReset::ResetAll();
    PostponeController::Instance();
    world->Step();
  }

  std::filesystem::path folder;
  std::optional<platform::TestWorld> world;
};

TEST_F(PostponeControllerTest, FailuresOfOneFrameAreSavedOnceInFailureOrderWithoutTokens) {
  platform::LogCapture log;
  PostponeController::AddToTaskToSync(Write("1"));
  PostponeController::AddToTaskToSync(Write("2"));
  world->Step();
  world->Step();
  EXPECT_EQ(log.Count(PostponeController::SaveLogLine), 1u);
  EXPECT_EQ(Stored(),
            R"([{"Parameters":{"val":"1","data":"{}","userId":"7"},"Address":"http://game.test/api/save"},)"
            R"({"Parameters":{"val":"2","data":"{}","userId":"7"},"Address":"http://game.test/api/save"}])");
  EXPECT_TRUE(PostponeController::NeedUpdate());
  EXPECT_FALSE(platform::Storage::Plain().HasKey(PostponeController::PREFS_TASKS_LIST));
}

TEST_F(PostponeControllerTest, AfterARestartNewFailuresGoBehindTheStoredOnes) {
  PostponeController::AddToTaskToSync(Write("1"));
  world->Step();
  Restart();
  EXPECT_EQ(PostponeController::GetTasksToSync(), std::vector{Write("1").Without("token")});
  PostponeController::AddToTaskToSync(Write("2"));
  world->Step();
  Restart();
  const std::vector expected{Write("1").Without("token"), Write("2").Without("token")};
  EXPECT_EQ(PostponeController::GetTasksToSync(), expected);
}

TEST_F(PostponeControllerTest, ASentWriteIsDroppedAndTheSmallerListSaved) {
  for (const char* val : {"1", "2", "3"}) PostponeController::AddToTaskToSync(Write(val));
  world->Step();
  // As sent again (with a token) or as listed: either finds the stored write.
  EXPECT_TRUE(PostponeController::RemoveTask(Write("2")));
  EXPECT_TRUE(PostponeController::RemoveTask(Write("1").Without("token")));
  EXPECT_FALSE(PostponeController::RemoveTask(Write("9")));
  world->Step();
  EXPECT_EQ(TaskListJson::Read(Stored()), std::vector{Write("3").Without("token")});
  EXPECT_TRUE(PostponeController::RemoveTask(Write("3")));
  world->Step();
  EXPECT_FALSE(PostponeController::NeedUpdate());
  EXPECT_EQ(Stored(), "[]");
}

TEST_F(PostponeControllerTest, AStoredWriteIsSentWithTheCurrentTokenOnly) {
  const DataTransportTask stored = Write("1").Without("token");
  EXPECT_FALSE(PostponeController::PrepareToSend(stored));
  DAL::Settings::SetToken("fresh");
  const auto toSend = PostponeController::PrepareToSend(stored);
  ASSERT_TRUE(toSend);
  const DataTransportTask::ParameterList expected{{"val", "1"}, {"data", "{}"}, {"token", "fresh"}, {"userId", "7"}};
  EXPECT_EQ(toSend->Parameters(), expected);
}

TEST_F(PostponeControllerTest, AStoredListWithTokensLoadsWithoutThem) {
  platform::Storage::Protected().SetString(PostponeController::PREFS_TASKS_LIST,
                                          TaskListJson::Write({Write("1"), Write("2")}));
  PostponeController::LoadFromPrefs();
  const std::vector expected{Write("1").Without("token"), Write("2").Without("token")};
  EXPECT_EQ(PostponeController::GetTasksToSync(), expected);
}

TEST_F(PostponeControllerTest, DeleteAllPrefsForgetsTheStoredListOnly) {
  PostponeController::AddToTaskToSync(Write("1"));
  world->Step();
  PostponeController::DeleteAllPrefs();
  EXPECT_FALSE(platform::Storage::Protected().HasKey(PostponeController::PREFS_TASKS_LIST));
  EXPECT_TRUE(PostponeController::NeedUpdate());
  PostponeController::LoadFromPrefs();
  EXPECT_FALSE(PostponeController::NeedUpdate());
}

TEST_F(PostponeControllerTest, StopPostponeEndsTheSaveLoop) {
  PostponeController::StopPostpone();
  PostponeController::AddToTaskToSync(Write("1"));
  world->Step(3);
  EXPECT_FALSE(platform::Storage::Protected().HasKey(PostponeController::PREFS_TASKS_LIST));
}

TEST_F(PostponeControllerTest, FailuresFromOtherThreadsAllArrive) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 50; ++i) PostponeController::AddToTaskToSync(Write(std::to_string(t * 100 + i)));
    });
  }
  for (int i = 0; i < 20; ++i) world->Step();  // the save loop runs meanwhile
  for (auto& thread : threads) thread.join();
  world->Step();
  EXPECT_EQ(PostponeController::GetTasksToSync().size(), 200u);
  EXPECT_EQ(TaskListJson::Read(Stored()).size(), 200u);
}

TEST(TaskListJsonTest, StoredTextIsCheckedEntryByEntry) {
  struct Case {
    const char* text;
    size_t tasks;
  };
  const Case cases[] = {
      {"", 0},
      {"not json", 0},
      {"{}", 0},
      {"null", 0},
      {"[]", 0},
      {"[1, \"x\", null]", 0},
      {R"([{"Parameters":{"a":"1"},"Address":"u"}])", 1},
      {R"([{"Parameters":{"a":1},"Address":"u"},{"Parameters":{},"Address":"v"}])", 1},
      {R"([{"Parameters":[],"Address":"u"},{"Address":"u"},{"Parameters":{}},{"Parameters":{},"Address":3}])", 0},
      {R"([{"Parameters":{"a":"1"},"Address":"u"}, 5])", 1},
  };
  for (const Case& c : cases) {
    platform::LogCapture log;
    EXPECT_EQ(TaskListJson::Read(c.text).size(), c.tasks) << c.text;
  }
}

TEST(TaskListJsonTest, ARoundTripKeepsFieldOrderAndOddBytes) {
  const std::vector tasks{
      DataTransportTask({{"z", "1"}, {"a", "\"quoted\"\n"}, {"data", "ünï"}}, "http://h/api/1"),
      DataTransportTask({}, "http://h/api/2"),
  };
  EXPECT_EQ(TaskListJson::Read(TaskListJson::Write(tasks)), tasks);
  // Invalid UTF-8 in a value does not stop the save.
  EXPECT_EQ(TaskListJson::Read(TaskListJson::Write({DataTransportTask({{"a", "\xff"}}, "u")})).size(), 1u);
}

}  // namespace
