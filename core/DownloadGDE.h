#pragma once
// The game-data download: fetches the packed game-data document of this build's game version
// once at start-up, unpacks it and loads the program's game-data store, from which the item
// reads and the item catalog take their values. Main thread only.
#include <functional>
#include <string>
#include <string_view>


class DownloadGDE {
 public:
  using Action = std::function<void()>;

  DownloadGDE() = delete;

  static constexpr int RECCONNECT_REPEATS = 9000;  // download attempts, 5 s apart
  // The built-in document, used instead of the download when the debug settings ask for it.
  static constexpr std::string_view LocalResourceName = "gde_data";

  // Configuration "PathBlocksParams" + "_" + the build's game version + ".zip".
  static std::string Address();

  // Loads the game data into the store; either action may be empty. With local game data
  // asked for, the built-in resource (an empty document when there is none) is loaded and an
  // action runs before this returns. Otherwise a task hosted by DateManager downloads the
  // file with retries; a not-found answer is retried like any other failure. All attempts
  // failing, or a reply that is not a packed, well-formed document, runs `failure`.
  static void LoadGDE(Action success, Action failure);

  // Unpacks a downloaded file (base64 of a zlib stream, inflated up to a cap) and loads the
  // store with it; false, logged, store unchanged, when it is not such a file.
  static bool InitFromPackage(std::string_view text);

 private:
  static void Finish(bool loaded, const Action& success, const Action& failure);
};
