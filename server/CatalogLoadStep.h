#pragma once
// Builds the legacy id catalogs; completes at once.
#include <cstdint>

#include "core/startup/GameStep.h"

class CatalogLoadStep : public GameStep {
 public:
  explicit CatalogLoadStep(int32_t stepNum);

  std::string ToString() const override { return "CatalogLoadStepGo"; }
  void ProcessStep() override;
  void ResetState() override;
};
