// The shop's panels in the garage: the page order and rank visibility of the shop menu, the
// slots' buy paths (free, shards), equip and take-off per kind, the details pane's button
// states, the news badges, the price widget, and the object preview window with its set
// preview.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bots/training/Tutorial.h"
#include "builder/SoundPlayer.h"
#include "combat/ArmorController.h"
#include "combat/PreviewCharacterPanel.h"
#include "combat/SlotArmor.h"
#include "match/blueprints/BattleRoyaleEquipData.h"
#include "match/blueprints/GunSetManager.h"
#include "core/ConfigLoader.h"
#include "core/DateManager.h"
#include "core/EnumNames.h"
#include "core/GameModules.h"
#include "core/ServerWeaponData.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/Object.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/resource/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UI.h"
#include "platform/ui/UILayoutPass.h"
#include "core/GetServerDateTime.h"
#include "rewards/ModificationController.h"
#include "rewards/UserItemSale.h"
#include "shop/ShopItem.h"
#include "rooms/ModeController.h"
#include "server/library/SkinType.h"
#include "server/storage.h"
#include "server/userdata/ConsumableData.h"
#include "server/userdata/UserArmors.h"
#include "server/userdata/UserConsumables.h"
#include "server/userdata/UserCustomization.h"
#include "server/userdata/UserSkins.h"
#include "server/userdata/UserSuits.h"
#include "server/userdata/UserWeapons.h"
#include "server/userdata/WeaponData.h"
#include "shop/ShopCharacter.h"
#include "shop/InfoParameterData.h"
#include "shop/ItemLoader.h"
#include "tests/server/grants/GrantsFixture.h"
#include "shop/PurchaseController.h"
#include "ui/BankMenu.h"
#include "ui/Inventory.h"
#include "ui/MenuController.h"
#include "ui/MenuEvents.h"
#include "ui/offers/ItemSalePanel.h"
#include "ui/PreviewObjectWindow.h"
#include "ui/ShopMenu.h"
#include "ui/shop/ModelRotation.h"
#include "ui/shop/ModificationSlot.h"
#include "ui/shop/PriceLabel.h"
#include "ui/shop/ShopDetails.h"
#include "ui/shop/ShopNotification.h"
#include "ui/shop/ShopSlotKinds.h"

namespace {

using Category = ShopController::Category;

// Page 3: owned L1 and L5, not owned L3 and L8, a seasonal and a hidden gun. Page 4: a free
// gun and one paid in its own shards. Page 5: a gun with one upgrade price and one with two.
constexpr const char* Shop = R"(@PlayerGuns Weapon_31
ItemID=31
Slot=3
LevelToOpen=1
Price=100
@PlayerGuns Weapon_32
ItemID=32
Slot=3
LevelToOpen=5
Price=100
@PlayerGuns Weapon_33
ItemID=33
Slot=3
LevelToOpen=3
Price=100
@PlayerGuns Weapon_34
ItemID=34
Slot=3
LevelToOpen=8
Price=100
@PlayerGuns Weapon_35
ItemID=35
Slot=3
Rank=2
Price=100
@PlayerGuns Weapon_36
ItemID=36
Slot=3
Rank=-1
Price=100
@PlayerGuns Weapon_41
ItemID=41
Slot=4
Currency=FREE
@PlayerGuns Weapon_42
ItemID=42
Slot=4
Price=10
Currency=SHARDS
@PlayerGuns Weapon_51
ItemID=51
Slot=5
Price=5
UpgradePrices=100
@PlayerGuns Weapon_52
ItemID=52
Slot=5
Price=5
UpgradePrices=100
|200
@Grenades Grenade_9
ItemID=9
Slot=1
ShopCount=3
Price=5
@Consumables Consumable_9
ItemID=9
type=Grenades
id=Grenade_9
@Consumables Consumable_2
ItemID=2
type=Health
id=Health_1
@Skins Skin_1
id=1
@Skins Skin_Zero
id=11
@Armor Head_Speedy
ItemID=0
Type=Head
SetName=Speedy
Price=50
Currency=ENERGY
LevelToOpen=9
@ArmorSets Speedy
LocKey=speedy_set
BonusHalf=2
@BR_TrailsMechanisms Flier_0
ItemID=0
Slot=Fliers
Rank=0
@BR_TrailsMechanisms Flier_5
ItemID=5
Slot=Fliers
Rank=1
Price=10
@BR_TrailsMechanisms Trail_14
ItemID=14
Slot=Lines
@BR_GunSets GunSet_Alpha
ID=3
Set=Alpha
Slot=2
Price=10
)";

// Root path of the garage's menus for lookups by path. It ends in a slash, so a menu's name can be
// appended directly.
constexpr const char* Container = "GarageUI/MenuController/Container/";

class ShopPanelsTest : public GrantsFixture {
 protected:
  // Shared data is reset and loaded before GameData::Init, and the singletons that hold item
  // tables are reset before the scene loads, so the panels are built from this test's rows and not
  // from an earlier test's.
  void SetUp() override {
    GrantsFixture::SetUp();
    platform::ResetSharedGameData();
    // The rows above are appended to the fixture's own document, so a single load sees both sets.
    ASSERT_TRUE(platform::LoadSharedGameData(std::string(Document) + Shop));
    Data::GameData::Init();
    ArmorController::GetArmors();
    ServerWeaponData::ResetForTests();
    ItemLoader::ResetForTests();
    BattleRoyaleEquipData::ResetForTests();
    GunSetManager::ResetForTests();
    // Badges stay hidden until the tutorial has ended, so the finished stage is the starting point
    // and the badge test steps back from it.
    Training::Tutorial::SetStage(Training::TrainingMainStage::TrainingFinish);
    // Level 10 is above the highest opening level in the rows above (9, the head), so a test that
    // needs a level lock lowers it or sets a higher opening level itself.
    DataTransfer::UserData::Level = 10;
    GameModules::Installed().RegisterRun();
    ASSERT_TRUE(platform::SceneManager::LoadScene(storage::Scene::GARAGE_PLAYER));
    world->Step(2);
  }

  // The parameters are positional: the category, then the page. The page has to be a std::string
  // inside the std::any, because a bare literal would be stored as a char pointer and an any_cast
  // to string would fail.
  ShopMenu& Open(Category category, const std::string& page) {
    MenuEvents::OpenMenuEvent(MenuType::Shop, std::make_shared<MenuParams>(std::vector<std::any>{category, page}));
    world->Step(3);
    ShopMenu* shop = platform::Object::FindObjectOfType<ShopMenu>();
    EXPECT_NE(shop, nullptr) << platform::UI::Dump();
    return *shop;
  }
  // Returns the item keys in the order of the grid's children. Children without a slot component
  // are skipped, so they do not disturb a comparison of the whole list.
  static std::vector<std::string> Grid(ShopMenu& shop) {
    std::vector<std::string> items;
    platform::Transform& grid = shop._slotsGrid->GetTransform();
    for (int i = 0; i < grid.ChildCount(); ++i)
      if (auto* slot = grid.GetChild(i)->GetGameObject().GetComponent<SlotReset>()) items.push_back(slot->PrefabName);
    return items;
  }
  // The search goes by item key. An absent slot records a failure, but a slot of another kind just
  // gives null from the cast, which is why callers assert the result before using it.
  template <typename Kind = SlotReset>
  static Kind* SlotOf(ShopMenu& shop, const std::string& item) {
    platform::Transform& grid = shop._slotsGrid->GetTransform();
    for (int i = 0; i < grid.ChildCount(); ++i) {
      auto* slot = grid.GetChild(i)->GetGameObject().GetComponent<SlotReset>();
      if (slot && slot->PrefabName == item) return dynamic_cast<Kind*>(slot);
    }
    ADD_FAILURE() << "no slot of " << item;
    return nullptr;
  }
  // Asks for activity in the hierarchy, so a button that is on under a hidden parent counts as not
  // shown.
  static bool Shown(const platform::Ref<platform::UIButton>& button) {
    return button && button->GetGameObject().ActiveInHierarchy();
  }
  // An absent button, label child or text component all give an empty string, so the comparison
  // fails instead of crashing.
  static std::string LabelOf(const platform::Ref<platform::UIButton>& button) {
    platform::Transform* label = button ? button->GetTransform().Find("Label") : nullptr;
    auto* text = label ? label->GetGameObject().GetComponent<platform::UILabel>() : nullptr;
    return text ? text->Text() : "";
  }
  // Counts all recorded requests of the type, not just the latest. Checks therefore either compare
  // with a count taken earlier or expect a running total.
  static size_t Requests(MenuType type) {
    size_t count = 0;
    for (const auto& request : MenuEvents::Requests()) count += request.type == type;
    return count;
  }
};

