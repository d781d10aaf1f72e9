#pragma once
// The game-data table store: item definitions (weapons, armor, skins, maps, ...) as records,
// each with a schema, a unique text key and named text fields, kept in document order.
// The game-data download fills the program's one store (SharedGameData) once at start-up;
// the item reads and the item catalog then look records up by key, list a schema's keys in
// order, or walk a schema's records. Documents and packed files come from outside and are
// checked: a malformed document leaves the store as it was and says why; unpacking bounds
// what a hostile file can allocate. Main thread only.
#include "platform/gamedata/GameDataPackage.h"
#include "platform/gamedata/GameDataRecord.h"
#include "platform/gamedata/GameDataStore.h"
