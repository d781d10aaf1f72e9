/*
 * Keeps a loaded flag and at most one held write per user-data part in a table indexed by the enum
 * value. StartLoad clears the flag, a successful FinishLoad sets it and discards the held write,
 * and WriteWhole looks at it to run a write or store it. A held write is never run later, so a
 * change made before the load has to be made again.
 */
#include "server/userdata/LoadedParts.h"

#include <array>

#include "core/EnumNames.h"
#include "platform/log/Log.h"

namespace {

constexpr size_t kPartCount = static_cast<size_t>(UserDataPart::BattleStatistic) + 1;

struct PartState {
  bool loaded = false;
  std::function<void()> held;
};

std::array<PartState, kPartCount> parts;

// The modulo keeps the index inside the table: the eleven parts use 0 to 10, and a stray 11 would
// wrap to 0.
PartState& StateOf(UserDataPart part) { return parts[static_cast<size_t>(part) % kPartCount]; }

}  // namespace

void LoadedParts::StartLoad(UserDataPart part) { StateOf(part).loaded = false; }

void LoadedParts::FinishLoad(UserDataPart part, bool ok) {
  PartState& state = StateOf(part);
  // After a failure the flag stays as StartLoad left it and a held write stays stored.
  if (!ok) {
    platform::Log::Warning("LoadedParts: the load of {} failed; its writes wait until it has loaded",
                           EnumNames<UserDataPart>::Name(part));
    return;
  }
  state.loaded = true;
  if (state.held) {
    platform::Log::Info("LoadedParts: {} loaded; the write held back before is dropped",
                        EnumNames<UserDataPart>::Name(part));
    state.held = nullptr;
  }
}

bool LoadedParts::IsLoaded(UserDataPart part) { return StateOf(part).loaded; }

bool LoadedParts::WriteWhole(UserDataPart part, std::function<void()> write) {
  PartState& state = StateOf(part);
  if (state.loaded) {
    if (write) write();
    return true;
  }
  // Only the first write held since the last drop is logged; later ones replace it silently.
  if (!state.held) {
    platform::Log::Warning("LoadedParts: {} has not loaded; its write is held back",
                           EnumNames<UserDataPart>::Name(part));
  }
  state.held = std::move(write);
  return false;
}

size_t LoadedParts::HeldCount(UserDataPart part) { return StateOf(part).held ? 1 : 0; }

void LoadedParts::ResetForTests() { parts = {}; }
