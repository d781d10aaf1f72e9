#pragma once
// The ads orchestrator over the local mediation service, for tests that play a rewarded video
// through the game's own road: the service is started and its ads loaded, then each video plays
// over the frames the test steps (displayed, then reward and hidden), watched to its end or not.
#include <memory>

#include "ads/AdvertisingViewer.h"
#include "ads/ApplovinAdapter.h"
#include "platform/services/AdsMediation.h"

namespace testsupport {

inline ApplovinAdapter::Units LocalAdUnits() {
  return {"local-mediation", "0000000000000001", "0000000000000002", "0000000000000003"};
}

// A started mediation service, its rewarded and interstitial ads loaded, as the only service.
inline std::shared_ptr<ApplovinAdapter> StartLocalAds() {
  auto service = std::make_shared<ApplovinAdapter>(LocalAdUnits());
  AdvertisingViewer::Instance().SetServicesForTests({service});
  service->Init(nullptr);
  platform::AdsMediation::Update();  // initialised: the loads are asked
  platform::AdsMediation::Update();  // the loads fill
  return service;
}

// Steps the frames over which a requested video plays; `watched` false closes it early.
template <class Frame>
void PlayVideo(Frame&& frame, bool watched = true) {
  platform::AdsMediation::SetViewerWatchesToEnd(watched);
  for (int i = 0; i < 6; ++i) {
    frame();
    platform::AdsMediation::Update();
  }
  platform::AdsMediation::SetViewerWatchesToEnd(true);
}

}  // namespace testsupport
