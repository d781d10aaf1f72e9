#pragma once
// Draws an armor set on a character: binds the ten mount nodes of the character's model
// ("ARMOR_HEAD" ... "ARMOR_LEG_R2") when created, loads one part model per mount from the
// armor model folders, and clears them. Wearing adds to what is attached: callers clear
// first. A missing mount or part model is skipped. Base of the avatars' and preview
// characters' armor and of the bots' controller. Main thread only.
#include <array>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

class ArmorSet;

class ArmorWearer : public platform::Component {
 public:
  static constexpr const char* None = "None";
  static constexpr const char* EVENT_WEAR_ARMOR = "WearArmor";
  static constexpr const char* EVENT_WEAR_ARMOR_NOW = "WearArmorNow";
  static constexpr const char* EVENT_WEAR_SHOP_ARMOR = "WearShopArmor";
  static constexpr const char* EVENT_WEAR_TEMP_ARMOR = "WearTempArmor";
  static constexpr const char* EVENT_CLEAR_ARMOR = "ClearArmor";
  static constexpr const char* EVENT_CLEAR_SHOP_ARMOR = "ClearShopArmor";
  static constexpr const char* EVENT_HIDE_BODY = "HideBody";
  static constexpr const char* EVENT_SHOW_BODY = "ShowBody";
  static constexpr const char* EVENT_HIDE_HELMET = "HideHelmet";
  static constexpr const char* EVENT_SHOW_HELMET = "ShowHelmet";
  // The mount node names, in the order of the mount fields.
  static constexpr std::array<const char*, 10> MountNames{"ARMOR_HEAD",   "ARMOR_BODY",    "ARMOR_HAND_L",
                                                          "ARMOR_HAND_R", "ARMOR_HAND_L2", "ARMOR_HAND_R2",
                                                          "ARMOR_LEG_L",  "ARMOR_LEG_R",   "ARMOR_LEG_L2",
                                                          "ARMOR_LEG_R2"};

  platform::Ref<platform::Transform> armor_head;
  platform::Ref<platform::Transform> armor_body;
  platform::Ref<platform::Transform> armor_arm_l;
  platform::Ref<platform::Transform> armor_arm_r;
  platform::Ref<platform::Transform> armor_arm_l2;
  platform::Ref<platform::Transform> armor_arm_r2;
  platform::Ref<platform::Transform> armor_leg_l;
  platform::Ref<platform::Transform> armor_leg_r;
  platform::Ref<platform::Transform> armor_leg_l2;
  platform::Ref<platform::Transform> armor_leg_r2;

  virtual void PrepareArmorTransforms();
  virtual void WearArmor(const ArmorSet& setTo);
  virtual void ClearArmor();

 protected:
  void Awake() override;
  // The ten mounts, in field order.
  std::array<platform::Ref<platform::Transform>*, 10> Mounts();
  static void LoadPart(const std::string& partName, platform::Transform* mount);
};
