/*
 * Runs the same checks against the plain and the protected store, then tests KeyValueStore and the
 * opening and closing of Storage on their own. A table of typed values goes in through SetTyped
 * and comes back through GetTyped, first from memory and then after Restart has closed and
 * reopened the files. Storage is shared between tests, so each test has to leave it closed. The
 * write tests use two separate KeyValueStore objects on one file to see which saves really touch
 * the database.
 */
#include "platform/storage/Storage.h"

#include <gtest/gtest.h>

#include <limits>

#include "../files/TempFolder.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

// The parameter of StorageTest. GoogleTest finds PrintTo through argument-dependent lookup, so it
// has to stay in the same namespace as the enum for failures to show a name and not raw bytes.
enum class StoreKind { Plain, Protected };
void PrintTo(StoreKind kind, std::ostream* out) { *out << (kind == StoreKind::Plain ? "Plain" : "Protected"); }

KeyValueStore& StoreOf(StoreKind kind) { return kind == StoreKind::Plain ? Storage::Plain() : Storage::Protected(); }

// Writes through the typed setter that matches the value's type.
void SetTyped(KeyValueStore& store, const std::string& key, const StoredValue& value) {
  // The exact type comparison lets one setter through per value. Plain overloads or conversions
  // would not do: a bool converts to int without complaint and would be stored under the wrong
  // type.
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int32_t>) store.SetInt(key, v);
        if constexpr (std::is_same_v<T, float>) store.SetFloat(key, v);
        if constexpr (std::is_same_v<T, std::string>) store.SetString(key, v);
        if constexpr (std::is_same_v<T, bool>) store.SetBool(key, v);
        if constexpr (std::is_same_v<T, int64_t>) store.SetLong(key, v);
        if constexpr (std::is_same_v<T, glm::vec2>) store.SetVector2(key, v);
      },
      value);
}

// Reads through the typed getter of `type`, with a default that no case of the tables uses.
StoredValue GetTyped(const KeyValueStore& store, const std::string& key, size_t type) {
  // `type` is an index into StoredValue's alternatives, so the case order has to follow the order
  // in the variant. Callers pass value.index(), and a reordered variant would make a stored float
  // be read through GetInt. Naming the alternative in each result keeps the type fixed and not
  // left to conversion.
  switch (type) {
    case 0: return StoredValue(std::in_place_type<int32_t>, store.GetInt(key, 777));
    case 1: return StoredValue(std::in_place_type<float>, store.GetFloat(key, 7.77f));
    case 2: return StoredValue(std::in_place_type<std::string>, store.GetString(key, "default"));
    case 3: return StoredValue(std::in_place_type<bool>, store.GetBool(key, true));
    case 4: return StoredValue(std::in_place_type<int64_t>, store.GetLong(key, 777777777777LL));
    default: return StoredValue(std::in_place_type<glm::vec2>, store.GetVector2(key, glm::vec2(7.0f, 7.0f)));
  }
}

StoredValue DefaultOf(size_t type) {
  // Never opened or written, so each getter falls back to its default. Going through GetTyped
  // keeps the expected defaults in one place.
  static const KeyValueStore empty;
  return GetTyped(empty, "missing", type);
}

struct Case {
  std::string key;
  StoredValue value;
};

