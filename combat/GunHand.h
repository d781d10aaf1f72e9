#pragma once
// Which hands hold a weapon model.

enum class GunHand { LeftAndRight = 0, OnlyRight = 1, OnlyLeft = 2 };
