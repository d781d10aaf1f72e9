#pragma once
// Every scene of the game, registered by name and build index. The client calls
// RegisterGameScenes() once after the engine is reset and then loads "Start".
#include <string_view>

namespace GameScenes {

inline constexpr std::string_view Start = "Start";

void RegisterGameScenes();

}  // namespace GameScenes
