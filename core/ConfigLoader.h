#pragma once
// The downloaded configuration: one flat XML document per store, fetched once at start-up and kept
// as a map from element name to text. Nothing reads the map but the typed reads of PropManager.
// Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/task/Task.h"

class ConfigLoader {
 public:
  using Action = std::function<void()>;
  // Keys compared exactly (ordinal, case-sensitive).
  using Table = std::map<std::string, std::string, std::less<>>;

  ConfigLoader() = delete;

  static constexpr int REPEAT_CONNECTION = 1000;  // download attempts, 5 s apart

  // The document has been downloaded and stored; turns true once per run.
  static bool Ready() { return ready; }
  // Empty until the download; never cleared by the program.
  static Table &ConfigData() { return configData; }
  // Configuration root + "config_" + the build's store name + ".xml".
  static std::string CurrentConfigLink();

  // Starts the download as a task hosted by DateManager. On a reply that is a well-formed document
  // the entries are stored, the bad-word list download starts, Ready turns true and `success` runs.
  // All attempts failing, a not-found answer, or a reply that is not well-formed XML run `failure`
  // and store nothing. Either action may be empty.
  static void LoadConfig(Action success, Action failure);

  // Adds every element without child elements, in document order, under its
  // local name; a name already in `target` takes the first free "name_0",
  // "name_1", ... Entries already there stay. False, with nothing added, when
  // the text is not a well-formed document.
  static bool CreateTable(std::string_view text, Table &target);

  static void ResetForTests();

 private:
  static void OnReply(const std::string &text, const Action &success, const Action &failure);

  static inline bool ready = false;
  static inline Table configData;
};