// Owned guns come first and each group runs by level: 31 (level 1) and 32 (level 5), then 33
// (level 3) and 34 (level 8). By level alone, 33 would stand before 32. The two guns with a Rank
// of 2 and -1 stay out.
TEST_F(ShopPanelsTest, PagesListOwnedItemsFirstFromTheLowestLevelAndHideRanksByConfiguration) {
  UserWeapons::Instance().AddItem(31);
  UserWeapons::Instance().AddItem(32);
  ShopMenu& shop = Open(Category::Guns, "3");
  EXPECT_EQ(shop.CurrentState(), ShopMenu::ShopState::Slots);
  EXPECT_EQ(Grid(shop), (std::vector<std::string>{"Weapon_31", "Weapon_32", "Weapon_33", "Weapon_34"}));

  // The gun shop returns to its page list a moment after it opens.
  world->RunFor(0.2);
  EXPECT_EQ(shop.CurrentState(), ShopMenu::ShopState::Pages);

  // The setting changes while the shop is open and takes effect when the page is filled again,
  // hence the page change right after it.
  ConfigLoader::ConfigData()["EnableHelloweenItems"] = "1";
  shop.OnPageChange("3");
  const std::vector<std::string> seasonal = Grid(shop);
  EXPECT_NE(std::find(seasonal.begin(), seasonal.end(), "Weapon_35"), seasonal.end());
  EXPECT_EQ(std::find(seasonal.begin(), seasonal.end(), "Weapon_36"), seasonal.end()) << "rank -1 never shows";
  // The four plain guns plus Weapon_35.
  EXPECT_EQ(seasonal.size(), 5u);
}

// Covers two ways to land on a category nobody picked: the step back from a nested one, and a name
// that matches none.
TEST_F(ShopPanelsTest, TheBackStepFromGunSetsLandsOnTheBattleRoyalePagesAndAnUnknownCategoryOpensGuns) {
  ShopMenu& shop = Open(Category::GunSets, "");
  ASSERT_EQ(shop.CurrentCategory(), Category::GunSets);
  // From the gun sets, Close is a step back: the menu stays open and only its category changes.
  shop.Close();
  world->Step();
  EXPECT_EQ(shop.CurrentCategory(), Category::BattleRoyal);
  EXPECT_TRUE(shop.IsOpened());
  shop.OnCategoryChose("Nonsense");
  EXPECT_EQ(shop.CurrentCategory(), Category::Guns);
}

TEST_F(ShopPanelsTest, AFreeGunIsGrantedWithTheCoinsSoundAndAShortShardGunOpensTheChestsOutsideBattle) {
  ShopMenu& shop = Open(Category::Guns, "4");
  // Remembered so the free purchase can be shown to cost nothing.
  const int coins = DataTransfer::UserData::Coins;
  SlotWeapon* free = SlotOf<SlotWeapon>(shop, "Weapon_41");
  ASSERT_NE(free, nullptr);
  ASSERT_TRUE(free->Buy());
  EXPECT_TRUE(UserWeapons::Instance().HaveItem(std::string_view("Weapon_41")));
  EXPECT_EQ(DataTransfer::UserData::Coins, coins);
  EXPECT_EQ(SoundPlayer::Played().back(), Sound::Track::Coins);

  SlotWeapon* shard = SlotOf<SlotWeapon>(shop, "Weapon_42");
  ASSERT_NE(shard, nullptr);
  // The gun costs 10 shards and the test has granted none, so the purchase fails and the player is
  // sent to the chests instead.
  EXPECT_FALSE(shard->Buy());
  EXPECT_EQ(Requests(MenuType::Chests), 1u);
  EXPECT_FALSE(UserWeapons::Instance().HaveItem(std::string_view("Weapon_42")));

  // In battle the payment refuses instead, with its shortage message and no bank.
  ModeController::IsInBattle = true;
  // The same gun and the same balance as before, so the battle flag alone makes the difference.
  EXPECT_FALSE(shard->Buy());
  // The flag is static and is cleared at once, so what follows does not run as if in battle.
  ModeController::IsInBattle = false;
  // Still the one request from the first refusal: the refusal in battle added none.
  EXPECT_EQ(Requests(MenuType::Chests), 1u);
  EXPECT_EQ(Requests(MenuType::Bank), 0u);
}

// A gun with one upgrade price counts as fully upgraded from the start, while one with two prices
// needs its level raised first.
TEST_F(ShopPanelsTest, UpgradeLaddersAndTheSlotOfThatVeryItem) {
  ShopMenu& shop = Open(Category::Guns, "5");
  SlotWeapon* one = SlotOf<SlotWeapon>(shop, "Weapon_51");
  SlotWeapon* two = SlotOf<SlotWeapon>(shop, "Weapon_52");
  ASSERT_TRUE(one && two);
  EXPECT_TRUE(one->IsFullUpgrade()) << "a single upgrade price";
  EXPECT_FALSE(two->IsFullUpgrade());
  // Level 2 equals the number of upgrade prices in this gun's row, which is where the ladder ends.
  two->upgradeLevel = 2;
  EXPECT_TRUE(two->IsFullUpgrade());

  // The lookup can be asked of any slot and finds the one that holds this item object. The cast
  // gives both sides the same interface pointer type.
  EXPECT_EQ(one->FindCorrectSlotWithShopItem(two->Item()), static_cast<ISlotEqupable*>(two));
  // Same contents at another address: it would match if the lookup compared fields instead of
  // identity.
  const ShopItem copy = *two->Item();
  EXPECT_EQ(one->FindCorrectSlotWithShopItem(&copy), nullptr) << "an equal copy is another item";
}

TEST_F(ShopPanelsTest, BuyingAndEquippingAGunFromTheDetailsPane) {
  DataTransfer::UserData::Coins = 1000;
  ShopMenu& shop = Open(Category::Guns, "3");
  ShopDetails& details = *shop.Details;
  SlotWeapon* gun = SlotOf<SlotWeapon>(shop, "Weapon_31");
  ASSERT_NE(gun, nullptr);
  // Selecting fills the pane, and OnBuy and OnEquip then act on that selected slot, so a selection
  // has to come before them.
  gun->SelectSlot();
  ASSERT_TRUE(Shown(details._buyButton));
  details.OnBuy();
  EXPECT_FALSE(Shown(details._buyButton));
  ASSERT_TRUE(Shown(details._equipButton));
  EXPECT_EQ(LabelOf(details._equipButton), platform::Localization::Get("0064"));
  EXPECT_TRUE(details._equipButton->IsEnabled());

  details.OnEquip();
  // The gun's Slot=3 is counted from one and the loadout array from zero, so it lands at index 2.
  EXPECT_EQ(WeaponData::Instance().userWeapons[2], "Weapon_31") << "its loadout slot takes it";
  EXPECT_TRUE(gun->_equipFrame->ActiveSelf());
  EXPECT_EQ(LabelOf(details._equipButton), platform::Localization::Get("0065"));
  EXPECT_FALSE(details._equipButton->IsEnabled()) << "an equipped gun is not taken off here";

  // In battle an equip only queues the gun for the next life.
  SlotWeapon* other = SlotOf<SlotWeapon>(shop, "Weapon_32");
  // Granted directly, so the second half is about equipping and does not depend on another
  // purchase.
  UserWeapons::Instance().AddItem(32);
  // The queue for the next life is asked of Inventory, so one is put in the scene and given a
  // frame before the equip in battle.
  platform::GameObject::Create("Inventory")->AddComponent<Inventory>();
  world->Step();
  ModeController::IsInBattle = true;
  other->SelectSlot();
  details.OnEquip();
  ModeController::IsInBattle = false;
  // The saved loadout keeps the old gun. The slots below already answer by the queue, even though
  // the battle flag is off again by then.
  EXPECT_EQ(WeaponData::Instance().userWeapons[2], "Weapon_31");
  EXPECT_TRUE(Inventory::IsEquippedForNextRound(std::string("Weapon_32")));
  EXPECT_TRUE(other->IsEquiped());
  EXPECT_FALSE(gun->IsEquiped()) << "another gun is queued for its slot";
}

