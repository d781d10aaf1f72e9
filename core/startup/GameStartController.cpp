#include "core/startup/GameStartController.h"

#include <chrono>
#include <memory>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "core/Defines.h"
#include "core/GameSettings.h"
#include "core/LanguageInitializer.h"
#include "core/startup/AuthorizationASPStep.h"
#include "core/startup/CatalogLoadStep.h"
#include "core/startup/DownloadConfigStep.h"
#include "core/startup/DownloadGDECheckStep.h"
#include "core/startup/GdprStep.h"
#include "core/startup/GetServerTimeStep.h"
#include "core/startup/InitAdjustStep.h"
#include "core/startup/InitAdsStep.h"
#include "core/startup/InitAnalyticsStep.h"
#include "core/startup/InitStartModeStep.h"
#include "core/startup/InitUserStep.h"
#include "core/startup/InternetCheckStep.h"
#include "core/startup/LevelLoadStep.h"
#include "core/startup/LoadNewsStep.h"
#include "core/startup/LocalizationDownloadStep.h"
#include "core/startup/PhotonInitStep.h"
#include "core/startup/PokiInitStep.h"
#include "core/startup/PrivacyPolicyStep.h"
#include "core/startup/SyncBattleRoyaleStep.h"
#include "core/startup/VersionCheckStep.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioListener.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "server/ServerConfigHelper.h"
#include "server/TransferController.h"
#include "server/library/Settings.h"
#include "server/storage.h"
#include "tasks/AchievementController.h"
#include "tasks/LeaderboardController.h"

namespace {

int CurrentYear() {
  const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  return fmt::localtime(now).tm_year + 1900;
}

}  // namespace

void GameStartController::Awake() {
  platform::Application::SetSleepTimeout(-1);
  LanguageInitializer::Initialize();
  AchievementController::Initialize();
  LeaderboardController::Initialize();
  if (versionLabel) versionLabel->SetText(GameSettings::FullGameVersion());
  if (noticeLabel) noticeLabel->SetText(fmt::format(fmt::runtime(NoticeText), CurrentYear()));
  if (playerIdLabel) playerIdLabel->SetText("");
  PrepareLibrary();
  platform::KeyValueStore& prefs = platform::Storage::Protected();
  platform::AudioListener::SetVolume(prefs.GetFloat(storage::Prefs::SoundVolume, 1.0f));
  if (!Defines::WebGL()) {
    platform::Application::SetTargetFrameRate(prefs.GetBool(storage::Prefs::FramerateLock, false) ? 30 : 60);
  }
}

void GameStartController::PrepareLibrary() {
  DAL::Settings::SetLanguage(LanguageInitializer::GetMyLanguage());
  ServerConfigHelper::SetWebAdresses(GameSettings::Settings().ServerNumberAsp());
  // The library's one-time initialisation refuses a second try in a run.
  if (!DAL::Settings::IsInited()) {
    DAL::Settings::Init(GameSettings::Store(), GameSettings::Settings().GameVersion(),
                        std::make_shared<TransferController::GameInnerLogger>());
  }
  TransferController::BindToLibrary();
  DAL::Settings::SetAnalyticsEnable(!Defines::Editor());
}

void GameStartController::Start() { BuildSteps(); }

void GameStartController::Update() { driver.Update(); }

void GameStartController::BuildSteps() {
  platform::GameObject* noInternet = noInternetWindow.Get();
  platform::GameObject* versionBlock = versionBlockWindow.Get();
  platform::Ref<GameStartController> self(this);
  driver.AddStep(std::make_unique<InternetCheckStep>(1, noInternet));
  driver.AddStep(std::make_unique<InitAnalyticsStep>(5));
  driver.AddStep(std::make_unique<DownloadConfigStep>(10, versionBlock));
  driver.AddStep(std::make_unique<PhotonInitStep>(13));
  driver.AddStep(std::make_unique<PokiInitStep>(15));
  driver.AddStep(std::make_unique<GetServerTimeStep>(20));
  driver.AddStep(std::make_unique<DownloadGDECheckStep>(40));
  driver.AddStep(std::make_unique<LocalizationDownloadStep>(50));
  driver.AddStep(std::make_unique<VersionCheckStep>(60, versionBlock));
  driver.AddStep(std::make_unique<AuthorizationASPStep>(85, [self] {
    auto userId = DAL::Settings::UserId();
    if (self && userId) self->SetPlayerIdLabel(userId.Value());
  }));
  driver.AddStep(std::make_unique<CatalogLoadStep>(87));
  driver.AddStep(std::make_unique<InitUserStep>(95));
  driver.AddStep(std::make_unique<GdprStep>(125));
  driver.AddStep(std::make_unique<InitAdjustStep>(130));
  driver.AddStep(std::make_unique<InitAdsStep>(140));
  driver.AddStep(std::make_unique<SyncBattleRoyaleStep>(150));
  driver.AddStep(std::make_unique<LoadNewsStep>(160));
  driver.AddStep(std::make_unique<PrivacyPolicyStep>(165));
  driver.AddStep(std::make_unique<InitStartModeStep>(170));
  driver.AddStep(std::make_unique<LevelLoadStep>(200));
}

void GameStartController::SetPlayerIdLabel(int64_t playerId) {
  if (playerIdLabel) {
    playerIdLabel->SetText(fmt::format("{0}: {1}", platform::Localization::Get(MY_ID_LOCALIZATION_KEY), playerId));
  }
}
