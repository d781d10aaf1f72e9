#pragma once
// The party-role widget that shows, hides or greys a control by the own party role. Least
// form: it has no behaviour yet; the level lock enables or disables it.
#include "platform/object/GameObject.h"

class ActivateByGroup : public platform::Component {};
