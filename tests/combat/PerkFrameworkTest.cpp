// The perk registry, the lookups by weapon and set, arming with its update task, the delayed
// action, the kill filters, the worn armor perks and the weapon glow.
#include <memory>
#include <set>
#include <vector>

#include "PerkTestSupport.h"
#include "combat/perks/GunPerkWithFx.h"
#include "combat/perks/armor/DareDevil.h"
#include "combat/perks/armor/FastEye.h"
#include "combat/perks/armor/Grenader.h"
#include "combat/perks/armor/Healer.h"
#include "combat/perks/armor/VulkanEdge.h"
#include "combat/perks/gun/Rage.h"
#include "combat/weapons/WeaponParamsHelper.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/time/Time.h"
#include "server/TestParams.h"

namespace combat_test {
namespace {

using PerkFrameworkTest = PerkFixture;

// A perk of no kind that counts its updates.
struct ProbePerk : Perk {
  // Counts the update made directly by arming as well as those of the periodic task, so a test can
  // tell one running task from two.
  int updates = 0;
  void OnUpdate() override { ++updates; }
};

// The order of the list is not the order of the numbers: Healer, worn as 106 further down, stands
// last although 107 to 109 exist. Code must therefore look a perk up with Find and not use its
// number as an index into All().
TEST_F(PerkFrameworkTest, TheRegistryHoldsEveryKindOnceInItsOrder) {
  const auto& all = PerkList::All();
  ASSERT_EQ(all.size(), 34u);
  EXPECT_EQ(all.front()->type(), Perk::Type::None);
  EXPECT_EQ(all[1]->type(), Perk::Type::Vampire);
  EXPECT_EQ(all[21]->type(), Perk::Type::BattlePatches);
  EXPECT_EQ(all.back()->type(), Perk::Type::Healer);
  std::set<Perk::Type> kinds;
  for (const auto& perk : all) {
    // The set drops repeated kinds, so its size of 34 after the loop shows that no kind is listed
    // twice.
    kinds.insert(perk->type());
    const int number = static_cast<int>(perk->type());
    // Find must return the very object in the list, not an equal one, because arming state lives
    // in that shared object.
    EXPECT_EQ(PerkList::Find(number), perk);
    const bool gun = std::dynamic_pointer_cast<GunPerkWithFx>(perk) != nullptr;
    const bool armor = std::dynamic_pointer_cast<ArmorPerk>(perk) != nullptr;
    // The number ranges decide the class: 1 to 20 are gun perks, 100 and up are armor perks, and
    // None (0) is neither. A new perk numbered outside its range fails here.
    EXPECT_EQ(gun, number >= 1 && number <= 20) << number;
    EXPECT_EQ(armor, number >= 100) << number;
  }
  EXPECT_EQ(kinds.size(), 34u);
  // 55 lies in the gap between the gun and armor ranges; an unknown number gives null, so callers
  // have to check.
  EXPECT_EQ(PerkList::Find(55), nullptr);

  const auto& vampire = *PerkList::Find(20);
  EXPECT_EQ(vampire.ItemKey(), "ItemPerk_20");
  EXPECT_EQ(vampire.Icon(), "PerkIcons/icon_effects_weapon_20");
  EXPECT_FLOAT_EQ(vampire.Value(), 10.0f);
  EXPECT_FLOAT_EQ(vampire.TimeInSeconds(), 0.0f) << "a missing field reads 0";
  EXPECT_EQ(PerkList::Find(107)->Icon(), "PerkIcons/icon_effects_armor_107");
}

TEST_F(PerkFrameworkTest, AWeaponGetsTheSharedPerkOfItsNumberOrAPlainOne) {
  const auto rage = PerkList::Find(9);
  EXPECT_EQ(GunPerk::GetByGunName("Gun_9"), rage);
  EXPECT_EQ(GunPerk::GetByGunName("Gun_9"), rage) << "shared, not made per weapon";
  // No field, no record, an armor perk, a number that is no kind: a plain perk of its own.
  for (const char* weapon : {"Weapon_0", "", "Nothing", "Set_Pyro", "Set_Odd"}) {
    // The pointer is held while the second lookup runs, so the address cannot be reused and the
    // inequality below really shows two separate objects.
    auto plain = GunPerk::GetByGunName(weapon);
    ASSERT_NE(plain, nullptr) << weapon;
    EXPECT_EQ(plain->type(), Perk::Type::None) << weapon;
    EXPECT_NE(plain, GunPerk::GetByGunName(weapon)) << weapon;
  }

  TestParams::ForceGunPerk = 15;
  EXPECT_EQ(GunPerk::GetByGunName("Weapon_0")->type(), Perk::Type::None) << "ignored without the debug flag";
  GlobalVariables::debug = true;
  // With the flag set, the forced number 15 wins over the weapon's own record: it gives a perk to
  // Weapon_0, which had a plain one, and replaces number 9 on Gun_9.
  EXPECT_EQ(GunPerk::GetByGunName("Weapon_0")->type(), Perk::Type::Berserk);
  EXPECT_EQ(GunPerk::GetByGunName("Gun_9")->type(), Perk::Type::Berserk);
}

TEST_F(PerkFrameworkTest, AnArmedPerkUpdatesAtOnceAndEveryHalfSecondUntilDisarmed) {
  auto probe = std::make_shared<ProbePerk>();
  probe->OnArmed();
  probe->OnArmed();  // armed again: still one task
  // Each OnArmed call updates at once, which makes 2. The run of 1.01 s then covers the ticks at
  // 0.5 and 1.0 s, giving 4; a second task would have made it 6.
  EXPECT_EQ(probe->updates, 2);
  world_.RunFor(1.01);
  EXPECT_EQ(probe->updates, 4);
  probe->OnDisarmed();
  world_.RunFor(2.0);
  EXPECT_EQ(probe->updates, 4);
  EXPECT_FALSE(probe->IsUpdating());

  probe->OnArmed();
  probe.reset();  // the task holds the perk weakly and ends with it
  world_.RunFor(1.0);
  EXPECT_EQ(DateManager::Instance()->RunningTaskCount(), 1u) << "only the deadline checks remain";
}

TEST_F(PerkFrameworkTest, ASecondDelayedActionDropsTheFirstAndRestartsTheWindow) {
  auto probe = std::make_shared<ProbePerk>();  // its record ItemPerk_0 says Time 5
  std::vector<std::pair<int, double>> ran;
  const double start = platform::Time::UnscaledTimeAsDouble();
  probe->DoAfterTime([&] { ran.emplace_back(1, platform::Time::UnscaledTimeAsDouble() - start); });
  world_.RunFor(1.0);
  probe->DoAfterTime([&] { ran.emplace_back(2, platform::Time::UnscaledTimeAsDouble() - start); });
  // The run goes on to 10 s after the start, past the 5 s at which the first action would have
  // run, so a first action that was not dropped would show up in the list. The second is due at 1
  // + 5 = 6 s.
  world_.RunFor(9.0);
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0].first, 2);
  EXPECT_NEAR(ran[0].second, 6.0, 0.05);
}

