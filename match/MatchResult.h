#pragma once
// The own player's result of a match.
#include <cstdint>

enum class MatchResult : uint8_t { Win = 1, Lose = 2, Draw = 3, Leave = 4 };