std::vector<Case> RoundTripCases() {
  // Holds the edges of each type along with ordinary values. The TaskList text passes its length,
  // 14, because it has a zero byte inside: 9 characters of JSON, the zero and 4 of "tail". Built
  // from the literal alone it would end at the zero and the case would test nothing special. The
  // last entry shows that an empty key is a key like the others.
  return {
      {"GlobalChat", StoredValue(std::in_place_type<int32_t>, 1)},
      {"IntMin", StoredValue(std::in_place_type<int32_t>, std::numeric_limits<int32_t>::min())},
      {"Sensitivity", StoredValue(std::in_place_type<float>, 0.5f)},
      {"Language", StoredValue(std::in_place_type<std::string>, "Russian \xd0\xaf\xd0\xb7\xd1\x8b\xd0\xba")},
      {"EmptyText", StoredValue(std::in_place_type<std::string>, "")},
      {"TaskList", StoredValue(std::in_place_type<std::string>, std::string("[{\"a\":1}]\0tail", 14))},
      {"AutoFire", StoredValue(std::in_place_type<bool>, false)},
      {"HideJoystick", StoredValue(std::in_place_type<bool>, true)},
      {"StartTime", StoredValue(std::in_place_type<int64_t>, std::numeric_limits<int64_t>::max())},
      {"MaxResolution", StoredValue(std::in_place_type<glm::vec2>, 1920.0f, 1080.0f)},
      // Keys come from game code with ids inside; none of this may change what the SQL does.
      {"ShopNotify'); DROP TABLE entries; --", StoredValue(std::in_place_type<int32_t>, 2)},
      {"SelectedElement_\"3\"", StoredValue(std::in_place_type<int32_t>, 3)},
      {"", StoredValue(std::in_place_type<int32_t>, 4)},
  };
}

// Each test starts with both stores open on an empty folder, and Store() picks the one under test.
class StorageTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { ASSERT_TRUE(Storage::Open(folder.Path())); }
  void TearDown() override { Storage::Close(); }
  // Stands for ending the program and starting it again. Close writes out what is pending, so
  // tests that skip FlushAll still find their values afterwards.
  void Restart() {
    Storage::Close();
    ASSERT_TRUE(Storage::Open(folder.Path()));
  }
  KeyValueStore& Store() { return StoreOf(GetParam()); }

  TempFolder folder;
};

TEST_P(StorageTest, EveryTypeRoundTripsAtOnceAndAfterARestart) {
  const auto cases = RoundTripCases();
  // Here each value is read back before a flush, so memory answers; the loop after Restart reads
  // what came from the database.
  for (const Case& c : cases) {
    SetTyped(Store(), c.key, c.value);
    EXPECT_EQ(GetTyped(Store(), c.key, c.value.index()), c.value) << c.key;
    EXPECT_TRUE(Store().HasKey(c.key)) << c.key;
  }
  Restart();
  for (const Case& c : cases) EXPECT_EQ(GetTyped(Store(), c.key, c.value.index()), c.value) << c.key;
}

TEST_P(StorageTest, ReadingWithAnotherTypeGivesTheDefault) {
  const auto cases = RoundTripCases();
  for (const Case& c : cases) SetTyped(Store(), c.key, c.value);
  Restart();  // the type must survive the database too
  // Each key is read as every type but its own. HideJoystick holds true, yet read as an int it
  // must give 777 and not 1; IntMin read as a long must give the long default and not a widened
  // number.
  for (const Case& c : cases) {
    for (size_t type = 0; type < std::variant_size_v<StoredValue>; ++type) {
      if (type == c.value.index()) continue;
      EXPECT_EQ(GetTyped(Store(), c.key, type), DefaultOf(type)) << c.key << " read as type " << type;
    }
  }
}

TEST_P(StorageTest, MissingKeysGiveTheDefault) {
  for (size_t type = 0; type < std::variant_size_v<StoredValue>; ++type) {
    EXPECT_EQ(GetTyped(Store(), "Nothing", type), DefaultOf(type));
  }
  // Without a default argument the getters give zero and empty text.
  EXPECT_EQ(Store().GetInt("Nothing"), 0);
  EXPECT_EQ(Store().GetString("Nothing"), "");
  EXPECT_FALSE(Store().HasKey("Nothing"));
}

TEST_P(StorageTest, OverwritingChangesValueAndType) {
  // The int is replaced before it was ever flushed, so only the text may reach the database.
  // Reading the int afterwards must give -1: no trace of the old type is left beside the new one.
  Store().SetInt("Rate", 5);
  Store().SetString("Rate", "five");
  Storage::FlushAll();
  Restart();
  EXPECT_EQ(Store().GetString("Rate"), "five");
  EXPECT_EQ(Store().GetInt("Rate", -1), -1);
}

