#include <algorithm>

#include "platform/realtime/wire/WireValue.h"

namespace platform {

WireTable::WireTable() = default;
WireTable::~WireTable() = default;
WireTable::WireTable(const WireTable& other) = default;
WireTable::WireTable(WireTable&& other) noexcept = default;
WireTable& WireTable::operator=(const WireTable& other) = default;
WireTable& WireTable::operator=(WireTable&& other) noexcept = default;

size_t WireTable::Size() const { return entries_.size(); }
bool WireTable::Empty() const { return entries_.empty(); }
void WireTable::Clear() { entries_.clear(); }

WireTable::WireTable(std::initializer_list<WireEntry> entries) {
  for (const WireEntry& entry : entries) Set(entry.key, entry.value);
}

std::vector<WireEntry>::const_iterator WireTable::begin() const { return entries_.begin(); }
std::vector<WireEntry>::const_iterator WireTable::end() const { return entries_.end(); }

bool WireTable::IsKeyType(WireType type) {
  switch (type) {
    case WireType::Bool:
    case WireType::Byte:
    case WireType::Short:
    case WireType::Int:
    case WireType::Long:
    case WireType::String:
      return true;
    default:
      return false;
  }
}

void WireTable::Set(const WireValue& key, WireValue value) {
  if (WireValue* existing = Find(key)) {
    *existing = std::move(value);
    return;
  }
  entries_.push_back(WireEntry{key, std::move(value)});
}

const WireValue* WireTable::Find(const WireValue& key) const {
  for (const WireEntry& entry : entries_) {
    if (entry.key == key) return &entry.value;
  }
  return nullptr;
}

WireValue* WireTable::Find(const WireValue& key) {
  return const_cast<WireValue*>(static_cast<const WireTable*>(this)->Find(key));
}

bool WireTable::Erase(const WireValue& key) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const WireEntry& entry) { return entry.key == key; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

void WireTable::Merge(const WireTable& changes) {
  for (const WireEntry& change : changes.entries_) {
    if (change.value.IsNull()) {
      Erase(change.key);
    } else {
      Set(change.key, change.value);
    }
  }
}

bool WireTable::Matches(const WireTable& expected) const {
  for (const WireEntry& want : expected.entries_) {
    const WireValue* have = Find(want.key);
    if (want.value.IsNull() ? have != nullptr : (have == nullptr || !(*have == want.value))) {
      return false;
    }
  }
  return true;
}

WireTable WireTable::OnlyStringKeys(const std::vector<std::string>& keys) const {
  WireTable result;
  for (const WireEntry& entry : entries_) {
    const std::string* name = entry.key.TryGet<std::string>();
    if (name != nullptr && std::find(keys.begin(), keys.end(), *name) != keys.end()) {
      result.entries_.push_back(entry);
    }
  }
  return result;
}

bool WireTable::operator==(const WireTable& other) const {
  if (entries_.size() != other.entries_.size()) return false;
  for (const WireEntry& entry : entries_) {
    const WireValue* theirs = other.Find(entry.key);
    if (theirs == nullptr || !(*theirs == entry.value)) return false;
  }
  return true;
}

}  // namespace platform
