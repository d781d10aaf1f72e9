#pragma once
// Brings the localisation file up to date through its downloader. A failed download resets
// the step at once, so the driver starts a new attempt on the next frame, without limit; a
// good one makes the localisation table reload its texts.
#include <cstdint>
#include <memory>

#include "core/LocalizationDownloader.h"
#include "core/startup/GameStep.h"

class LocalizationDownloadStep : public GameStep {
 public:
  explicit LocalizationDownloadStep(int32_t stepNum);
  ~LocalizationDownloadStep() override;

  std::string ToString() const override { return "LocalizationDownload"; }
  void ProcessStep() override;
  void ResetState() override;

 private:
  void ReadyStep();

  std::unique_ptr<LocalizationDownloader> downloader;
};
