/*
 * Keeps the received news and works out how many items the player has not seen. A reply to
 * LoadMessages replaces the list and leads straight to a recount; SetLastNews stores the ids of
 * the current list, which GetLastNews later compares against. Both set the count before they call
 * newsCountChanged, so a listener reads the new value.
 */
#include "social/NewsController.h"

#include <algorithm>
#include <string>

#include "core/ServiceCallLog.h"
#include "platform/data/Json.h"
#include "platform/log/Log.h"
#include "platform/storage/Storage.h"
#include "server/DALProxy.h"
#include "server/library/Settings.h"
#include "server/library/account/api/NewsAPI.h"
#include "social/SocialHooks.h"

void NewsController::LoadMessages() {
  auto language = DAL::Settings::Language();
  if (!language) {
    platform::Log::Warning("NewsController: no news asked for: {}", language.Error());
    return;
  }
  using Reply = Vantor::Common::Responses::ListItemResponse<Item>;
  DALProxy::Request<Reply>(DAL::NewsAPI::GetNewsForLang(language.Value()), [](const Reply& reply) {
    // A reply without items empties the list, and the recount that follows then gives zero instead
    // of keeping the old number.
    News = reply.Items ? *reply.Items : std::vector<Item>{};
    Instance().GetLastNews();
  });
}

void NewsController::GetLastNews() {
  const std::string viewed = platform::Storage::Protected().GetString(PREFS_HISTORY_VIEWED);
  if (viewed.empty()) {
    showAlertNewsCount = static_cast<int>(News.size());
    SocialHooks::Call(SocialHooks::newsCountChanged);
    return;
  }
  auto ids = platform::Json::Deserialize<std::vector<int16_t>>(viewed);
  if (!ids) platform::Log::Warning("NewsController: the seen news ids do not read: {}", ids.Error());
  // An unreadable list counts every item as unseen, as no list does.
  _historyViewedNews = ids ? ids.Value() : std::vector<int16_t>{};
  // With ids 3, 5 and 8 in the list and [3,5] stored, only 8 is not found, so the count is 1.
  showAlertNewsCount = static_cast<int>(std::count_if(News.begin(), News.end(), [](const Item& item) {
    return std::find(_historyViewedNews.begin(), _historyViewedNews.end(), item.Id) == _historyViewedNews.end();
  }));
  SocialHooks::Call(SocialHooks::newsCountChanged);
}

void NewsController::SetLastNews() {
  _historyViewedNews.clear();
  for (const Item& item : News) _historyViewedNews.push_back(item.Id);
  platform::Storage::Protected().SetString(PREFS_HISTORY_VIEWED, platform::Json::Serialize(_historyViewedNews));
  showAlertNewsCount = 0;
  SocialHooks::Call(SocialHooks::newsCountChanged);
}

void NewsController::OpenNewsPanel() {
  ServiceCallLog::Record("NewsController.OpenNewsPanel");
  // An unset tutorial hook is treated like an unfinished tutorial: nothing is offered.
  if (!SocialHooks::tutorialFinished || !SocialHooks::tutorialFinished()) return;
  if (!SocialHooks::tryShowNews) return;
  for (const Item& item : News)
    if (item.Type == Vantor::Common::News::NewsType::Announcement) SocialHooks::tryShowNews(item);
}

void NewsController::ResetForTests() {
  News.clear();
  _historyViewedNews.clear();
  showAlertNewsCount = 0;
}
