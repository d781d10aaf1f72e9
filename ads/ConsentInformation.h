#pragma once
// The consent service (the privacy-consent SDK). Least form until ads and analytics are built:
// a desktop build has no consent SDK, so no form is ever required, every request completes at
// once without an error, and each call is recorded.
#include <functional>
#include <optional>
#include <string>

#include "core/ServiceCallLog.h"

class ConsentInformation {
 public:
  struct RequestParameters {
    bool TagForUnderAgeOfConsent = false;
  };
  struct FormError {
    int ErrorCode = 0;
    std::string Message;
  };
  // The error of a request, or nothing.
  using Callback = std::function<void(const std::optional<FormError>&)>;

  static void Update(const RequestParameters& parameters, const Callback& onUpdated) {
    ServiceCallLog::Record("ConsentInformation.Update", parameters.TagForUnderAgeOfConsent);
    if (onUpdated) onUpdated(std::nullopt);
  }
  static void LoadAndShowConsentFormIfRequired(const Callback& onDismissed) {
    ServiceCallLog::Record("ConsentForm.LoadAndShowConsentFormIfRequired");
    if (onDismissed) onDismissed(std::nullopt);
  }
  static bool IsPrivacyOptionsRequired() { return false; }
  static void ShowPrivacyOptionsForm(const Callback& onDismissed) {
    ServiceCallLog::Record("ConsentForm.ShowPrivacyOptionsForm");
    if (onDismissed) onDismissed(std::nullopt);
  }
};
