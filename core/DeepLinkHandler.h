#pragma once
// Receives the program's deep links. No link is acted on yet: the component only marks the
// scene that will.
#include "platform/object/Component.h"

class DeepLinkHandler : public platform::Component {};
