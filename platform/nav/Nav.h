#pragma once
// The navigation layer: a walkable surface (NavMesh) built with Recast from a scene's static,
// solid colliders (boxes and meshes; triangles wound counter-clockwise seen from above are
// floors), path queries over it with Detour, and agents (NavMeshAgent) that walk a path.
// A scene's mesh is built on first use (or when a scene builder asks for it) and kept per map
// file: a scene of the same, unchanged file reuses it; a changed file builds it anew.
// Main thread only. Knows nothing of the game.
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
