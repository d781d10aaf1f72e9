/*
 * Describes the widget by its quoted textureName, even when mainTexture is set.
 */
#include "platform/ui/UITexture.h"

#include "platform/ui/UIDump.h"

namespace platform {

std::string UITexture::DumpValue() const { return "texture=" + UIDump::Quote(textureName); }

}  // namespace platform
