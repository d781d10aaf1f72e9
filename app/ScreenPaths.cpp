/*
 * Turns the UI's text dump into a list of widget paths that is searched by substring and suffix,
 * while label texts and visibility are looked up on the live widgets by path.
 */
#include "app/ScreenPaths.h"

#include <sstream>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UI.h"
#include "platform/ui/UILabel.h"

// The visible widgets' paths, in the order a player sees them.
std::vector<std::string> ScreenPaths() {
  std::vector<std::string> paths;
  std::istringstream lines(platform::UI::Dump());
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string kind, path;
    // The kind and the path are the first two words of a dump line; what follows is ignored, and a
    // line without a second word is skipped.
    fields >> kind >> path;
    if (!path.empty()) paths.push_back(path);
  }
  return paths;
}

// The panel may match anywhere in the path, the widget only at its end; an empty string means no
// match.
std::string FirstPath(const std::vector<std::string>& paths, std::string_view panel, std::string_view widget) {
  for (const std::string& path : paths) {
    if (path.find(panel) != std::string::npos && path.ends_with(widget)) return path;
  }
  return {};
}

bool HasPanel(const std::vector<std::string>& paths, std::string_view panel) {
  for (const std::string& path : paths) {
    if (path.find(panel) != std::string::npos) return true;
  }
  return false;
}

bool TapPrizeReveal() {
  constexpr const char* kRevealPanel = "/Panel_GetPrize/";
  const std::vector<std::string> paths = ScreenPaths();
  if (!HasPanel(paths, kRevealPanel)) return false;
  const std::string close = FirstPath(paths, kRevealPanel, "/ButtonClose");
  if (!close.empty() && platform::UI::Click(close)) platform::Log::Info("player: taps the prize screen");
  // True even when no tap landed: the result tells that the screen is up, not that it was closed.
  return true;
}

std::string LabelAt(const std::string& path) {
  platform::GameObject* object = platform::UI::Find(path);
  auto* label = object ? object->GetComponent<platform::UILabel>() : nullptr;
  return label ? label->Text() : std::string();
}

bool Shown(const std::string& path) {
  platform::GameObject* object = platform::UI::Find(path);
  return object && object->ActiveInHierarchy();
}
