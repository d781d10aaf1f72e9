#include "ads/AdvertisingViewer.h"

#include <utility>

void AdvertisingViewer::PrepareToShow(AdViewCategory category, std::function<void()> onSuccess) {
  ServiceCallLog::Record("AdvertisingViewer.PrepareToShow", static_cast<int>(category));
  pendingCategory_ = category;
  onSuccess_ = std::move(onSuccess);
}

bool AdvertisingViewer::FinishVideo(bool watched) {
  if (!pendingCategory_) return false;
  pendingCategory_.reset();
  std::function<void()> success = std::move(onSuccess_);
  onSuccess_ = nullptr;
  if (watched && success) success();
  return true;
}
