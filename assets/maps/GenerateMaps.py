#!/usr/bin/env python3
# Writes one map file per map of the game data (the "@Maps" records of
# assets/gamedata/GameData.txt), the same on every run:
#   python3 assets/maps/GenerateMaps.py        (writes assets/maps/<Key>.map)
# Edit the layouts here rather than the generated files.
#
# Map file format, version 1. UTF-8 text, one directive a line; tokens are separated by
# blanks, a token holding blanks is written in double quotes (no quote inside); '#' starts
# a comment line. Lengths in metres, angles in degrees (Euler, applied Z, X, then Y), Y up.
#   shootermap 1                      first directive: the format and its version
#   map NAME                          the map's scene name (the game data's key)
#   layername INDEX NAME              a named physics layer (0..31) the map uses
#   object PATH                       a new object: "Parent/Child", the parent written before
#                                     (siblings may share a name: a path names the last one)
#     pos X Y Z | rot X Y Z | scale X Y Z    local placement (defaults 0, 0, 1)
#     layer NAME                      the object's layer (default "Default")
#     tag TAG | inactive              the object's tag; created inactive
#     trigger                         every collider of the object is a trigger
#     box CX CY CZ SX SY SZ           a box collider: local centre and full size
#     sphere CX CY CZ R               a sphere collider
#     capsule CX CY CZ R H            a Y-axis capsule collider, H the whole height
#     mesh                            a triangle-mesh collider made of the tri lines after it
#     tri AX AY AZ BX BY BZ CX CY CZ  one triangle of the last mesh
#     prop KEY VALUE                  a named value the game reads (place index, damage ...)
#   end                               last directive: a file without it is cut short
# Points the game looks up by name: "Respawn" (a single point), the groups "Respawn_Blue",
# "Respawn_Red", "RespawnWarmUp", "Respawn_Bots", "Respawn_Deathmatch", "BOT_NODES" and
# "BonusPoint" whose direct children are the points, "CapturePoint" with its trigger, and
# "BattleRoyaleObjects" whose children are the loot places in place-index order ("equip" for
# equipment and "bonus" for consumables, "resource" with its group; "IndexOfPlace" each).
# Zones are trigger objects: a damage zone carries "damage" (per second) and "source" (the
# name the damage is dealt under, "Water"); the story level's zones carry "event" (the
# controller's entry point) and "index" (the mission). Below the game data's "Height" a
# player has fallen off the map. Objects with a "world" value move by themselves: "TriggersDoors"
# (with "triggerType" 0 sliding, 1 double sliding, 2 rotating, and "openDistance"; its children
# are the leaves), "PlatformMove" ("moveX", "moveY", "moveZ", "workOnCollide", "speed") and
# "VentilatorForce" (a fan's volume); "DontBuildHere" marks a trigger box where no block may
# be built. Objects with a "decoration" value dress the map:
# "RuntimeDetailGenerator" (details scattered around the player on the ground "objects" names;
# "radius", "density", "startCount"), "BillboardController" (its children are groups of flat
# trees turned toward the player), "SkyResize" (the sky sphere, "standartRadius") and
# "PlantLods" (its child "Trees" holds loose trees, grouped by "distantionSort" metres into
# streamed groups seen "lodLevel" sectors away) and "GrassCreator" (grass sown once over
# "mapWidth" x "mapLengh" metres from the object's place, one ray every "cellSize" metres, on
# the "Terrain" ground where the clearing image "image" is green; the image is written beside
# the map as <Key>_Clearing.png and lies over the floor's x and z, its top row at the far z).
import math
import os
import random
import re
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
GAME_DATA = os.path.join(HERE, "..", "gamedata", "GameData.txt")

# The project's layer table (indices fixed by the game's code).
LAYERS = [(2, "Ignore Raycast"), (4, "Water"), (8, "Terrain"), (9, "Bot"), (10, "IgnoreDetailGenerator"),
          (17, "Player"), (18, "Weapon"), (21, "SelfCollideOnly"), (24, "LocalPlayer")]

# Kinds of resource loot places (group numbers of the battle-royale resource objects).
RESOURCE_GROUPS = [0, 1, 2, 3, 4, 6, 9, 10, 13, 17, 19, 20, 24, 27, 34, 44, 47]


