/*
 * Keeps the custom type registrations in one process-wide list that is searched in both
 * directions: by C++ type when a value is sent, by code when one arrives. Add leaves each code and
 * each type in at most one entry, so either search has a single answer.
 */
#include "platform/realtime/RealtimeTypes.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace platform {

std::vector<RealtimeTypes::Entry>& RealtimeTypes::Registry() {
  static std::vector<Entry> entries;
  return entries;
}

bool RealtimeTypes::Add(uint8_t code, std::type_index type, std::any serialize, std::any deserialize) {
  auto& entries = Registry();
  auto sameCode = std::find_if(entries.begin(), entries.end(), [code](const Entry& e) { return e.code == code; });
  if (sameCode != entries.end() && sameCode->type != type) {
    Log::Error("Realtime: custom type code {} is already registered for another type", code);
    // Returns before anything is erased, so a type that is refused a code keeps the registration
    // it had.
    return false;
  }
  // One code per type: a type registered again under a new code moves there.
  std::erase_if(entries, [type](const Entry& e) { return e.type == type; });
  // May move the entries, so a pointer from FindType or FindCode must not be kept across a
  // registration.
  entries.push_back(Entry{code, type, std::move(serialize), std::move(deserialize)});
  return true;
}

const RealtimeTypes::Entry* RealtimeTypes::FindType(std::type_index type) {
  for (const Entry& entry : Registry()) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

const RealtimeTypes::Entry* RealtimeTypes::FindCode(uint8_t code) {
  for (const Entry& entry : Registry()) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

RealtimeValue RealtimeTypes::Unregistered(std::type_index type) {
  Log::Error("Realtime: value of unregistered custom type {} sent as null", type.name());
  return RealtimeValue();
}

void RealtimeTypes::Reset() { Registry().clear(); }

}  // namespace platform
