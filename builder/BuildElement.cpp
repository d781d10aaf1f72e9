/*
 * Runs a placed or held block through a state machine driven by the pointer. Init checks the owned
 * count, records materials and counts the element; Update then moves it with SetPos while held,
 * and on release passes it to SetupBlock, RotateBlock or TakeOffBlock. SetColliders has to follow
 * the state: root colliders make a resting block pickable, and they are off while it is held so
 * that its own overlap boxes do not hit it. The used counts are shared by all elements, so each +1
 * of Init is paired with one -1 in TakeOffBlock.
 */
#include "builder/BuildElement.h"

#include <cmath>

#include "builder/BindingsOnElement.h"
#include "builder/BlocksParamsData.h"
#include "builder/BuildElementsController.h"
#include "builder/BuilderController.h"
#include "builder/BuilderInterfaceController.h"
#include "builder/ControlElement.h"
#include "builder/CrossCollider.h"
#include "builder/FillabilityIndicator.h"
#include "builder/FinishBuildController.h"
#include "builder/PanBlock.h"
#include "core/GlobalVariables.h"
#include "core/PropManager.h"
#include "platform/data/Rounding.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxOverlap.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"
#include "platform/resource/Resources.h"
#include "platform/ui/Localization.h"
#include "rooms/ModeController.h"

namespace {

constexpr float kPickRayLength = 1000.0f;
constexpr float kSelectSlop = 20.0f;     // pixels a touch on a set element may move and still select it
constexpr float kTranslateSlop = 10.0f;  // pixels a touch on the selected element moves to pick it up

bool IsBackground(const platform::GameObject* object) {
  if (!object) return false;
  const std::string& name = object->Name();
  // The prefix is 15 characters long; a name with something after it, such as a number, counts as
  // background too.
  return name.size() >= 15 && name.rfind("PlaneBackground", 0) == 0;
}

bool NearlyEqual(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  // The squared length is compared, so the points may lie up to 0.00001 apart.
  return glm::dot(d, d) < 1e-10f;
}

// Every object of the tree, depth first, the root first.
template <typename Visit>
void VisitTree(platform::Transform& root, Visit&& visit) {
  visit(root.GetGameObject());
  for (int i = 0; i < root.ChildCount(); ++i) VisitTree(*root.GetChild(i), visit);
}

std::shared_ptr<platform::Material> LightMaterial() {
  // One template made on first use and shared by all elements; SetColorMaterial copies it before
  // changing anything.
  static std::shared_ptr<platform::Material> material = [] {
    auto made = std::make_shared<platform::Material>();
    made->name = "SourceLightMaterial";
    made->shader = "Unlit/Color";
    return made;
  }();
  return material;
}

}  // namespace

float BuildElement::R(float x) { return platform::Rounding::Round(x); }

// Snaps to the nearest multiple of p: v 2.6 with p 0.5 gives R(5.2) * 0.5 = 2.5. A cell of zero or
// less leaves that axis free.
float BuildElement::G(float v, float p) { return p > 0.0f ? R(v / p) * p : v; }

void BuildElement::AddCount(const std::string& name, int delta) {
  BuilderController::UsedElements[name] += delta;
  // While a map is loading only the count itself is kept; the displays are not refreshed for every
  // single element.
  if (BuildElementsController::loadIsTrue) return;
  if (platform::Ref<BuilderInterfaceController> ui = BuilderInterfaceController::instance) ui->UpdateCountElements();
  if (platform::Ref<FillabilityIndicator> gauge = FillabilityIndicator::instance) gauge->UpdateIndicator();
  if (platform::Ref<FinishBuildController> finish = FinishBuildController::instance) finish->UpdateData();
}

bool BuildElement::CompareMaxCount() {
  const std::string& name = GetGameObject().Name();
  // A name not seen before gets an entry of 0, so the map has a value for it from now on.
  const int used = BuilderController::UsedElements.try_emplace(name, 0).first->second;
  const DidArere::BlocksParamsItem* item = DidArere::BlocksParamsData::GetItemByKey(name);
  if (!item || !item->IsInfiniteCount()) {
    // The element asking is not counted yet, hence >=: with 3 owned, used counts of 0, 1 and 2
    // pass and 3 is refused. A name without an entry in MyElements counts as not owned.
    auto owned = BuilderController::MyElements.find(name);
    if (owned == BuilderController::MyElements.end() || used >= owned->second) return false;
  }
  // The triangle limit applies only to elements going under the parent named "Elements", and not
  // during loading.
  if (!BuildElementsController::loadIsTrue && parentElement && parentElement->Name() == "Elements") {
    platform::Ref<FillabilityIndicator> gauge = FillabilityIndicator::instance;
    if (gauge && gauge->isMaxTriangles(GetGameObject())) {
      PropManager::SendGlobalMessage(platform::Localization::Get("0835"), 4.0f);
      return false;
    }
  }
  return true;
}

