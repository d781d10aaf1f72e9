#pragma once
// Runtime permissions of the device (Android asks the player for some at run time) and the
// operating-system text they depend on. Game code asks whether a permission is held and
// requests it; the device (or a test, or the main job's scripted player) answers a request,
// and the program gets its focus back once the system dialog has closed. Promises: an
// answer reaches every request of that permission made before it; a desktop holds no
// runtime permissions and never asks. Main thread only.
#include "platform/permissions/Permission.h"