// Covers both sorts of consumable that share one slot class: a grenade sold in packs and a health
// pack with its own set of small buttons.
TEST_F(ShopPanelsTest, GrenadePacksAddTheirCountAndHealthPacksShowNoSmallUpgrade) {
  DataTransfer::UserData::Coins = 100;
  ShopMenu& shop = Open(Category::Consumable, "1");
  SlotConsumeGrenade* grenade = SlotOf<SlotConsumeGrenade>(shop, "Grenade_9");
  ASSERT_NE(grenade, nullptr);
  platform::Transform* count = grenade->GetTransform().Find("Count");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->GetGameObject().GetComponent<platform::UILabel>()->Text(), "*3");
  grenade->SelectSlot();
  shop.Details->OnBuy();
  // One purchase at 5 coins adds the whole pack: ShopCount=3 gives an amount of 3, the number
  // shown as "*3" on the slot.
  EXPECT_EQ(UserConsumables::Instance().GetItemAmount(9), 3);
  shop.Details->OnEquip();
  EXPECT_TRUE(ConsumableData::Instance().IsEquipped(9));
  // A second press on the same button. Unlike suits and armor, it does not toggle the item off.
  shop.Details->OnEquip();
  EXPECT_TRUE(ConsumableData::Instance().IsEquipped(9)) << "an equipped consumable stays on";

  UserConsumables::Instance().AddItem(2, 1, 1);
  // The page is read from the last item of the list instead of being written out. This relies on
  // Health_1 being the last consumable loaded, so a new consumable row placed after it would point
  // the test at another page.
  const std::string healthPage = ItemLoader::GetItemList(Category::Consumable)->back()->ShopCategory;
  shop.OnCategoryChose("Consumable");
  shop.OnPageChange(healthPage);
  world->Step(2);
  SlotConsumeGrenade* health = SlotOf<SlotConsumeGrenade>(shop, "Health_1");
  ASSERT_NE(health, nullptr);
  health->SelectSlot();
  EXPECT_FALSE(Shown(shop.Details->_upgradeButtonSmall));
  EXPECT_TRUE(Shown(shop.Details->_buyButtonSmall));
}

// Skins and suits share a slot class but fall back differently: taking off a skin returns to the
// default skin, while taking off a suit leaves the suit type with its default id.
TEST_F(ShopPanelsTest, SkinsPricedZeroAreOwnedAndTakingOffReturnsToSkinOneOrSuitZero) {
  ShopMenu& shop = Open(Category::Hero, "1");
  SlotSkin* zero = SlotOf<SlotSkin>(shop, "Skin_Zero");
  ASSERT_NE(zero, nullptr);
  // The row has no Price, and nothing granted the skin: a price of zero alone makes it owned.
  EXPECT_TRUE(zero->Has);
  zero->SelectSlot();
  EXPECT_FALSE(Shown(shop.Details->_buyButton));
  shop.Details->OnEquip();
  EXPECT_EQ(UserCustomization::Instance().State().SkinId(), 11);
  zero->UnEquip();
  EXPECT_EQ(UserCustomization::Instance().State().SkinId(), UserSkins::DEFAULT_SKIN_ID);

  UserSuits::Instance().AddSuit(7);
  ConfigLoader::ConfigData()["EnableHelloweenItems"] = "1";  // the suit's rank 2
  shop.OnCategoryChose("Hero");
  shop.OnPageChange("4");
  world->Step(2);
  SlotSkin* suit = SlotOf<SlotSkin>(shop, "Suit_7");
  ASSERT_NE(suit, nullptr);
  suit->SelectSlot();
  // No equip call comes before this, so the suit must already be worn from AddSuit. If that
  // changed, the label and the take-off below would have nothing to act on.
  ASSERT_TRUE(suit->IsEquiped());
  EXPECT_EQ(LabelOf(shop.Details->_equipButton), platform::Localization::Get("0586"));
  EXPECT_TRUE(shop.Details->_equipButton->IsEnabled()) << "a suit is taken off here";
  // The same handler that equips takes the suit off here, because the selected slot is already
  // worn.
  shop.Details->OnEquip();
  EXPECT_EQ(UserCustomization::Instance().State().SkinId(), UserSuits::DEFAULT_SUIT);
  // The type stays on suits after the take-off and does not switch back to plain skins.
  EXPECT_EQ(UserCustomization::Instance().State().Type(), SkinType::Suite);
}

// Keeps two sets apart: TempSet is what the preview wears, CurrentSet is what the player has
// saved. Selecting touches the first, the pane's button the second.
TEST_F(ShopPanelsTest, ArmorIsTakenOffFromThePaneAndSelectingItDressesOnlyThePreview) {
  UserArmors::Instance().AddItem(3);
  // Worn before the shop opens, so the slot is built as an equipped one and the pane offers to
  // take it off.
  ArmorController::EquipArmor(*ArmorController::GetItem(std::string("Legs_Speedy")));
  const ArmorSet saved = ArmorController::CurrentSet();
  ShopMenu& shop = Open(Category::Armor, ArmorController::GetItem(std::string("Legs_Speedy"))->ShopCategory);
  SlotArmor* legs = SlotOf<SlotArmor>(shop, "Legs_Speedy");
  ASSERT_NE(legs, nullptr);
  legs->SelectSlot();
  EXPECT_EQ(ArmorController::TempSet.setLegs, "Speedy");
  EXPECT_EQ(LabelOf(shop.Details->_equipButton), platform::Localization::Get("0586"));
  shop.Details->OnEquip();
  EXPECT_EQ(ArmorController::CurrentSet().setLegs, ArmorSet::NONE);
  // Back to the equip label, so the pane followed the change without a new selection.
  EXPECT_EQ(LabelOf(shop.Details->_equipButton), platform::Localization::Get("0064"));
  (void)saved;
}

// The finished upgrade is announced from the gun's slot after a short delay, and at most once for
// that slot, even when the slot is initialised again.
TEST_F(ShopPanelsTest, AFinishedUpgradeOpensTheUpgradeMenuOnceAfterTheSlotShows) {
  UserWeapons::Instance().AddItem(52);
  // An upgrade of the gun whose time is up (its end long past).
  Modification::ModificationItem upgrade;
  ShopItem gun;
  gun.id = 52;
  gun.ItemId = "Weapon_52";
  gun.Type = PrizeType::GUN;
  upgrade.Shop = gun;
  // The clock is fixed first and the end is set an hour before it, so the upgrade is already over
  // when it starts.
  GetServerDateTime::dtm = DateTime(2026, 6, 1, 12);
  upgrade.Info.End = GetServerDateTime::dtm.AddSeconds(-3600.0);
  ModificationController::StartUpgrade(upgrade, Modification::SlotNumber::First);
  ASSERT_TRUE(ModificationController::IsUpgradeFinished("Weapon_52"));
  ShopMenu& shop = Open(Category::Guns, "5");
  world->RunFor(0.5);  // the gun shop returns to its page list a moment after opening
  // Opening the shop may have asked for the menu already, so the checks compare with this count
  // instead of with zero.
  const size_t before = Requests(MenuType::Modification);
  shop.OnPageChange("5");
  world->RunFor(0.15);
  EXPECT_EQ(Requests(MenuType::Modification), before) << "0.1 s: the details first";
  // 0.45 s after the page change in all, which leaves room for the delay without depending on its
  // exact frame.
  world->RunFor(0.3);
  EXPECT_EQ(Requests(MenuType::Modification), before + 1);
  SlotWeapon* slot = SlotOf<SlotWeapon>(shop, "Weapon_52");
  ASSERT_NE(slot, nullptr);
  // Initialising the slot again must not start the delay a second time, and the half second that
  // follows would be long enough to show it.
  slot->Init();
  world->RunFor(0.5);
  EXPECT_EQ(Requests(MenuType::Modification), before + 1) << "once in the slot's life";
}