void BuildElement::Init() {
  // Online the component is disabled after the collider switch, so Update does not run, and
  // nothing is counted or subscribed here.
  if (ModeController::isOnline) {
    SetColliders(CollidersState::Game);
    SetEnabled(false);
    return;
  }
  // Init may run again on the same element; dropping the old handlers first keeps each event from
  // reaching it twice.
  if (_subscribed) {
    BuilderController::onTestMapStart -= {this, &BuildElement::TestMapStarted};
    BuilderController::onTestMapStop -= {this, &BuildElement::TestMapStopped};
  }
  BuilderController::onTestMapStart += {this, &BuildElement::TestMapStarted};
  BuilderController::onTestMapStop += {this, &BuildElement::TestMapStopped};
  _subscribed = true;

  // Remove is called directly and not through TakeOffBlock, because this element has not been
  // added to the used count yet.
  if (!CompareMaxCount()) {
    Remove();
    return;
  }

  // Has to come before the first tint, or the tinted materials would be recorded as the originals.
  RecordMaterials();
  if (platform::Transform* cross = GetTransform().Find("CrossCollider")) _crossCollider = &cross->GetGameObject();
  bindingsOnElement = GetComponent<BindingsOnElement>();
  if (bindingsOnElement) bindingsOnElement->buildElement = platform::Ref<BuildElement>(this);
  // The element's pickable parts go to their own layer; the probe and a part named like the
  // element keep theirs, with their subtrees.
  const std::string& name = GetGameObject().Name();
  // A std::function because the lambda calls itself. The root keeps its layer, on which
  // TouchBeganOnElement looks for it.
  std::function<void(platform::Transform&)> relayer = [&](platform::Transform& t) {
    for (int i = 0; i < t.ChildCount(); ++i) {
      platform::Transform& child = *t.GetChild(i);
      const std::string& childName = child.GetGameObject().Name();
      if (childName == "CrossCollider" || childName == name) continue;
      child.GetGameObject().SetLayer(kElementLayer);
      relayer(child);
    }
  };
  relayer(GetTransform());

  AddCount(name, +1);
  currentRot = GetTransform().LocalEulerAngles();
  if (BuildElementsController::loadIsTrue) {
    SetupBlock();
  } else {
    StartTask(GetCenterOffset());
    BuildElementsController::changed = true;
  }
}

void BuildElement::OnDestroy() {
  // The handlers point to this object, so they must be gone before it is. An element that never
  // subscribed has nothing to undo.
  if (_subscribed) {
    BuilderController::onTestMapStart -= {this, &BuildElement::TestMapStarted};
    BuilderController::onTestMapStop -= {this, &BuildElement::TestMapStopped};
    _subscribed = false;
  }
}

// Does not touch the used count; a caller whose element was counted lowers it first.
void BuildElement::Remove() {
  _destroyed = true;
  platform::Object::Destroy(&GetGameObject());
}

