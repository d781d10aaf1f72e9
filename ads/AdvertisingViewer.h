#pragma once
// The ad services. Stand-in: setting them up is recorded.
#include "core/ServiceCallLog.h"
#include "core/Singleton.h"

class AdvertisingViewer : public Singleton<AdvertisingViewer> {
 public:
  void Init() { ServiceCallLog::Record("AdvertisingViewer.Init"); }
};