def read_maps(path):
    maps, current = [], None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("@"):
                schema, _, key = line[1:].partition(" ")
                current = {"key": key} if schema == "Maps" else None
                if current is not None:
                    maps.append(current)
            elif current is not None and "=" in line and not line.startswith("|"):
                name, _, value = line.partition("=")
                current[name] = value
    return maps


def num(v):
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("", "-0") else s


def tok(t):
    return f'"{t}"' if " " in t else t


class Map:
    def __init__(self, key):
        self.key = key
        self.lines = []
        self.paths = set()
        self.images = {}  # file name beside the map -> PNG bytes

    def obj(self, path, pos=(0, 0, 0), rot=None, layer=None, tag=None, trigger=False, props=()):
        assert "/" not in path or path.rsplit("/", 1)[0] in self.paths, path
        self.paths.add(path)
        self.lines.append(f"object {tok(path)}")
        if any(pos):
            self.lines.append("pos " + " ".join(num(c) for c in pos))
        if rot and any(rot):
            self.lines.append("rot " + " ".join(num(c) for c in rot))
        if layer:
            self.lines.append(f"layer {tok(layer)}")
        if tag:
            self.lines.append(f"tag {tok(tag)}")
        if trigger:
            self.lines.append("trigger")
        for k, v in props:
            self.lines.append(f"prop {tok(k)} {tok(str(v))}")
        return self

    def box(self, size, center=(0, 0, 0)):
        self.lines.append("box " + " ".join(num(c) for c in (*center, *size)))

    def sphere(self, radius, center=(0, 0, 0)):
        self.lines.append("sphere " + " ".join(num(c) for c in (*center, radius)))

    def capsule(self, radius, height, center=(0, 0, 0)):
        self.lines.append("capsule " + " ".join(num(c) for c in (*center, radius, height)))

    def mesh(self, triangles):
        self.lines.append("mesh")
        for t in triangles:
            self.lines.append("tri " + " ".join(num(c) for p in t for c in p))

    def text(self):
        head = [f"# {self.key}: generated by GenerateMaps.py beside this file; edit that, then run it.",
                "shootermap 1", f"map {tok(self.key)}"]
        head += [f"layername {i} {tok(n)}" for i, n in LAYERS]
        return "\n".join(head + self.lines + ["end"]) + "\n"


def png(width, height, rows):
    # An RGBA8 PNG of the rows (top first, each a bytes of width * 4), the same bytes each run.
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


CLEAR = bytes((0, 255, 0, 255))    # free ground: grass may grow
BLOCKED = bytes((96, 64, 32, 255))  # under a building or water


def clearing_image(sx, sz, blocked, size=200):
    # Pixel (c, r) covers the floor square from x = -sx/2 + c * sx/size, z = sz/2 - (r + 1) * sz/size
    # (the top row is the far z); a pixel touching any blocked rectangle (x0, z0, x1, z1) is blocked.
    px, pz = sx / size, sz / size
    rows = []
    for r in range(size):
        z0 = sz / 2 - (r + 1) * pz
        row = bytearray()
        for c in range(size):
            x0 = -sx / 2 + c * px
            hit = any(x0 < bx1 and x0 + px > bx0 and z0 < bz1 and z0 + pz > bz0 for (bx0, bz0, bx1, bz1) in blocked)
            row += BLOCKED if hit else CLEAR
        rows.append(bytes(row))
    return png(size, size, rows)


def slope_triangles(width, length, height):
    # A wedge rising along +Z from 0 to `height`, centred on x; upward faces wound so that
    # cross(b - a, c - a) points up.
    w, l, h = width / 2, length, height
    a0, b0, c0, d0 = (-w, 0, 0), (w, 0, 0), (w, h, l), (-w, h, l)
    e0, f0 = (w, 0, l), (-w, 0, l)
    return [
        (a0, d0, c0), (a0, c0, b0),      # the ramp
        (f0, e0, c0), (f0, c0, d0),      # the back wall
        (a0, f0, d0), (b0, c0, e0),      # the sides
        (a0, b0, e0), (a0, e0, f0),      # the bottom
    ]


