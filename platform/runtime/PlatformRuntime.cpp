#include "platform/runtime/PlatformRuntime.h"

#include "platform/app/Application.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/http/Http.h"
#include "platform/input/Input.h"
#include "platform/storage/Storage.h"
#include "platform/time/Time.h"
#include "platform/ui/UI.h"

namespace platform {

void PlatformRuntime::Wire() {
  Engine::AddFrameStartHook([] { Input::BeginFrame(Time::UnscaledDeltaTime()); });
  Engine::AddFrameStartHook([] { SharedHttpClient().Poll(); });
  Engine::AddFrameEndHook([] { Storage::FlushAll(); });
}

void PlatformRuntime::Reset() {
  Engine::Reset();
  Input::Reset();
  Audio::Reset();
  UI::Reset();
  Storage::Close();
  DataFolders::Reset();
  ResetSharedHttpClient();
  Application::Reset();
  Wire();
}

}  // namespace platform
