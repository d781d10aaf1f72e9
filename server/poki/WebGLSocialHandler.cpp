#include "server/poki/WebGLSocialHandler.h"

#include "core/CoreReset.h"
#include "core/Defines.h"

namespace {

const bool registered = CoreReset::Register(&WebGLSocialHandler::ResetForTests);

}  // namespace

bool WebGLSocialHandler::IsWebGLMobile() { return Defines::WebGL() && webGLMobile; }