// Measures how far the element reaches from its pivot along the world axes, by casting rays inward
// from 30 units away. The axes do not turn with the element, so the result holds for its present
// rotation, and SetupBlock measures again after a turn. The element is alone on its own layer
// meanwhile, and the task resumes after a physics step so that the rays see the changed layer and
// colliders.
platform::Task BuildElement::GetCenterOffset() {
  SetColliders(CollidersState::Build);
  const int rootLayer = GetGameObject().Layer();
  GetGameObject().SetLayer(kSelfCollideOnlyLayer);
  const platform::WaitForFixedUpdate step;
  co_await step;
  const glm::vec3 pivot = GetTransform().Position();
  platform::Transform* root = &GetTransform();
  auto distance = [&](const glm::vec3& from) {
    const glm::vec3 direction = glm::normalize(pivot - from);
    for (const platform::RaycastHit& hit :
         platform::Physics::RaycastAll(from, direction, 30.0f, 1u << kSelfCollideOnlyLayer,
                                       platform::QueryTriggerInteraction::Ignore)) {
      // Other elements may be measured in the same step on the same layer, so hits outside this
      // tree are passed over.
      platform::Transform* hitTransform = hit.GetCollider() ? &hit.GetCollider()->GetTransform() : nullptr;
      // To the millimetre: the physics engine's float noise would tip the halves of R.
      if (hitTransform && hitTransform->IsChildOf(*root)) return std::round(glm::length(hit.point - pivot) * 1000.0f) / 1000.0f;
    }
    // Nothing hit counts as half a unit, which yields a side extent of 0.49 and a vertical one of
    // 0.
    return 0.5f;
  };
  centerOffsetPlus.x = distance(pivot + glm::vec3(30, 0, 0)) - 0.01f;
  // Vertical extents are whole units beyond the first half: a top 1.5 above the pivot gives R(1.0)
  // = 1. At 2.0 the value is exactly 1.5 and rounds to 2, whereas 1.99999 would have given 1,
  // hence the rounding to millimetres above.
  centerOffsetPlus.y = R(distance(pivot + glm::vec3(0, 30, 0)) - 0.5f);
  centerOffsetPlus.z = distance(pivot + glm::vec3(0, 0, 30)) - 0.01f;
  centerOffsetMinus.x = distance(pivot - glm::vec3(30, 0, 0)) - 0.01f;
  centerOffsetMinus.y = R(distance(pivot - glm::vec3(0, 30, 0)) - 0.5f);
  centerOffsetMinus.z = distance(pivot - glm::vec3(0, 0, 30)) - 0.01f;
  GetGameObject().SetLayer(rootLayer == kSelfCollideOnlyLayer ? kDefaultLayer : kDefaultLayer);
  // The state may have changed during the wait, so the colliders are set for the state of now, not
  // the one at the start.
  if (state == State::Translate || state == State::TranslateOnObjectGreen) {
    SetColliders(CollidersState::Off);
  } else if (state == State::Setuped) {
    SetColliders(CollidersState::Build);
  }
}

// Build enables only the colliders on the root, Game only those on the parts below it, and Off
// neither. The probe is left out, as SetActiveCrossCollider switches it as a whole object.
void BuildElement::SetColliders(CollidersState collidersState) {
  for (platform::Collider* collider : GetComponents<platform::Collider>()) {
    collider->SetEnabled(collidersState == CollidersState::Build);
  }
  VisitTree(GetTransform(), [&](platform::GameObject& object) {
    if (&object == &GetGameObject() || object.Name() == "CrossCollider") return;
    for (platform::Collider* collider : object.GetComponents<platform::Collider>()) {
      collider->SetEnabled(collidersState == CollidersState::Game);
    }
  });
}

void BuildElement::SetActiveCrossCollider(bool active) {
  if (_crossCollider && _crossCollider->ActiveSelf() != active) _crossCollider->SetActive(active);
}

// Each renderer gets fresh copies built from its recorded materials, so repeated tints do not add
// up and the texture stays visible. A part without a record is left as it is, since
// SetStartMaterial could not restore it. With a colorName only the red component is written, as a
// float of that name.
void BuildElement::SetColorMaterial(platform::GameObject& object, const glm::vec4& color, const std::string& colorName) {
  VisitTree(object.GetTransform(), [&](platform::GameObject& part) {
    auto* renderer = part.GetComponent<platform::Renderer>();
    if (!renderer) return;
    const std::vector<std::shared_ptr<platform::Material>>* recorded = nullptr;
    for (const auto& [owner, materials] : _startMaterials) {
      if (owner.Get() == &part) recorded = &materials;
    }
    if (!recorded) return;
    std::vector<std::shared_ptr<platform::Material>> coloured;
    for (const auto& original : *recorded) {
      auto copy = std::make_shared<platform::Material>(*LightMaterial());
      if (colorName.empty()) {
        copy->color = color;
      } else {
        copy->SetFloat(colorName, color.r);
      }
      if (original) copy->mainTexture = original->mainTexture;
      coloured.push_back(std::move(copy));
    }
    renderer->SetSharedMaterials(std::move(coloured));
  });
}

