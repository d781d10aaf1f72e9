#!/usr/bin/env python3
"""Checks that the game places the components it has.

A component type of the game folders (a class that derives, directly or through other
classes, from platform::Component) is placed when production code (the game folders, the
scenes and app/) adds it to an object or a template:
  - `AddComponent<Type>` names it, or
  - a factory names it: a function or class template whose body adds its type parameter
    (`template <typename T> ... AddComponent<T>`), used as `Factory<Type>` (a call, or a base
    class as in `class DateManager : public SingletonComponent<DateManager>`), or
  - it is a base class of a placed component type.
Every other component type must stand in ALLOWED below with the reason it is not placed; the
check fails on a type that is neither placed nor allowed, and on an allowed type that is
placed after all (the list stays true). Tests do not count: a component only a test adds is
not part of the game. Run from anywhere; exit status 1 on a failure. scripts/test.sh runs it.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ["core", "server", "rooms", "combat", "match", "ui", "bots", "builder", "shop", "rewards", "tasks",
        "social", "ads", "scenes"]
PRODUCTION = GAME + ["app"]

# Component types no production code places, each with the reason.
ALLOWED = {
    "DeactivateOnEnableInTime": "a map object that switches itself off a while after it shows; no map of ours has one yet",
    "PopupSelfClosingHandler": "a popup window that closes itself; the garage's popup queue is built, but its only window is the level-up window",
    "ParallaxScroll": "the moving category background of the shop's details pane, which does not carry it yet",
    "ShowTooltip": "a click tooltip for scene data; no built screen places one (the room creation's locked map calls the tooltip service itself)",
    "SimpleButton": "a member of a SpritesGroup radio group, placed with those groups",
    "SpritesGroup": "a radio group of sprite buttons for scene data; no panel built here names one (the shop pages have none)",
    "TS_SwipeDetector": "the swipe of the finish list, whose panel is not built yet (the bank's tabs follow its scroll position instead)",
    "TabsController": "a reusable tab bar for scene data; no built panel has one (the craft panel, the contact window and the builder switch their own tabs)",
    "UITableExtension": "a table sharing its width among its visible cells, for scene data; no built panel has one",
    "UiLocker": "a click lock with a draining fill; the chat window times its send lock itself (the input's Enter sends too, and this lock re-enables its button when it ends, which would undo a chat ban)",
    # Developer tools and read-outs, placed by hand in a developer scene.
    "AimFrame": "debug overlay of the aim rectangle, placed by hand when aim assist is debugged",
    "ConfigDataGenerator": "developer tool that prints configuration entries; not used at run time",
    "InfoHP": "developer read-out of health and armor; the developer panels are not built",
    "ReplaceShaders": "developer tool that swaps a scene's shaders; not used at run time",
    "SceneObjectEditor": "editor-time marker of placed objects; no behaviour",
    # Other builds: this client is the desktop build.
    "ObjectMultyPlatformActivator": "acts only on Android builds",
    "PokiAuthPanel": "web-portal login panel of the browser build",
    "PokiLogin": "web-portal login entry of the browser build",
    "WebGLMobileMoveController": "phone controls of the browser build",
    # Screens and scenes not built yet (garage and menu screens, shop, settings, kick scene,
    # update window, party widgets, story and training actors, bots).
    "ActionButton": "on-screen action buttons of the touch HUD layout, not built yet",
    "ActivateByGroup": "party-role widget of the party screens, not built yet",
    "ButtonEvent": "press relay of menu controls of screens not built yet",
    "ButtonItemControl": "movable HUD buttons of the HUD layout editor, not built yet",
    "ButtonRestoreAccount": "restore-account button of the main menu, not built yet",
    "ButtonsPositionController": "the HUD layout editor, not built yet",
    "ByLevelActivator": "level-gated garage widgets, not built yet",
    "ChangeTeamColor": "team-coloured widgets of HUD panels not built yet",
    "ClickableObject": "touchable 3D objects of the garage showcase, not built yet",
    "DeepLinkHandler": "deep links; the platform delivers none yet",
    "DisableByLevel": "level locks of the garage's mode buttons, not built yet",
    "DisableObjectIfConfig": "configuration-gated widgets of screens not built yet",
    "GameUpdate": "store button of the update window, not built yet",
    "HideObjectShop": "shrinks 3D shop items through a camera by screen position; the UI here is laid out in root space with no UI camera to project through",
    "KeyInputButton": "key rebinding buttons of the settings screen, not built yet",
    "KeyInputKeeper": "bindings are read through its static table; the settings screen that holds it is not built",
    "LabelCountAnimator": "a counting number label for scene data; no built screen has one",
    "LabelSettingsSetter": "per-language label layouts of screens not built yet",
    "LanguageActivator": "per-language widgets of screens not built yet",
    "LargeLabelUI": "long texts of the news and rules screens, not built yet",
    "MainMenuAnimationController": "the garage's menu animation, not built yet",
    "MenuKick": "the kick scene, not built yet",
    "ObjectPlatformActivator": "platform-gated widgets of screens not built yet",
    "ObjectSwitcher": "cycling showcase objects of garage screens, not built yet",
    "OnPressRotator": "3D preview rotation of the shop and garage, not built yet",
    "PanelBattleRoyaleStart": "garage entry panel of battle royale, not built yet",
    "TextureAnimator": "scrolling textures of screens not built yet",
    # Scene widgets and helpers that no built scene carries yet.
    "DoAfterTime": "timed scene actions; no built scene has one",
    "Timer": "a scene's stopwatch and countdown; no built scene carries one yet",
    "JoystickMoveController": "game-controller sticks; no built scene takes controller input",
    "InstantiateObjectInGame": "scene-placed spawners; no built scene has one",
    "LookAtCamera": "tilts an object toward the camera; no built scene or map carries one (the maps' flat trees turn through BillboardController)",
    "MonoEvent": "scene-configured life-cycle actions; no built scene has one",
    "SetupObjectQualityEffects": "per-object quality switches of decorated scenes, not built yet",
    "UIFollowTargetName": "floating world tags other than the name plates; none is built yet",
    # Map content the shipped maps do not have yet.
    "ActivateTeamCollider": "team barriers; no shipped map has one",
    "AddHeshObjectPhoton": "callback-receiver switch of special scenes; no built scene has one",
    "AddHeshObjectPhotonPlayer": "callback-receiver reset of special scenes; no built scene has one",
    "BasketbollRing": "basketball hoops; no shipped map has one",
    "BlinkInstancer": "bonus-place template of a battle-royale variant; the shipped map builds its places itself",
    "CompareUnderground": "networked physics props of the map content; no shipped map has one",
    "DamageCollider": "hazard zones; no shipped map has one",
    "MultiplayerHelper": "remote match end of special scenes; no built scene has one",
    "PhotonProxyStatic": "proxy object of special scenes; no built scene has one",
    "PlayerTrigger": "scene-configured trigger zones; no shipped map has one",
    "SmoothMoveSync": "moving networked props of the map content; no shipped map has one",
    "Teleport": "teleport zones; no shipped map has one",
    # Avatar and weapon parts not placed yet.
    "LeftHandWeapon": "the left-hand copy of a two-handed weapon model; no weapon of the game data is two-handed, so no model has one (the avatar's suit carries the point it follows)",
    "GunSetModel": "the root of a battle-royale gun-set model (\"BattleRoyale/GunSets/<set>/<rank>_<slot>\"); no such model is built yet and the weapon models have no \"Body\" part to carry one",
    "isHit": "the red flash of a hit model; no hit path calls its flash (DoSetMaterial), and which hits flash is left open",
    "SuitOnPlayer": "full-body suits; the suits in the game data are body models without it",
    # Small interface behaviours that only screens not built yet carry.
    "SmoothBlinkinTexture": "a pulsing texture for scene data; no built screen has one",
    "ObjectActivateSwitcher": "a two-state object switch for scene data; no built screen has one",
    "HideFinishPanel": "a fold switch of a panel for scene data; the built finish screens have no folding panel",
    "SnapToObject": "widgets that follow a named scene object; no built screen has one",
    "UIObjectsResizer": "a scale-down of listed widgets for scene data; no built screen has one",
    "GetLineFromString": "a line picker for scene data; no built screen has one",
    # A visual that follows how loud its own sound is; no built scene plays voiced clips yet.
    "AudioClipLoudness": "the talking visuals of voiced scenes; no built scene has a voiced clip",
    "Index": "plain index values of list entries of screens not built yet",
    "Message": "plain message values of screens not built yet",
    "myId": "plain id and link values of the news entries, not built yet",
    "MissionRegistration": "mission hooks that do nothing; no scene carries it",
}

CLASS = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{")
ADD = re.compile(r"AddComponent<\s*(?:[\w:]+::)?(\w+)\s*>")
TEMPLATE = re.compile(r"template\s*<\s*(?:class|typename)\s+(\w+)\s*>")
NAME_AFTER_TEMPLATE = re.compile(r"\s*(?:class|struct)\s+(\w+)|[^;{(]*?\b(\w+)\s*\(")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def sources(folders, suffixes=(".h", ".cpp")):
    for folder in folders:
        base = ROOT / folder
        if base.is_dir():
            for path in sorted(base.rglob("*")):
                if path.suffix in suffixes and path.is_file():
                    yield path, COMMENT.sub("", path.read_text(errors="replace"))


def base_names(text):
    names = []
    for part in text.split(","):
        part = re.sub(r"\b(public|protected|private|virtual)\b", "", part).strip()
        if not part:
            continue
        # Foo::Bar<X> names Bar; the template argument is read by the factory rule.
        head = part.split("<")[0].strip()
        names.append(head.split("::")[-1])
    return names


def main():
    bases = {}    # class -> names of its bases
    defined = {}  # class -> the header that defines it
    for path, text in sources(["platform"] + GAME, (".h",)):
        for match in CLASS.finditer(text):
            bases.setdefault(match.group(1), base_names(match.group(2)))
            defined.setdefault(match.group(1), path.relative_to(ROOT).as_posix())

    components = {"Component"}
    grew = True
    while grew:
        grew = False
        for name, parents in bases.items():
            if name not in components and any(p in components for p in parents):
                components.add(name)
                grew = True
    game_types = {n for n in components if defined.get(n, "").split("/")[0] in GAME}

    texts = list(sources(PRODUCTION))
    # Factories: templates whose own text adds their type parameter.
    factories = set()
    for _, text in texts:
        for match in TEMPLATE.finditer(text):
            param = match.group(1)
            named = NAME_AFTER_TEMPLATE.match(text, match.end())
            if not named:
                continue
            name = named.group(1) or named.group(2)
            body = text[match.end():match.end() + 4000]
            nxt = TEMPLATE.search(body)
            if nxt:
                body = body[:nxt.start()]
            if re.search(r"AddComponent<\s*" + re.escape(param) + r"\s*>", body):
                factories.add(name)
    placed = set()
    for _, text in texts:
        placed.update(ADD.findall(text))
        for factory in factories:
            placed.update(re.findall(r"\b" + re.escape(factory) + r"\s*<\s*(?:[\w:]+::)?(\w+)\s*>", text))
    # A base class is in play through its placed derived types.
    grew = True
    while grew:
        grew = False
        for name in game_types - placed:
            if any(name in bases.get(child, []) for child in placed):
                placed.add(name)
                grew = True

    failures = []
    for name in sorted(game_types - placed):
        if name not in ALLOWED:
            failures.append(f"{name} ({defined[name]}): no production code adds it; place it where the game "
                            "uses it, or allow it in scripts/check_wiring.py with the reason")
    for name in sorted(ALLOWED):
        if name not in game_types:
            failures.append(f"{name}: allowed but not a component type of the game folders; remove it")
        elif name in placed:
            failures.append(f"{name}: allowed but placed by production code; remove it from the list")
    for failure in failures:
        print("check_wiring: " + failure)
    if failures:
        return 1
    print(f"check_wiring: {len(game_types)} component types, {len(game_types) - len(ALLOWED)} placed, "
          f"{len(ALLOWED)} allowed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
