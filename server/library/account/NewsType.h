#pragma once
// The kind of a news entry.
#include <cstdint>

namespace Vantor::Common::News {

enum class NewsType : uint8_t { Announcement = 1, Inner = 2, All = 3, Prize = 4, Video = 5 };

}  // namespace Vantor::Common::News
