#include "app/ClientRuntime.h"

#include <chrono>
#include <memory>
#include <thread>

#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/resource/Resources.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "platform/time/ManualClock.h"
#include "platform/time/SteadyClock.h"
#include "platform/time/Time.h"
#include "platform/ui/UI.h"
#include "scenes/GameScenes.h"

namespace {

constexpr const char* kAppName = "shooter-client";
constexpr int kDefaultFrameRate = 60;

}  // namespace

ClientRuntime::ClientRuntime(ClientOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {
  // A release build prints warnings and errors; --log (or a debug build) prints everything.
  const bool printAll = options_.printAllLog || platform::Application::Build().debugBuild;
  logSink_ = platform::Log::AddSink([this, printAll](const platform::LogLine& line) {
    if (!printAll && line.level == platform::LogLevel::Info) return;
    out_ << '[' << platform::Log::LevelName(line.level) << "] " << line.text << '\n';
  });
}

ClientRuntime::~ClientRuntime() { platform::Log::RemoveSink(logSink_); }

bool ClientRuntime::Start() {
  using namespace platform;
  PlatformRuntime::Reset();
  const std::filesystem::path dataDir =
      options_.dataDir.empty() ? DataFolders::DefaultDataFolder(kAppName) : std::filesystem::path(options_.dataDir);
  DataFolders::Configure(dataDir);
  DeviceId::Initialize();
  if (!Storage::Open(DataFolders::PersistentDataPath())) {
    Log::Error("client: cannot open the settings stores in {}", DataFolders::PersistentDataPath().string());
    return false;
  }
  Resources::SetAssetsRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "assets");

  if (options_.realtime) {
    Time::SetClock(std::make_shared<SteadyClock>());
  } else {
    Time::SetClock(std::make_shared<ManualClock>());
  }
  GameScenes::RegisterGameScenes();
  Log::Info("client: data folder {}", DataFolders::PersistentDataPath().string());
  return SceneManager::LoadScene(GameScenes::Start);
}

bool ClientRuntime::LimitReached() const {
  if (options_.frames && summary_.frames >= *options_.frames) return true;
  if (options_.seconds && platform::Time::GameTimeAsDouble() >= *options_.seconds) return true;
  return false;
}

int ClientRuntime::Run() {
  using namespace platform;
  if (!Start()) {
    Shutdown();
    return 1;
  }
  // Without a limit the run ends when the game quits; a bare run gets ten seconds of game time.
  if (!options_.frames && !options_.seconds) options_.seconds = 10.0;

  auto* manual = dynamic_cast<ManualClock*>(&Time::GetClock());
  auto nextFrame = std::chrono::steady_clock::now();
  while (!Application::IsQuitRequested() && !LimitReached()) {
    if (manual) {
      manual->Advance(options_.frameStep);
    } else {
      const int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kDefaultFrameRate;
      nextFrame += std::chrono::nanoseconds(1'000'000'000LL / fps);
      std::this_thread::sleep_until(nextFrame);
    }
    Engine::Step();
    ++summary_.frames;
  }
  summary_.gameSeconds = Time::GameTimeAsDouble();
  summary_.quitByGame = Application::IsQuitRequested();

  out_ << "client: ran " << summary_.frames << " frames, " << summary_.gameSeconds << " s of game time"
       << (summary_.quitByGame ? ", quit by the game" : "") << '\n';
  const std::string screen = UI::Dump();
  if (!screen.empty()) out_ << "client: screen\n" << screen;
  Shutdown();
  return 0;
}

void ClientRuntime::Shutdown() {
  platform::Storage::Close();
  platform::Engine::Reset();
}