void BuildElement::RecordMaterials() {
  _startMaterials.clear();
  VisitTree(GetTransform(), [this](platform::GameObject& object) {
    if (auto* renderer = object.GetComponent<platform::Renderer>()) {
      _startMaterials.emplace_back(platform::Ref<platform::GameObject>(&object), renderer->SharedMaterials());
    }
  });
}

void BuildElement::SetStartMaterial(platform::GameObject&) {
  for (auto& [owner, materials] : _startMaterials) {
    // A part can have been destroyed since its materials were recorded.
    if (!owner) continue;
    if (auto* renderer = owner->GetComponent<platform::Renderer>()) renderer->SetSharedMaterials(materials);
  }
}

void BuildElement::ShowColor(TypeMaterial kind, const glm::vec4& color) {
  SetColorMaterial(GetGameObject(), color);
  _currentMat = kind;
}

// Repaints only when the kind of tint changes, because it runs on every frame in which the element
// is held over a surface or rotating.
void BuildElement::SetColorsCanSetup() {
  if (isCanSetup) {
    if (_currentMat != TypeMaterial::SucceessMat) {
      ShowColor(TypeMaterial::SucceessMat, _successColor);
      _timer = 0.0f;
    }
    return;
  }
  if (_currentMat != TypeMaterial::FailMat) ShowColor(TypeMaterial::FailMat, _failColor);
  if (isFixedPos) {
    // Counts calls, not seconds. The message goes out on exactly the third failing call, so it is
    // not repeated on each later one; a change to the success tint starts the count anew.
    _timer += 1.0f;
    if (_timer == 3.0f) PropManager::SendGlobalMessage(platform::Localization::Get("0728"), 2.0f);
  }
}

// True for a surface that faces along x or z, meaning a wall aligned with the grid.
bool BuildElement::IsVertical(const glm::vec3& normal) const {
  return NearlyEqual(normal, {1, 0, 0}) || NearlyEqual(normal, {-1, 0, 0}) || NearlyEqual(normal, {0, 0, 1}) ||
         NearlyEqual(normal, {0, 0, -1});
}

glm::vec3 BuildElement::GridPosition(const glm::vec3& worldPos, const glm::vec3& normal) {
  const float a = R(normal.x);
  float b = R(normal.y);
  const float c = R(normal.z);
  _offset = glm::vec3(0.0f);
  if (rotateToWalls) {
    // A floor or ceiling has no horizontal direction to look along, so there the element keeps its
    // rotation.
    if (a != 0.0f || c != 0.0f) GetTransform().SetRotation(platform::Quaternions::LookRotation({a, 0.0f, c}));
    currentRot = GetTransform().LocalEulerAngles();
    b = 0.0f;
  } else {
    // The side that meets the surface decides the extent: on a floor (normal 0, 1, 0) the block is
    // raised by its lower extent, under a ceiling it is lowered by its upper one.
    const glm::vec3& extent = a + b + c < 0.0f ? centerOffsetPlus : centerOffsetMinus;
    _offset = glm::vec3(a * extent.x, b * extent.y, c * extent.z);
  }
  if (isFixedPos) {
    // A fixed element ignores pointer and grid and also loses any turn it had.
    currentRot = glm::vec3(0.0f);
    return fixedPos;
  }
  const glm::vec3& p = roundPrecisionByAxis;
  // Half a cell along the normal moves the hit point into the cell beyond the surface. On a block
  // top at y 0.5 with p.y 1, G(1.0) gives 1; on an underside at -0.5, G(-1.0) gives -1.
  return {G(worldPos.x, p.x) + _offset.x, G(worldPos.y + b * p.y * 0.5f, p.y) + _offset.y,
          G(worldPos.z, p.z) + _offset.z};
}

// Walks from the camera towards the target in steps of 0.1 until the element's box overlaps
// something, then snaps that point to the grid. It starts 1 unit ahead and takes at most 1000
// steps, so it ends no further than 101 units out.
void BuildElement::MoveUpAlongRay(const glm::vec3& target) {
  platform::Camera* camera = platform::Camera::Main();
  if (!camera) return;
  const glm::vec3 from = camera->GetTransform().Position();
  const glm::vec3 toTarget = target - from;
  // A target at the camera's own position has no direction to normalise.
  if (glm::dot(toTarget, toTarget) <= 0.0f) return;
  const glm::vec3 step = glm::normalize(toTarget) * 0.1f;
  const glm::vec3 half(centerOffsetMinus.x, centerOffsetMinus.y + 0.1f, centerOffsetMinus.z);
  glm::vec3 at = from + step * 10.0f;
  for (int i = 0; i < 1000; ++i) {
    if (platform::BoxOverlap::Check(at, glm::max(half, glm::vec3(0.0f)), glm::quat(1, 0, 0, 0), 1u << kDefaultLayer,
                                    platform::QueryTriggerInteraction::Ignore)) {
      break;
    }
    at += step;
  }
  const glm::vec3& p = roundPrecisionByAxis;
  GetTransform().SetPosition({G(at.x, p.x), G(at.y, p.y), G(at.z, p.z)});
}

