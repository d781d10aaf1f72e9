// Opening the shop on its largest weapon page with the whole shipped catalogue: the gun list
// built from the game data (first opening of a run) or read from the cache (every later one),
// and the parameter rows of every gun of the page laid out at level 1. The first opening should
// fit in one 16 ms frame; a later one costs the rows only.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/gamedata/GameData.h"
#include "server/userdata/catalog/GameData.h"
#include "shop/InfoParameterData.h"
#include "shop/ItemLoader.h"

namespace {

bool LoadShippedCatalog() {
  static const bool loaded = [] {
    std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/assets/gamedata/GameData.txt");
    std::stringstream text;
    text << file.rdbuf();
    platform::ResetSharedGameData();
    if (!platform::LoadSharedGameData(std::string_view(text.str()))) return false;
    Data::GameData::Init();
    return true;
  }();
  return loaded;
}

// The page with the most guns, as the shop lists it.
std::string LargestPage() {
  std::map<std::string, int> pages;
  for (const auto& item : *ItemLoader::GetItemList(ShopController::Category::Guns)) ++pages[item->ShopCategory];
  std::string largest;
  for (const auto& [page, count] : pages) {
    if (largest.empty() || count > pages[largest]) largest = page;
  }
  return largest;
}

size_t OpenPage(const std::string& page) {
  size_t rows = 0;
  for (const auto& item : *ItemLoader::GetItemList(ShopController::Category::Guns)) {
    if (item->ShopCategory != page) continue;
    rows += InfoParameterData::GetUpgradeInfo(item->ItemId, 1, PrizeType::GUN).size();
  }
  return rows;
}

void BM_ShopFirstOpening(benchmark::State& state) {
  if (!LoadShippedCatalog()) {
    state.SkipWithError("the shipped game data did not load");
    return;
  }
  const std::string page = LargestPage();
  for (auto _ : state) {
    ItemLoader::ResetForTests();
    benchmark::DoNotOptimize(OpenPage(page));
  }
}
BENCHMARK(BM_ShopFirstOpening)->Unit(benchmark::kMillisecond);

void BM_ShopLaterOpening(benchmark::State& state) {
  if (!LoadShippedCatalog()) {
    state.SkipWithError("the shipped game data did not load");
    return;
  }
  const std::string page = LargestPage();
  for (auto _ : state) benchmark::DoNotOptimize(OpenPage(page));
}
BENCHMARK(BM_ShopLaterOpening)->Unit(benchmark::kMillisecond);

}  // namespace