TEST_F(PerkFrameworkTest, OnlyTheOwnPlayersKillsWithAWeaponOfTheSameKindCount) {
  GlobalVariables::playerHealth = 50.0f;
  Arm("Gun_1");  // Collector: a kill heals 10 % of 100
  Kill(Other(), "Gun_1");
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 50.0f) << "another player's kill";
  // Gun_1 is still in hand here: what counts is the perk of the weapon named in the kill, and
  // Weapon_0 does not carry the Collector perk.
  Kill(Me(), "Weapon_0");
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 50.0f) << "a weapon of another kind";
  Kill(Me(), "Gun_1");
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 60.0f);
  Events::PlayerKill(nullptr, nullptr, "Gun_1");
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 60.0f) << "no killer";

  avatar_->currWeapon->Disarmed(avatar_->container.Get(), true);
  Kill(Me(), "Gun_1");
  EXPECT_FLOAT_EQ(GlobalVariables::playerHealth, 60.0f) << "disarmed perks hear no kills";
}

TEST_F(PerkFrameworkTest, WornArmorPerksAreArmedInListOrderAndMultiplyTheDamageFactor) {
  // Taken before anything is worn, as the base for the listener counts at the end of the test.
  const size_t listeners = Events::OnPlayerKill.Count();
  EXPECT_EQ(ArmorPerk::GetFullDamageCoef("Rocket_X"), 1.0f);
  // Each pair is a perk number and its value. The 40 of perk 104 takes 40 % off rocket damage, a
  // factor of 1 - 0.4 = 0.6, while perk 108 at value 0 leaves the product unchanged.
  ArmorPerk::SetWornPerks({{104, 40.0f}, {108, 0.0f}, {9, 50.0f}, {55, 50.0f}});
  ASSERT_EQ(ArmorPerk::GetActivePerks().size(), 2u) << "a gun perk and an unknown number are left out";
  Perk::SeedRandom(3);
  EXPECT_FLOAT_EQ(ArmorPerk::GetFullDamageCoef("Rocket_X"), 0.6f);
  EXPECT_FLOAT_EQ(ArmorPerk::GetFullDamageCoef("Weapon_0"), 1.0f);
  // At value 100 perk 108 contributes a factor of 0, so the whole product is 0 whatever perk 104
  // gives.
  ArmorPerk::SetWornPerks({{104, 40.0f}, {108, 100.0f}});
  EXPECT_EQ(ArmorPerk::GetFullDamageCoef("Rocket_X"), 0.0f);

  auto forTheArmor = std::static_pointer_cast<ArmorPerk>(PerkList::Find(107));
  EXPECT_FLOAT_EQ(forTheArmor->GetValue(), 0.0f) << "not worn";
  // ValueFor only reads the record of ItemPerk_107: Value=10 for false, ExtraValue=25 for true.
  // The perk itself reports a value only once it is worn with one.
  EXPECT_FLOAT_EQ(ArmorPerk::ValueFor(107, false), 10.0f);
  EXPECT_FLOAT_EQ(ArmorPerk::ValueFor(107, true), 25.0f);
  ArmorPerk::SetWornPerks({{107, ArmorPerk::ValueFor(107, true)}});
  EXPECT_FLOAT_EQ(forTheArmor->GetValue(), 25.0f);
  // A copy, since the next arming overwrites the uid in the same shared perk object.
  const std::string firstUid = forTheArmor->uid;
  EXPECT_EQ(firstUid.size(), 37u);
  ArmorPerk::SetWornPerks({{107, 10.0f}});
  EXPECT_NE(forTheArmor->uid, firstUid) << "a new uid at every arming";
  EXPECT_EQ(Events::OnPlayerKill.Count(), listeners + 1) << "one filter, however often armed";
  ArmorPerk::SetWornPerks({});
  EXPECT_EQ(Events::OnPlayerKill.Count(), listeners);
  EXPECT_EQ(ArmorPerk::GetFullDamageCoef("Rocket_X"), 1.0f);

  EXPECT_EQ(ArmorPerk::GetBySetName("Set_Pyro"), PerkList::Find(104));
  for (const char* set : {"", "Set_Gun", "Set_Odd", "Nothing"}) {
    // Set_Gun names gun perk 9 and Set_Odd the unknown 77; both end in a perk of kind None and not
    // in null, so the result can be used without a check.
    EXPECT_EQ(ArmorPerk::GetBySetName(set)->type(), Perk::Type::None) << set;
  }
}

