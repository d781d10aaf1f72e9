#pragma once
// Counts the changes that can alter what an object tree holds: a component attached or
// destroyed, an object destroyed, or moved in the hierarchy (a parent, a sibling place, a
// scene). What a cache took from a tree (its components, in order) is still there while the
// count is unchanged; activity and enabled states are not counted and must be read at use.
// Main thread only.
#include <cstdint>

namespace platform {

class GameObject;

uint64_t StructureGeneration();
// The same kind of count for one tree only (the object's scene root and all below it), with
// renames counted too: a change there gives the tree a count no tree had before, and a new
// object starts with one, so the same answer for an object means its tree holds the same
// objects, names and components in the same places. What changes elsewhere in the world
// leaves it alone; activity, enabled states and texts are not counted.
uint64_t TreeGeneration(const GameObject& object);
// Counts the changes of an object's layer or of the scene it belongs to.
uint64_t LayerOrSceneGeneration();

}  // namespace platform