// Seven steps each way overrun the range of 0 to 4. Unclamped, the rank would reach 7 going up,
// and going down from 4 it would end at -3.
TEST_F(ShopPanelsTest, TheGunRankArrowsStopAtTheEnds) {
  ShopMenu& shop = Open(Category::Guns, "5");
  ShopDetails& details = *shop.Details;
  for (int i = 0; i < 7; ++i) details.ChangeBattleRoyaleGunRank(1);
  EXPECT_EQ(details.BattleRoyaleGunRank(), 4);
  for (int i = 0; i < 7; ++i) details.ChangeBattleRoyaleGunRank(-1);
  EXPECT_EQ(details.BattleRoyaleGunRank(), 0);
}

TEST_F(ShopPanelsTest, BadgesShowAnUnaffordableNewItemOnceAndNeverBeforeTheTutorialEnds) {
  // The guns on the page cost 100, so with 10 coins none of them is affordable, which is the case
  // the "new" badge is for.
  DataTransfer::UserData::Coins = 10;
  ShopMenu& shop = Open(Category::Guns, "3");
  ShopNotification* badge = SlotOf(shop, "Weapon_34")->_shopNotification.Get();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->CurrentState(), ShopNotification::State::ShowNew);
  // The mark is written to protected storage when the badge shows. The next check finds it there,
  // which is why the same item is not new twice.
  EXPECT_EQ(platform::Storage::Protected().GetInt(ShopNotification::PrefsKey("Weapon_34"), 0), 1);
  badge->CheckGoodIcon();
  EXPECT_EQ(badge->CurrentState(), ShopNotification::State::NonShowed) << "new only once";

  DataTransfer::UserData::Coins = 1000;
  ShopNotification* affordable = SlotOf(shop, "Weapon_33")->_shopNotification.Get();
  // Clears the stored mark, so the hidden state below can come only from the item being affordable
  // and not from the badge having been shown when the page opened.
  platform::Storage::Protected().SetInt(ShopNotification::PrefsKey("Weapon_33"), 0);
  affordable->CheckGoodIcon();
  EXPECT_EQ(affordable->CurrentState(), ShopNotification::State::NonShowed);

  // Suits are new at the level that unlocks them and the next one only.
  auto* suits = platform::GameObject::Create("Badge")->AddComponent<ShopNotification>();
  // A badge for a whole page instead of one item: it stands for page 4 of the Hero category, where
  // the suits are.
  suits->Place = ShopNotification::Placement::Page;
  suits->CurCategory = {Category::Hero};
  suits->Info = "4";
  DataTransfer::UserData::Coins = 0;
  // The suit is new at levels 4 and 5. Level 7 is past that, so even an unaffordable suit gets no
  // badge.
  DataTransfer::UserData::Level = 7;  // Suit_7 opens at 4
  suits->CheckGoodIcon();
  EXPECT_EQ(suits->CurrentState(), ShopNotification::State::NonShowed);
  // One level above the opening level, the last at which the suit still counts as new.
  DataTransfer::UserData::Level = 5;
  suits->CheckGoodIcon();
  EXPECT_EQ(suits->CurrentState(), ShopNotification::State::ShowNew);

  // Nothing else changes after the badge has just shown, so the tutorial stage alone hides it.
  Training::Tutorial::SetStage(Training::TrainingMainStage::TrainingScene);
  suits->CheckGoodIcon();
  EXPECT_EQ(suits->CurrentState(), ShopNotification::State::NonShowed);
  EXPECT_FALSE(suits->IconShown());
}

// One label is reused for a sale, a plain price, a currency it has no widget for and a level lock,
// so each call must also undo what the one before it left showing.
TEST_F(ShopPanelsTest, PriceLabelsLiftSalesAndRefuseAnUnknownCurrency) {
  platform::GameObject* holder = platform::GameObject::Create("Holder");
  PriceLabel* price = PriceLabel::Create(*holder, "Price");
  // The resting height, taken before any price is set. A sale is measured as an offset from it.
  const float start = price->StartYPos();
  Price sale(300, Currency::Coins());
  // An old value above the current one is what marks the price as a sale: 400 before, 300 now.
  sale.ValueWithoutSale = 400;
  price->SetPrice(sale, false);
  EXPECT_EQ(price->_coins->Text(), "300");
  EXPECT_FLOAT_EQ(price->_coins->GetTransform().LocalPosition().y, start + 5.0f);
  EXPECT_TRUE(price->_priceOldCoins->GetGameObject().ActiveSelf());
  EXPECT_EQ(price->_priceOldCoins->Text(), "400");
  price->SetPrice(Price(300, Currency::Coins()), false);
  // Back at the resting height exactly, so the lift is set from the start position and does not
  // add up over repeated calls.
  EXPECT_FLOAT_EQ(price->_coins->GetTransform().LocalPosition().y, start);
  EXPECT_FALSE(price->_priceOldCoins->GetGameObject().ActiveSelf());

  platform::LogCapture log;
  // A key price is logged and the coins text left from the previous price is hidden, so no old
  // number stays on screen.
  price->SetPrice(Price(3, Currency::Key()), false);
  EXPECT_TRUE(log.Contains("Wrong Currency type"));
  EXPECT_FALSE(price->_coins->GetGameObject().ActiveSelf());

  price->BlockByLevel(7);
  EXPECT_TRUE(price->_blockedByLevel->GetGameObject().ActiveSelf());
  EXPECT_EQ(price->_blockedByLevel->Text(), platform::Localization::Get("0103") + " 7");
}

// Adds the preview window on top of the shop's fixture, so the armor rows, level and balances
// above apply here too.
class PreviewWindowTest : public ShopPanelsTest {
 protected:
  // Parameters are positional, the type of object first and then its key. The result is null when
  // the window has already closed itself within these frames.
  PreviewObjectWindow* OpenPreview(std::vector<std::any> parameters) {
    MenuEvents::OpenMenuEvent(MenuType::PreviewObjectWindow, std::make_shared<MenuParams>(std::move(parameters)));
    world->Step(2);
    return platform::Object::FindObjectOfType<PreviewObjectWindow>();
  }
  // Looked up at each call, because closing a preview ends its panel and the next preview brings
  // another. A pointer kept across ClosePanel would be stale.
  static PreviewCharacterPanel* Panel() { return platform::Object::FindObjectOfType<PreviewCharacterPanel>(); }
};

