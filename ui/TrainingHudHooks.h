#pragma once
// Hands the training script (bots/training) the HUD's parts and the name entry.
namespace TrainingHudHooks {
void Install();
}
