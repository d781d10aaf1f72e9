// Loading the game data at start-up: the served 5 MB document unpacked (base64, inflate),
// parsed into the table store and read into the item catalog, beside inflate alone and beside
// the floor of the format in the same run (libdeflate into a buffer of the exact size, one scan
// over the lines, from_chars on every value). The whole load should stay near that floor.
#include <benchmark/benchmark.h>

#include <charconv>
#include <memory>
#include <cstring>
#include <random>
#include <string>

#include <libdeflate.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fmt/format.h>

#include "platform/data/Base64.h"
#include "platform/data/Zlib.h"
#include "platform/gamedata/GameData.h"
#include "server/userdata/catalog/GameData.h"

namespace {

constexpr size_t documentBytes = 5u << 20;

// Records shaped like the real item tables: weapons with per-level lines, maps, armor.
std::string MakeDocument() {
  std::mt19937 random(7);
  auto number = [&](int top) { return std::to_string(random() % top); };
  std::string text;
  text.reserve(documentBytes + 4096);
  for (int i = 0; text.size() < documentBytes; ++i) {
    switch (i % 3) {
      case 0:
        text += fmt::format("@PlayerGuns Weapon_{}\nItemID={}\nName=Gun {}\nType=Rifle\nRank={}\nPrice={}\n", i, i,
                            i, number(30), number(50000));
        // Per-level values grow by a step from a base, as tuned item tables do.
        for (const char* field : {"Damage", "Rapid", "AmmoClip", "AmmoMax", "Spread", "SpreadInScope"}) {
          float base = static_cast<float>(random() % 1000) / 10;
          float step = static_cast<float>(random() % 50) / 10;
          text += fmt::format("{}={}", field, base);
          for (int level = 2; level <= 10; ++level) text += fmt::format("\n|{}", base + step * (level - 1));
          text += '\n';
        }
        text += fmt::format("UpgradePrices={}\n|{}\n|{}\nCurrency=COINS\nLocalizationKey={:04}\n", number(900),
                            number(900), number(900), static_cast<int>(random() % 1400));
        break;
      case 1:
        text += fmt::format("@Armor Armor_{}\nItemID={}\nType=Head\nAP={}\nBonus=HP_0.{}\nSetName=Set_{}\n", i, i,
                            number(300), number(10), number(60));
        break;
      default:
        text += fmt::format("@Maps Map_{}\nModes=1,2,4,5\nMaxPlayers={}\nMapLevel={}\nMinimapScale=1.{}\n"
                            "gr\xD0\xBEups=1,{}\n",
                            i, number(16), number(40), number(9), number(9));
        break;
    }
  }
  return text;
}

struct Fixture {
  Fixture() : document(MakeDocument()), packed(platform::GameDataPackage::Pack(document)) {
    stream = platform::Base64::Decode(packed).Value();
  }
  std::string document;
  std::string packed;
  platform::Bytes stream;
};

const Fixture& Data() {
  static const Fixture fixture;
  return fixture;
}

void SetCounters(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Data().document.size()));
  state.counters["packed_kB"] = static_cast<double>(Data().packed.size()) / 1024;
}

void BM_GameDataInflateOnly(benchmark::State& state) {
  for (auto _ : state) {
    auto document = platform::Zlib::DecompressInPlace(Data().stream, platform::GameDataPackage::MaxDocumentSize);
    benchmark::DoNotOptimize(document);
  }
  SetCounters(state);
}
BENCHMARK(BM_GameDataInflateOnly)->Unit(benchmark::kMillisecond);

void BM_GameDataParseOnly(benchmark::State& state) {
  for (auto _ : state) {
    auto store = platform::GameDataStore::Parse(std::string_view(Data().document));
    benchmark::DoNotOptimize(store);
  }
  SetCounters(state);
}
BENCHMARK(BM_GameDataParseOnly)->Unit(benchmark::kMillisecond);

// The least any reader of this format does: the stream inflated into a buffer of the
// document's exact size, every line scanned, and every value after '=' or '|' read as a
// number where it is one.
void BM_GameDataFloor(benchmark::State& state) {
  std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
      libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
  const platform::Bytes& stream = Data().stream;
  std::string text(Data().document.size(), '\0');
  size_t numbers = 0;
  for (auto _ : state) {
    size_t size = 0;
    if (libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), text.data(), text.size(), &size) !=
        LIBDEFLATE_SUCCESS)
      return state.SkipWithError("the stream did not inflate");
    numbers = 0;
    float sum = 0;
    const char* at = text.data();
    const char* end = at + size;
    while (at < end) {
      const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
      if (!lineEnd) lineEnd = end;
      const char* value = *at == '|' ? at + 1 : static_cast<const char*>(std::memchr(at, '=', static_cast<size_t>(lineEnd - at)));
      if (value && *at != '|') ++value;
      float number = 0;
      if (value && std::from_chars(value, lineEnd, number).ec == std::errc()) {
        ++numbers;
        sum += number;
      }
      at = lineEnd + 1;
    }
    benchmark::DoNotOptimize(sum);
  }
  SetCounters(state);
  state.counters["numbers"] = static_cast<double>(numbers);
}
BENCHMARK(BM_GameDataFloor)->Unit(benchmark::kMillisecond);

// The item catalog alone, read from a store loaded once: the typed records of every table.
void BM_GameDataCatalogOnly(benchmark::State& state) {
  if (!platform::LoadSharedGameData(std::string_view(Data().document))) return state.SkipWithError("the document did not load");
  for (auto _ : state) Data::GameData::Init();
  SetCounters(state);
  state.counters["weapons"] = static_cast<double>(Data::GameData::Weapons.Items().size());
  Data::GameData::ResetForTests();
  platform::ResetSharedGameData();
}
BENCHMARK(BM_GameDataCatalogOnly)->Unit(benchmark::kMillisecond);

// What start-up does with the reply: base64, inflate, parse into the program's store, then
// the item catalog from the store.
void BM_GameDataLoad(benchmark::State& state) {
  for (auto _ : state) {
    auto document = platform::GameDataPackage::Unpack(Data().packed);
    bool loaded = document && platform::LoadSharedGameData(std::move(document).Value());
    if (!loaded) state.SkipWithError("the document did not load");
    Data::GameData::Init();
  }
  SetCounters(state);
  state.counters["records"] = static_cast<double>(platform::SharedGameData().Size());
  state.counters["weapons"] = static_cast<double>(Data::GameData::Weapons.Items().size());
  Data::GameData::ResetForTests();
  platform::ResetSharedGameData();
}
BENCHMARK(BM_GameDataLoad)->Unit(benchmark::kMillisecond);

// The same load as a fresh process meets it: before each one the memory freed by the last
// goes back to the system, so every buffer lands on pages never touched before, as at
// start-up, where the document is loaded once. (BM_GameDataLoad reuses warm pages.)
void BM_GameDataFirstLoad(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Data::GameData::ResetForTests();
    platform::ResetSharedGameData();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    state.ResumeTiming();
    auto document = platform::GameDataPackage::Unpack(Data().packed);
    bool loaded = document && platform::LoadSharedGameData(std::move(document).Value());
    if (!loaded) state.SkipWithError("the document did not load");
    Data::GameData::Init();
  }
  SetCounters(state);
  Data::GameData::ResetForTests();
  platform::ResetSharedGameData();
}
BENCHMARK(BM_GameDataFirstLoad)->Unit(benchmark::kMillisecond);

}  // namespace
