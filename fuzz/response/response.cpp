// A server reply on its way to its typed response: whatever the text, the reading gives a
// response whose code follows the reply rules, and a readable one writes back to JSON that
// reads again to the same text.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/data/Json.h"
#include "server/library/BlankText.h"
#include "server/library/ListItemResponse.h"
#include "server/library/ReplyReading.h"
#include "server/library/SecretRedactor.h"

namespace {

using Vantor::Enums::ErrorCode;

struct Row {
  int16_t id = 0;
  std::optional<std::string> name;
  std::vector<double> values;
  static constexpr auto JsonFields() {
    return std::tuple{platform::JsonField("id", &Row::id), platform::JsonField("name", &Row::name),
                      platform::JsonField("values", &Row::values)};
  }
};

// Members of every kind a reply record holds: numbers, flags, texts, dates, maps, nested lists.
struct FuzzResponse : Vantor::Common::Responses::ListItemResponse<Row> {
  bool IsBan = false;
  uint8_t BanReason = 0;
  std::string Token;
  platform::DateTime Date;
  std::map<std::string, int64_t> Counts;
  static constexpr auto JsonFields() {
    return std::tuple_cat(ListItemResponse<Row>::JsonFields(),
                          std::tuple{platform::JsonField("IsBan", &FuzzResponse::IsBan),
                                     platform::JsonField("BanReason", &FuzzResponse::BanReason),
                                     platform::JsonField("Token", &FuzzResponse::Token),
                                     platform::JsonField("Date", &FuzzResponse::Date),
                                     platform::JsonField("Counts", &FuzzResponse::Counts)});
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)DAL::SecretRedactor::Redact(text);

  auto reading = DAL::ReplyReading<FuzzResponse>::From(text);
  if (DAL::IsBlank(text)) {
    if (!reading.readable || reading.response.Error != ErrorCode::EmptyResponse) __builtin_trap();
    return 0;
  }
  if (!reading.readable) {
    if (reading.response.Error != ErrorCode::NotCorrectData || reading.message.empty()) __builtin_trap();
    return 0;
  }
  // Compared as text: a NaN read from "NaN" is not equal to itself.
  const std::string written = platform::Json::Serialize(reading.response);
  auto again = DAL::ReplyReading<FuzzResponse>::From(written);
  if (!again.readable || again.response.Error != reading.response.Error ||
      platform::Json::Serialize(again.response) != written) {
    __builtin_trap();
  }
  return 0;
}
