#pragma once
// What the scripted player reads off the screen: the visible widgets' paths, in the order a
// player sees them, and the first of a panel's widgets by its name's end.
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> ScreenPaths();
std::string FirstPath(const std::vector<std::string>& paths, std::string_view panel, std::string_view widget);
bool HasPanel(const std::vector<std::string>& paths, std::string_view panel);
// The text of the label at `path`; empty when there is none.
std::string LabelAt(const std::string& path);
// The widget at `path` exists and shows.
bool Shown(const std::string& path);
// Taps the prize reveal screen's close button when the screen shows; true when it shows.
bool TapPrizeReveal();