void BuildElement::SetPos() {
  platform::GameObject* hitObject = BuildElementsController::raycastObject.Get();
  if (!hitObject) return;
  if (IsBackground(hitObject)) {
    // Over the background the state becomes Translate, which makes Update take the element off
    // when the pointer is released.
    state = State::Translate;
    GetTransform().SetPosition(BuildElementsController::posMouse);
    if (_currentMat != TypeMaterial::SucceessMat) ShowColor(TypeMaterial::SucceessMat, _successColor);
    SetActiveCrossCollider(true);
    glm::vec3 angles = GetTransform().LocalEulerAngles();
    // The idle turn changes only the transform. currentRot keeps the chosen rotation, which is put
    // back once the element is over a surface again.
    angles.y += speedRotate * platform::Time::DeltaTime();
    GetTransform().SetLocalEulerAngles(angles);
    _timer = 0.0f;
    return;
  }
  state = State::TranslateOnObjectGreen;
  const glm::vec3 normal = BuildElementsController::normalVector;
  GetTransform().SetPosition(GridPosition(BuildElementsController::worldPosMouse, normal));
  if (moveUp && (!IsVertical(normal) || hitObject->Name() != GetGameObject().Name())) {
    MoveUpAlongRay(BuildElementsController::worldPosMouse);
  }
  // Runs after the grid position is set, because the magnet adds its offset to the current
  // position.
  if (bindingsOnElement) bindingsOnElement->FindingNearBindings();
  SetActiveCrossCollider(true);
  SetColorsCanSetup();
  if (!rotateToWalls) GetTransform().SetLocalEulerAngles(currentRot);
}

bool BuildElement::TouchBeganOnElement() const {
  if (!BuildElementsController::canTranslate) return false;
  platform::Ref<BuilderInterfaceController> ui = BuilderInterfaceController::instance;
  if (ui && ui->popupIsActive) return false;
  if (ui && ui->currentMenu == BuilderInterfaceController::BuilderMenu::Terrain && !GlobalVariables::isWalking) {
    return false;
  }
  if (!BuildElementsController::PointerBegan()) return false;
  platform::Camera* camera = platform::Camera::Main();
  if (!camera) return false;
  const platform::Ray ray = camera->ScreenPointToRay(BuildElementsController::GetInput());
  platform::RaycastHit hit;
  if (!platform::Physics::Raycast(ray.origin, ray.direction, &hit, kPickRayLength, 1u << kDefaultLayer,
                                  platform::QueryTriggerInteraction::Ignore)) {
    return false;
  }
  platform::Transform* root = hit.Root();
  // The element's own root collider, wherever the element sits in the map's tree.
  return hit.GetCollider() && &hit.GetCollider()->GetGameObject() == &GetGameObject() && root;
}

