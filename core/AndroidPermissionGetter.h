#pragma once
// One runtime permission request on Android, asked again (after the reason is shown) up to
// five times while the player refuses. Starts at construction; its owner passes on the
// program's focus changes, since the system dialog takes the focus while it is shown. The
// completion action runs once the request is over: granted, refused for good, or not
// needed (Android 5 and older grant at install). Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>

class AndroidPermissionGetter {
 public:
  using Action = std::function<void()>;

  static constexpr int MaxRequests = 5;
  static constexpr int FirstRuntimeApiLevel = 23;

  // Permission name to the localisation key of the reason shown before asking again.
  static const std::map<std::string, std::string>& permissonLocaliztionRelations();

  AndroidPermissionGetter(std::string permission, Action onSuccess = {});
  AndroidPermissionGetter(const AndroidPermissionGetter&) = delete;
  AndroidPermissionGetter& operator=(const AndroidPermissionGetter&) = delete;

  void OnApplicationFocus(bool hasFocus);
  // Shows the system dialog once more.
  void Request();

  // The API level in the system text: the three characters after its first "-"; 0 when
  // there are none that read as a number.
  static int ApiLevel(const std::string& operatingSystem);

  const std::string requsetedPermission;
  bool permissionGranted = false;
  int requestCount = 0;
  bool finished = false;

 private:
  void Finish();

  Action onSuccess;
  // Read by the answers given later: they do nothing once this request is gone.
  std::shared_ptr<AndroidPermissionGetter*> self;
};
