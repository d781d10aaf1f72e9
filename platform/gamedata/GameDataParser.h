#pragma once
// Internal: turns a document into the store's contents (the format is described on
// GameDataStore). Values are views into the document; continuation lines are joined in place.
#include <memory>

#include "platform/data/DataResult.h"
#include "platform/gamedata/GameDataContents.h"

namespace platform {

DataResult<std::unique_ptr<GameDataContents>> ParseGameDataDocument(LargeBytes document);

}  // namespace platform
