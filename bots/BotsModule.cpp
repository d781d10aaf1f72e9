#include "bots/BotsModule.h"

#include "bots/BotEyes.h"
#include "bots/BotPanel.h"
#include "bots/BotTemplate.h"
#include "core/CoreReset.h"
#include "platform/resource/Resources.h"

namespace {
void ResetBots() {
  BotPanel::ResetForTests();
  BotEyes::sightRays = 0;
}
}  // namespace

void BotsModule::Register() {
  platform::Resources::RegisterTemplate(BotPanel::BotTemplate, BotTemplate::Build);
  CoreReset::Register(&ResetBots);
}
