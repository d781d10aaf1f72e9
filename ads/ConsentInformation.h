/*
 * Forwards consent requests to the platform service and translates its errors into this class's
 * own FormError. It holds no state: each call passes its callback through Adapt(), and the result
 * arrives there as an error or as nothing.
 */
#pragma once
// The consent SDK as the start-up's consent step sees it, over the platform's consent service.
#include <functional>
#include <optional>
#include <string>

#include "platform/services/Consent.h"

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
    platform::Consent::RequestUpdate(parameters.TagForUnderAgeOfConsent, Adapt(onUpdated));
  }
  static void LoadAndShowConsentFormIfRequired(const Callback& onDismissed) {
    platform::Consent::LoadAndShowFormIfRequired(Adapt(onDismissed));
  }
  static bool IsPrivacyOptionsRequired() { return platform::Consent::PrivacyOptionsRequired(); }
  static void ShowPrivacyOptionsForm(const Callback& onDismissed) {
    platform::Consent::ShowPrivacyOptionsForm(Adapt(onDismissed));
  }

 private:
  // The callback is captured by copy, so the caller's object need not outlive the request. An
  // empty callback is accepted and the answer is dropped. Callers never see the platform's error
  // type.
  static platform::Consent::Callback Adapt(const Callback& callback) {
    return [callback](const std::optional<platform::Consent::Error>& error) {
      if (!callback) return;
      if (error) {
        callback(FormError{error->code, error->message});
      } else {
        callback(std::nullopt);
      }
    };
  }
};
