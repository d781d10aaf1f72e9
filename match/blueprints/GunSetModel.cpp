/*
 * Collects the model's renderers on waking and, with _disableOnAim set, switches them and the
 * child objects on each scope event until the object is destroyed.
 */
#include "match/blueprints/GunSetModel.h"

#include "core/Events.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Renderer.h"

void GunSetModel::Awake() {
  _myRenderers.clear();
  for (platform::Renderer* renderer : GetGameObject().GetComponentsInChildren<platform::Renderer>(true)) {
    _myRenderers.emplace_back(renderer);
  }
  if (_disableOnAim) Events::onScopeActivate += {this, &GunSetModel::Show};
}

void GunSetModel::OnDestroy() { Events::onScopeActivate -= {this, &GunSetModel::Show}; }

void GunSetModel::Show(bool scopeOn) {
  for (auto& renderer : _myRenderers) {
    // A renderer destroyed since Awake gives null here and is skipped.
    if (platform::Renderer* live = renderer.Get()) live->SetEnabled(!scopeOn);
  }
  // The root itself stays active; only its direct children are switched.
  platform::Transform& root = GetTransform();
  for (int i = 0; i < root.ChildCount(); ++i) {
    if (platform::Transform* child = root.GetChild(i)) child->GetGameObject().SetActive(!scopeOn);
  }
}
