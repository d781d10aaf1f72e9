#pragma once
// The privacy-consent service. Whether a consent form is required is the local service's
// explicit switch (off by default: the desktop build is outside every consent region); with it
// on, the form is "shown" when asked for and the consent then counts as obtained. Callbacks run
// before the call returns, with no error. Main thread only.
#include <functional>
#include <optional>
#include <string>

namespace platform {

class Consent {
 public:
  enum class Status { Unknown, NotRequired, Required, Obtained };
  struct Error {
    int code = 0;
    std::string message;
  };
  using Callback = std::function<void(const std::optional<Error>&)>;

  static void RequestUpdate(bool tagForUnderAgeOfConsent, const Callback& done);
  static void LoadAndShowFormIfRequired(const Callback& dismissed);
  static bool PrivacyOptionsRequired();
  static void ShowPrivacyOptionsForm(const Callback& dismissed);
  static Status CurrentStatus();
  static bool TaggedUnderAge();
  static int FormsShown();

  static void SetFormRequired(bool required);
  static void Reset();
};

}  // namespace platform
