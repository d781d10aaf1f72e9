#pragma once
// The ads mediation service: rewarded and interstitial placements by ad unit id, the banner,
// and the notices the real SDK raises (initialised, loaded, load failed, displayed, display
// failed, clicked, hidden, reward received, revenue paid). Locally a "local" network fills every
// load on the next frame and plays a shown ad over the two frames after it; the fill and the
// viewer closing a rewarded ad early are explicit switches, so the game's no-ad and no-reward
// roads can be driven. Notices arrive in Update(), once per frame on the main thread.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class AdFormat { Rewarded, Interstitial, Banner, MediumRectangle };

struct AdRevenue {
  AdFormat format = AdFormat::Rewarded;
  std::string adUnitId;
  std::string networkName;
  std::string placement;
  double revenue = 0;  // in Currency
  std::string currency = "USD";
};

class AdsMediation {
 public:
  // Error codes of the load-failed and display-failed notices.
  static constexpr int kNoFill = 204;
  static constexpr int kNotReady = -24;

  struct Notices {
    std::function<void()> initialized;
    std::function<void(AdFormat, const std::string& adUnitId)> loaded;
    std::function<void(AdFormat, const std::string& adUnitId, int errorCode)> loadFailed;
    std::function<void(AdFormat, const std::string& adUnitId)> displayed;
    std::function<void(AdFormat, const std::string& adUnitId, int errorCode)> displayFailed;
    std::function<void(AdFormat, const std::string& adUnitId)> clicked;
    std::function<void(AdFormat, const std::string& adUnitId)> hidden;
    std::function<void(const std::string& adUnitId)> rewardReceived;
    std::function<void(const AdRevenue&)> revenuePaid;
  };
  static void SetNotices(Notices notices);

  static void Initialize(std::string_view sdkKey);
  static bool Initialized();

  // Rewarded and interstitial placements. Show answers false (and raises display-failed)
  // when nothing is loaded for the unit.
  static void Load(AdFormat format, std::string_view adUnitId);
  static bool IsReady(AdFormat format, std::string_view adUnitId);
  static bool Show(AdFormat format, std::string_view adUnitId, std::string_view placement);
  static bool Showing();

  // The banner, created at the top centre.
  static void CreateBanner(std::string_view adUnitId, float width);
  static void SetBannerBackground(std::string_view colour);
  static void StartBannerAutoRefresh(std::string_view adUnitId);
  static void ShowBanner(std::string_view adUnitId);
  static void HideBanner(std::string_view adUnitId);
  static bool BannerShown(std::string_view adUnitId);

  // The local service's behaviour (both on by default: every load fills, every viewer waits).
  static void SetFill(bool fill);
  static void SetViewerWatchesToEnd(bool watches);

  static void Update();
  static void Reset();
};

}  // namespace platform
