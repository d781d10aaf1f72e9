/*
 * Exercises the encrypted store from the outside: what reaches the disk, and what a reader gets
 * once a row or the key file has been changed. The usual path is to write through
 * Storage::Protected(), close the storage, alter a file in the fixture's temporary folder, then
 * reopen and read. Storage is reached through static calls and so is shared state, which the
 * fixture opens before a test and closes after it. EditRows leaves it closed, so a test has to
 * open it again before reading stored values.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <map>

#include "../files/TempFolder.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/storage/EntryDatabase.h"
#include "platform/storage/Storage.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Every byte SQLite keeps for a database: the file and its write-ahead log.
std::string RawBytesOf(const fs::path& database) {
  // Recently committed rows may still sit in the log and not yet in the main file, so a search of
  // the main file alone could miss them. A file that can't be read adds nothing.
  std::string bytes;
  for (const char* suffix : {"", "-wal"}) {
    fs::path file = database;
    file += suffix;
    if (auto content = FileSystem::ReadText(file)) bytes += *content;
  }
  return bytes;
}

class ProtectedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Storage::Open(folder.Path())); }
  void TearDown() override { Storage::Close(); }

  // Rewrites stored rows behind the store's back, as someone editing the file would.
  void EditRows(const std::function<void(EntryDatabase&, std::map<std::string, std::vector<uint8_t>>&)>& edit) {
    // Closing writes out the pending sets, which is why tests can call this without a flush, and
    // it lets go of the file before a second connection edits it. The storage stays closed on
    // return.
    Storage::Close();
    auto database = EntryDatabase::Open(folder / Storage::protectedFileName);
    ASSERT_TRUE(database);
    std::map<std::string, std::vector<uint8_t>> rows;
    // The callback gets non-owning views, so the bytes are copied into a map that `edit` can use
    // once the read is over.
    database->ReadAll([&](std::string_view key, std::span<const uint8_t> value) {
      rows[std::string(key)].assign(value.begin(), value.end());
    });
    ASSERT_TRUE(database->Begin());
    edit(*database, rows);
    ASSERT_TRUE(database->Commit());
  }

  TempFolder folder;
};

TEST_F(ProtectedStoreTest, ValuesAreNotReadableInTheRawFilesButKeysAre) {
  const std::string secret = "PokiAuthPassword-plaintext-4f1e";
  Storage::Protected().SetString("PokiAuthPassword", secret);
  Storage::Plain().SetString("PokiUserId", secret);
  Storage::FlushAll();

  // The storage is still open here, so the flushed rows may be in the write-ahead log; RawBytesOf
  // covers both places.
  const std::string protectedBytes = RawBytesOf(folder / Storage::protectedFileName);
  EXPECT_EQ(protectedBytes.find(secret), std::string::npos);
  EXPECT_NE(protectedBytes.find("PokiAuthPassword"), std::string::npos);
  // The same search finds the value in the plain store, so it would have found a leak.
  EXPECT_NE(RawBytesOf(folder / Storage::plainFileName).find(secret), std::string::npos);
}

TEST_F(ProtectedStoreTest, EqualValuesAreSealedDifferently) {
  Storage::Protected().SetInt("A", 1);
  Storage::Protected().SetInt("B", 1);
  std::map<std::string, std::vector<uint8_t>> stored;
  EditRows([&](EntryDatabase&, auto& rows) { stored = rows; });
  ASSERT_EQ(stored.size(), 2u);
  // Both entries hold the int 1, so equal stored bytes would tell a reader of the file which
  // values match.
  EXPECT_NE(stored["A"], stored["B"]);
}

TEST_F(ProtectedStoreTest, ATamperedValueReadsAsMissingWithAWarning) {
  Storage::Protected().SetInt("AnalyticsMatchCount", 41);
  Storage::Protected().SetInt("Untouched", 7);
  EditRows([](EntryDatabase& database, auto& rows) {
    auto value = rows.at("AnalyticsMatchCount");
    // Flips one bit of the last byte, for example 0x10 to 0x11. The length stays the same, so a
    // length check alone could not notice the change.
    value.back() ^= 0x01;
    ASSERT_TRUE(database.Put("AnalyticsMatchCount", value));
  });
  LogCapture log;
  ASSERT_TRUE(Storage::Open(folder.Path()));
  EXPECT_FALSE(Storage::Protected().HasKey("AnalyticsMatchCount"));
  EXPECT_EQ(Storage::Protected().GetInt("AnalyticsMatchCount", -1), -1);
  // One bad row must not take the others with it: Open still succeeds and the neighbour keeps its
  // value.
  EXPECT_EQ(Storage::Protected().GetInt("Untouched"), 7);
  EXPECT_TRUE(log.Contains("\"AnalyticsMatchCount\" failed to decrypt"));

  // Writing the key again replaces the damaged row.
  Storage::Protected().SetInt("AnalyticsMatchCount", 1);
  // Without this restart the read below could be answered from memory and would not show that the
  // row on disk is whole again.
  Storage::Close();
  ASSERT_TRUE(Storage::Open(folder.Path()));
  EXPECT_EQ(Storage::Protected().GetInt("AnalyticsMatchCount"), 1);
}

TEST_F(ProtectedStoreTest, AValueCopiedUnderAnotherKeyReadsAsMissing) {
  Storage::Protected().SetInt("ENERGYSpendCount", 100000);
  Storage::Protected().SetInt("COINSSpendCount", 3);
  EditRows([](EntryDatabase& database, auto& rows) {
    // The copied bytes are a complete, correctly sealed value, so they can be refused only if
    // sealing ties a value to its key name. Otherwise COINSSpendCount would read 100000 in place
    // of 3.
    ASSERT_TRUE(database.Put("COINSSpendCount", rows.at("ENERGYSpendCount")));
  });
  LogCapture log;
  ASSERT_TRUE(Storage::Open(folder.Path()));
  EXPECT_EQ(Storage::Protected().GetInt("ENERGYSpendCount"), 100000);
  EXPECT_FALSE(Storage::Protected().HasKey("COINSSpendCount"));
  EXPECT_TRUE(log.Contains("\"COINSSpendCount\" failed to decrypt"));
}

TEST_F(ProtectedStoreTest, AnotherKeyFileReadsEveryValueAsMissing) {
  Storage::Protected().SetBool("IsPrivacyPolicyShown", true);
  Storage::Close();
  // This key has the right length, so Open accepts it and returns true; the mismatch shows only
  // when the rows are decrypted.
  std::vector<uint8_t> otherKey(ValueCipher::keyBytes, 0x42);
  ASSERT_TRUE(FileSystem::WriteAtomic(folder / Storage::keyFileName, otherKey, FileAccess::OwnerOnly));
  LogCapture log;
  ASSERT_TRUE(Storage::Open(folder.Path()));
  EXPECT_FALSE(Storage::Protected().HasKey("IsPrivacyPolicyShown"));
  EXPECT_TRUE(log.Contains("failed to decrypt"));
}

TEST_F(ProtectedStoreTest, KeyFileIsOwnerOnlyKeptAcrossRunsAndNeverLogged) {
  const fs::path keyFile = folder / Storage::keyFileName;
  struct stat info {};
  ASSERT_EQ(stat(keyFile.c_str(), &info), 0);
  // The mask drops the file type bits of st_mode and keeps the permissions: read and write for the
  // owner, nothing for group and others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  auto key = FileSystem::ReadBytes(keyFile);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->size(), ValueCipher::keyBytes);

  // Capturing starts before the close, so lines logged while closing and while loading the
  // existing key are both searched.
  LogCapture log;
  Storage::Close();
  ASSERT_TRUE(Storage::Open(folder.Path()));
  EXPECT_EQ(FileSystem::ReadBytes(keyFile), key);
  const std::string keyText(key->begin(), key->end());
  for (const LogLine& line : log.Lines()) EXPECT_EQ(line.text.find(keyText), std::string::npos);
}

TEST_F(ProtectedStoreTest, AnUnusableKeyFileKeepsProtectedValuesOutOfTheDatabase) {
  Storage::Protected().SetInt("Kept", 1);
  Storage::Close();
  ASSERT_TRUE(FileSystem::WriteAtomic(folder / Storage::keyFileName, std::string_view("short"), FileAccess::OwnerOnly));
  LogCapture log;
  // Open reports failure although the plain store did open: the result covers both stores, and
  // each one's own state is asked through IsPersistent.
  EXPECT_FALSE(Storage::Open(folder.Path()));
  EXPECT_TRUE(log.Contains("not a key"));
  EXPECT_TRUE(Storage::Plain().IsPersistent());
  EXPECT_FALSE(Storage::Protected().IsPersistent());
  Storage::Protected().SetString("Secret", "never-in-the-clear");
  Storage::FlushAll();
  EXPECT_EQ(RawBytesOf(folder / Storage::protectedFileName).find("never-in-the-clear"), std::string::npos);
  // A fresh key written here would make the row "Kept", sealed with the earlier key, unreadable
  // for good.
  EXPECT_EQ(FileSystem::ReadText(folder / Storage::keyFileName), "short");  // not overwritten
}

}  // namespace
}  // namespace platform
