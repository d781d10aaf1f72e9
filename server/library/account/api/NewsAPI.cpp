#include "server/library/account/api/NewsAPI.h"

#include <string>

#include "server/library/Settings.h"
#include "server/library/account/RoutePath.h"
#include "server/library/account/api/FailedCall.h"

namespace DAL {

BaseServerApi::HandlerPtr<Vantor::Common::Responses::ListItemResponse<Vantor::Common::News::News>>
NewsAPI::GetNewsForLang(Vantor::Enums::Language lang) {
  using Reply = Vantor::Common::Responses::ListItemResponse<Vantor::Common::News::News>;
  auto store = Settings::Store();
  if (!store) return FailedCall<Reply>("NewsAPI.GetNewsForLang", store.Error());
  Vantor::Common::Requests::SimpleRequest request(RoutePath::News::Info);
  request.CustomValues = platform::HttpForm{{"store", std::to_string(static_cast<int>(store.Value()))},
                                            {"lang", std::to_string(static_cast<int>(lang))}};
  return BaseServerApi::CallServerAsync<Reply>(request);
}

}  // namespace DAL