TEST_P(StorageTest, DeleteKeyAndDeleteAllLastAcrossARestart) {
  Store().SetInt("Kept", 1);
  Store().SetInt("Deleted", 2);
  // Puts both rows into the database first, so the delete has to remove a stored row and not just
  // drop a pending write.
  Storage::FlushAll();
  Store().DeleteKey("Deleted");
  // Deleting a key that was never set is allowed and changes nothing.
  Store().DeleteKey("NeverThere");
  EXPECT_FALSE(Store().HasKey("Deleted"));
  EXPECT_TRUE(Store().HasKey("Kept"));
  Restart();
  EXPECT_FALSE(Store().HasKey("Deleted"));
  EXPECT_EQ(Store().GetInt("Kept"), 1);

  // Writes after DeleteAll in the same frame survive it; writes before do not.
  Store().SetInt("BeforeDeleteAll", 3);
  // "Kept" is a stored row and "BeforeDeleteAll" a pending write, and both must go. The set after
  // it has to be applied after the clearing, or "AfterDeleteAll" would be wiped with them.
  Store().DeleteAll();
  EXPECT_FALSE(Store().HasKey("Kept"));
  Store().SetInt("AfterDeleteAll", 4);
  Restart();
  EXPECT_FALSE(Store().HasKey("Kept"));
  EXPECT_FALSE(Store().HasKey("BeforeDeleteAll"));
  EXPECT_EQ(Store().GetInt("AfterDeleteAll"), 4);
}

TEST_P(StorageTest, DeletedThenWrittenAgainInOneFrameIsKept) {
  Store().SetInt("Key", 1);
  Storage::FlushAll();
  // The row holding 1 is on disk, and the delete and the new set wait for the same save. The later
  // call wins; applying the delete last would lose the 2.
  Store().DeleteKey("Key");
  Store().SetInt("Key", 2);
  Restart();
  EXPECT_EQ(Store().GetInt("Key"), 2);
}

TEST_P(StorageTest, TheTwoStoresAreSeparate) {
  Store().SetInt("Shared", 1);
  KeyValueStore& other = StoreOf(GetParam() == StoreKind::Plain ? StoreKind::Protected : StoreKind::Plain);
  EXPECT_FALSE(other.HasKey("Shared"));
  // Clears the store that is not under test. The restart then shows that the clearing did not
  // reach the other file.
  other.DeleteAll();
  Restart();
  EXPECT_EQ(Store().GetInt("Shared"), 1);
}

TEST_P(StorageTest, FlushedWritesSurviveACrashAndUnflushedOnesDoNot) {
  Storage::Close();  // the crashing process below must be the only one with the files open
  TempFolder crashed;
  // The block runs in a child process, so nothing it sets in memory comes back to this one; only
  // the files in `crashed` do. SQLite connections must not be carried across a fork, which is why
  // the parent closes its storage first.
  EXPECT_EXIT(
      {
        Storage::Open(crashed.Path());
        StoreOf(GetParam()).SetInt("Flushed", 1);
        StoreOf(GetParam()).SetString("FlushedText", "kept");
        Storage::FlushAll();
        StoreOf(GetParam()).SetInt("Unflushed", 2);
        std::_Exit(0);  // no Close, no destructors: as a crash
      },
      ::testing::ExitedWithCode(0), "");
  ASSERT_TRUE(Storage::Open(crashed.Path()));
  EXPECT_EQ(Store().GetInt("Flushed"), 1);
  EXPECT_EQ(Store().GetString("FlushedText"), "kept");
  // This set was never flushed, so it existed only in the child's memory and ended with it.
  EXPECT_FALSE(Store().HasKey("Unflushed"));
}

