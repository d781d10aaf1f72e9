#pragma once
// The program's files: the application data folder (kept across runs) and the cache folder,
// and the few file operations the game needs on them. The client configures the folders at
// start (tests point them at a temporary folder); game and platform code read, write, list
// and delete files through FileSystem. Writes are atomic (a reader sees the old file or the
// new one, never a part), missing files read as none, and every failure is logged, not thrown.
// Names taken from outside go through IsSafeFileName before they become part of a path.
#include "platform/files/DataFolders.h"
#include "platform/files/DeviceId.h"
#include "platform/files/FileName.h"
#include "platform/files/FileSystem.h"
#include "platform/files/SecureRandom.h"
