/*
 * Builds the training level's bedroom, yard and interface in code on top of the loaded map.
 * BuildTraining creates the lesson script on an inactive object, and BuildBedroom and BuildYard
 * then place props, characters, trigger volumes and guide arrows and store references to them in
 * the script. BuildPanel does the same for the interface panel. The script object is activated
 * last, because the script relies on those references when it wakes. Small helpers make the
 * recurring kinds of object, and they take scene coordinates, not positions relative to the
 * parent.
 */
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "bots/training/BlackHole.h"
#include "bots/training/PFT_DamageGetter.h"
#include "bots/training/PF_TrainingTrigger.h"
#include "bots/training/TomCat.h"
#include "bots/training/TrainingScenePanel.h"
#include "bots/training/TrainingSceneController.h"
#include "builder/OrbEffect.h"
#include "builder/SmoothBlinkinSprite.h"
#include "builder/TrailSimulator.h"
#include "builder/WizTween.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/maps/MapLoader.h"
#include "platform/object/Quaternions.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/resource/Resources.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/UIAnchor.h"
#include "rooms/Pickups.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneObjects.h"
#include "ui/MenuController.h"
#include "ui/WidgetLayout.h"

namespace GameScenes {
namespace {

using platform::GameObject;
using Object = platform::Ref<GameObject>;
using Training::PF_TrainingTrigger;
using Training::PFT_DamageGetter;

// The yard's path runs north along this line, the bedroom sits round the respawn point.
constexpr float kYardX = 30.0f;

// Sets the world position after parenting, so children are given scene coordinates too: CatVisual
// repeats the position of the TomCat object and thus sits exactly on it. Numbers relative to the
// parent would put the object elsewhere as soon as the parent is off the origin.
GameObject* Place(GameObject* parent, const char* name, const glm::vec3& at, bool shown = true) {
  GameObject* object = CreateChild(parent, name);
  object->GetTransform().SetPosition(at);
  object->SetActive(shown);
  return object;
}

// An animator whose controller knows the triggers and states the script sets on it.
platform::Animator* AddAnimator(GameObject& object, std::initializer_list<const char*> triggers,
                                std::initializer_list<const char*> states = {}) {
  // Each call makes its own controller, so animators share no triggers or states. The fridge, for
  // example, gets the triggers openMe and shakeMe and the single state idle.
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->name = object.Name();
  for (const char* trigger : triggers)
    controller->parameters.push_back({trigger, platform::AnimatorControllerParameterType::Trigger});
  platform::AnimatorLayerData layer;
  layer.name = "Base Layer";
  layer.defaultWeight = 1.0f;
  layer.defaultState = 0;
  // The idle state must be pushed first, since defaultState 0 is an index into this list; the
  // named states follow from 1.
  layer.states.push_back({"idle", "", "", 1.0f, 1.0f, true});
  for (const char* state : states) layer.states.push_back({state, "", "", 1.0f, 1.0f, true});
  controller->layers.push_back(std::move(layer));
  auto* animator = object.AddComponent<platform::Animator>();
  animator->SetController(std::move(controller));
  return animator;
}

// T is normally deduced from the argument. Naming it gives a reference to a base class, as
// BuildPanel does to keep a TweenAlpha as a UITweener.
template <typename T>
platform::Ref<T> RefOf(T* object) {
  return platform::Ref<T>(object);
}

// The lesson id is what tells one volume from another when it is entered. The default box is 4
// wide across the path, 2 high and 1 deep along it; centred at height 1 it reaches from the ground
// to 2. Volumes built hidden have to be activated before they can report anything.
GameObject* Trigger(GameObject* parent, const char* name, const glm::vec3& at, int lesson, bool shown,
                    const glm::vec3& size = glm::vec3(4.0f, 2.0f, 1.0f)) {
  GameObject* volume = Place(parent, name, at, shown);
  volume->AddComponent<platform::BoxCollider>(size)->SetIsTrigger(true);
  volume->AddComponent<PF_TrainingTrigger>()->id = lesson;
  return volume;
}

// A guide arrow floating over a spot, bobbing.
GameObject* Arrow(GameObject* parent, const char* name, const glm::vec3& at, bool shown) {
  // Callers pass the spot on the ground, and the arrow is raised 2.2 above it: a spot at height
  // 0.1 puts the arrow at 2.3.
  GameObject* arrow = Place(parent, name, at + glm::vec3(0.0f, 2.2f, 0.0f), shown);
  arrow->AddComponent<OrbEffect>();
  return arrow;
}

// A character or target that takes hits, facing `facing` (degrees about the vertical).
GameObject* HitReceiver(GameObject* parent, const char* name, const glm::vec3& at, PFT_DamageGetter::Type type,
                        float facing) {
  // The box is 2 high with its centre at 1, so it stands on the object's origin, and it turns with
  // the object, its thin side of 0.4 lying along the facing. The type tells the script what kind
  // of receiver was hit.
  GameObject* object = Place(parent, name, at);
  object->GetTransform().SetRotation(platform::Quaternions::Euler(0.0f, facing, 0.0f));
  object->AddComponent<platform::BoxCollider>(glm::vec3(1.0f, 2.0f, 0.4f), glm::vec3(0.0f, 1.0f, 0.0f));
  object->AddComponent<PFT_DamageGetter>()->type = type;
  return object;
}

GameObject* AmmoPickup(GameObject* parent, const char* name, const glm::vec3& at) {
  // Registered on each call, so the template is there whichever pickup is made first. Null comes
  // back if it cannot be instantiated, and the script's ammo field is then empty.
  Pickups::RegisterTemplate();
  GameObject* pickup = platform::Resources::Instantiate(Pickups::TemplatePath, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (!pickup) return nullptr;
  pickup->SetName(name);
  pickup->GetTransform().SetParent(&parent->GetTransform(), true);
  return pickup;
}

// The scene's interface: the wake and skip buttons, the look hint, the white fader and the
// menu stack the questions and the name entry open in.
void BuildPanel(Training::TrainingScenePanel& panel, GameObject* root) {
  // The buttons capture a checked reference, so a click after the panel is gone does nothing.
  auto alive = RefOf(&panel);
  panel.buttonWake = CreateButton(root, Training::TrainingScenePanel::WakeButtonName, "Wake up", [alive] {
    if (auto* live = alive.Get()) live->WakeMe();
  });
  WidgetLayout::Anchor(*panel.buttonWake, platform::UIPivot::Bottom, {0.0f, 80.0f});
  panel.buttonSkip = CreateButton(root, Training::TrainingScenePanel::SkipButtonName, "Skip", [alive] {
    if (auto* live = alive.Get()) live->OnSwitchSkip();
  });
  WidgetLayout::Anchor(*panel.buttonSkip, platform::UIPivot::TopRight, {-60.0f, -30.0f});
  // The panel keeps the label's object, not the label, because the hint is shown and hidden as a
  // whole.
  panel.lessonLook = &CreateLabel(root, "LessonLook", "Look around")->GetGameObject();
  panel.lessonLook->AddComponent<SmoothBlinkinSprite>()->continuously = true;
  GameObject* fader = CreateChild(root, "WhiteFader");
  // Far larger than a usual screen, so the white covers it at any aspect ratio without being
  // anchored to the edges.
  WidgetLayout::Sprite(*fader, 4000, 4000, glm::vec4(1.0f));
  auto* fade = fader->AddComponent<platform::TweenAlpha>();
  fade->duration = 1.0f;
  panel.whiteFader = fader;
  // Kept as the base tweener type, so the panel does not depend on which property is animated.
  panel.whiteFaderTweener = RefOf<platform::UITweener>(fade);
  GameObject* menu = CreateChild(root, "MenuController");
  GameObject* container = CreateChild(menu, MenuController::ContainerName);
  // The container must be a child under the name MenuController expects, and it is also handed
  // over directly here.
  menu->AddComponent<MenuController>()->Container = Object(container);
}

// The room runs north from the bed at z -41 to the fridge at -27, and the script's objects are
// laid out in the order in which the player meets them.
void BuildBedroom(Training::TrainingSceneController& script, GameObject* level) {
  GameObject* room = CreateChild(level, "Bedroom");
  GameObject* bed = Place(room, "Bed", {-2.0f, 0.3f, -41.0f});
  GameObject* cameraBed = Place(room, "CameraBed", {-2.0f, 1.0f, -41.0f});
  script.cameraBed = cameraBed;
  script.cameraBedAnimator = RefOf(AddAnimator(*cameraBed, {"wake"}));

  Training::Kitchen& kitchen = script.kitchen;
  // Food, arrow, trigger and the end of the cat's route are all placed from these two spots, so
  // moving a spot moves its whole group. The bowl's trigger, for instance, is a 2.5 cube centred
  // at height 1.0.
  const glm::vec3 bowl{4.0f, 0.1f, -34.0f};
  const glm::vec3 bottle{-4.0f, 0.1f, -34.0f};
  kitchen.objFood = Place(room, "CatFood", bowl + glm::vec3(0.5f, 0.1f, 0.5f));
  kitchen.objBottle = Place(room, "Bottle", bottle + glm::vec3(0.0f, 0.8f, 0.5f));
  kitchen.arrowFood = Arrow(room, "ArrowFood", bowl, false);
  kitchen.arrowBottle = Arrow(room, "ArrowBottle", bottle, false);
  kitchen.triggerFood = Trigger(room, "TriggerFood", bowl + glm::vec3(0, 0.9f, 0), PF_TrainingTrigger::Food, false, glm::vec3(2.5f));
  kitchen.triggerBottle =
      Trigger(room, "TriggerBottle", bottle + glm::vec3(0, 0.9f, 0), PF_TrainingTrigger::Bottle, false, glm::vec3(2.5f));

  GameObject* fridge = Place(room, "Fridge", {0.0f, 1.0f, -27.0f});
  script.animFreezer = RefOf(AddAnimator(*fridge, {"openMe", "shakeMe"}));
  script.freezerLookObj = Place(room, "FridgeLook", {0.0f, 1.2f, -27.5f});
  script.pointFreezer = Place(room, "FridgeSpot", {0.0f, 0.1f, -28.8f});
  // Lies 3 in front of the fridge and is 1 deep, covering z -30.5 to -29.5, so someone coming from
  // the bed enters it before reaching FridgeSpot at -28.8.
  script.triggerFreezer = Trigger(room, "TriggerFreezer", {0.0f, 1.0f, -30.0f}, PF_TrainingTrigger::Fridge, false);
  script.arrowFreezer = Arrow(room, "ArrowFreezer", {0.0f, 0.1f, -30.0f}, false);

  // The room's things the black hole pulls in, spinning, and those that vanish on arrival.
  GameObject* holeObject = Place(room, "BlackHole", {0.0f, 1.5f, -26.2f});
  holeObject->AddComponent<platform::AudioSource>();
  auto* hole = holeObject->AddComponent<BlackHole>();
  script.blackHole = RefOf(hole);
  const std::pair<const char*, glm::vec3> flying[] = {
      {"Chair", {3.0f, 0.5f, -39.0f}}, {"Lamp", {-3.5f, 1.0f, -38.0f}}, {"Books", {2.5f, 1.0f, -31.0f}}, {"Pillow", {-2.0f, 0.7f, -41.5f}}};
  for (const auto& [name, at] : flying) {
    GameObject* thing = Place(room, name, at);
    auto* spin = thing->AddComponent<WizTween>();
    spin->rotateMe = glm::vec3(90.0f, 180.0f, 45.0f);
    // Each thing rests in place until its spin is enabled. The hole's list refers to the same
    // objects, so a new flying prop needs only an entry in the table above.
    spin->SetEnabled(false);
    hole->objects.push_back(Object(thing));
  }
  // Has to come after all five objects are made, since it copies the references held by kitchen
  // and script. The freezer's arrow is included so that it does not stay floating where the fridge
  // was.
  for (GameObject* gone : {bed, fridge, kitchen.objFood.Get(), kitchen.objBottle.Get(), script.arrowFreezer.Get()})
    script.roomStuffToOff.push_back(Object(gone));

  GameObject* catObject = Place(room, "TomCat", {2.0f, 0.1f, -38.0f});
  auto* cat = catObject->AddComponent<Training::TomCat>();
  cat->catVisual = Place(catObject, "CatVisual", {2.0f, 0.1f, -38.0f});
  cat->myAudio = RefOf(catObject->AddComponent<platform::AudioSource>());
  cat->runToPoint = Place(room, "CatRunTo", {0.0f, 0.1f, -28.2f});
  // The route is walked in list order and ends at the bowl; the point by the fridge is kept apart
  // in runToPoint.
  for (const glm::vec3& at : {glm::vec3(3.0f, 0.1f, -36.0f), bowl})
    cat->catRoute.push_back(Object(Place(room, "CatRoute", at)));
  // This animator has no triggers at all. The one the script drives with meow and fly sits on the
  // separate CatAnimation object below, so a new trigger for the script belongs there.
  cat->myAnimator = RefOf(AddAnimator(*catObject, {}));
  // The cat's magic trail, off until it has built up.
  auto* trailLine = catObject->AddComponent<platform::LineRenderer>();
  trailLine->SetEnabled(false);
  catObject->AddComponent<TrailSimulator>()->lineRenderer = RefOf(trailLine);
  script.animCat = RefOf(AddAnimator(*Place(room, "CatAnimation", {2.0f, 0.1f, -38.0f}), {"meow", "fly"}, {"wake", "walk", "sit", "no"}));
}

// The stations follow the path northwards: arrival at z -30, sergeant at -23, fairy at -10, gate
// at 4.5, statue trigger at 12 and exit at 24. The triggers for the fairy and the gate start off,
// the others on, so the script decides when those two lessons can begin.
void BuildYard(Training::TrainingSceneController& script, GameObject* level) {
  GameObject* yard = CreateChild(level, "Yard");
  GameObject* arrival = Place(yard, "PointScene2", {kYardX, 0.1f, -30.0f});
  script.pointScene2 = arrival;
  Trigger(yard, "TriggerArrows", {kYardX, 1.0f, -27.0f}, PF_TrainingTrigger::JokeAboutArrows, true);

  // He stands 2.5 beside the path and is turned by -90 degrees to face it. The trigger on the path
  // reaches only 2 to each side, so he stays just outside it.
  GameObject* sarge = HitReceiver(yard, "Sergeant", {kYardX + 2.5f, 0.0f, -23.0f}, PFT_DamageGetter::Type::Sarge, -90.0f);
  script.animSarge = RefOf(AddAnimator(*sarge, {"start", "look", "funny"}));
  script.sargeWeaponDummy = Place(sarge, "SargeWeapon", {kYardX + 2.5f, 1.0f, -23.3f});
  script.arrowSarge = Arrow(yard, "ArrowSarge", {kYardX, 0.1f, -23.0f}, false);
  Trigger(yard, "TriggerSarge", {kYardX, 1.0f, -23.0f}, PF_TrainingTrigger::MeetSarge, true);
  script.ammoSarge = AmmoPickup(yard, "AmmoSarge", {kYardX, 0.1f, -21.0f});
  // The script keeps only the arrows of the targets; the targets themselves are known by the type
  // their hits carry. Another z value here adds both a target and its arrow.
  for (float z : {-22.0f, -19.0f, -16.0f}) {
    HitReceiver(yard, "TargetSarge", {kYardX - 8.0f, 0.0f, z}, PFT_DamageGetter::Type::TargetSarge, 90.0f);
    script.targetsSargeArrows.push_back(Arrow(yard, "ArrowTargetSarge", {kYardX - 8.0f, 0.5f, z}, false));
  }

  // The sergeant's station mirrored: the fairy stands on the other side of the path and her
  // targets are at kYardX + 8, turned by -90 degrees to face it.
  GameObject* fairy = HitReceiver(yard, "Fairy", {kYardX - 2.5f, 0.0f, -8.0f}, PFT_DamageGetter::Type::Fairy, 90.0f);
  script.animFairy = RefOf(AddAnimator(*fairy, {"start", "look"}));
  script.fairyWeaponDummy = Place(fairy, "FairyWeapon", {kYardX - 2.5f, 1.0f, -8.3f});
  script.arrowFairy = Arrow(yard, "ArrowFairy", {kYardX, 0.1f, -10.0f}, false);
  script.triggerFairy = Trigger(yard, "TriggerFairy", {kYardX, 1.0f, -10.0f}, PF_TrainingTrigger::MeetFairy, false);
  script.ammoFairy = AmmoPickup(yard, "AmmoFairy", {kYardX, 0.1f, -8.0f});
  for (float z : {-10.0f, -7.0f, -4.0f}) {
    HitReceiver(yard, "TargetFairy", {kYardX + 8.0f, 0.0f, z}, PFT_DamageGetter::Type::TargetFairy, -90.0f);
    script.targetsFairyArrows.push_back(Arrow(yard, "ArrowTargetFairy", {kYardX + 8.0f, 0.5f, z}, false));
  }

  GameObject* gate = Place(yard, "BigDoor", {kYardX, 2.0f, 4.5f});
  script.bigDoor = RefOf(AddAnimator(*gate, {"open"}));
  script.bigDoorSound = RefOf(gate->AddComponent<platform::AudioSource>());
  // Centred 2.5 before the gate and covering z 1.5 to 2.5, so the player sets it off while the
  // door is still ahead.
  script.triggerGate = Trigger(yard, "TriggerGate", {kYardX, 1.0f, 2.0f}, PF_TrainingTrigger::OpenGates, false);
  script.arrowGate = Arrow(yard, "ArrowGate", {kYardX, 0.1f, 2.0f}, false);
  Place(yard, "Statue", {kYardX + 4.0f, 0.0f, 14.0f});
  Trigger(yard, "TriggerStatue", {kYardX, 1.0f, 12.0f}, PF_TrainingTrigger::LookAtStatue, true);
  Trigger(yard, "TriggerExit", {kYardX, 1.0f, 24.0f}, PF_TrainingTrigger::Exit, true);

  // Both horses know the same triggers, but each has its own controller, so one can kick while the
  // other eats.
  script.animHorse = RefOf(AddAnimator(*Place(yard, "Horse", {kYardX + 10.0f, 0.0f, -20.0f}), {"eat", "kick"}));
  script.animCrazyHorse = RefOf(AddAnimator(*Place(yard, "CrazyHorse", {kYardX + 12.0f, 0.0f, -16.0f}), {"eat", "kick"}));
}

}  // namespace

// The training level: its map, the bedroom and the yard with the script's actors, and its
// own interface. The battle objects (the avatar, its camera and the HUD) follow the load.
void BuildTraining(platform::Scene& scene) {
  // The scene's name is also the name of the map to load. The map comes first, as the minimap
  // picture is taken from the scene it belongs to.
  platform::MapLoader::Load(scene.Name());
  RegisterMinimapPicture(scene);
  CreateSoundPlayer();
  GameObject* root = CreateUIRoot("TrainingUI");
  CreateLabel(root, "Title", "Training");

  // Built inactive: the script wakes with its scene objects set.
  GameObject* scriptObject = CreateChild(nullptr, "TrainingSceneController");
  scriptObject->SetActive(false);
  auto* script = scriptObject->AddComponent<Training::TrainingSceneController>();
  GameObject* level = CreateChild(nullptr, "TrainingLevel");
  BuildBedroom(*script, level);
  BuildYard(*script, level);
  auto* panel = root->AddComponent<Training::TrainingScenePanel>();
  BuildPanel(*panel, root);
  // Must stay after BuildPanel as well as the two level builders, so that the panel's buttons and
  // fader exist when the script wakes.
  scriptObject->SetActive(true);
}

}  // namespace GameScenes
