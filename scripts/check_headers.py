#!/usr/bin/env python3
"""Checks which folders a file may include (quoted includes only; system headers are free).

  1. platform/ includes only platform/: the engine stand-in knows nothing of the game.
  2. peers/ includes only platform/ and peers/: the local services share nothing with the
     client but the platform layer (its wire codecs).
  3. A game header (a .h in a subsystem folder: core/, server/, rooms/, ...) includes another
     subsystem's header only when that header is vocabulary: an enumeration, a record or a
     list of constants, named in VOCABULARY below, or one of core's few building blocks that
     every subsystem is written with (BASE). Behaviour crosses subsystems in .cpp files: a
     header that only names another subsystem's class declares it (class X;) and its .cpp
     includes it.
     Where C++ needs another subsystem's type whole in a header (a base class, a member held
     by value, a call from a template), the pair is listed in WHOLE with its reason.

  4. Direction, in every file of a game folder (.h and .cpp): a folder includes only folders
     below it in FOLDER_ORDER (the README's layout gives the order and why), vocabulary and
     core's building blocks excepted. What broke the rule when the check came is listed, with
     its reason, in scripts/include_exceptions.txt; that list may only shrink: an entry that
     no longer matches an include fails the check too, so that a fixed include leaves it.

A new cross-subsystem include in a header fails the check: declare the type instead, or, if
the header really is vocabulary, add it to VOCABULARY. A new upward include fails too: move
the call to the higher folder (its module can hand the lower one a hook), or pass the value
down. Run from anywhere; exit status 1 on a violation. scripts/test.sh runs it before the
build.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SUBSYSTEMS = {"core", "server", "rooms", "combat", "match", "ui", "bots", "builder", "shop",
              "rewards", "tasks", "social", "ads", "scenes"}
# Lowest first: a folder may include the folders before it. Above core's building blocks sit
# the side subsystems, below the folders their operations are called from (rewards, tasks,
# ads, builder: called from the game server's user data, the menus and the match; the tasks
# pay their rewards through the rewards); then
# the game server's client; the chat and friends, which speak through it; the bots (the avatars the room and the weapons meet); the room and
# its avatar; the shop (opened from the menus); the menus and the HUD, which the weapons and
# the match drive; the weapons; the match modes; and on top the scenes, which build every
# folder's objects.
FOLDER_ORDER = ["core", "rewards", "tasks", "ads", "builder", "server", "social", "bots", "rooms", "shop", "ui",
                "combat", "match", "scenes"]
EXCEPTIONS_FILE = pathlib.Path(__file__).resolve().parent / "include_exceptions.txt"

# Enumerations, records and constant lists: what subsystems name each other's data by.
VOCABULARY = {
    "ads/TrainingSceneSteps.h",
    "builder/BlocksParamsItem.h",
    "combat/ArmorSlotType.h",
    "combat/Perk.h",
    "match/MatchResult.h",
    "match/VirtualPlayer.h",
    "rewards/Bonus.h",
    "rewards/CurrencyLogCategory.h",
    "rewards/OfferType.h",
    "rewards/Prize.h",
    "rewards/PrizeItem.h",
    "rewards/PrizeType.h",
    "rewards/Sale.h",
    "rooms/GameMode.h",
    "rooms/PhotonKeys.h",
    "server/CurrencyType.h",
    "server/ServerNumberAsp.h",
    "server/library/BuildedMapData.h",
    "server/library/account/FriendFat.h",
    "server/library/account/News.h",
    "server/library/Language.h",
    "server/library/Store.h",
    "server/storage.h",
    "server/userdata/WeaponShopEntry.h",
    "server/userdata/catalog/ConsumableType.h",
    "shop/Price.h",
    "shop/ShopController.h",
    "shop/ShopItem.h",
    "tasks/GetSpecificItem.h",
    "tasks/SoftTask.h",
    "ui/MenuType.h",
    "core/BuildAddresses.h",
    "core/DateTime.h",
    "core/TimeSpan.h",
}

# core's building blocks: the reset of every static hub, singletons, events, the record of
# stand-in calls, compile-time type and enumeration names, the shared item-data facade, the
# start-up step every subsystem's steps derive from, the modules' interface and the
# remote-call table form.
BASE = {
    "core/CoreReset.h",
    "core/GameModules.h",
    "core/RemoteCalls.h",
    "core/startup/GameStep.h",
    "core/EnumNames.h",
    "core/EventHandler.h",
    "core/ItemLines.h",
    "core/PropManager.h",
    "core/ServiceCallLog.h",
    "core/Singleton.h",
    "core/SingletonComponent.h",
    "core/TypeName.h",
}

# (header, included): needed whole, and why.
WHOLE = {
    ("core/DateManager.h", "rewards/QuelBaff.h"): "member held by value",
    ("ui/BankMenu.h", "shop/BankPanel.h"): "names a nested enumeration",
    ("rooms/CrossPlatformInput.h", "ui/ActionButton.h"): "names a nested enumeration",
    ("rooms/MobileMoveController.h", "ui/ActionButton.h"): "names a nested enumeration",
    ("rooms/MoveController.h", "ui/ActionButton.h"): "names a nested enumeration",
    ("match/battleroyale/BattleRoyaleBoxes.h", "combat/damage/DamageGetter.h"): "base class",
    ("match/CraftPanel.h", "ui/menu/MenuBase.h"): "base class",
    ("ui/GamesServicePanels.h", "builder/ConnectionDependedObject.h"): "base class",
    ("ui/TaskPadItems.h", "tasks/TaskPad.h"): "base class",
    ("ui/TaskPanel.h", "tasks/TaskPad.h"): "names a nested enumeration and holds the pad",
    ("match/build/BuildInGameElement.h", "builder/BuildElement.h"): "base class",
    ("match/build/BuildInGameDamage.h", "combat/damage/DamageGetter.h"): "base class",
    ("rooms/SpecialDamageGetter.h", "combat/damage/DamageGetter.h"): "base class",
    ("bots/training/PFT_DamageGetter.h", "combat/damage/DamageGetter.h"): "base class",
    ("bots/BotController.h", "combat/ArmorWearer.h"): "base class",
    ("bots/BotWeapon.h", "combat/Weapon.h"): "base class",
    ("rewards/ShardCurrency.h", "server/userdata/currency/Currency.h"): "base class",
    ("rewards/ShardCurrency.h", "server/userdata/NetworkReachability.h"): "called from an inline override",
    ("server/userdata/UserUpgradableItems.h", "tasks/SoftTaskController.h"): "called from a template",
    ("shop/Price.h", "server/userdata/currency/Currency.h"): "the amount's currency, read inline by every price",
    ("ui/shop/ShopSlot.h", "shop/ISlotEqupable.h"): "base class",
    ("ui/shop/ShopSlotKinds.h", "shop/ISlotEqupable.h"): "base class",
    ("combat/SlotArmor.h", "shop/ISlotEqupable.h"): "base class",
    ("combat/SlotArmor.h", "ui/shop/ShopSlot.h"): "base class",
    ("combat/PreviewCharacterPanel.h", "ui/PreviewObjectWindow.h"): "base class",
    ("ui/ActionButton.h", "core/GlobalVariables.h"): "the fire flag, cleared from an inline override",
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def top(path):
    return path.split("/", 1)[0]


def includes(file):
    rel_dir = file.parent.relative_to(ROOT).as_posix()
    for name in INCLUDE.findall(file.read_text(encoding="utf-8", errors="replace")):
        # Includes name the path from the source root; a bare name is beside the file.
        if "/" not in name or not (ROOT / top(name)).is_dir():
            name = f"{rel_dir}/{name}"
        yield name


def sources(folder, suffixes=(".h", ".cpp")):
    base = ROOT / folder
    return sorted(p for p in base.rglob("*") if p.suffix in suffixes and p.is_file()) if base.is_dir() else []


def read_exceptions():
    """(file, included) pairs, each under a "# reason" line of its group."""
    pairs = {}
    reason = None
    for number, line in enumerate(EXCEPTIONS_FILE.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line:
            continue
        if line.startswith("#"):
            reason = line.lstrip("# ").strip()
            continue
        parts = line.split()
        if len(parts) != 2 or not reason:
            raise SystemExit(f"{EXCEPTIONS_FILE.name}:{number}: expected 'file included' under a '# reason' line")
        pairs[(parts[0], parts[1])] = reason
    return pairs


def upward_includes():
    """Every include of a higher game folder that is not vocabulary, as (file, included)."""
    rank = {folder: n for n, folder in enumerate(FOLDER_ORDER)}
    found = []
    for folder in FOLDER_ORDER:
        for file in sources(folder):
            path = file.relative_to(ROOT).as_posix()
            for name in includes(file):
                target = top(name)
                if target not in rank or rank[target] <= rank[folder]:
                    continue
                if name in VOCABULARY or name in BASE:
                    continue
                found.append((path, name))
    return found


def main():
    errors = []
    exceptions = read_exceptions()
    upward = upward_includes()
    for path, name in upward:
        if (path, name) not in exceptions:
            errors.append(f"{path}: includes {name}: a higher folder (order: {' < '.join(FOLDER_ORDER)}); move the "
                          "call up or hand the lower folder a hook through the module")
    for path, name in sorted(set(exceptions) - set(upward)):
        errors.append(f"{EXCEPTIONS_FILE.name}: {path} -> {name} no longer includes upward: remove the entry")
    for file in sources("platform"):
        for name in includes(file):
            if top(name) != "platform":
                errors.append(f"{file.relative_to(ROOT)}: includes {name}: platform/ includes only platform/")
    for file in sources("peers"):
        for name in includes(file):
            if top(name) not in ("platform", "peers"):
                errors.append(f"{file.relative_to(ROOT)}: includes {name}: peers/ include only platform/ and peers/")
    for subsystem in sorted(SUBSYSTEMS):
        for file in sources(subsystem, (".h",)):
            header = file.relative_to(ROOT).as_posix()
            for name in includes(file):
                if top(name) not in SUBSYSTEMS or top(name) == subsystem:
                    continue
                if name in VOCABULARY or name in BASE or (header, name) in WHOLE:
                    continue
                errors.append(f"{header}: includes {name}: another subsystem's behaviour; declare the type "
                              "here and include it in the .cpp (or list the header as vocabulary)")
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        print(f"check_headers: {len(errors)} include(s) break the layering rules", file=sys.stderr)
        return 1
    print("check_headers: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
