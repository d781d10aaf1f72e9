/*
 * Judges a name by its size and bytes alone, without touching the disk.
 */
#include "platform/files/FileName.h"

namespace platform {

bool IsSafeFileName(std::string_view name) {
  constexpr size_t maxNameBytes = 255;
  if (name.empty() || name.size() > maxNameBytes) return false;
  if (name == "." || name == "..") return false;
  // The explicit length 3 keeps the NUL in the searched set; a view of the bare literal would end
  // before it.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace platform
