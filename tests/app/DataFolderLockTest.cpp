// One run per data folder: the lock is exclusive while held, free again once released, and
// the file a run left behind when it died is taken over.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/DataFolderLock.h"
#include "platform/log/Log.h"

namespace {

class DataFolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("client_lock_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(DataFolderLockTest, HeldByOneRunAtATimeAndFreeOnceReleased) {
  DataFolderLock first;
  ASSERT_TRUE(first.Acquire(dir)) << first.Error();
  {
    DataFolderLock second;
    EXPECT_FALSE(second.Acquire(dir));
    EXPECT_EQ(second.Holder(), getpid());
    EXPECT_NE(second.Error().find("is in use by another client (process " + std::to_string(getpid()) + ")"),
              std::string::npos)
        << second.Error();
  }
  first.Release();
  EXPECT_FALSE(first.Held());
  DataFolderLock third;
  EXPECT_TRUE(third.Acquire(dir)) << "released, the folder is free";
}

TEST_F(DataFolderLockTest, TheLockOfARunThatDiedIsTakenOver) {
  // A run killed with its lock held leaves the file naming it; the kernel dropped the lock.
  std::ofstream(dir / DataFolderLock::FileName) << "999999999\n";
  platform::LogCapture log;
  DataFolderLock lock;
  ASSERT_TRUE(lock.Acquire(dir)) << lock.Error();
  EXPECT_TRUE(log.Contains("lock of process 999999999 was left behind; taken over"));
  std::string pid;
  std::ifstream(dir / DataFolderLock::FileName) >> pid;
  EXPECT_EQ(pid, std::to_string(getpid())) << "the file names the new holder";
}

TEST_F(DataFolderLockTest, AFolderThatCannotHoldTheFileSaysWhy) {
  DataFolderLock lock;
  EXPECT_FALSE(lock.Acquire(dir / "missing"));
  EXPECT_NE(lock.Error().find("cannot open the lock file"), std::string::npos) << lock.Error();
}

}  // namespace