TEST_P(StorageTest, ManyWritesOfOneFrameCommitTogether) {
  // Nothing is flushed by hand in this loop; the single Save below is asked to store all the keys.
  for (int i = 0; i < 10000; ++i) Store().SetInt(fmt::format("Key{}", i), i);
  Store().SetInt("Key5", -5);  // a key written twice keeps the last value
  EXPECT_TRUE(Store().Save());
  Restart();
  // The stored value is 0, the same as GetInt's own default, so -1 is passed to tell a lost row
  // from a kept one.
  EXPECT_EQ(Store().GetInt("Key0", -1), 0);
  EXPECT_EQ(Store().GetInt("Key5"), -5);
  EXPECT_EQ(Store().GetInt("Key9999"), 9999);
}

// A second store on the same file changes the row behind the first one's back, so a restart
// shows whether the first store's Save wrote its value again.
TEST(StorageWrites, OnlyAChangedValueIsWrittenAgain) {
  // `written` says whether saving `second` over a remembered `first` must touch the row.
  struct WriteCase {
    const char* name;
    StoredValue first;
    StoredValue second;
    bool written;
  };
  // The comparison has to work on bits and type, not on equality of values. 0.0f == -0.0f is true
  // although the sign bit differs, so a plain comparison would skip that write and lose the sign.
  // Likewise int 1 and bool true convert into each other but are different stored values.
  const std::vector<WriteCase> cases = {
      {"same float", StoredValue(std::in_place_type<float>, 0.57f), StoredValue(std::in_place_type<float>, 0.57f), false},
      {"same text", StoredValue(std::in_place_type<std::string>, "a"), StoredValue(std::in_place_type<std::string>, "a"), false},
      {"same vector", StoredValue(std::in_place_type<glm::vec2>, 1.0f, 2.0f),
       StoredValue(std::in_place_type<glm::vec2>, 1.0f, 2.0f), false},
      {"other float", StoredValue(std::in_place_type<float>, 0.57f), StoredValue(std::in_place_type<float>, 0.64f), true},
      {"negative zero", StoredValue(std::in_place_type<float>, 0.0f), StoredValue(std::in_place_type<float>, -0.0f), true},
      {"vector's second half", StoredValue(std::in_place_type<glm::vec2>, 1.0f, 2.0f),
       StoredValue(std::in_place_type<glm::vec2>, 1.0f, -0.0f), true},
      {"other type", StoredValue(std::in_place_type<int32_t>, 1), StoredValue(std::in_place_type<bool>, true), true},
  };
  // No case uses this text, so finding it after the restart can only mean that the second Save
  // left the row alone.
  const StoredValue outside(std::in_place_type<std::string>, "written from outside");
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto file = folder / "store.db";
    KeyValueStore store;
    KeyValueStore other;
    ASSERT_TRUE(store.Open(file));
    SetTyped(store, "Key", c.first);
    ASSERT_TRUE(store.Save());
    // The order matters: `store` has to remember `first` before `other` replaces the row. With "a"
    // set twice, the second Save sees no change and the outside text stays; with 0.57 followed by
    // 0.64 the Save writes and 0.64 replaces it.
    ASSERT_TRUE(other.Open(file));
    SetTyped(other, "Key", outside);
    ASSERT_TRUE(other.Save());
    SetTyped(store, "Key", c.second);
    ASSERT_TRUE(store.Save());
    store.Close();
    other.Close();
    // Reopening drops what `store` remembered and loads the row as it is in the file.
    ASSERT_TRUE(store.Open(file));
    const StoredValue& expected = c.written ? c.second : outside;
    // Encoded bytes are compared because == would take -0.0f for 0.0f and let the negative zero
    // case pass wrongly.
    EXPECT_EQ(ValueCodec::Encode(GetTyped(store, "Key", expected.index())), ValueCodec::Encode(expected));
  }
}

