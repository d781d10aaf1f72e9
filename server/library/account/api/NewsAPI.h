#pragma once
// The news list of the build's store in a language. Needs no authorization.
#include "server/library/BaseServerApi.h"
#include "server/library/Language.h"
#include "server/library/ListItemResponse.h"
#include "server/library/account/News.h"

namespace DAL {

class NewsAPI {
 public:
  NewsAPI() = delete;

  // Fails in the caller while the store was never set.
  static BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Common::News::News>>
  GetNewsForLang(Vantor::Enums::Language lang);
};

}  // namespace DAL
