#pragma once
// The build settings that differ per store: versions and the server the build talks to.
#include <string>

#include "server/ServerNumberAsp.h"

class StoreSettings {
 public:
  std::string gameVersion;    // sent to the server; part of the game-data file name
  std::string bundleVersion;  // the build number of the store package
  ::ServerNumberAsp serverNumberAsp = ::ServerNumberAsp::Standart;

  const std::string& GameVersion() const { return gameVersion; }
  const std::string& BundleVersion() const { return bundleVersion; }
  ::ServerNumberAsp ServerNumberAsp() const { return serverNumberAsp; }
};
