// The developer console's scene: a toolbar of page buttons over the six pages; the account
// page holds the balance, level, rating, VIP and test-date tweaks, each input with its set
// button, and the new-account button; the other page sends and cancels a test notification;
// the offers page shows the offer state kept on the device, the level-up page lists the level
// table; beside them stands the frame-rate read-out, which stays over every later scene.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/LevelUpBlock.h"
#include "match/LevelController.h"
#include "match/world/DeveloperConsole.h"
#include "match/world/DeveloperTools.h"
#include "platform/object/Object.h"
#include "platform/ui/UIInput.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"

namespace GameScenes {
namespace {

platform::Ref<platform::UIInput> CreateInput(platform::GameObject* parent, std::string_view name,
                                             platform::UILabel** label = nullptr) {
  platform::GameObject* field = CreateChild(parent, name);
  platform::UILabel* shown = CreateLabel(field, "Label", "");
  if (label) *label = shown;
  return platform::Ref<platform::UIInput>(field->AddComponent<platform::UIInput>());
}

// A row of the level table: the level, and the experience, coins and gems in input fields.
void CreateLevelRow(platform::GameObject* list, int32_t level) {
  platform::GameObject* row = CreateChild(list, "Level_" + std::to_string(level));
  auto* block = row->AddComponent<LevelUpBlock>();
  block->level = level;
  block->levelLabel = CreateLabel(row, "Level", "");
  platform::UILabel* label = nullptr;
  CreateInput(row, "Exp", &label);
  block->expLabel = label;
  CreateInput(row, "Coins", &label);
  block->coinsLabel = label;
  CreateInput(row, "Gems", &label);
  block->gemsLabel = label;
}

// An input with its set button beside it ("Set" + the input's name).
platform::Ref<platform::UIInput> CreateTweak(platform::GameObject* page, std::string_view name,
                                             platform::Ref<DevConsole_Tweaks> tweaks,
                                             void (DevConsole_Tweaks::*command)()) {
  platform::Ref<platform::UIInput> input = CreateInput(page, std::string("Input") + std::string(name));
  CreateButton(page, std::string("ButtonSet") + std::string(name), "Set", [tweaks, command] {
    if (tweaks) (tweaks.Get()->*command)();
  });
  return input;
}

}  // namespace

void BuildDevConsole(platform::Scene&) {
  platform::GameObject* root = CreateUIRoot("DevConsoleUI");
  platform::GameObject* consoleObject = CreateChild(root, "Console");
  auto* console = consoleObject->AddComponent<UI_Console>();
  platform::Ref<UI_Console> self(console);
  const char* const names[UI_Console::PageCount] = {"General", "Account", "Other", "Offers", "ServerData", "LevelUp"};
  for (size_t i = 0; i < UI_Console::PageCount; ++i) console->pages[i] = CreateChild(consoleObject, names[i]);

  platform::GameObject* toolbar = CreateChild(root, "Toolbar");
  for (size_t i = 0; i < UI_Console::PageCount; ++i) {
    const auto page = static_cast<UI_Console::Page>(i);
    CreateButton(toolbar, std::string("ButtonPad") + names[i], names[i], [self, page] {
      if (!self) return;
      if (page == UI_Console::ServerData) {
        self->GoPadServerData();
      } else {
        self->ShowPage(page);
      }
    });
  }

  platform::GameObject* general = console->pages[UI_Console::General].Get();
  CreateButton(general, "ButtonTestRoom", "Test room", [self] {
    if (self) self->StartTestRoomClicked();
  });

  platform::GameObject* server = console->pages[UI_Console::ServerData].Get();
  console->NumID = CreateLabel(server, "NumID", "");
  console->NumIP = CreateLabel(server, "NumIP", "");

  platform::GameObject* account = console->pages[UI_Console::Account].Get();
  auto* tweaks = account->AddComponent<DevConsole_Tweaks>();
  platform::Ref<DevConsole_Tweaks> tweak(tweaks);
  tweaks->inputCoins = CreateTweak(account, "Coins", tweak, &DevConsole_Tweaks::SetCoins);
  tweaks->inputGems = CreateTweak(account, "Gems", tweak, &DevConsole_Tweaks::SetGems);
  tweaks->inputExp = CreateTweak(account, "Exp", tweak, &DevConsole_Tweaks::SetExp);
  tweaks->inputUpgradePoints = CreateTweak(account, "UpgradePoints", tweak, &DevConsole_Tweaks::SetUpgradePoints);
  tweaks->inputBuildModules = CreateTweak(account, "BuildModules", tweak, &DevConsole_Tweaks::SetBuildModules);
  tweaks->inputTags = CreateTweak(account, "Tags", tweak, &DevConsole_Tweaks::SetTags);
  tweaks->labelSetKeys = CreateTweak(account, "Keys", tweak, &DevConsole_Tweaks::SetKeys);
  tweaks->inputLevel = CreateTweak(account, "Level", tweak, &DevConsole_Tweaks::SetLevel);
  tweaks->labelRating = CreateLabel(account, "Rating", "");
  platform::Ref<platform::UIInput> rating = CreateInput(account, "InputRating");
  CreateButton(account, "ButtonSetRating", "Set", [tweak, rating] {
    if (tweak && rating) tweak->SetPlayerRating(rating->Value());
  });
  tweaks->timeBlock.inputDay = CreateInput(account, "InputDay");
  tweaks->timeBlock.inputMonth = CreateInput(account, "InputMonth");
  tweaks->timeBlock.inputYear = CreateInput(account, "InputYear");
  CreateButton(account, "ButtonSetTestTime", "Set date", [tweak] {
    if (tweak) tweak->SetTestTime();
  });
  tweaks->labelVipLevel = CreateLabel(account, "VipLevel", "");
  tweaks->labelVipPoints = CreateLabel(account, "VipPoints", "");
  platform::Ref<platform::UIInput> vipPoints = CreateInput(account, "InputVipPoints");
  CreateButton(account, "ButtonSetVipPoints", "Set", [tweak, vipPoints] {
    if (tweak && vipPoints) tweak->SetVipPoints(vipPoints->Value());
  });
  CreateButton(account, "ButtonCreateNewAccount", "New account", [tweak] {
    if (tweak) tweak->CreateNewAccount();
  });

  platform::GameObject* other = console->pages[UI_Console::Other].Get();
  CreateButton(other, "ButtonAddTestNotification", "Test notification", [tweak] {
    if (tweak) tweak->AddTestNotification();
  });
  CreateButton(other, "ButtonRemoveNotification", "Remove notification", [tweak] {
    if (tweak) tweak->RemoveNotification();
  });
  // The offers page reads the offer state kept on this device.
  platform::GameObject* offers = console->pages[UI_Console::Offers].Get();
  offers->AddComponent<Temp_label>()->myLabel = CreateLabel(offers, "OfferState", "");

  // The frame-rate read-out stays from here on, over every later scene; one is enough.
  if (!platform::Object::FindObjectOfType<TestFPS>()) {
    platform::GameObject* fpsRoot = CreateUIRoot("DevConsoleFps", 10);
    auto* fps = fpsRoot->AddComponent<TestFPS>();
    fps->texts = CreateLabel(fpsRoot, "Fps", "");
    platform::Ref<TestFPS> counter(fps);
    CreateButton(fpsRoot, "ButtonStart", "Start", [counter] {
      if (counter) counter->StartRun();
    });
    CreateButton(fpsRoot, "ButtonStop", "Stop", [counter] {
      if (counter) counter->StopRun();
    });
  }

  // The level table, a row a level.
  platform::GameObject* levels = CreateChild(console->pages[UI_Console::LevelUp].Get(), "Levels");
  for (const LevelDataProtected& row : LevelController::levelDataProtected) CreateLevelRow(levels, row.lvl);

  CreateButton(root, "ButtonGarage", "Garage", [tweak] {
    if (tweak) tweak->SendToServer();
  });
}

}  // namespace GameScenes
