/*
 * Applies the remembered background at once and, in the main scene, corrects it when the
 * configuration arrives. Both passes go through the same method, which switches scene objects and
 * then writes the global fog, ambient light and music. The stored id is updated only after a
 * differing configured one has been applied, so the next start opens with it.
 */
#include "core/BackgroundSwitcher.h"

#include <fmt/format.h>

#include "builder/MusicContainer.h"
#include "core/ConfigLoader.h"
#include "core/EnumNames.h"
#include "core/PropManager.h"
#include "platform/render/Render.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "server/storage.h"

BackgroundType BackgroundSwitcher::TypeOf(int32_t id) {
  switch (id) {
    case 1: return BackgroundType::Winter;
    case 2: return BackgroundType::Halloween;
    default: return BackgroundType::Default;
  }
}

void BackgroundSwitcher::Start() { StartTask(SwitchBackground()); }

platform::Task BackgroundSwitcher::SwitchBackground() {
  platform::KeyValueStore& prefs = platform::Storage::Protected();
  if (!prefs.HasKey(LastBackgroundPrefs)) prefs.SetInt(LastBackgroundPrefs, DefaultBackground);
  const int32_t stored = prefs.GetInt(LastBackgroundPrefs, DefaultBackground);
  // Applied before any waiting, so the menu is not left undressed while the configuration
  // downloads.
  SetBackgroundById(stored);
  if (platform::SceneManager::GetActiveScene().Name() != storage::Scene::APP) co_return;

  const platform::WaitUntil configReady([] { return ConfigLoader::Ready(); });
  co_await configReady;
  const int32_t configured = PropManager::GetConfigInt(LastBackgroundPrefs, DefaultBackground);
  // An unchanged id ends here, which avoids applying the same background and asking for its track
  // twice. With 0 stored and 1 configured, Winter replaces Default and 1 is saved.
  if (configured == stored) co_return;
  SetBackgroundById(configured);
  prefs.SetInt(LastBackgroundPrefs, configured);
}

// Objects of every entry are visited, and an object listed under two types follows the later
// entry. If several entries share the shown type, all their objects appear but the first supplies
// fog and light.
void BackgroundSwitcher::SetBackgroundById(int32_t id) {
  const BackgroundType shown = TypeOf(id);
  const Background* chosen = nullptr;
  for (const Background& background : _backgrounds) {
    for (const auto& object : background.activateObjects) {
      if (platform::GameObject* live = object.Get()) live->SetActive(background.backgroundType == shown);
    }
    if (chosen == nullptr && background.backgroundType == shown) chosen = &background;
  }
  // With no entry for the type, its rivals' objects are already hidden, while fog, light and music
  // stay as they were.
  if (chosen == nullptr) return;
  platform::RenderSettings::fog = chosen->fogEnabled;
  if (chosen->fogEnabled) {
    platform::RenderSettings::fogColor = chosen->fogColor;
    platform::RenderSettings::fogStartDistance = chosen->fogStartDistance;
    platform::RenderSettings::fogEndDistance = chosen->fogEndDistance;
  }
  // Bytes become fractions of one: 255 gives 1.0 and 51 gives 0.2.
  platform::RenderSettings::ambientSkyColor = glm::vec4(chosen->ambientColor) / 255.0f;
  if (MusicContainer::IsReady) {
    if (MusicContainer* music = MusicContainer::Instance()) {
      music->PlayTrack(fmt::format("{}Menu", EnumNames<BackgroundType>::Name(shown)));
    }
  }
}
