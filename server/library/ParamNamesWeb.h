#pragma once
// The names of the standard form fields of a server call.
namespace Vantor::Common::Requests {

struct ParamNamesWeb {
  static constexpr const char* CapToken = "token";
  static constexpr const char* CapUserId = "userId";
  static constexpr const char* CapStoreId = "storeId";
  static constexpr const char* CapItemId = "itemId";
  static constexpr const char* CapData = "data";
  static constexpr const char* CapAmount = "amount";
  static constexpr const char* CapType = "type";
};

}  // namespace Vantor::Common::Requests
