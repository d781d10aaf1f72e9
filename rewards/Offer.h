#pragma once
// An offer of the garage: an interface object whose kind (Type) names its configuration keys
// ("Offer{0}Enable" ...). It registers itself with OffersManager when it wakes and leaves the
// registry when it is destroyed. The in-app bases (OfferBaseInApp, OfferBaseInAppTimed) add
// the activation rules; this base is never active. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "rewards/OfferType.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class Offer : public platform::Component {
 public:
  using Type = OfferType;
  // The state of a player's offer record.
  enum class State : uint8_t { NotShown = 0, Shown = 1, Purchased = 2 };

  // The value name ("Champion"); empty for a number with no name.
  static std::string_view TypeName(Type type);

  Type type = Type::None;
  // Sets the kind and registers the offer under it (a builder sets it after the offer woke).
  void SetType(Type kind);
  int32_t sortOrder = 0;
  std::string window;      // the template of the offer's window in the offers panel
  std::string pathToMini;  // the resource of its mini banner; empty: none
  bool isShown = false;    // its window has entered the offers panel

  virtual bool OfferActive() { return false; }
  // False in the web-portal build.
  virtual bool CheckPlatform();
  virtual bool IsAutoOpen() { return OfferActive(); }
  virtual int32_t OfferLevelActivate() { return 0; }
  virtual void OnGarageStarted() {}

  // Puts the mini banner on the garage's "OffersButton" (clearing what it held) or takes it off.
  void ShowMini(bool isActive);
  void SaveData();
  platform::GameObject* Mini() const { return _mini.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Ref<platform::GameObject> _mini;
};
