#include "core/startup/DownloadGDECheckStep.h"

#include "combat/ArmorController.h"
#include "combat/ArmorResources.h"
#include "combat/damage/HitFeedbackResources.h"
#include "combat/projectiles/ProjectileResources.h"
#include "combat/weapons/WeaponResources.h"
#include "core/DownloadGDE.h"
#include "rooms/SkinResources.h"
#include "scenes/GameScenes.h"
#include "server/userdata/Maps.h"
#include "server/userdata/catalog/GameData.h"
#include "social/ChatCustomization.h"

DownloadGDECheckStep::DownloadGDECheckStep(int32_t stepNum) : self(std::make_shared<DownloadGDECheckStep*>(this)) {
  Name = StepName::DOWNLOAD_GDE;
  IsNeedSendAnalyticEvent = true;
  AddStepInProgressBar(stepNum);
  ResetState();
}

void DownloadGDECheckStep::ProcessStep() {
  State = StartStepState::IN_PROGRESS;
  std::weak_ptr<DownloadGDECheckStep*> step = self;
  DownloadGDE::LoadGDE(
      [step] {
        if (auto alive = step.lock()) (*alive)->OnLoaded();
      },
      [step] {
        if (auto alive = step.lock()) (*alive)->State = StartStepState::FAILED;
      });
}

void DownloadGDECheckStep::OnLoaded() {
  Data::GameData::Init();
  DataTransfer::Maps::GetMaps();
  // A map the downloaded catalogue adds gets its battle scene like the built-in ones.
  GameScenes::RegisterMapScenesFromCatalog();
  // The weapon and armor models follow the catalogs just loaded.
  WeaponResources::RegisterAll();
  ProjectileResources::RegisterAll();
  HitFeedbackResources::RegisterAll();
  ArmorController::GetArmors();
  ArmorResources::RegisterAll();
  SkinResources::RegisterAll();
  ChatCustomization::GetCustomization();
  State = StartStepState::SUCCESS;
}