TEST_F(PerkFrameworkTest, TheGlowGoesOnTheWeaponsMeshButNotItsFlaresAndComesOffAtDisarming) {
  platform::Material glow;
  glow.name = "rage glow";
  platform::MaterialLibrary::Register("PerkMaterials/Rage", glow);
  WeaponCommon* gun = Arm("Gun_9");
  ASSERT_NE(gun, nullptr);
  auto own = std::make_shared<platform::Material>();
  own->name = "gun";
  own->mainTexture = std::make_shared<const platform::RgbaImage>();
  platform::GameObject* mesh = platform::GameObject::Create("Mesh");
  mesh->GetTransform().SetParent(&gun->GetTransform(), false);
  mesh->AddComponent<platform::SkinnedMeshRenderer>()->SetSharedMaterial(own);
  platform::GameObject* flare = gun->Points()->flares.front().Get();
  auto* flareRenderer = flare->AddComponent<platform::MeshRenderer>();
  auto flareMaterial = std::make_shared<platform::Material>();
  flareRenderer->SetSharedMaterial(flareMaterial);
  // The mesh and the flare renderer were added after Arm had already armed the gun, so it is put
  // away and armed again for the perk to find them.
  gun->Disarmed(avatar_->container.Get(), true);
  gun->Armed(avatar_->wpn_right());

  auto rage = std::static_pointer_cast<Rage>(PerkList::Find(9));
  auto* renderer = mesh->GetComponent<platform::SkinnedMeshRenderer>();
  ASSERT_EQ(renderer->SharedMaterial()->name, "rage glow");
  // The glow takes over the gun's own texture, so the weapon keeps its look beneath the effect.
  EXPECT_EQ(renderer->SharedMaterial()->mainTexture, own->mainTexture);
  EXPECT_EQ(flareRenderer->SharedMaterial(), flareMaterial);
  EXPECT_FLOAT_EQ(rage->FxValue(), 0.0f);

  rage->FireFxOnce();
  EXPECT_FLOAT_EQ(rage->FxValue(), 1.0f);
  world_.RunFor(1.0);
  // The flash fades evenly by 0.5 a second, from 1 to 0 in 2 s. That is why the run of 2.2 s after
  // the second flash ends at 0.
  EXPECT_NEAR(rage->FxValue(), 0.5f, 0.03f);
  rage->FireFxOnce();
  EXPECT_FLOAT_EQ(rage->FxValue(), 1.0f) << "a second flash starts again at 1";
  world_.RunFor(2.2);
  EXPECT_FLOAT_EQ(rage->FxValue(), 0.0f);

  gun->Disarmed(avatar_->container.Get(), true);
  // Compares pointers: the original material object has to come back, not a copy of it.
  EXPECT_EQ(renderer->SharedMaterial(), own);

  // A gun of the same perk without a skinned mesh shows no glow, and putting it away leaves
  // its renderers with their own material, not the last gun's.
  WeaponCommon* plain = Arm("Gun_9");
  platform::GameObject* body = platform::GameObject::Create("Body");
  body->GetTransform().SetParent(&plain->GetTransform(), false);
  auto bodyMaterial = std::make_shared<platform::Material>();
  body->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(bodyMaterial);
  // Armed again for the same reason as the first gun. Both guns share one Rage object, so a
  // material remembered from the first gun could otherwise end up on this one.
  plain->Disarmed(avatar_->container.Get(), true);
  plain->Armed(avatar_->wpn_right());
  plain->Disarmed(avatar_->container.Get(), true);
  EXPECT_EQ(body->GetComponent<platform::MeshRenderer>()->SharedMaterial(), bodyMaterial);
}

