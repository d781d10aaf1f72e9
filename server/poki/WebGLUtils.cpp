#include "server/poki/WebGLUtils.h"

#include "core/Defines.h"
#include "core/ServiceCallLog.h"

// The page bridge is not part of this program: the request is recorded for it.
void WebGLUtils::OpenURL(std::string_view url) {
  if (Defines::WebGL()) ServiceCallLog::Record("WebBridge.OpenURL", url);
}
