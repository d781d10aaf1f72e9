/*
 * Mirrors the player's health and armor from GlobalVariables into fill sprites. Start fills in
 * missing sprite references, refills health, draws once and hooks UpdateBar to OnUpdateHPBar;
 * OnDestroy unhooks the same pair. Create builds the object tree under a HUD object and assigns
 * the sprites itself, so the lookups in Start then find nothing left to do.
 */
#include "ui/HPBar.h"

#include "core/GlobalVariables.h"

void HPBar::Start() {
  if (armorSprite) armorSprite->GetGameObject().SetActive(false);
  if (!mySprite) mySprite = GetComponent<platform::UISprite>();
  if (!lowMySprite && lowHP) lowMySprite = lowHP->GetComponent<platform::UISprite>();
  // Must come before UpdateBar so the first draw shows full health; any value stored earlier is
  // overwritten.
  GlobalVariables::playerHealth = GlobalVariables::maxPlayerHealth;
  UpdateBar();
  OnUpdateHPBar += {this, &HPBar::UpdateBar};
}

void HPBar::OnDestroy() { OnUpdateHPBar -= {this, &HPBar::UpdateBar}; }

void HPBar::UpdateBar() {
  const float health = GlobalVariables::playerHealth;
  const float armor = GlobalVariables::playerArmor;
  const float maxHealth = GlobalVariables::maxPlayerHealth;
  const float maxArmor = GlobalVariables::maxPlayerArmor;
  if (armorSprite) {
    armorSprite->GetGameObject().SetActive(armor > 0);
    // Without a positive maximum the fixed divisor takes over, so the share never divides by zero.
    armorSprite->SetFillAmount(maxArmor > 0 ? armor / maxArmor : armor / ArmorWithoutMaximum);
  }
  // Health 30 of 120 fills 0.25 of both the normal and the low-health sprite.
  const float healthFill = maxHealth > 0 ? health / maxHealth : 0.0f;
  if (mySprite) mySprite->SetFillAmount(healthFill);
  if (lowMySprite) lowMySprite->SetFillAmount(healthFill);
  // With no maximum the share is not a number and the overlay stays hidden.
  if (lowHP) lowHP->SetActive(health / maxHealth < LowHealthShare);
  // The exact opposite of the armor sprite's condition, so the icon and the armor bar are not
  // switched on together.
  if (health_icon) health_icon->SetActive(armor <= 0);
}

HPBar* HPBar::Create(platform::GameObject& hud) {
  auto child = [](platform::GameObject& parent, const char* name) {
    platform::GameObject* object = platform::GameObject::Create(name);
    object->GetTransform().SetParent(&parent.GetTransform(), false);
    return object;
  };
  platform::GameObject* object = child(hud, "HPBar");
  auto* bar = object->AddComponent<HPBar>();
  bar->mySprite = object->AddComponent<platform::UISprite>();
  bar->armorSprite = child(*object, "Armor")->AddComponent<platform::UISprite>();
  platform::GameObject* low = child(*object, "LowHP");
  bar->lowHP = low;
  bar->lowMySprite = low->AddComponent<platform::UISprite>();
  platform::GameObject* icon = child(*object, "HealthIcon");
  icon->AddComponent<platform::UISprite>()->spriteName = "health_icon";
  bar->health_icon = icon;
  return bar;
}
