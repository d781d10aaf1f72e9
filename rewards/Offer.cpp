/*
 * Keeps an offer's entry in OffersManager in step with its kind and lifetime, and builds or
 * removes its mini banner in the garage.
 */
#include "rewards/Offer.h"

#include <array>

#include "core/Defines.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/resource/Resources.h"
#include "rewards/OfferDataLoader.h"
#include "rewards/OffersManager.h"

// The table is indexed by the enum's number, so its order must follow the values of OfferType. A
// number past its end gives an empty view.
std::string_view Offer::TypeName(Type type) {
  static constexpr std::array<std::string_view, 18> names = {
      "None",     "Champion", "ItemsSale", "SuperSale",   "Hamster",      "Blackmarket",     "Crystal",
      "UndeadRise", "ForgottenEvil", "Champion2", "SuperSale2", "Hamster2", "Hamster3", "Hamster4",
      "Necromancer", "Necromancer2", "HamsterTutorial", "Christmas"};
  const auto index = static_cast<size_t>(type);
  return index < names.size() ? names[index] : std::string_view();
}

void Offer::Awake() {
  // An offer that wakes without a kind is registered later, by SetType.
  if (type != Type::None) OffersManager::TryAdd(type, this);
}

void Offer::SetType(Type kind) {
  // Leaves the old kind before `type` changes, and only if the entry is this object's own.
  if (OffersManager::Find(type) == this) OffersManager::TryRemove(type);
  type = kind;
  OffersManager::TryAdd(type, this);
}

void Offer::OnDestroy() {
  // Only the entry this object holds: a later object of the same type may have replaced it.
  if (OffersManager::Find(type) == this) OffersManager::TryRemove(type);
}

bool Offer::CheckPlatform() { return !Defines::Poki(); }

void Offer::ShowMini(bool isActive) {
  if (pathToMini.empty()) return;
  // Showing a banner that already exists does nothing, so repeated calls do not stack copies.
  if (isActive && !_mini) {
    platform::GameObject* button = platform::GameObject::Find("OffersButton");
    if (!button) {
      platform::Log::Warning("Offer {}: the garage has no offers button for its banner", TypeName(type));
      return;
    }
    // Has to run before the banner is created, or it would destroy the new one too.
    PropManager::DestroyAllChildren(&button->GetTransform());
    _mini = platform::Ref<platform::GameObject>(platform::Resources::Instantiate(pathToMini, &button->GetTransform()));
    if (!_mini) platform::Log::Warning("Offer {}: no banner resource at {}", TypeName(type), pathToMini);
  } else if (!isActive && _mini) {
    platform::Object::Destroy(_mini.Get());
    // Emptied so that the next show builds a new banner.
    _mini = {};
  }
}

void Offer::SaveData() { OfferDataLoader::SaveData(*this); }
