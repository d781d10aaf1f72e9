/*
 * Serves texts by key from one shared state. Lookups go through Table(), which on first use, or
 * once the loaded flag is cleared, fills the active table from the load function or else from the
 * built-in texts. The built-in table is kept apart, so registrations can build it up and a later
 * load can fall back on it. A language change only swaps the name and calls the listeners; the
 * table holds all languages at once.
 */
#include "platform/ui/Localization.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/log/Log.h"
#include "platform/ui/LocalizationTable.h"

namespace platform {
namespace {

struct LocalizationState {
  Localization::LoadFunction loadFunction;
  bool loaded = false;
  LocalizationTable builtIn;
  LocalizationTable table;
  std::string language;
  std::map<int, std::function<void()>> listeners;
  int nextListenerId = 1;
  std::set<std::string, std::less<>> reportedMissing;  // each missing key is logged once
};

LocalizationState& State() {
  static LocalizationState state;
  return state;
}

std::optional<LocalizationTable> LoadWithFunction(const Localization::LoadFunction& function) {
  const auto bytes = function();
  if (!bytes) {
    Log::Warning("Localization: the load function gave no file; using the built-in texts");
    return std::nullopt;
  }
  // Only a view of the bytes, which must stay alive until FromCsv has copied the cells into
  // strings.
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  auto table = LocalizationTable::FromCsv(text);
  if (!table) Log::Error("Localization: the loaded file has no header row of languages; using the built-in texts");
  return table;
}

const LocalizationTable& Table() {
  LocalizationState& state = State();
  if (!state.loaded) {
    // Set before loading, so a failed load is not retried on each lookup and a lookup made by the
    // load function itself does not start another load.
    state.loaded = true;
    std::optional<LocalizationTable> loaded;
    if (state.loadFunction) loaded = LoadWithFunction(state.loadFunction);
    // The built-in texts are copied, not moved: later registrations and reloads still need them.
    state.table = loaded ? std::move(*loaded) : state.builtIn;
  }
  return state.table;
}

}  // namespace

// Leaves the loaded flag alone, so a table already in use stays until that flag is cleared.
void Localization::SetLoadFunction(LoadFunction function) { State().loadFunction = std::move(function); }
bool Localization::HasLoadFunction() { return static_cast<bool>(State().loadFunction); }
bool Localization::IsLoaded() { return State().loaded; }
void Localization::SetLoaded(bool loaded) { State().loaded = loaded; }

bool Localization::RegisterBuiltIn(std::string_view csv) {
  auto table = LocalizationTable::FromCsv(csv);
  if (!table) {
    Log::Error("Localization: built-in texts without a header row of languages ignored");
    return false;
  }
  State().builtIn.Merge(*table);
  // Built-in texts in use are read again on the next lookup.
  if (!State().loadFunction) State().loaded = false;
  return true;
}

std::string Localization::Language() {
  // With no language set, the first column decides, which may trigger the load.
  if (!State().language.empty()) return State().language;
  const auto& languages = Table().Languages();
  return languages.empty() ? std::string() : languages[0];
}

void Localization::SetLanguage(std::string_view language) {
  // Setting the same name again calls no listener. Naming the first language while none is set
  // does, as the stored name is still empty.
  if (State().language == language) return;
  State().language = std::string(language);
  // A copy: a listener may add or remove listeners; one removed meanwhile is not called.
  const auto listeners = State().listeners;
  for (const auto& [id, listener] : listeners)
    if (State().listeners.count(id)) listener();
}

std::vector<std::string> Localization::KnownLanguages() { return Table().Languages(); }

std::string Localization::Get(std::string_view key) {
  auto text = Table().Find(key, Language());
  if (text) return std::move(*text);
  // Only a table that has texts can miss one; before any is loaded every key reads as itself.
  if (!Table().Languages().empty() && State().reportedMissing.emplace(key).second)
    Log::Warning("Localization: no text for key \"{}\"", key);
  return std::string(key);
}

bool Localization::Exists(std::string_view key) { return Table().Contains(key); }

int Localization::AddLocalizeListener(std::function<void()> listener) {
  // Ids count up from 1 and are not reused before Reset, so an old id cannot remove a newer
  // listener.
  const int id = State().nextListenerId++;
  State().listeners.emplace(id, std::move(listener));
  return id;
}

void Localization::RemoveLocalizeListener(int id) { State().listeners.erase(id); }

void Localization::Reset() { State() = LocalizationState{}; }

}  // namespace platform
