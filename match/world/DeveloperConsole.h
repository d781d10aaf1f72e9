#pragma once
// The developer console: a scene of six pages (general, account, other, offers, server data,
// level-up) and the account tweaks that set the player's balances, level, rating and a test
// date. Only a build with the developer tools registers its scene (CLIENT_DEV_TOOLS, off by
// default), and the garage opens it only while the developer flag is set. Every value typed
// here is parsed as a number before it is used; a text that does not parse ends the command
// with the parse error logged.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/task/Task.h"

namespace platform {
class GameObject;
class UIInput;
class UILabel;
}  // namespace platform

class DevConsole_Tweaks : public platform::Component {
 public:
  struct TimeBlock {
    platform::Ref<platform::UIInput> inputDay;
    platform::Ref<platform::UIInput> inputMonth;
    platform::Ref<platform::UIInput> inputYear;
  };

  // A choice mark of the console's pages.
  struct RadioButton {
    platform::Ref<platform::GameObject> selector;
    void SetState(bool on);
    bool GetState() const;
  };

  // Shows the keys balance and takes a new one.
  platform::Ref<platform::UIInput> labelSetKeys;
  platform::Ref<platform::UILabel> labelRating;
  // Not filled: the client keeps no VIP level or points of its own here.
  platform::Ref<platform::UILabel> labelVipLevel, labelVipPoints;
  platform::Ref<platform::UIInput> inputCoins, inputGems, inputLevel, inputExp, inputUpgradePoints, inputBuildModules,
      inputTags;
  TimeBlock timeBlock;
  std::vector<RadioButton> radioButtons;

  void SetCoins();
  void SetGems();
  void SetExp();
  void SetUpgradePoints();
  void SetBuildModules();
  void SetTags();
  void SetKeys();
  // The experience goes to 0 first; then the level is parsed as a byte, stored and sent.
  void SetLevel();
  void SetPlayerRating(std::string_view text);
  // Checks the text is a number and keeps nothing.
  void SetVipPoints(std::string_view text);
  // A local notification due in 15 s, and its cancellation.
  void AddTestNotification();
  void RemoveNotification();
  // The typed date at the current server hour, as the server clock's test date; an impossible
  // date or a text that is no number changes nothing.
  void SetTestTime();
  void SendToServer();
  // A fresh account on this device: the server makes it, every local setting goes, the user
  // data loads anew, the next start goes to training, and the program ends.
  void CreateNewAccount();

  // The whole text as a number in [min, max]; the parse error is logged under `what` otherwise.
  static std::optional<int64_t> ParseNumber(std::string_view text, int64_t min, int64_t max, std::string_view what);

 protected:
  void Start() override;

 private:
  void Fill();
  static platform::Task NewAccount();
};

class UI_Console : public platform::Component {
 public:
  enum Page { General = 0, Account = 1, Other = 2, Offers = 3, ServerData = 4, LevelUp = 5 };
  static constexpr size_t PageCount = 6;
  static constexpr const char* SceneName = "DevConsole";

  platform::Ref<platform::UILabel> NumID;
  platform::Ref<platform::UILabel> NumIP;
  // The page children of the console's object, in page order.
  std::array<platform::Ref<platform::GameObject>, PageCount> pages;

  void GoPadGeneral() { ShowPage(General); }
  void GoPadAccount() { ShowPage(Account); }
  void GoPadOther() { ShowPage(Other); }
  void GoPadOffers() { ShowPage(Offers); }
  void GoPadServerData();
  void GoPadLevelUp() { ShowPage(LevelUp); }
  void StartTestRoomClicked();

  void ShowPage(Page page);

 protected:
  void Start() override;
};
