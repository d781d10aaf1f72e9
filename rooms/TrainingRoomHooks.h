#pragma once
// Hands the training script (bots/training) what it needs of the own avatar, its camera,
// input and speed, the room's pickups and the first offline match.
namespace TrainingRoomHooks {
void Install();
}