// The window swaps the global light and fog for its own stage and puts the former values back on
// closing, so both the swap and the return are checked.
TEST_F(PreviewWindowTest, TheOrbitKeepsItsPitchAndDistanceAndClosingRestoresTheLight) {
  // Distinct values are set before opening, because the window restores whatever it found at that
  // moment.
  platform::RenderSettings::ambientSkyColor = {0.1f, 0.2f, 0.3f, 1.0f};
  platform::RenderSettings::fog = true;
  platform::RenderSettings::fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
  PreviewObjectWindow* window = OpenPreview({TypeViewObject::Character, std::string("Speedy")});
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(platform::RenderSettings::fog);
  EXPECT_EQ(platform::RenderSettings::ambientSkyColor, PreviewObjectWindow::StageAmbient);
  PreviewObjectRotation& orbit = *window->_cameraRotator;
  EXPECT_FLOAT_EQ(orbit._camRotX, 21.0f) << "the start view";
  // Below the lower limit: the pitch is held at -4, and the distance follows the held pitch to its
  // near end, -13.
  orbit._camRotX = -10.0f;
  orbit.CameraRotation();
  EXPECT_FLOAT_EQ(orbit._camRotX, -4.0f);
  EXPECT_FLOAT_EQ(orbit.distNow.z, -13.0f);
  // Past the other end of the pitch range, where the distance reaches its far end, -18. The
  // camera's distance thus depends on the pitch alone here.
  orbit._camRotX = 60.0f;
  orbit.CameraRotation();
  EXPECT_FLOAT_EQ(orbit.distNow.z, -18.0f);
  // The return to the start view is animated, so it gets 1.2 s, and the pitch is compared with a
  // tolerance.
  orbit.StartReturning();
  world->RunFor(1.2);
  EXPECT_NEAR(orbit._camRotX, 21.0f, 0.01f);

  ASSERT_NE(Panel(), nullptr);
  Panel()->ClosePanel();
  world->Step(3);
  EXPECT_TRUE(platform::RenderSettings::fog);
  EXPECT_EQ(platform::RenderSettings::ambientSkyColor, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
  EXPECT_EQ(platform::RenderSettings::fogColor, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(platform::Object::FindObjectOfType<PreviewObjectWindow>(), nullptr);
}

// Walks through the conditions in turn: mixed currencies give no price at all, a level too low
// gives a price without a button, and with both met the purchase goes through.
TEST_F(PreviewWindowTest, TheSetBuyShowsOnlyForMissingPartsInOneCurrencyWithinTheLevel) {
  // Missing: the head (50 gems, level 9) and the legs (coins): two currencies, no set buy.
  ASSERT_NE(OpenPreview({TypeViewObject::Character, std::string("Speedy")}), nullptr);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(Panel()->SetPrice().has_value());
  EXPECT_FALSE(Panel()->buyButton->GetGameObject().ActiveSelf());
  // The preview wears the set even though it cannot be bought as a whole.
  EXPECT_EQ(ArmorController::TempSet.setHead, "Speedy");
  Panel()->ClosePanel();
  world->Step(3);

  // The legs owned: the head alone, above the player's level.
  UserArmors::Instance().AddItem(3);
  // The head opens at level 9, so at level 5 the price of 50 is known but the button stays hidden.
  // The two checks are separate.
  DataTransfer::UserData::Level = 5;
  OpenPreview({TypeViewObject::Character, std::string("Speedy")});
  ASSERT_NE(Panel(), nullptr);
  ASSERT_TRUE(Panel()->SetPrice().has_value());
  EXPECT_EQ(Panel()->SetPrice()->Value, 50);
  EXPECT_FALSE(Panel()->buyButton->GetGameObject().ActiveSelf());
  Panel()->ClosePanel();
  world->Step(3);

  DataTransfer::UserData::Level = 10;
  // The head costs 50 in this currency, so a balance of 100 shows both that the payment passes and
  // that exactly 50 is taken.
  DataTransfer::UserData::Energy = 100;
  OpenPreview({TypeViewObject::Character, std::string("Speedy")});
  ASSERT_TRUE(Panel()->buyButton->GetGameObject().ActiveSelf());
  Panel()->OnButtonPay();
  EXPECT_TRUE(UserArmors::Instance().HaveItem(std::string_view("Head_Speedy")));
  EXPECT_EQ(DataTransfer::UserData::Energy, 50);
  EXPECT_EQ(Requests(MenuType::Congratulation), 1u);
  world->Step(3);

  // Every part owned: no buy, and the preview set stays as it was.
  ArmorController::TempSet = ArmorSet("None", "None", "None", "Speedy");
  OpenPreview({TypeViewObject::Character, std::string("Speedy")});
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(Panel()->buyButton->GetGameObject().ActiveSelf());
  EXPECT_EQ(ArmorController::TempSet.setHead, "None");
}

// The turn is measured from the angle the character had when the press began, so the drag has to
// be steady from that point on.
TEST_F(PreviewWindowTest, DraggingAcrossTheSetPreviewTurnsTheCharacterFromItsAngleAtThePress) {
  ASSERT_NE(OpenPreview({TypeViewObject::Character, std::string("Speedy")}), nullptr);
  auto* swipe = platform::Object::FindObjectOfType<RotateOnSwipe>();
  ASSERT_NE(swipe, nullptr);
  platform::Transform& character = Panel()->character->GetTransform();
  const float start = character.LocalEulerAngles().y;
  // The mouse is placed and given a frame before the press, so the jump to this position is not
  // taken as part of the drag.
  platform::Input::Feed().MoveMouse({100.0f, 50.0f});
  world->Step();
  swipe->OnPress(true);
  platform::Input::Feed().MoveMouse({101.0f, 50.0f});
  world->Step();
  platform::Input::Feed().MoveMouse({102.0f, 50.0f});
  world->Step();
  swipe->OnPress(false);
  // Two moves of one pixel turn it by -100 degrees in all. Adding 720 keeps the remainder
  // positive: -100 + 720 = 620, which leaves 260 after 360 is taken off.
  EXPECT_NEAR(std::fmod(character.LocalEulerAngles().y - start + 720.0f, 360.0f), 260.0f, 0.01f) << "start - 100";
}

// The drag adds nothing in this test, so any change of angle comes from the limits alone.
TEST_F(ShopPanelsTest, DragRotationIsHeldWithinItsLimitsOnEachAxis) {
  using Axis = CharRotator::AxisRotate;
  // Two rows per axis: one start below the low limit of 10 and one above the high limit of 80,
  // each expected at the limit it crossed.
  const struct {
    Axis axis;
    float start, expected;
  } cases[] = {{Axis::X, 5, 10}, {Axis::X, 89, 80}, {Axis::Y, 5, 10}, {Axis::Y, 95, 80}, {Axis::Z, 5, 10}, {Axis::Z, 95, 80}};
  for (const auto& c : cases) {
    platform::GameObject* model = platform::GameObject::Create("Model");
    glm::vec3 angles{0.0f};
    // The enum value indexes the vector, so X, Y and Z have to keep the values 0, 1 and 2.
    angles[static_cast<int>(c.axis)] = c.start;
    model->GetTransform().SetLocalEulerAngles(angles);
    // The component sits on its own touch object and turns the model it refers to. Both are new
    // for each case, so no angle or press carries over.
    auto* rotator = platform::GameObject::Create("Touch")->AddComponent<CharRotator>();
    rotator->_object = platform::Ref<platform::GameObject>(model);
    rotator->axisRotateObject = c.axis;
    // With zero sensitivity pointer movement cannot turn the model, which leaves only the clamping
    // to observe.
    rotator->_sensitivity = 0.0f;
    rotator->lowLimit = 10.0f;
    rotator->hightLimit = 80.0f;
    world->Step();
    rotator->OnPress(true);
    world->Step();
    EXPECT_NEAR(model->GetTransform().LocalEulerAngles()[static_cast<int>(c.axis)], c.expected, 0.01f)
        << static_cast<int>(c.axis) << " from " << c.start;
  }
}

// When the panel cannot be set up the window must not stay open empty: it logs the problem and
// closes by itself.
TEST_F(PreviewWindowTest, AMissingPanelResourceIsLoggedAndTheWindowCloses) {
  // Replaces the panel's template with one that adds nothing, so the object is created but has no
  // panel component.
  platform::Resources::RegisterTemplate(PreviewCharacter::PanelPath, [](platform::GameObject&) {});
  platform::LogCapture log;
  OpenPreview({TypeViewObject::Character, std::string("Speedy")});
  world->Step(3);
  EXPECT_TRUE(log.Contains("no preview panel"));
  EXPECT_EQ(platform::Object::FindObjectOfType<PreviewObjectWindow>(), nullptr);
}

}  // namespace

// The battle-royale pages: the flier slots own, wear and mark by rank through the equipment
// store; a gun set is worn as soon as it is bought.
TEST_F(ShopPanelsTest, FlierAndGunSetSlotsBuyAndWearThroughTheBattleRoyaleStores) {
  // Enough for both purchases below, at 10 coins each.
  DataTransfer::UserData::Coins = 100;
  ShopMenu& shop = Open(Category::BattleRoyal, "Fliers");
  // The page name matches the rows' Slot value, so both fliers appear and Trail_14, which is filed
  // under Lines, does not.
  ASSERT_EQ(Grid(shop).size(), 2u) << platform::UI::Dump();
  SlotReset* standard = SlotOf(shop, "Flier_0");
  SlotReset* bought = SlotOf(shop, "Flier_5");
  ASSERT_TRUE(standard && bought);
  EXPECT_TRUE(standard->Has) << "the default flier is owned from the start";
  EXPECT_TRUE(standard->_equipFrame->ActiveSelf());
  EXPECT_FALSE(bought->Has);
  EXPECT_EQ(bought->ItemTexture->textureName, "bricons/Flier_5");
  // The rank marks are children named by their number, and exactly the one matching the item's
  // rank may be on: "1" for this flier.
  platform::Transform* ranks = bought->GetTransform().Find("Rarity");
  ASSERT_NE(ranks, nullptr);
  for (int i = 0; i < ranks->ChildCount(); ++i)
    EXPECT_EQ(ranks->GetChild(i)->GetGameObject().ActiveSelf(), ranks->GetChild(i)->GetGameObject().Name() == "1");

  bought->SelectSlot();
  EXPECT_TRUE(Shown(shop.Details->_buyButton));
  ASSERT_TRUE(bought->Buy());
  EXPECT_EQ(DataTransfer::UserData::Coins, 90);
  EXPECT_TRUE(BattleRoyaleEquipData::Instance().IsUserHaveItem(5));
  // Equipping goes through a separate interface, so the slot is cast first. A kind that cannot be
  // worn would give null here.
  auto* flier = dynamic_cast<ISlotEqupable*>(bought);
  ASSERT_NE(flier, nullptr);
  flier->Equip();
  EXPECT_EQ(BattleRoyaleEquipData::Instance().CurFlierID(), 5);
  EXPECT_TRUE(flier->IsEquiped());
  // The store keeps a single current flier id, so wearing one takes the other off without a call
  // of its own.
  EXPECT_FALSE(dynamic_cast<ISlotEqupable*>(standard)->IsEquiped());
  EXPECT_EQ(bought->GetItemType(), PrizeType::FLY_PARASHUTE);

  shop.OnCategoryChose("GunSets");
  shop.OnPageChange("2");
  SlotReset* set = SlotOf(shop, "GunSet_Alpha");
  ASSERT_NE(set, nullptr);
  auto* wearable = dynamic_cast<ISlotEqupable*>(set);
  ASSERT_NE(wearable, nullptr);
  EXPECT_FALSE(set->Has);
  // Checked before the purchase, so the same check afterwards shows that Buy alone put the set on.
  EXPECT_FALSE(wearable->IsEquiped());
  EXPECT_TRUE(set->ItemTexture->GetGameObject().ActiveSelf());
  ASSERT_TRUE(set->Buy());
  EXPECT_TRUE(GunSetManager::Instance().IsPurchased(3));
  EXPECT_TRUE(wearable->IsEquiped()) << "a bought set is worn at once";
  EXPECT_TRUE(set->_equipFrame->ActiveSelf());
}

// The slots no shop page fills by itself: a builder block (selected, never granted here) and a
// locked placeholder (its opening level, no price).
TEST_F(ShopPanelsTest, BuilderBlockAndLockedPlaceholderSlots) {
  // Any open page will do: the slots below are put into its grid by hand, next to the ones the
  // page made.
  ShopMenu& shop = Open(Category::Guns, "3");
  // Builds a slot the way a page would: template, details pane, item, and activation last, so the
  // slot already has its pane and item when it turns on. A template without a slot component gives
  // null, which the callers assert on.
  auto place = [&shop](const char* kind, const std::string& key, int openLevel) {
    platform::GameObject* object =
        platform::Resources::Instantiate(std::string(ShopMenu::SlotTemplateFolder) + kind, &shop._slotsGrid->GetTransform());
    EXPECT_NE(object, nullptr) << kind;
    auto* slot = object ? object->GetComponent<SlotReset>() : nullptr;
    if (!slot) return slot;
    auto item = std::make_shared<ShopItem>();
    item->ItemId = key;
    item->OpenLevel = openLevel;
    item->ResourcePath = "icons/" + key;
    item->SlotSortingName = "09";
    slot->Details = shop.Details;
    slot->SetItem(item);
    object->SetActive(true);
    return slot;
  };
  // The item is given level 12 while the gun's own row says 3, so the number on the label shows
  // which of the two the slot reads.
  SlotReset* locked = place("SlotUnavailable", "Weapon_33", 12);
  ASSERT_NE(locked, nullptr);
  // The name starts with 00 although the item's sorting name is "09": a placeholder sets its own
  // prefix.
  EXPECT_EQ(locked->GetGameObject().Name(), "00/SlotUnavailable");
  platform::Transform* level = locked->GetTransform().Find("Level");
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->GetGameObject().ActiveSelf());
  EXPECT_EQ(level->GetGameObject().GetComponent<platform::UILabel>()->Text(), platform::Localization::Get("0400") + " 12");
  EXPECT_EQ(locked->ItemTexture->textureName, "icons/Weapon_33");
  // The gun's row has a price of 100, so a zero here means the placeholder did not look it up.
  EXPECT_EQ(locked->ItemPrice.Value, 0) << "a placeholder reads no price, though its gun has one";

  SlotReset* block = place("SlotMapBuilder", "Block_1", 1);
  ASSERT_NE(block, nullptr);
  dynamic_cast<ISlot*>(block)->SelectSlot();
  EXPECT_TRUE(block->_selectFrame->ActiveSelf());
  EXPECT_TRUE(Shown(shop.Details->_buyButton));
  EXPECT_EQ(block->GetItemType(), PrizeType::BUILD_ELEMENT);
}

