#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Permission {
 public:
  using Answered = std::function<void(bool granted)>;

  static bool HasUserAuthorizedPermission(std::string_view permission);
  // Shows the system dialog for the permission; `answered` runs when the player answers.
  static void RequestUserPermission(std::string_view permission, Answered answered = {});
  // The player's answer to the open dialogs of that permission; a grant is kept.
  static void Answer(std::string_view permission, bool granted);
  // The permissions asked for, one entry per dialog shown, oldest first.
  static const std::vector<std::string>& Requests();

  // The system's description, e.g. "Android OS 8.0.0 / API-26 (OPR6/4392362)".
  static const std::string& OperatingSystem();
  static void SetOperatingSystem(std::string text);

  static void Reset();
};

}  // namespace platform