def arena(m, sx, sz, rng, wall_height=4.0):
    m.obj("Level")
    m.obj("Level/Floor", pos=(0, -0.5, 0), layer="Terrain")
    m.box((sx, 1, sz))
    m.obj("Level/Walls")
    for name, pos, size in (("North", (0, wall_height / 2, sz / 2 + 0.5), (sx + 2, wall_height, 1)),
                            ("South", (0, wall_height / 2, -sz / 2 - 0.5), (sx + 2, wall_height, 1)),
                            ("East", (sx / 2 + 0.5, wall_height / 2, 0), (1, wall_height, sz)),
                            ("West", (-sx / 2 - 0.5, wall_height / 2, 0), (1, wall_height, sz))):
        m.obj(f"Level/Walls/{name}", pos=pos)
        m.box(size)


def boxes(m, sx, sz, rng, count, keep_clear):
    m.obj("Level/Boxes")
    placed = 0
    while placed < count:
        x = rng.uniform(-sx / 2 + 4, sx / 2 - 4)
        z = rng.uniform(-sz / 2 + 4, sz / 2 - 4)
        if any(math.hypot(x - cx, z - cz) < r for cx, cz, r in keep_clear):
            continue
        s = rng.choice((1.0, 1.5, 2.0, 3.0))
        m.obj(f"Level/Boxes/Box_{placed}", pos=(x, s / 2, z), rot=(0, rng.randrange(0, 90, 15), 0))
        m.box((s, s, s))
        placed += 1


def ramp(m, pos, width=4.0, length=8.0, height=2.5):
    m.obj("Level/Ramp", pos=pos)
    m.mesh(slope_triangles(width, length, height))
    m.obj("Level/Platform", pos=(pos[0], height / 2, pos[2] + length + 3))
    m.box((width + 2, height, 6))


def point_group(m, name, points, prefix="Point", rot=None):
    m.obj(name)
    for i, p in enumerate(points):
        m.obj(f"{name}/{prefix}_{i}", pos=p, rot=rot)


def row(x0, z0, count, dx, dz, y=0.1):
    return [(x0 + i * dx, y, z0 + i * dz) for i in range(count)]


def circle(cx, cz, radius, count, y=0.1):
    return [(cx + radius * math.cos(2 * math.pi * i / count), y, cz + radius * math.sin(2 * math.pi * i / count))
            for i in range(count)]


def team_spawns(m, sx, sz, per_team):
    edge = sz / 2 - 6
    point_group(m, "Respawn_Blue", row(-(per_team - 1), -edge, per_team, 2.0, 0), rot=(0, 0, 0))
    point_group(m, "Respawn_Red", row(-(per_team - 1), edge, per_team, 2.0, 0), rot=(0, 180, 0))