// A delete forgets the value, so the same value set again afterwards is written.
TEST(StorageWrites, TheSameValueAfterADeleteIsWritten) {
  TempFolder folder;
  const auto file = folder / "store.db";
  KeyValueStore store;
  ASSERT_TRUE(store.Open(file));
  store.SetInt("Key", 7);
  ASSERT_TRUE(store.Save());
  // The delete is saved on its own, so the row is gone before 7 is set again. If the store still
  // remembered 7, it would see no change, skip the write, and the key would be missing after the
  // reopen.
  store.DeleteKey("Key");
  ASSERT_TRUE(store.Save());
  store.SetInt("Key", 7);
  ASSERT_TRUE(store.Save());
  // Opening an already open store loads it from the file again, so the read below does not come
  // from memory.
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.GetInt("Key"), 7);
  // The same check for DeleteAll, which has to forget all remembered values at once.
  store.DeleteAll();
  ASSERT_TRUE(store.Save());
  store.SetInt("Key", 7);
  ASSERT_TRUE(store.Save());
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.GetInt("Key"), 7);
}

// The lambda gives each run a readable ending, such as
// StorageTest.MissingKeysGiveTheDefault/Plain. GoogleTest requires these names to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothStores, StorageTest, ::testing::Values(StoreKind::Plain, StoreKind::Protected),
                         [](const auto& info) { return info.param == StoreKind::Plain ? "Plain" : "Protected"; });

TEST(StorageLifetime, AStoreThatIsNotOpenWorksInMemoryOnly) {
  // Closing when nothing is open has to be harmless; the test needs a closed storage whatever ran
  // before it.
  Storage::Close();
  KeyValueStore& store = Storage::Plain();
  EXPECT_FALSE(store.IsPersistent());
  store.SetFloat("SoundsF", 0.25f);
  EXPECT_EQ(store.GetFloat("SoundsF", 1.0f), 0.25f);
  // With no file there is nothing to write, and that counts as success, so callers need no special
  // case for a store in memory.
  EXPECT_TRUE(store.Save());

  TempFolder folder;
  ASSERT_TRUE(Storage::Open(folder.Path()));
  // The reference taken before Open still names the same store, so code may hold on to it across
  // Open and Close.
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_FALSE(store.HasKey("SoundsF"));  // Open replaces what memory held
  Storage::Close();
  EXPECT_FALSE(store.IsPersistent());
}

TEST(StorageLifetime, ADamagedDatabaseIsReportedAndTheStoreKeepsWorkingInMemory) {
  TempFolder folder;
  // A page of one repeated byte has no SQLite header, so the file exists and can be read but is
  // not a database.
  std::string garbage(4096, '\x5a');
  ASSERT_TRUE(FileSystem::WriteAtomic(folder / Storage::plainFileName, std::string_view(garbage)));
  LogCapture log;
  EXPECT_FALSE(Storage::Open(folder.Path()));
  EXPECT_TRUE(log.Contains("not a usable database"));
  EXPECT_FALSE(Storage::Plain().IsPersistent());
  // The stores open independently: the plain one fails and makes Open return false, while the
  // protected one still gets its file.
  EXPECT_TRUE(Storage::Protected().IsPersistent());
  Storage::Plain().SetInt("Key", 1);
  EXPECT_EQ(Storage::Plain().GetInt("Key"), 1);
  Storage::Close();
  EXPECT_EQ(FileSystem::ReadText(folder / Storage::plainFileName), garbage);  // left for a human to look at
}

TEST(StorageLifetime, AFolderThatCannotBeMadeKeepsBothStoresInMemory) {
  TempFolder folder;
  // A regular file stands where the storage folder should go, so no directory can be made at that
  // path.
  ASSERT_TRUE(FileSystem::WriteAtomic(folder / "file", std::string_view("x")));
  LogCapture log;
  EXPECT_FALSE(Storage::Open(folder / "file"));
  EXPECT_FALSE(Storage::Plain().IsPersistent());
  EXPECT_FALSE(Storage::Protected().IsPersistent());
  Storage::Close();
}

}  // namespace
}  // namespace platform
