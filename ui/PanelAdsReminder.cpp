#include "ui/PanelAdsReminder.h"

#include "core/CoreReset.h"

namespace {
const bool registered = CoreReset::Register(&PanelAdsReminder::ResetForTests);
}