// The preview beside the details pane follows the selection: the gun in the character's hand
// and alone in the item view (switched by its button), fliers and trails on the character, a
// gun set on its battle-royale gun, and the suit taken off the preview only.
TEST_F(ShopPanelsTest, ThePreviewShowsTheSelectedItemAndSwitchesToTheItemAlone) {
  // Follows one selection through both views, the character and the item alone, then moves through
  // fliers, trails and gun sets to see the same preview change its pose and its gun.
  UserWeapons::Instance().AddItem(31);
  UserSuits::Instance().SetCurrentSuit(7);
  ShopMenu& shop = Open(Category::Guns, "3");
  world->Step(2);
  ShopDetails& details = *shop.Details;
  ModelSwitcher* switcher = details._modelSwitcher.Get();
  ShopCharacter* hero = details.PreviewCharacter();
  ASSERT_TRUE(switcher && hero);
  // One selection updates both models at once, although only one of them is visible at a time.
  SlotOf<SlotWeapon>(shop, "Weapon_31")->SelectSlot();
  EXPECT_EQ(hero->CurrentWeapon(), "Weapon_31");
  EXPECT_EQ(switcher->ItemModel()->CurrentItem, "Weapon_31");
  const std::string preview = std::string(Container) + "ShopPlayer/Preview/";
  // The button toggles between two states. The first click hides the character, shows the item and
  // puts the description in place of the item details, and the second click reverses all of it.
  ASSERT_TRUE(platform::UI::Click(preview + "ButtonSwitch")) << platform::UI::Dump();
  EXPECT_EQ(switcher->CurrentDisplayState(), ModelSwitcher::DisplayState::Item);
  EXPECT_FALSE(hero->GetGameObject().ActiveSelf());
  EXPECT_TRUE(switcher->ItemModel()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(details._descriptionPad->ActiveSelf());
  EXPECT_FALSE(details._itemDetails->ActiveSelf());
  ASSERT_TRUE(platform::UI::Click(preview + "ButtonSwitch"));
  EXPECT_EQ(switcher->CurrentDisplayState(), ModelSwitcher::DisplayState::DefaultCharacter);
  EXPECT_TRUE(hero->GetGameObject().ActiveSelf());
  EXPECT_TRUE(details._itemDetails->ActiveSelf());

  // A drag over the touch area turns the character's stand about the vertical axis.
  platform::Transform& stand = *hero->GetTransform().Parent();
  const float before = stand.LocalEulerAngles().y;
  // Placed and stepped before the press, so the drag that follows is exactly 10 pixels.
  platform::Input::Feed().MoveMouse({100.0f, 50.0f});
  world->Step();
  ASSERT_TRUE(platform::UI::Press(preview + "Rotator", true));
  platform::Input::Feed().MoveMouse({110.0f, 50.0f});
  world->Step();
  platform::UI::Press(preview + "Rotator", false);
  // Checks just that the stand turned noticeably, since the exact angle depends on the rotator's
  // sensitivity.
  EXPECT_GT(std::fabs(stand.LocalEulerAngles().y - before), 1.0f);

  // The suit switch takes the suit off the preview, not off the player.
  details.SwitchSuit();
  EXPECT_EQ(hero->CurSuitId(), 0);
  EXPECT_EQ(UserSuits::Instance().CurrentSuit(), 7);

  shop.OnCategoryChose("BattleRoyal");
  shop.OnPageChange("Fliers");
  SlotOf(shop, "Flier_5")->SelectSlot();
  EXPECT_EQ(hero->state, ShopCharacter::ShopCharacterState::ShowFlier);
  // An empty template under the path the trail is loaded from, so the load succeeds without a real
  // effect. It must be registered before the trail's slot is selected.
  platform::Resources::RegisterTemplate("BattleRoyale/PrefabsTrails/FallTrailsShop/Trail_14Line", [](platform::GameObject&) {});
  shop.OnPageChange("Lines");
  SlotOf(shop, "Trail_14")->SelectSlot();
  EXPECT_TRUE(hero->Trail(0)) << "the trail on the character";
  EXPECT_EQ(hero->state, ShopCharacter::ShopCharacterState::BaseFly) << "in the falling pose";

  // The lookup is a static hook shared with other tests, so it is saved here and put back once the
  // gun set checks are done.
  const auto savedGun = ShopDetails::BattleRoyaleGunOf;
  // Makes the answer readable from the arguments: slot 2 at rank 0 gives "Weapon_32", and rank 1
  // gives "Weapon_33".
  ShopDetails::BattleRoyaleGunOf = [](int slot, int rank) { return "Weapon_3" + std::to_string(slot + rank); };
  shop.OnCategoryChose("GunSets");
  shop.OnPageChange("2");
  SlotOf(shop, "GunSet_Alpha")->SelectSlot();
  // The id from the gun set's row, passed to the character as the skin for the gun it holds.
  EXPECT_EQ(hero->BattleRoyaleGunSkin, 3);
  EXPECT_EQ(hero->CurrentWeapon(), "Weapon_32") << "the gun of slot 2 at rank 0";
  EXPECT_EQ(switcher->ItemModel()->CurrentItem, "Weapon_32");
  // The rank arrow changes the gun in the character's hand while the same set stays selected.
  details.ChangeBattleRoyaleGunRank(1);
  EXPECT_EQ(hero->CurrentWeapon(), "Weapon_33");
  ShopDetails::BattleRoyaleGunOf = savedGun;
  shop.OnCategoryChose("Guns");
  EXPECT_EQ(hero->BattleRoyaleGunSkin, -1) << "a cleared pane shows no gun set";
}

// The upgrade menu's tables: the next level's difference beside each row that may show there.
TEST_F(ShopPanelsTest, ModificationRowsShowTheNextLevelsDifference) {
  // Values go in and come out as text with one decimal, and a whole difference drops it. Ties
  // round to the even digit: 0.25 gives +0.2 and 0.75 gives +0.8. Text that is not a number gives
  // "0".
  const struct {
    const char *base, *next, *expected;
  } cases[] = {{"10", "12.5", "+2.5"}, {"10", "10", "0"}, {"12.5", "10", "-2.5"}, {"1", "3", "+2"},
               {"0", "0.25", "+0.2"}, {"0", "0.75", "+0.8"}, {"abc", "1", "0"}};
  for (const auto& c : cases)
    EXPECT_EQ(ModificationSlot::GetAdditionalValue(c.base, c.next), c.expected) << c.base << " -> " << c.next;

  using Visibility = ParameterVisibility;
  // One row for each visibility, so the table has a row to leave out. The percent sign on the
  // first is a suffix that the difference must carry too.
  const std::vector<InfoParameterData> current = {
      InfoParameterData::GetInfoParameterData("0055", std::string("10"), Visibility::Everywhere, false, "%"),
      InfoParameterData::GetInfoParameterData("0056", std::string("5"), Visibility::OnlyShop),
      InfoParameterData::GetInfoParameterData("0057", std::string("3"), Visibility::OnlyUpgrade)};
  const std::vector<InfoParameterData> next = {
      InfoParameterData::GetInfoParameterData("0055", std::string("12.5"), Visibility::Everywhere, false, "%"),
      InfoParameterData::GetInfoParameterData("0056", std::string("9"), Visibility::OnlyShop),
      InfoParameterData::GetInfoParameterData("0057", std::string("3"), Visibility::OnlyUpgrade)};
  platform::GameObject* menu = platform::GameObject::Create("Upgrade");
  ModificationSlot* table = ModificationSlot::Build(*menu, "NextLevel");
  // The next level is passed as a pointer because it is optional. With null, as in the second
  // fill, no differences are shown.
  table->SetInfo(current, &next);
  table->SetStars(2);
  platform::Transform& grid = table->_infoGrid->GetTransform();
  ASSERT_EQ(grid.ChildCount(), 2) << "the shop-only row stays out";
  // Captures the grid and not its rows, so it reads the current rows after the table has been
  // filled again.
  auto label = [&grid](int row, const char* child) {
    return grid.GetChild(row)->Find(child)->GetGameObject().GetComponent<platform::UILabel>();
  };
  EXPECT_EQ(label(0, "Value")->Text(), "10%");
  EXPECT_TRUE(label(0, "Additional")->GetGameObject().ActiveSelf());
  EXPECT_EQ(label(0, "Additional")->Text(), "+2.5%");
  // This is the 0057 row, as the shop-only one was left out: it goes from 3 to 3, and a difference
  // of zero is hidden instead of being shown as "0".
  EXPECT_FALSE(label(1, "Additional")->GetGameObject().ActiveSelf()) << "an unchanged row hides its difference";
  EXPECT_EQ(table->_star->Text(), "2");
  // Filled again, the table holds only the new rows.
  table->SetInfo(current, nullptr);
  // After this frame the count must still be 2. Rows kept from the first fill would make it 4.
  world->Step();
  EXPECT_EQ(grid.ChildCount(), 2);
  EXPECT_FALSE(label(0, "Additional")->GetGameObject().ActiveSelf());
}

// The highlighted tab and the scroll position drive each other: choosing a tab scrolls the goods,
// and scrolling the goods moves the highlight. A settling time after a choice keeps the first from
// triggering the second.
TEST_F(ShopPanelsTest, TheBanksTabsShareTheirRowAndFollowTheGoodsScrolledToTheMiddle) {
  using Goods = BankPanel::Goods;
  ConfigLoader::ConfigData()["IAPList"] = R"([
   {"itemId":"coins_pack_1","price":-1,"prize":"GOLD","currency":"Real","reward_count":1000,"productType":"Consumable"},
   {"itemId":"gems_pack_1","price":-1,"prize":"GEM","currency":"Real","reward_count":100,"productType":"Consumable"},
   {"itemId":"keys_for_gems","price":100,"prize":"KEY","currency":"energy","reward_count":10,"productType":"Consumable"}])";
  ConfigLoader::ConfigData()["BankGoods"] = R"(["Coins","Gems","Keys"])";
  // Comes after both lists are in the configuration and before the bank opens, so the goods are
  // known when the menu builds its blocks.
  PurchaseController::Init();
  MenuEvents::OpenMenuEvent(MenuType::Bank, std::make_shared<MenuParams>(std::vector<std::any>{Goods::Gems}));
  world->Step(3);
  BankMenu* bank = platform::Object::FindObjectOfType<BankMenu>();
  ASSERT_NE(bank, nullptr) << platform::UI::Dump();
  const std::string tabs = std::string(Container) + bank->GetGameObject().Name() + "/Tabs/";
  // Builds the tab's path from the enum name and gives null when there is no such object, so a
  // wrong name shows up in the assertions.
  const auto tab = [&](Goods good) {
    platform::GameObject* object = platform::UI::Find(tabs + "Tab" + std::string(EnumNames<Goods>::Name(good)));
    return object ? object->GetComponent<SwitchableTab>() : nullptr;
  };
  // Centres are taken in root coordinates, which makes widgets under different parents comparable.
  const auto centreOf = [](const platform::GameObject* object) {
    return platform::UILayoutPass::RectInRoot(*object->GetComponent<platform::UIWidget>()).Centre().x;
  };
  const float viewCentre = centreOf(&bank->_container->GetGameObject());
  const std::vector<Goods> order{Goods::Coins, Goods::Gems, Goods::Keys};
  for (Goods good : order) {
    ASSERT_NE(tab(good), nullptr) << EnumNames<Goods>::Name(good);
    // Each tab gets a third of the row less one unit, in whole numbers: a container 900 wide would
    // give 299.
    EXPECT_EQ(tab(good)->GetComponent<platform::UIWidget>()->width, bank->_container->width / 3 - 1)
        << "three tabs share the row, one unit apart";
    EXPECT_TRUE(tab(good)->associatedGO->ActiveSelf()) << "every block stays in the row";
    EXPECT_EQ(tab(good)->Selected(), good == Goods::Gems);
  }
  EXPECT_NEAR(centreOf(tab(Goods::Gems)->associatedGO.Get()), viewCentre, 1.0f) << "the view scrolled to the chosen block";
  // A tab's icon is its block's currency sprite at the tab height, in the sprite's aspect (26 x 14).
  const platform::UISprite& keyIcon = *tab(Goods::Keys)->_icon;
  EXPECT_EQ(keyIcon.spriteName, "icon_key");
  EXPECT_EQ(keyIcon.height, 22);
  // 26 x 22 / 14 is 40.86, cut down to a whole 40.
  EXPECT_EQ(keyIcon.width, 40);

  // Scrolling the goods moves the highlight only once the chosen tab has settled.
  const auto scrollToMiddle = [&](Goods good) {
    // Moves the view by the distance between its centre and the block's centre, so that block ends
    // up in the middle.
    bank->_scrollView->MoveRelative({viewCentre - centreOf(tab(good)->associatedGO.Get()), 0.0f});
    world->Step();
  };
  scrollToMiddle(Goods::Keys);
  EXPECT_EQ(bank->SelectedTab(), Goods::Gems) << "still settling";
  // Brings the gems back to the middle before the settling ends, so the selection has no reason to
  // change at that moment.
  scrollToMiddle(Goods::Gems);
  // Moves the server clock past the settling time and has the counters checked at once, so no real
  // second is spent waiting.
  GetServerDateTime::dtm = GetServerDateTime::dtm.AddSeconds(1);
  ASSERT_TRUE(DateManager::Instance());
  DateManager::Instance()->CheckCountersImidiately();
  world->Step();
  ASSERT_FALSE(bank->SelectingInProgress());
  EXPECT_EQ(bank->SelectedTab(), Goods::Gems);
  // The same scroll that was ignored while settling now moves the highlight.
  scrollToMiddle(Goods::Keys);
  EXPECT_EQ(bank->SelectedTab(), Goods::Keys);
  EXPECT_TRUE(tab(Goods::Keys)->Selected());
  EXPECT_FALSE(tab(Goods::Gems)->Selected());

  // A tab's button scrolls back to its block.
  ASSERT_TRUE(platform::UI::Click(tabs + "TabCoins"));
  world->Step();
  EXPECT_EQ(bank->SelectedTab(), Goods::Coins);
  EXPECT_NEAR(centreOf(tab(Goods::Coins)->associatedGO.Get()), viewCentre, 1.0f);
  // A click starts the settling again, so the scrolling it causes cannot move the highlight away
  // from the clicked tab.
  EXPECT_TRUE(bank->SelectingInProgress());
}

