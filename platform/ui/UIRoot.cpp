#include "platform/ui/UIRoot.h"

#include "platform/ui/UIDump.h"

namespace platform {

std::string UIRoot::Dump() const { return UIDump::Write(GetGameObject()); }

}  // namespace platform
