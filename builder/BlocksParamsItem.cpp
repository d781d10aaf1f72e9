/*
 * Derives an element's icon path and its unlimited-use test from the stored fields.
 */
#include "builder/BlocksParamsItem.h"

#include "builder/DidArereConstants.h"
#include "platform/resource/Resources.h"
#include "platform/ui/Texture.h"

namespace DidArere {

// The name is rebuilt from the id, not taken from the key: id 7 asks for "BuildElement_7".
std::shared_ptr<platform::Texture> BlocksParamsItem::GetTexture() const {
  return platform::Resources::LoadTexture(std::string("building_icons/") + Constants::PREFIX_NAME + std::to_string(id));
}

bool BlocksParamsItem::IsInfiniteCount() const { return category == Constants::INFINITE_CATEGORY; }

}  // namespace DidArere