TEST_F(ShopPanelsTest, EmotionAndSkinSlotsShowTheirOwnSmallPreview) {
  // Registered before the shop opens, so the slot finds a material to put on and the test can
  // compare it with the one loaded from the same path.
  platform::MaterialLibrary::Register(UserSkins::GetSkinMaterialPath(1), platform::Material{"skin1", "Standard"});
  ShopMenu& shop = Open(Category::Hero, SlotEmotion::SHOP_CATEGORY);
  SlotEmotion* emotion = SlotOf<SlotEmotion>(shop, "Emotion_3");
  ASSERT_NE(emotion, nullptr);
  ASSERT_NE(emotion->Character(), nullptr) << "a small character stands in the slot";
  // The emotion plays as soon as the slot is shown, without a selection.
  EXPECT_EQ(emotion->Character()->playingEmotion, "Emotion_3");
  EXPECT_FALSE(emotion->Character()->equipWeapon);
  const platform::Transform& hero = emotion->_modelPoint->GetTransform().GetChild(0)->GetTransform();
  EXPECT_NEAR(hero.LocalEulerAngles().y, 200.0f, 0.01f) << "turned towards the player";
  EXPECT_EQ(emotion->Character()->GetGameObject().Layer(), emotion->_modelPoint->Layer());
  // Shown again, the same character plays the emotion again.
  emotion->Character()->ResetEmotion();
  // Cleared by hand, so the name found after the slot is shown again can come only from a new
  // start of the emotion.
  emotion->Character()->playingEmotion.clear();
  // Hiding and showing the slot triggers the replay. The single child under the model point then
  // shows that the character was reused and not created again.
  emotion->GetGameObject().SetActive(false);
  emotion->GetGameObject().SetActive(true);
  EXPECT_EQ(emotion->_modelPoint->GetTransform().ChildCount(), 1);
  EXPECT_EQ(emotion->Character()->playingEmotion, "Emotion_3");

  // A simple skin: the plain character model wearing the skin's material, once per slot.
  shop.OnPageChange(SlotSkin::SKIN_COMMON);
  SlotSkin* skin = SlotOf<SlotSkin>(shop, "Skin_1");
  ASSERT_NE(skin, nullptr);
  platform::GameObject* model = skin->Model();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetTransform().LocalScale(), glm::vec3(50.0f));
  EXPECT_EQ(model->GetTransform().LocalPosition(), glm::vec3(0.0f, 48.0f, 0.0f));
  auto* renderer = model->GetComponentInChildren<platform::Renderer>(true);
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(renderer->SharedMaterial(), nullptr);
  // Compares pointers: the model wears the library's shared material itself and not a copy of it.
  EXPECT_EQ(renderer->SharedMaterial(), platform::MaterialLibrary::Load(UserSkins::GetSkinMaterialPath(1)));
  // A second Init, as a refreshed slot would get, must find the existing model and add no other.
  skin->Init();
  EXPECT_EQ(skin->_modelPoint->GetTransform().ChildCount(), 1) << "the model is made once";
  EXPECT_FALSE(skin->_suitImage->GetGameObject().ActiveSelf());

  // A suit shows its picture and no model.
  ConfigLoader::ConfigData()["EnableHelloweenItems"] = "1";  // the suit is of a seasonal rank
  shop.OnPageChange(SlotSkin::SKIN_SUIT);
  SlotSkin* suit = SlotOf<SlotSkin>(shop, "Suit_7");
  ASSERT_NE(suit, nullptr);
  EXPECT_TRUE(suit->_suitImage->GetGameObject().ActiveSelf());
  EXPECT_EQ(suit->_suitImage->textureName, UserSuits::Instance().GetSuitIconPath(7));
  EXPECT_EQ(suit->Model(), nullptr);
}

