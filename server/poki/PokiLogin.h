#pragma once
// The portal login entry of the browser build's interface: the log-in entry while no portal
// login is in effect, the logged-in name once one is. At start, with a stored name and
// password and no login yet this run, it logs in again with them; a refused login ends
// silently. A scene component; main thread only.
#include <string>

#include "platform/object/GameObject.h"
#include "platform/task/Task.h"
#include "platform/ui/UILabel.h"

class PokiLogin : public platform::Component {
 public:
  platform::Ref<platform::GameObject> labelLogin;
  platform::Ref<platform::UILabel> labelNickName;

  void UpdateInterface();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnAutorizationDone();
  platform::Task Login(std::string storedName, std::string storedPass);
  platform::Task Auth(std::string guid);

  std::string name;
  std::string pass;
  bool subscribed = false;
};
