#include "server/userdata/UserData.h"

#include "core/CoreReset.h"

namespace {
const bool registered = CoreReset::Register(&DataTransfer::UserData::ResetForTests);
}
