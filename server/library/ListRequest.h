#pragma once
// A request whose "data" is an object with the single member "Items", an array.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/data/JsonField.h"
#include "server/library/SimpleRequest.h"

namespace Vantor::Common::Requests {

template <typename T>
class ListRequest : public SimpleRequest {
 public:
  ListRequest(std::string path, std::vector<T> items) : SimpleRequest(std::move(path)), Items(std::move(items)) {}

  std::vector<T> Items;

  static constexpr auto JsonFields() {
    return std::tuple_cat(SimpleRequest::JsonFields(), std::tuple{platform::JsonField("Items", &ListRequest::Items)});
  }
};

}  // namespace Vantor::Common::Requests
