#pragma once
// The ads orchestrator. Least form: starting it starts the mediation service.
#include "core/Singleton.h"
#include "platform/services/AdsMediation.h"

class AdvertisingViewer : public Singleton<AdvertisingViewer> {
 public:
  void Init() { platform::AdsMediation::Initialize({}); }
};