TEST_F(ShopPanelsTest, ARentedGunsSlotShowsTheRentBadgeWithItsCountdownInPlaceOfThePrice) {
  // The rent starts before the shop opens, so the slot finds it while being built. Its duration of
  // 10 is in minutes, as the countdown below shows.
  UserItemSale::AddNewSale(PrizeType::GUN, "Weapon_33", 10.0, -1);
  ShopMenu& shop = Open(Category::Guns, "3");
  SlotWeapon* rented = SlotOf<SlotWeapon>(shop, "Weapon_33");
  ASSERT_NE(rented, nullptr);
  ASSERT_TRUE(rented->_saleVisual) << "a rent badge under the slot";
  const std::shared_ptr<Sale> rent = UserItemSale::GetRent("Weapon_33");
  ASSERT_NE(rent, nullptr);
  platform::Transform& badge = rented->_saleVisual->GetTransform();
  EXPECT_EQ(badge.GetChild(0)->GetGameObject().GetComponent<platform::UILabel>()->Text(), rent->GetSaleText());
  auto* countdown = badge.GetGameObject().GetComponentInChildren<GunSaleTimer>(true);
  ASSERT_NE(countdown, nullptr);
  // The timer holds the same sale object as the rent store, so both read one end time.
  EXPECT_EQ(countdown->sale, rent);
  world->Step();
  const std::string left = countdown->GetGameObject().GetComponent<platform::UILabel>()->Text();
  // Either text is right, because a second may tick over between the start of the rent and the
  // frame that writes the label.
  EXPECT_TRUE(left == "10:00" || left == "09:59") << left << ": minutes and seconds under an hour";
  EXPECT_FALSE(rented->_priceLabel->GetGameObject().ActiveSelf());

  SlotWeapon* plain = SlotOf<SlotWeapon>(shop, "Weapon_34");
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->_saleVisual) << "no rent, no badge";
  // Runs the check again on a slot that already has its badge, which must be kept or replaced but
  // not doubled.
  rented->CheckItemSale();
  // Counts the slot's direct children that hold a timer anywhere below them, hidden ones included,
  // so a second badge would be found even if it were switched off.
  int badges = 0;
  for (int i = 0; i < rented->GetTransform().ChildCount(); ++i)
    badges += rented->GetTransform().GetChild(i)->GetGameObject().GetComponentInChildren<GunSaleTimer>(true) != nullptr;
  EXPECT_EQ(badges, 1) << "one badge per slot";
}
