#pragma once
// Counts the changes that can alter what an object tree holds: a component attached or
// destroyed, an object destroyed, or moved in the hierarchy (a parent, a sibling place, a
// scene). What a cache took from a tree (its components, in order) is still there while the
// count is unchanged; activity and enabled states are not counted and must be read at use.
// Main thread only.
#include <cstdint>

namespace platform {

uint64_t StructureGeneration();
// Counts the changes of an object's layer or of the scene it belongs to.
uint64_t LayerOrSceneGeneration();

}  // namespace platform
