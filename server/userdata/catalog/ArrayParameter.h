#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/ItemLines.h"
#include "core/PropManager.h"
#include "platform/data/NumberText.h"
#include "server/userdata/catalog/ItemListArena.h"
#include "server/userdata/catalog/ValueParameter.h"

namespace Data::Parameters {

// One value per line of a record's field, indexed from 0: index 0 is the first line. A
// missing field is the one line "none". Indices outside MinIndex..MaxIndex read the nearest
// end.
template <typename T>
class ArrayParameter : public ValueParameter<T> {
 public:
  explicit ArrayParameter(std::string_view parameterName) : ArrayParameter(parameterName, 0) {}

  // A copy keeps its values itself: it may outlive the table whose arena holds the original's.
  ArrayParameter(const ArrayParameter& other)
      : ValueParameter<T>(other), firstIndex(other.firstIndex), own(other.values.begin(), other.values.end()),
        values(own) {}
  ArrayParameter& operator=(const ArrayParameter& other) {
    if (this != &other) {
      ValueParameter<T>::operator=(other);
      firstIndex = other.firstIndex;
      own.assign(other.values.begin(), other.values.end());
      values = own;
    }
    return *this;
  }

  void Init(std::string_view key) { Init(PropManager::FindItem(key)); }
  void Init(const platform::GameDataRecord* record) {
    const std::string_view text = PropManager::GetItemText(record, this->parameterName);
    own.clear();
    if constexpr (kInArena) {
      // A table being read puts its thousands of lists in its arena, not one allocation each.
      // A short list is read in one pass into room for an entry per byte and one more, the
      // rest given back; a long one is counted first.
      if (Core::ItemListArena* arena = Core::ItemListArena::Current()) {
        constexpr size_t shortText = 4096;
        T* out = arena->Allocate<T>(text.size() < shortText ? text.size() + 1 : LineCount(text));
        const size_t filled = ConvertLines(text, out);
        arena->KeepLast(out, filled);
        values = std::span<const T>(out, filled);
        return;
      }
    }
    own.resize(LineCount(text));
    ConvertLines(text, own.data());
    values = own;
  }

  // The value for an index (clamped into the range); T's zero value before Init.
  T operator[](int32_t index) const {
    if (values.empty()) return T{};
    const int64_t position = std::clamp<int64_t>(static_cast<int64_t>(index) - firstIndex, 0,
                                                 static_cast<int64_t>(values.size()) - 1);
    return values[static_cast<size_t>(position)];
  }

  int32_t MinIndex() const { return firstIndex; }
  int32_t MaxIndex() const { return firstIndex + static_cast<int32_t>(values.size()) - 1; }
  // The values in line order.
  std::span<const T> Values() const { return values; }

 protected:
  ArrayParameter(std::string_view parameterName, int32_t firstIndex)
      : ValueParameter<T>(parameterName), firstIndex(firstIndex) {}

 private:
  static constexpr bool kInArena = std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>;

  static size_t LineCount(std::string_view text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  }

  // Every line of the text converted into `out`; returns how many. A level list is mostly
  // short decimals: the plainest numbers are read as the text is split, with no pass of their
  // own, and only the rest goes to the full conversion.
  static size_t ConvertLines(std::string_view text, T* out) {
    size_t filled = 0;
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int32_t>) {
      const char* at = text.data();
      const char* const end = at + text.size();
      for (;; ++filled) {
        const char* stop = platform::NumberText::ReadShort(at, end, out[filled]);
        if constexpr (std::is_same_v<T, int32_t>) {
          if (stop != nullptr && stop != end && *stop == '.') {
            // Digits and then a point: the line is no whole number, whatever follows.
            out[filled] = 0;
            stop = std::find(stop, end, '\n');
          }
        }
        if (stop == nullptr || (stop != end && *stop != '\n')) {
          stop = std::find(at, end, '\n');
          out[filled] = ConvertLine(std::string_view(at, static_cast<size_t>(stop - at)));
        }
        if (stop == end) return filled + 1;
        at = stop + 1;
      }
    } else {
      ItemLines::ForEach(text, [&](std::string_view line) { out[filled++] = ConvertLine(line); });
      return filled;
    }
  }

  // One line by the full conversion.
  static T ConvertLine(std::string_view line) {
    if constexpr (std::is_same_v<T, int32_t>) {
      // A whole number has no '.', whatever else it has.
      if (std::find(line.begin(), line.end(), '.') != line.end()) return 0;
    }
    return ValueParameter<T>::Convert(line);
  }

  int32_t firstIndex;
  std::vector<T> own;  // the values when no table arena takes them (and in copies)
  std::span<const T> values;
};

}  // namespace Data::Parameters
