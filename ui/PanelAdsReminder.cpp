#include "ui/PanelAdsReminder.h"

