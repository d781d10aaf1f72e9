#pragma once
// The avatar's remote calls and who may send each (the table is in PlayerManager_2Calls.cpp),
// for the rooms module's list.
#include <vector>

#include "core/RemoteCalls.h"

std::vector<RemoteCallRule> PlayerManager_2CallRules();
