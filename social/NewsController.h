#pragma once
// The news feed: the list the game server keeps for this store and language, loaded once per
// run; the number of items not yet seen, counted against the seen ids kept on the device
// ("NewsViewed"), for the garage's and the news tab's badges; and the garage's one announcement
// popup per run. The popup itself belongs to the menus above this folder and is reached through
// SocialHooks::tryShowNews. Main thread only.
#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "server/library/account/News.h"

class NewsController : public Singleton<NewsController> {
 public:
  using Item = Vantor::Common::News::News;
  static constexpr const char* PREFS_HISTORY_VIEWED = "NewsViewed";

  // The list last received, in the server's order; empty until one arrives.
  static inline std::vector<Item> News;
  static inline std::vector<int16_t> _historyViewedNews;
  static inline int showAlertNewsCount = 0;

  // Asks for the news in the library's language and returns at once; a reply with an error
  // changes nothing.
  void LoadMessages();
  // Recounts the unseen items against the stored seen ids.
  void GetLastNews();
  // Every item of the list counts as seen from now on (ids no longer listed drop out).
  static void SetLastNews();
  // On a garage load once the tutorial is over: offers each announcement to the popup, which
  // shows only the first of the run.
  void OpenNewsPanel();

  static void ResetForTests();
};
