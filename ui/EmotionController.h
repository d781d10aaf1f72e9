#pragma once
// The in-match emotion list: one slot per owned emotion, a buy slot that leads to the shop's
// emotion page. A slot plays its emotion on the own avatar and closes the list. The
// component is enabled only while the list is open.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
}

class EmotionController : public platform::Component {
 public:
  static constexpr const char* IconFolder = "Emotions/EmotionsIcons/";
  static constexpr const char* IconChild = "Texture";
  static constexpr const char* ShopPage = "3";  // the emotions page of the hero shop

  std::string currentAnimation;
  bool isWorking = false;
  platform::Ref<platform::GameObject> list;  // shown while open
  platform::Ref<platform::GameObject> grid;  // holds the slots; its table lays them out
  platform::Ref<platform::GameObject> slot;  // the template of one emotion's slot
  platform::Ref<platform::GameObject> buySlot;
  bool listOpened = false;

  // The emotion list of the open scene; empty when the scene has none.
  static platform::Ref<EmotionController> Instance() { return instance; }

  // Opens the list, or closes it when open.
  void OpenList();
  void CloseList();
  // A slot's button: plays the slot's emotion on the own avatar.
  void RunAnimation(const std::string& slotName);
  void BuyEmotion();
  // After an emotion was bought: the slots anew, and the list toggled.
  void UpdateEmotions();

  static void ResetForTests() { instance = {}; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void FillList();
  void ClearList();
  void LayOut();
  static inline platform::Ref<EmotionController> instance;
};
