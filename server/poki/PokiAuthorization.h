#pragma once
// The steps the portal login panel and the portal login entry share: entering a login-and-
// password account, authorizing with its guid on the portal platform, storing the login and
// reloading the user data when the authorized user changed. An authorization that fails (no
// reply, or an error reply) is not reported as a login: nothing is stored and no
// authorization-done notification is raised. Neither the password nor the guid is logged.
// Tasks run on the caller's component; main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/task/Task.h"
#include "server/library/account/QLoginResponse.h"

class PokiAuthorization {
 public:
  PokiAuthorization() = delete;

  using Reply = std::shared_ptr<const Vantor::Common::QLogin::QLoginResponse>;

  struct Outcome {
    bool authorized = false;  // a reply without error arrived
    bool isNewUser = false;
    std::optional<int64_t> oldUserId;
  };

  // Enters the account with the overlay shown; `reply` is null when no reply arrived.
  static platform::Task Enter(std::string name, std::string pass, Reply& reply);
  // The same for a new account.
  static platform::Task Registration(std::string name, std::string pass, Reply& reply);
  // Authorizes with the guid as the account id on the portal platform (overlay shown until
  // the caller hides it); on a failure writes failLine to the error log.
  static platform::Task Authorize(std::string guid, std::string failLine, Outcome& outcome);
  // After a successful authorization: the name shown, the login stored, the notification
  // raised. True when the user data must be loaded again (another user).
  static bool StoreLogin(const std::string& name, const std::string& pass, const std::string& guid,
                         const Outcome& outcome);
  // The whole user-data load (hosted by the date manager), then the garage.
  static platform::Task ReloadUserData();

  // The state's name ("UserIsExists"), the key of its error text.
  static std::string StateName(Vantor::Common::QLogin::QLoginState state);
};
