/*
 * Drives one permission request as a small state machine. Construction either finishes at once or
 * opens the system dialog; the dialog's answer only sets a flag, and the decision is made when the
 * program regains the focus. A refusal shows the reason and, on the player's consent, requests
 * again until the limit is reached. The flag has to be set before the focus returns to count as
 * consent.
 */
#include "core/AndroidPermissionGetter.h"

#include <utility>

#include "platform/data/NumberText.h"
#include "platform/log/Log.h"
#include "platform/permissions/Permissions.h"
#include "platform/ui/Localization.h"
#include "ui/QuestionPanel.h"

const std::map<std::string, std::string>& AndroidPermissionGetter::permissonLocaliztionRelations() {
  static const std::map<std::string, std::string> relations = {
      {"android.permission.READ_PHONE_STATE", "0448"},
      {"android.permission.READ_EXTERNAL_STORAGE", "0449"},
  };
  return relations;
}

// For example, "Android OS 6.0 / API-23 (X)" gives the three characters "23 ", trimmed to "23" and
// read as 23; "API-9 (X)" gives "9 (", trimmed to 9. A result of 0 is below the first runtime
// level, so the constructor then asks nothing.
int AndroidPermissionGetter::ApiLevel(const std::string& operatingSystem) {
  const size_t dash = operatingSystem.find('-');
  if (dash == std::string::npos) return 0;
  std::string digits = operatingSystem.substr(dash + 1, 3);
  while (!digits.empty() && (digits.back() == ' ' || digits.back() == '(')) digits.pop_back();
  return platform::NumberText::ParseInt(digits).value_or(0);
}

// The action can run before the constructor returns, so it must not rely on the owner already
// holding this object. An empty action is replaced by one that does nothing, which lets Finish
// call it unchecked.
AndroidPermissionGetter::AndroidPermissionGetter(std::string permission, Action onSuccess)
    : requsetedPermission(std::move(permission)),
      onSuccess(onSuccess ? std::move(onSuccess) : Action([] {})),
      self(std::make_shared<AndroidPermissionGetter*>(this)) {
  platform::Log::Info("ASPC: Starting permission requesting");
  const std::string& system = platform::Permission::OperatingSystem();
  const int level = ApiLevel(system);
  platform::Log::Info("OS: {}", system);
  platform::Log::Info("androidApiLevel: {}", level);
  if (level < FirstRuntimeApiLevel) {
    platform::Log::Info("API < 23. Not need permissions");
    Finish();
    return;
  }
  platform::Log::Info("API >= 23. Checking permissions...");
  if (platform::Permission::HasUserAuthorizedPermission(requsetedPermission)) {
    platform::Log::Info("Already permitted");
    Finish();
    return;
  }
  platform::Log::Info("Requesting...");
  Request();
}

void AndroidPermissionGetter::Request() {
  // The constructor's request counts as the first, so a limit of 5 leaves four repeats.
  ++requestCount;
  platform::Log::Info("Requesting in {} time", requestCount);
  std::weak_ptr<AndroidPermissionGetter*> alive = self;
  platform::Permission::RequestUserPermission(requsetedPermission, [alive](bool granted) {
    // Only the answer is recorded here; acting on it is left to the focus change.
    if (auto getter = alive.lock()) (*getter)->permissionGranted = granted;
  });
}

void AndroidPermissionGetter::OnApplicationFocus(bool hasFocus) {
  // The system dialog closing gives the focus back; losing it is the dialog opening.
  if (!hasFocus || finished) return;
  platform::Log::Info("On application focus {}", hasFocus ? "True" : "False");
  if (permissionGranted) {
    platform::Log::Info("Allow");
    Finish();
    return;
  }
  platform::Log::Info("Deny");
  // Running out of attempts ends in the same action as consent, and the action gets no argument,
  // so a caller that needs the outcome reads permissionGranted.
  if (requestCount >= MaxRequests) {
    platform::Log::Info("Max request reached");
    Finish();
    return;
  }
  // A permission without an entry still gets the question panel, with an empty text.
  const auto reason = permissonLocaliztionRelations().find(requsetedPermission);
  const std::string text = reason != permissonLocaliztionRelations().end()
                               ? platform::Localization::Get(reason->second)
                               : std::string();
  std::weak_ptr<AndroidPermissionGetter*> alive = self;
  QuestionPanel::Show(
      text, "", "",
      [alive] {
        // The panel may still be open when this object is destroyed, and the weak pointer turns a
        // late click into nothing.
        if (auto getter = alive.lock()) (*getter)->Request();
      },
      [] {});
}

void AndroidPermissionGetter::Finish() {
  platform::Log::Info("Complete checking permissions {}", requsetedPermission);
  // Marked first: the action may let its owner drop this request.
  finished = true;
  // The copy keeps the function alive while it runs, even if it destroys this object. No member
  // may be touched after the call.
  const Action action = onSuccess;
  action();
}
