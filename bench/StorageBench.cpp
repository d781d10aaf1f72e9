// One frame's worth of settings writes: set 10,000 keys, then the end-of-frame flush that
// commits them in one transaction per store. And a frame that sets one protected value to what
// it holds already (as the rating's expectation in a battle), then flushes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/Storage.h"

namespace {

constexpr int writesPerFrame = 10000;

std::vector<std::string> FrameKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < writesPerFrame; ++i) keys.push_back("ShopNotify" + std::to_string(i));
  return keys;
}

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "storage-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void WriteFrame(benchmark::State& state, platform::KeyValueStore& (*store)()) {
  BenchFolder folder;
  if (!platform::Storage::Open(folder.Path())) {
    state.SkipWithError("storage did not open");
    return;
  }
  const auto keys = FrameKeys();
  int32_t frame = 0;
  for (auto _ : state) {
    ++frame;  // new values every frame, so every row is really rewritten
    for (int i = 0; i < writesPerFrame; ++i) store().SetInt(keys[static_cast<size_t>(i)], frame + i);
    platform::Storage::FlushAll();
  }
  state.SetItemsProcessed(state.iterations() * writesPerFrame);
  platform::Storage::Close();
}

void BM_StoragePlainFrameOf10000Writes(benchmark::State& state) { WriteFrame(state, &platform::Storage::Plain); }
void BM_StorageProtectedFrameOf10000Writes(benchmark::State& state) {
  WriteFrame(state, &platform::Storage::Protected);
}

void BM_StorageProtectedFrameOfOneUnchangedWrite(benchmark::State& state) {
  BenchFolder folder;
  if (!platform::Storage::Open(folder.Path())) {
    state.SkipWithError("storage did not open");
    return;
  }
  for (auto _ : state) {
    platform::Storage::Protected().SetFloat("planing_chances_to win", 0.57f);
    platform::Storage::FlushAll();
  }
  platform::Storage::Close();
}

BENCHMARK(BM_StoragePlainFrameOf10000Writes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StorageProtectedFrameOf10000Writes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StorageProtectedFrameOfOneUnchangedWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
