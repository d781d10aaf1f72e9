#pragma once
// The user-built map of the current room. GetJSonMap fetches it: when the room's
// "BuildedMapID" is not 0 it is loaded from the map cache and its decoded JSON passed on, else
// "" is, at once and without a request. The map comes from another client: it is decoded with
// size caps, and a failed load or a payload that does not decode calls onFailed instead.
// As a component of the builder scene's controller it plays the room's map: online it hides
// the builder's own interface and camera and waits until the map is built.
#include <functional>
#include <string>

#include "platform/object/Component.h"

class NetworkBuilderController : public platform::Component {
 public:
  static void GetJSonMap(const std::function<void(const std::string&)>& callback,
                         const std::function<void()>& onFailed = {});

  bool mapLoaded = false;
  platform::Ref<platform::GameObject> _builderInterface;
  platform::Ref<platform::GameObject> _mainCamera;

 protected:
  void Start() override;

 private:
  platform::Task WaitForMap();
};