def build_arena(key, fields, modes, sx, sz, players, rng):
    m = Map(key)
    arena(m, sx, sz, rng)
    per_team = max(4, players // 2 + 1)
    keep_clear = [(0, -(sz / 2 - 6), per_team + 3), (0, sz / 2 - 6, per_team + 3), (0, 0, 8),
                  (sx / 4, -sz / 4, 6), (sx / 4, -sz / 4 + 14, 6)]
    boxes(m, sx, sz, rng, 8 + players, keep_clear)
    ramp(m, (sx / 4, 0, -sz / 4))
    m.obj("Respawn", pos=(0, 0.1, 0))
    team_spawns(m, sx, sz, per_team)
    point_group(m, "BonusPoint", circle(0, 0, min(sx, sz) / 4, 6), prefix="Bonus")
    if -2 in modes or -3 in modes:
        point_group(m, "Respawn_Bots", circle(0, 0, min(sx, sz) / 3, 8))
        point_group(m, "Respawn_Deathmatch", circle(0, 0, min(sx, sz) / 2.5, 10))
        point_group(m, "BOT_NODES", circle(0, 0, min(sx, sz) / 5, 12, y=0), prefix="Node")
    if 6 in modes:
        # The capture circle: radius 6.5 (1.6 scaled by 6.5 / 1.6), counted from 0.5 m below
        # the totem to 4 m above it.
        m.obj("CapturePoint", pos=(0, 0, sz / 6), trigger=True, props=(("maxCircleRadius", 1.6),))
        m.box((13, 4.5, 13), center=(0, 1.75, 0))
    if key == "TurbineMap":
        m.obj("Level/WaterPit", pos=(-sx / 4, -0.5, sz / 4), layer="Water", trigger=True,
              props=(("damage", 10), ("source", "Water")))
        m.box((10, 2, 10))
    arena_world(m, sx, sz)
    decoration(m, sx, sz)
    return m


def arena_world(m, sx, sz):
    # Away from the spawns and the middle: a sliding door in one corner and a fan in another
    # (no lift: the bots walk the floor's mesh and would ride it).
    m.obj("World")
    m.obj("World/Door", pos=(sx / 2 - 6, 1.5, -sz / 2 + 6), trigger=True,
          props=(("world", "TriggersDoors"), ("triggerType", 0), ("openDistance", 1.2)))
    m.box((3, 3, 3))
    m.obj("World/Door/Leaf_0", pos=(0, 0, 1.4))
    m.box((2.4, 3, 0.2))
    m.obj("World/Fan", pos=(sx / 2 - 6, 0, sz / 2 - 6), trigger=True, props=(("world", "VentilatorForce"),))
    m.box((4, 8, 4), center=(0, 4, 0))


def decoration(m, sx, sz, ground="Floor"):
    # Details on the floor around the player, two groups of flat trees outside the walls and
    # the sky sphere over the map.
    m.obj("Decoration")
    m.obj("Decoration/Details", props=(("decoration", "RuntimeDetailGenerator"), ("objects", ground),
                                       ("radius", 30), ("density", 2), ("startCount", 40)))
    m.obj("Decoration/Trees", props=(("decoration", "BillboardController"),))
    for g, (gx, gz) in enumerate(((-sx / 2 - 12, 0), (sx / 2 + 12, 0))):
        m.obj(f"Decoration/Trees/Group_{g}", pos=(gx, 0, gz))
        for t in range(3):
            m.obj(f"Decoration/Trees/Group_{g}/Tree_{t}", pos=(0, 3, (t - 1) * 8))
    m.obj("Decoration/Sky", props=(("decoration", "SkyResize"), ("standartRadius", 500)))


def build_battle_royale(key, fields, sx, sz, players, rng):
    m = Map(key)
    arena(m, sx, sz, rng, wall_height=30.0)
    m.obj("Level/Buildings")
    houses = []
    for i in range(40):
        x, z = rng.uniform(-sx / 2 + 40, sx / 2 - 40), rng.uniform(-sz / 2 + 40, sz / 2 - 40)
        w, d, h = rng.uniform(8, 20), rng.uniform(8, 20), rng.uniform(4, 12)
        houses.append((x, z, w, d, h))
        m.obj(f"Level/Buildings/House_{i}", pos=(x, h / 2, z))
        m.box((w, h, d))
    ramp(m, (0, 0, 60), width=6, length=12, height=4)
    # The warm-up island where every player waits for the flight.
    m.obj("Level/WarmUpIsland", pos=(0, 199.5, -sz / 2 + 60))
    m.box((60, 1, 60))
    m.obj("Level/Lake", pos=(-sx / 4, -1, sz / 4), layer="Water", trigger=True,
          props=(("damage", 5), ("source", "Water")))
    m.box((80, 2, 60))
    m.obj("Respawn", pos=(0, 0.1, 0))
    team_spawns(m, sx, sz, 4)
    point_group(m, "RespawnWarmUp", circle(0, -sz / 2 + 60, 20, players + 4, y=200.1))
    m.obj("BonusPlaces")
    m.obj("BattleRoyaleObjects")
    index = 0
    for (x, z, w, d, h) in houses:
        for j in range(6):
            px, pz = x + rng.uniform(-w / 2 - 4, w / 2 + 4), z + (d / 2 + 2) * (1 if j % 2 else -1)
            kind = j % 3
            if kind == 0:
                m.obj("BattleRoyaleObjects/equip", pos=(px, 0.1, pz),
                      props=(("IndexOfPlace", index), ("place", "bonus")))
            elif kind == 1:
                m.obj("BattleRoyaleObjects/bonus", pos=(px, 0.1, pz),
                      props=(("IndexOfPlace", index), ("place", "bonus")))
            else:
                m.obj("BattleRoyaleObjects/resource", pos=(px, 0.1, pz),
                      props=(("IndexOfPlace", index), ("place", "resource"), ("group", rng.choice(RESOURCE_GROUPS))))
            index += 1
    world_motion(m, houses, sx, sz)
    decoration(m, sx, sz)
    forest(m, sx, sz)
    lake = (-sx / 4 - 40, sz / 4 - 30, -sx / 4 + 40, sz / 4 + 30)
    grass(m, sx, sz, [(x - w / 2 - 1, z - d / 2 - 1, x + w / 2 + 1, z + d / 2 + 1) for (x, z, w, d, h) in houses] + [lake])
    return m


def grass(m, sx, sz, blocked):
    # Grass over the whole floor but under the buildings and in the lake, sown from above the
    # walls and below the warm-up island.
    image = f"{m.key}_Clearing"
    m.images[image + ".png"] = clearing_image(sx, sz, blocked)
    m.obj("Decoration/Grass", pos=(-sx / 2, 100, -sz / 2),
          props=(("decoration", "GrassCreator"), ("image", "maps/" + image), ("cellSize", 50),
                 ("mapWidth", num(sx)), ("mapLengh", num(sz))))


def forest(m, sx, sz):
    # Loose flat trees in two far corners; while the map is built they are grouped by distance
    # ("distantionSort") into streamed groups, each with its low-detail substitute.
    m.obj("Decoration/Forest", props=(("decoration", "PlantLods"), ("distantionSort", 30), ("lodLevel", 3)))
    m.obj("Decoration/Forest/Trees")
    n = 0
    for (cx, cz) in ((-sx / 2 + 30, sz / 2 - 30), (sx / 2 - 30, -sz / 2 + 30)):
        for (dx, dz) in ((0, 0), (6, 2), (-4, 7), (3, -8)):
            m.obj(f"Decoration/Forest/Trees/FlatTree_{n}", pos=(cx + dx, 3, cz + dz))
            n += 1


def world_motion(m, houses, sx, sz):
    # What moves by itself ("world" names the component): a door of each kind in front of the
    # first three houses (a trigger volume whose children are the leaves), a lift by the ramp
    # that rises while something stands on it, and a fan far out in a corner.
    m.obj("World")
    for i, kind in enumerate((0, 1, 2)):
        x, z, w, d, h = houses[i]
        path = f"World/Door_{i}"
        m.obj(path, pos=(x, 1.5, z - d / 2 - 1.6), trigger=True,
              props=(("world", "TriggersDoors"), ("triggerType", kind), ("openDistance", 1.2)))
        m.box((3, 3, 3))
        leaves = 2 if kind == 1 else 1
        for j in range(leaves):
            m.obj(f"{path}/Leaf_{j}", pos=((j - (leaves - 1) / 2) * 1.2, 0, 1.4))
            m.box((2.4 / leaves, 3, 0.2))
    m.obj("World/Lift", pos=(0, 0.3, 75), trigger=True,
          props=(("world", "PlatformMove"), ("moveY", 6), ("workOnCollide", 1), ("speed", 0.05)))
    m.box((4, 1.5, 4), center=(0, 1.0, 0))
    m.obj("World/Lift/Deck")
    m.box((4, 0.3, 4))
    m.obj("World/Fan", pos=(sx / 2 - 25, 0, sz / 2 - 25), trigger=True, props=(("world", "VentilatorForce"),))
    m.box((6, 20, 6), center=(0, 10, 0))
    # Blocks would jam the lift: nothing is built in its shaft.
    m.obj("World/NoBuild", pos=(0, 0, 75), trigger=True, props=(("world", "DontBuildHere"),))
    m.box((8, 12, 8), center=(0, 6, 0))


def build_mission(key, fields, sx, sz, rng):
    m = Map(key)
    arena(m, sx, sz, rng, wall_height=10.0)
    boxes(m, sx, sz, rng, 30, [(0, -sz / 2 + 20, 15), (0, 0, 20)])
    ramp(m, (30, 0, -60))
    m.obj("Respawn", pos=(0, 0.1, -sz / 2 + 20))
    m.obj("Missions")
    m.obj("Triggers")
    for i in range(3):
        cz = -sz / 2 + 70 + i * 60
        m.obj(f"Missions/Mission_{i}", pos=(0, 0, cz))
        point_group(m, f"Missions/Mission_{i}/Hostages", circle(0, 0, 4, 3), prefix="Hostage")
        m.obj(f"Missions/Mission_{i}/Soldier", pos=(2, 0.1, -6))
        point_group(m, f"Missions/Mission_{i}/Drones", circle(0, 0, 12, 4, y=8), prefix="Drone")
        m.obj(f"Triggers/StartMission_{i}", pos=(0, 0, cz - 20), trigger=True,
              props=(("event", "TriggerStartMission"), ("index", i)))
        m.box((30, 6, 4), center=(0, 3, 0))
    m.obj("Triggers/LeaveMission", pos=(0, 0, sz / 2 - 60), trigger=True, props=(("event", "TriggerLeaveMission"),))
    m.box((30, 6, 4), center=(0, 3, 0))
    m.obj("Triggers/StartBossFight", pos=(0, 0, sz / 2 - 40), trigger=True,
          props=(("event", "TriggerStartBossFight"),))
    m.box((30, 6, 4), center=(0, 3, 0))
    m.obj("BossFight", pos=(0, 0, sz / 2 - 20))
    m.obj("BossFight/Boss", pos=(0, 15, 0))
    point_group(m, "BossFight/Turrets", row(-12, -5, 3, 12, 0), prefix="Turret")
    point_group(m, "BossFight/Waypoints", circle(0, 0, 15, 6, y=15), prefix="Waypoint")
    return m


def build_training(key, fields, sx, sz, rng):
    m = Map(key)
    arena(m, sx, sz, rng)
    boxes(m, sx, sz, rng, 6, [(0, -sz / 2 + 10, 8), (0, 0, 10), (15, -10, 12)])
    ramp(m, (15, 0, -10))
    m.obj("Respawn", pos=(0, 0.1, -sz / 2 + 10))
    point_group(m, "TrainingPoints", row(-10, 0, 5, 5, 0), prefix="Stage")
    point_group(m, "BonusPoint", row(-6, -sz / 2 + 16, 3, 6, 0), prefix="Bonus")
    return m


def build_builder(key, fields, sx, sz, rng):
    m = Map(key)
    m.obj("Level")
    m.obj("Level/Ground", pos=(0, -0.5, 0), layer="Terrain")
    m.box((sx, 1, sz))
    m.obj("Respawn", pos=(0, 0.1, 0))
    team_spawns(m, sx, sz, 4)
    point_group(m, "BonusPoint", circle(0, 0, 10, 4), prefix="Bonus")
    return m


def build(fields):
    key = fields["key"]
    if not re.fullmatch(r"[A-Za-z0-9_]+", key):
        sys.exit(f"map key {key!r} cannot name a file")
    modes = [int(m) for m in fields.get("Modes", "").split(",") if m.strip().lstrip("-").isdigit()]
    sx, sz = float(fields.get("SizeX", 100)), float(fields.get("SizeY", 100))
    players = int(fields.get("MaxPlayers", 8))
    rng = random.Random(key)
    if 7 in modes:
        return build_battle_royale(key, fields, sx, sz, players, rng)
    if -5 in modes:
        return build_mission(key, fields, sx, sz, rng)
    if 50 in modes:
        return build_training(key, fields, sx, sz, rng)
    if -6 in modes:
        return build_builder(key, fields, sx, sz, rng)
    return build_arena(key, fields, modes, sx, sz, players, rng)


def main():
    maps = read_maps(GAME_DATA)
    if not maps:
        sys.exit("no @Maps records in " + GAME_DATA)
    for fields in maps:
        path = os.path.join(HERE, fields["key"] + ".map")
        m = build(fields)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(m.text())
        print(path)
        for name, data in sorted(m.images.items()):
            with open(os.path.join(HERE, name), "wb") as f:
                f.write(data)
            print(os.path.join(HERE, name))


if __name__ == "__main__":
    main()