TEST_F(PerkFrameworkTest, DestroyingAPutAwayWeaponLeavesTheSharedPerkOfTheHeldOneArmed) {
  // Both guns use the one perk object of number 9. The spare's destruction must not disarm it
  // while the other gun is held; only the end of the held gun stops its updates.
  WeaponCommon* spare = Arm("Gun_9");
  WeaponCommon* held = Arm("Gun_9");
  ASSERT_NE(spare, nullptr);
  ASSERT_NE(held, nullptr);
  platform::GameObject::Destroy(&spare->GetGameObject());
  world_.Step();
  EXPECT_TRUE(PerkList::Find(9)->IsUpdating());
  platform::GameObject::Destroy(&held->GetGameObject());
  world_.Step();
  EXPECT_FALSE(PerkList::Find(9)->IsUpdating());
}

TEST_F(PerkFrameworkTest, ValueOnlyCoefficientsMultiplyOverTheActivePerksOfTheirClass) {
  // With nothing worn the product is empty and stays exactly 1, so callers can multiply by it
  // without a special case.
  EXPECT_EQ(ArmorPerk::ActiveCoef(&Healer::GetHealCoef), 1.0f);
  // The function passed in picks the class whose perks count: Healer gives 1 + 20/100 = 1.2,
  // VulkanEdge 1 - 30/100 = 0.7 and DareDevil 1 + 50/100 = 1.5. The other worn perks do not affect
  // each result.
  ArmorPerk::SetWornPerks({{106, 20.0f}, {103, 30.0f}, {109, 50.0f}});
  EXPECT_FLOAT_EQ(ArmorPerk::ActiveCoef(&Healer::GetHealCoef), 1.2f);
  EXPECT_FLOAT_EQ(ArmorPerk::ActiveCoef(&VulkanEdge::GetCoef), 0.7f);
  EXPECT_FLOAT_EQ(ArmorPerk::ActiveCoef(&DareDevil::GetMeleeCoef), 1.5f);
  // No Grenader is worn, so its coefficient stays 1 even though other armor perks are active.
  EXPECT_EQ(ArmorPerk::ActiveCoef(&Grenader::GetGrenadeDamageCoef), 1.0f);
  EXPECT_NE(ArmorPerk::GetActivePerk<VulkanEdge>(), nullptr);
  EXPECT_EQ(ArmorPerk::GetActivePerk<FastEye>(), nullptr);
}

}  // namespace
}  // namespace combat_test