void BuildElement::Update() {
  const glm::vec3 pointer = BuildElementsController::GetInput();
  auto moved = [&](float slop) { return glm::length(glm::vec2(pointer - _startMousePos)) > slop; };
  switch (state) {
    case State::Translate:
    case State::TranslateOnObjectGreen: {
      // SetPos may change the state, so the release below is judged by what lies under the pointer
      // in this frame.
      SetPos();
      if (!BuildElementsController::PointerEnded()) return;
      if (state == State::Translate) {
        TakeOffBlock();
        return;
      }
      platform::Ref<BuildElementsController> controller = BuildElementsController::instance;
      const bool rotateOpen = controller && controller->isRotateMode;
      // With the rotate control open, or where the element cannot stand, it is not set down but
      // goes into Edit.
      if (!rotateOpen && isCanSetup) {
        SetupBlock();
      } else {
        RotateBlock();
      }
      return;
    }
    case State::Setuped: {
      platform::Ref<BuildElementsController> controller = BuildElementsController::instance;
      // A press selects nothing while another element is being rotated.
      if ((!controller || !controller->isRotateMode) && TouchBeganOnElement()) {
        _startMousePos = pointer;
        state = State::WaitSelect;
      }
      return;
    }
    case State::WaitSelect:
      if (BuildElementsController::PointerEnded()) {
        RotateBlock();
      } else if (moved(kSelectSlop)) {
        state = State::Setuped;
      }
      return;
    case State::Edit:
      if (!TouchBeganOnElement()) return;
      _startMousePos = pointer;
      if (auto* pan = GetComponent<PanBlock>()) pan->OnPress(true);
      state = State::WaitTranslate;
      // The release is checked in the frame of the press as well; the distance moved is still 0
      // there, so the pick-up cannot start yet.
      [[fallthrough]];
    case State::WaitTranslate:
      if (BuildElementsController::PointerEnded()) {
        RotateBlock();
      } else if (moved(kTranslateSlop)) {
        SetColliders(CollidersState::Off);
        // Translate is a starting value only; the next SetPos picks the state that fits the
        // surface.
        state = State::Translate;
        BuildElementsController::changed = true;
      }
      return;
    case State::Rotating:
      SetColorsCanSetup();
      return;
  }
}

void BuildElement::SetupBlock() {
  // Reparenting is skipped when the parent is already right or none was given.
  if (parentElement && GetTransform().Parent() != &parentElement->GetTransform()) {
    GetTransform().SetParent(&parentElement->GetTransform(), true);
  }
  state = State::Setuped;
  if (!BuildElementsController::loadIsTrue) StartTask(GetCenterOffset());
  SetColliders(CollidersState::Build);
  SetActiveCrossCollider(false);
  SetStartMaterial(GetGameObject());
  // Forgetting the last tint makes SetColorsCanSetup paint again on the next pick-up.
  _currentMat = TypeMaterial::StartMat;
}

void BuildElement::RotateBlock() {
  if (isHoldingRotating) {
    SetupBlock();
    return;
  }
  SetActiveCrossCollider(false);
  if (isCanSetup) {
    // Both cases record RotateMat, which differs from the success and fail kinds, so the next
    // SetColorsCanSetup repaints in any case.
    ShowColor(TypeMaterial::RotateMat, _successColor);
  } else {
    ShowColor(TypeMaterial::RotateMat, _failColor);
  }
  state = State::Edit;
  if (platform::Ref<BuildElementsController> controller = BuildElementsController::instance) {
    controller->SetRotateElement(true, this);
  }
  // The root colliders come back on here, since a held element had them off and Edit waits for a
  // press on them.
  SetColliders(CollidersState::Build);
}

namespace {

void OthersToBuild(const BuildElement& self) {
  platform::Ref<BuildElementsController> controller = BuildElementsController::instance;
  if (!controller || !controller->parentElements) return;
  for (BuildElement* other : controller->parentElements->GetComponentsInChildren<BuildElement>(true)) {
    if (other != &self) other->SetColliders(BuildElement::CollidersState::Build);
  }
}

}  // namespace

void BuildElement::TakeOffBlock() {
  // A second call must not lower the used count again.
  if (_destroyed) return;
  AddCount(GetGameObject().Name(), -1);
  OthersToBuild(*this);
  BuildElementsController::changed = true;
  Remove();
}

void BuildElement::QuitRotateBlock() {
  OthersToBuild(*this);
  // The rotation reached becomes the one SetPos applies the next time the element is held; the
  // controller gets the same value as its startRotation.
  currentRot = GetTransform().LocalEulerAngles();
  if (platform::Ref<BuildElementsController> controller = BuildElementsController::instance) {
    controller->startRotation = currentRot;
  }
  if (isCanSetup) {
    SetupBlock();
  } else {
    TakeOffBlock();
  }
}

void BuildElement::CancelSelect() {
  // The rotate control is released before the element may be taken off, so it does not end on a
  // removed element.
  if (platform::Ref<BuildElementsController> controller = BuildElementsController::instance) {
    controller->SetRotateElement(false, this);
  }
  if (!isCanSetup) TakeOffBlock();
}

// During a test run the part colliders replace the root ones; TestMapStopped switches back.
void BuildElement::TestMapStarted() { SetColliders(CollidersState::Game); }

void BuildElement::TestMapStopped() { SetColliders(CollidersState::Build); }
