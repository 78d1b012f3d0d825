#!/usr/bin/env python3
"""Writes the scenes house, Cafe, PlayArea, Shop, Skating, Camp, iglo, hospital, Sauna and cave: the home,
the cafe, the park, the clothes shop, the ice rink, the winter camp, the inside of the igloo, the
children's hospital, the sauna and the cave.

The home and the cafe are written by this script rather than by hand because their kids carry hand slots:
each of the 18 kids of the group menu gets a slot object "handcolN" beside its right hand, and
every hand-held prop lists the 28 slots in the same order. Writing those lists by hand would be
long and easy to get wrong. On the ice rink every kid also has a slot "skateN" beside its left foot for
the skates of the skate shelf. Each new place keeps the menu of the others; its own places replace
the spares of the kids' wiring. Run from the repository root:
    python3 tools/art/room_scenes.py
"""

import json
import os
import subprocess
import sys

SCENES = "scenes"
KIDS = ["Boy1", "Boy2", "Boy3", "Boy4", "Boy5", "Boy6", "Boy7",
        "girl1", "girl2", "girl3", "girl4", "girl5", "girl6", "girl7",
        "baby1", "baby2", "baby3", "baby4"]
LISTS = {"boygrid": KIDS[0:7], "girlgrid": KIDS[7:14], "baby1grid": KIDS[14:16], "baby2grid": KIDS[16:18]}
KIDSLOT = {name: i + 1 for i, name in enumerate(KIDS)}
KITCHEN_SLOTS = list(range(19, 24))
LIVING_SLOTS = list(range(24, 29))


def hand(shelves):
    """The 28 slots every prop lists: the kids' hands, then the slots of the two shelves."""
    paths = []
    for kid in KIDS:
        grid = next(g for g, names in LISTS.items() if kid in names)
        paths.append(f"Canvas/Menu/{grid}/{kid}/handcol{KIDSLOT[kid]}")
    for shelf_name, numbers in shelves:
        paths += [f"Canvas/Room/{shelf_name}/handcol{n}" for n in numbers]
    return paths


HOUSE_HAND = hand([("kitchen shelf", KITCHEN_SLOTS), ("toy shelf", LIVING_SLOTS)])
CAFE_HAND = hand([("cake shelf", KITCHEN_SLOTS), ("cup shelf", LIVING_SLOTS)])


def image(picture, w, h):
    return {"picture": f"pictures/{picture}", "size": [w, h]}


def press(path):
    return {"onClick": [{"object": path, "script": "Buttons", "method": "OnBtnClick"}]}


def wiggles(thing, sound="sounds/boing.wav"):
    """Scenery a child is likely to press, which has nothing else to do or does it silently, answers
    with a short wiggle and a sound (after whatever its button did already)."""
    button = thing["components"].setdefault("button", {})
    button.setdefault("onClick", []).append({"object": ".", "script": "Wiggle", "method": "Press"})
    thing.setdefault("scripts", []).append({"class": "Wiggle", "fields": {"sound": sound}})
    return thing


def prop(slots, name, picture, w, h, eats=False, extra=None):
    """A hand-held prop resting in a shelf slot: frozen there until a child drags it out."""
    fields = {"hand": slots, "parent": "Canvas/Props", "parent1": "Canvas/Carry", "rb": ".",
              "sound": "Canvas/Sounds/pop"}
    o = {"name": name, "tag": "Player",
         "components": {"image": image(picture, w, h), "box": {"size": [w * 0.8, h * 0.8]},
                        "body": {"type": 1, "constraints": 7}},
         "scripts": [{"class": "ItemInHand1", "fields": fields}]}
    if eats:
        o["scripts"].append({"class": "Eating", "fields": {"sound": "Canvas/Sounds/eat"}})
    if extra:
        extra(o)
    return o


def shelf(name, x, y, numbers, props, picture="house/shelf.svg"):
    children = []
    for i, n in enumerate(numbers):
        slot = {"name": f"handcol{n}", "position": [-200 + 100 * i, 50, 0], "components": {"box": {"size": [60, 20]}}}
        if i < len(props) and props[i] is not None:
            slot["components"]["box"]["enabled"] = False
            slot["children"] = [props[i]]
        children.append(slot)
    return {"name": name, "position": [x, y, 0], "components": {"image": image(picture, 560, 40)},
            "children": children}


def teapot(o):
    o["components"]["particles"] = {"playOnAwake": False, "rate": 24, "color": [0.75, 0.45, 0.2, 0.9], "style": "pour"}
    o["scripts"][0]["fields"]["particle"] = "."


def fish(o):
    # the fried look lies over the raw fish, off until the fire has done its work
    o["children"] = [{"name": "fried", "components": {"image": {**image("house/fish_fried.svg", 110, 56), "enabled": False}}}]
    o["scripts"][1]["enabled"] = False


def fryable(o):
    """A prop of a room with a pan: whatever a child puts in the pan fries there, so each one carries
    what frying shows and switches on. The fish has its own fried picture; every other prop browns
    (its own picture tinted, off until fried), and one that is not food yet becomes food once fried."""
    if not any(c["name"] == "fried" for c in o.get("children", [])):
        browned = {**o["components"]["image"], "color": [0.6, 0.35, 0.15, 0.7], "enabled": False}
        o["children"] = [{"name": "fried", "components": {"image": browned}}] + o.get("children", [])
    if not any(s["class"] == "Eating" for s in o["scripts"]):
        o["scripts"].append({"class": "Eating", "enabled": False, "fields": {"sound": "Canvas/Sounds/eat"}})
    return o


SEATS = ["chair1", "chair2", "chair3", "chair4", "chair5", "chair6", "chair7", "chair8", "chair9", "chair10",
         "chair11", "chair12"]
SPARES = ["spare " + n for n in SEATS] + ["spare chair19", "spare chair20", "spare jump", "spare skate1",
                                         "spare skate2", "spare scanner", "spare machine", "spare side1",
                                         "spare side2", "spare lift", "spare bed1", "spare bed2"]


def town_template(seats, beds, places=None):
    """The kids' Character wiring: SEATS of this room are real places, every other place is a spare;
    PLACES names the room's own other places and shows by field (the scanner and its skeleton...)."""
    room = "Canvas/Room"
    away = "Canvas/Away"
    menu = "Canvas/Menu"
    chairs = [f"{room}/{n}" if n in seats else f"{away}/spare {n}" for n in SEATS]
    if beds:
        bed_fields = {"bedch1": f"{room}/bedch1", "bedch2": f"{room}/bedch2",
                      "blanket1": f"{room}/blanket1", "blanket2": f"{room}/blanket2"}
    else:
        bed_fields = {"bedch1": f"{away}/spare bed1", "bedch2": f"{away}/spare bed2"}
    return {"scripts": [{"class": "Character", "fields": {**bed_fields,
        "Parent": "Canvas/Parent",
        "grid": f"{menu}/grid",
        "boygrid": f"{menu}/boygrid", "girlgrid": f"{menu}/girlgrid",
        "baby1grid": f"{menu}/baby1grid", "baby2grid": f"{menu}/baby2grid",
        "main": f"{menu}/icon bar", "back": f"{menu}/back", "bg": f"{menu}/bg",
        "item1": f"{menu}/icon bar/boys/item1", "item2": f"{menu}/icon bar/girls/item2",
        "item3": f"{menu}/icon bar/baby boy/item3", "item4": f"{menu}/icon bar/baby girl/item4",
        "icon1": f"{menu}/icon bar/boys", "icon2": f"{menu}/icon bar/girls",
        "icon3": f"{menu}/icon bar/baby boy", "icon4": f"{menu}/icon bar/baby girl",
        # places the house has none of: spares that always hold a child, so freeing seats skips them
        "jumperch": f"{away}/spare jump", "skate3": f"{away}/spare skate1", "skate4": f"{away}/spare skate2",
        "scaner": f"{away}/spare scanner", "machine": f"{away}/spare machine",
        "Side1": f"{away}/spare side1", "Side2": f"{away}/spare side2", "liftch": f"{away}/spare lift",
        "chair": chairs + [None] * 6 + [f"{away}/spare chair19", f"{away}/spare chair20"],
        **(places or {})}}]}


def menu(skates=False):
    """The kids' menu; with SKATES every kid also gets a slot "skateN" at its feet for a pair of skates."""
    with open(os.path.join(SCENES, "templates", "menu.json")) as f:
        m = json.load(f)
    m["name"] = "Menu"
    for child in m["children"]:
        if child["name"] in LISTS:
            child["use"] = "list"
            for kid in child["children"]:
                with open(os.path.join(SCENES, "templates", kid["use"] + ".json")) as f:
                    looks = json.load(f)["children"]
                n = KIDSLOT[kid["name"]]
                hand_y = -40 if kid["name"].startswith("baby") else -52
                # the hand slot catches a prop let go near the hand: about 80 px wide on a seated kid,
                # reaching up past the shoulder (above the seats beside it) but inside the kid's own
                # height; tagged "col", so other kids pass through it
                kid["children"] = looks + [{"name": f"handcol{n}", "tag": "col", "position": [88, hand_y, 0],
                                            "components": {"box": {"size": [220, 260], "offset": [20, 65]}}}]
                if skates:
                    # beside the left foot, clear of the kid's own box (a slot or skates inside it would
                    # push the kid away); the skates' worn picture is shifted onto the feet
                    feet_y = -110 if kid["name"].startswith("baby") else -140
                    kid["children"].append({"name": f"skate{n}", "position": [-95, feet_y, 0],
                                            "components": {"box": {"size": [40, 24]}}})
    return m


def fry_keys():
    keys = []
    t = 0.0
    while t < 13.9:
        keys.append({"t": round(t, 2), "position": [-560, -300 if int(t * 4) % 2 == 0 else -294, 0]})
        t += 0.25
    keys.append({"t": 14, "position": [-560, -300, 0]})
    return keys


def spare(name):
    return {"name": name, "components": {"box": {"size": [10, 10]}}, "children": [{"name": "taken"}]}


def frame(room, seats, beds, skates=False, places=None):
    """The parts every room shares: sound, scene flow, the layers of carried props and the menu."""
    return {
        "templates": {"town": town_template(seats, beds, places)},
        "objects": [
            {"name": "SoundManager", "use": "sound"},
            {"name": "Canvas", "scale": [0.0074074, 0.0074074, 1], "children": [
                {"name": "scene flow", "scripts": [{"class": "NextScene"}]},
                *room,
                SIDES,
                {"name": "Away", "active": False,
                 "children": [spare(n) for n in SPARES if n.removeprefix("spare ") not in seats]},
                {"name": "Parent", "position": [0, -230, 0]},
                {"name": "Props"},
                {"name": "Carry"},
                {"name": "Sounds", "children": [
                    {"name": "pop", "components": {"audio": {"clip": "sounds/pop.wav"}}},
                    {"name": "eat", "components": {"audio": {"clip": "sounds/munch.wav"}}},
                    {"name": "pour", "components": {"audio": {"clip": "sounds/swoosh.wav"}}}]},
                menu(skates),
            ]},
        ],
    }


def tree(name, x, y, k=1.0):
    """A snowy fir of the outdoor backdrops, at scale K."""
    return {"name": name, "position": [x, y, 0], "scale": [k, k, 1],
            "components": {"image": image("town/tree.svg", 160, 260)}}


# The ground's collider: its top 40 above the ground object, and so deep and so much wider than the
# view that whatever is let go anywhere on the drawn floor below that top is pushed up onto it, never
# out under it or past its ends.
GROUND_BOX = {"size": [4400, 1000], "offset": [0, -460]}


# Invisible walls from the view's left and right edges outwards, from under the ground to far above
# the view: a thing let go at an edge, slid or pushed along the floor stays in view. They are thick,
# so that one let go half inside is pushed back into the view, not out through the far side. The
# left one stands 220 in from the edge, clear of the menu button in the corner (what rested under
# it could not be picked up); the right one 100: a kid's hand slot is beside its right hand,
# outside its box, and what a kid standing against it holds stays in view.
SIDES = {"name": "Sides", "children": [
    {"name": f"{side} side", "position": [x, 900, 0], "components": {"box": {"size": [1000, 4000]}}}
    for side, x in (("left", -1480), ("right", 1600))]}


def floor_and_ground(picture):
    """A room's floor picture and the ground under it that the characters land on."""
    return [{"name": "floor", "position": [0, -510, 0], "components": {"image": image(picture, 2400, 330)}},
            {"name": "ground", "position": [0, -520, 0], "components": {"box": dict(GROUND_BOX)}}]


def bed_place(n, x, bed, place_y, blanket):
    """Bed N: its picture (path, width, height, y), the place `bedchN` at PLACE_Y and its blanket
    `blanketN` (path, y), shown while the bed is taken."""
    picture, width, height, y = bed
    cover, cover_y = blanket
    # the place after its blanket: a sleeper is drawn over the blanket, and a finger on it picks it up
    return [{"name": f"bed{n}", "position": [x, y, 0], "components": {"image": image(picture, width, height)}},
            {"name": f"blanket{n}", "active": False, "position": [x, cover_y, 0],
             "components": {"image": image(cover, 220, 99)}},
            {"name": f"bedch{n}", "position": [x, place_y, 0], "components": {"box": {"size": [220, 40]}}}]


def house():
    p = lambda *a, **k: fryable(prop(HOUSE_HAND, *a, **k))
    room = [
        *floor_and_ground("house/floor.svg"),
        {"name": "window", "position": [-560, 230, 0], "components": {"image": image("house/window.svg", 440, 340)}},
        {"name": "rug", "position": [-100, -500, 0], "components": {"image": image("house/rug.svg", 620, 80)}},

        {"name": "bunk bed", "position": [-870, -220, 0], "components": {"image": image("places/bunkbed.svg", 240, 440)}},
        {"name": "blanket1", "active": False, "position": [-870, -100, 0], "components": {"image": image("places/blanket.svg", 200, 90)}},
        {"name": "blanket2", "active": False, "position": [-870, -320, 0], "components": {"image": image("places/blanket.svg", 200, 90)}},
        {"name": "bedch1", "position": [-870, -115, 0], "components": {"box": {"size": [180, 50]}}},
        {"name": "bedch2", "position": [-870, -335, 0], "components": {"box": {"size": [180, 50]}}},

        {"name": "fireplace", "position": [-560, -280, 0], "components": {"image": image("house/fireplace.svg", 340, 330),
                                                                          "audio": {"clip": "sounds/click.wav"}},
         "scripts": [{"class": "Buttons", "fields": {"close": "./fireclose", "open": "./fireopen",
                                                      "item": "Canvas/Room/collider", "click": "."}}],
         "children": [
             {"name": "fireclose", "position": [0, -70, 0],
              "components": {"image": {"size": [200, 150], "color": [1, 1, 1, 0]}, "button": press("Canvas/Room/fireplace")}},
             {"name": "fireopen", "active": False, "position": [0, -80, 0],
              "components": {"image": image("house/fire.svg", 130, 130), "button": press("Canvas/Room/fireplace"),
                             "particles": {"playOnAwake": True, "rate": 8, "color": [1, 0.8, 0.3, 0.8], "style": "sparkle"},
                             "animator": {"default": "flicker", "states": {"flicker": {"length": 0.6, "loop": True, "keys": [
                                 {"t": 0, "scale": [1, 1, 1]}, {"t": 0.3, "scale": [1.06, 1.14, 1]}, {"t": 0.6, "scale": [1, 1, 1]}]}}}}}]},
        {"name": "collider", "position": [-560, -300, 0],
         "components": {"image": image("house/grill.svg", 150, 40), "box": {"size": [130, 20]},
                        "animator": {"states": {"fish fry": {"length": 14, "keys": fry_keys()}}}}},

        # the lamp before the sofa's seats: a prop in the hand of a kid on the right seat is drawn
        # over the lamp, and a finger on it picks the prop up
        {"name": "lamp", "position": [250, -280, 0], "components": {"audio": {"clip": "sounds/click.wav"}},
         "scripts": [{"class": "Buttons", "fields": {"close": "./close", "open": "./open", "click": "."}}],
         "children": [
             {"name": "close", "components": {"image": image("house/lamp_off.svg", 200, 380), "button": press("Canvas/Room/lamp")}},
             {"name": "open", "active": False, "components": {"image": image("house/lamp_on.svg", 200, 380), "button": press("Canvas/Room/lamp")}}]},

        {"name": "sofa", "position": [-100, -360, 0], "components": {"image": image("house/sofa.svg", 560, 230)}},
        {"name": "chair1", "position": [-260, -323, 0], "components": {"box": {"size": [140, 100]}}},
        {"name": "chair2", "position": [-100, -323, 0], "components": {"box": {"size": [140, 100]}}},
        {"name": "chair3", "position": [60, -323, 0], "components": {"box": {"size": [140, 100]}}},

        {"name": "sound", "position": [490, -318, 0],  # clear of the lamp, whose presses it would take
         "components": {"image": image("house/tv.svg", 260, 277), "button": press("Canvas/Room/sound"),
                        "audio": {"clip": "sounds/tune.wav", "loop": True},
                        "particles": {"playOnAwake": False, "rate": 14, "color": [1, 0.9, 0.4, 1], "style": "sparkle"}},
         "scripts": [{"class": "Buttons", "fields": {"click": ".", "particle": "."}}]},

        {"name": "clock", "position": [470, 190, 0],
         "components": {"image": image("house/cuckoo.svg", 200, 300), "button": press("Canvas/Room/clock"),
                        "audio": {"clip": "sounds/ding.wav"}},
         "scripts": [{"class": "Buttons", "fields": {"close": "./bird", "click": "."}}],
         "children": [
             {"name": "bird", "position": [0, 84, 0], "scale": [0.2, 0.2, 1],
              "components": {"image": image("house/bird.svg", 80, 60),
                             "animator": {"states": {"clock1": {"length": 2, "keys": [
                                 {"t": 0, "position": [0, 84, 0], "scale": [0.2, 0.2, 1]},
                                 {"t": 0.3, "position": [0, 104, 0], "scale": [1, 1, 1]},
                                 {"t": 0.6, "position": [0, 110, 0], "scale": [1, 1, 1], "rotation": [0, 0, 10]},
                                 {"t": 0.9, "position": [0, 110, 0], "scale": [1, 1, 1], "rotation": [0, 0, -10]},
                                 {"t": 1.2, "position": [0, 110, 0], "scale": [1, 1, 1], "rotation": [0, 0, 0]},
                                 {"t": 2, "position": [0, 84, 0], "scale": [0.2, 0.2, 1]}]}}}}}]},

        {"name": "table", "position": [910, -360, 0], "components": {"image": image("house/table.svg", 360, 200)}},
        {"name": "Button", "position": [910, -252, 0],
         "components": {"image": image("house/plate.svg", 170, 50), "box": {"size": [150, 20]}}},
        {"name": "chair5", "position": [690, -350, 0],
         "components": {"image": image("places/chair.svg", 170, 230), "box": {"size": [150, 200]}}},
        {"name": "chair6", "position": [1110, -350, 0],
         "components": {"image": image("places/chair.svg", 170, 230), "box": {"size": [150, 200]}}},

        shelf("kitchen shelf", 900, 120, KITCHEN_SLOTS, [
            p("cookie", "house/cookie.svg", 70, 70, eats=True),
            p("donut", "house/donut.svg", 80, 70, eats=True),
            p("sandwich", "house/sandwich.svg", 90, 70, eats=True),
            p("mug", "house/mug.svg", 80, 80),
            p("teapot", "house/teapot.svg", 120, 90, extra=teapot)]),
        shelf("toy shelf", -100, 130, LIVING_SLOTS, [
            p("teddy", "house/teddy.svg", 90, 100),
            p("duck", "house/duck.svg", 90, 80),
            p("fish", "house/fish.svg", 110, 56, eats=True, extra=fish)]),
    ]
    seats = ["chair1", "chair2", "chair3", "chair5", "chair6"]
    return frame([{"name": "wall", "components": {"image": image("house/wall.svg", 2400, 1350)}},
                  {"name": "Room", "children": room}], seats, beds=True)


JUICES = ["banana", "apple", "blueberry", "milk"]
JUICE_NAMES = ["banana juice", "apple juice", "blueberry juice", "milk"]


def juice_fields():
    """Every fruit and the jug point at the same jug and glasses."""
    fields = {"JugJuice": [f"Canvas/Room/JUICER/{n}" for n in JUICE_NAMES], "sound": "Canvas/Sounds/blend"}
    for g in range(1, 5):
        fields[f"GlassJuice{g}"] = [f"Canvas/Room/glass{g}/{n}" for n in JUICE_NAMES]
    return fields


def contents(folder_prefix, w, h):
    return [{"name": n, "active": False, "components": {"image": image(f"cafe/{folder_prefix}_{j}.svg", w, h)}}
            for n, j in zip(JUICE_NAMES, JUICES)]


def wiggle(o):
    # played while the food sits on the cake stand, as the stand switches the animation on. It
    # only blinks: a wiggle would lift the food off the stand and touch it again every frame,
    # and each new touch starts the two seconds afresh.
    o["components"]["animator"] = {"enabled": False, "default": "shine", "states": {"shine": {
        "length": 0.5, "loop": True, "keys": [{"t": 0, "alpha": 1}, {"t": 0.25, "alpha": 0.45}, {"t": 0.5, "alpha": 1}]}}}


def fruit(name, picture, w, h, x, y):
    return {"name": name, "position": [x, y, 0],
            "components": {"image": image(picture, w, h), "box": {"size": [w * 0.8, h * 0.8]},
                           "body": {"type": 1, "constraints": 4}},
            "scripts": [{"class": "juicer", "fields": juice_fields()}]}


def tap(name, x, particle_colour):
    return {"name": name, "position": [x, -70, 0],
            "components": {"box": {"size": [70, 20], "offset": [0, -70]},
                           "particles": {"playOnAwake": False, "rate": 30, "color": particle_colour, "style": "pour",
                                         "duration": 1.5}}}


def cafe():
    p = lambda *a, **k: prop(CAFE_HAND, *a, **k)

    def food(name, picture, w, h):
        return p(name, picture, w, h, eats=True, extra=wiggle)

    def table_glass(n, x):
        return {"name": f"glass{n}", "position": [x, -275, 0],
                "components": {"image": image("cafe/glass.svg", 60, 90), "box": {"size": [60, 90]}},
                "children": contents("fill", 60, 90)}

    def seat(name, x):
        return {"name": name, "position": [x, -350, 0],
                "components": {"image": image("places/chair.svg", 170, 230), "box": {"size": [150, 200]}}}

    glass = p("glass", "cafe/glass.svg", 60, 90)
    glass["tag"] = "Untagged"
    glass["children"] = [{"name": f"{j} drink", "active": False, "components": {"image": image(f"cafe/fill_{j}.svg", 60, 90)}}
                         for j in ("apple", "blueberry", "mango")]
    glass["scripts"].append({"class": "Eating", "fields": {
        "sound": "Canvas/Sounds/eat", "juicer": "Canvas/Sounds/pour",
        "apple": "./apple drink", "grapes": "./blueberry drink", "mango": "./mango drink",
        "particle1": "Canvas/Room/dispenser/apple", "particle2": "Canvas/Room/dispenser/grapes",
        "particle3": "Canvas/Room/dispenser/mango"}})

    jug = {"name": "JUICER", "position": [-850, -190, 0],
           "components": {"image": image("cafe/jug.svg", 110, 130), "box": {"size": [100, 110]},
                          "body": {"type": 1, "constraints": 4}},
           "scripts": [{"class": "juicer", "fields": juice_fields()}],
           "children": contents("jug", 110, 130)}
    room = [
        *floor_and_ground("cafe/floor.svg"),
        {"name": "sign", "position": [0, 420, 0], "components": {"image": image("cafe/sign.svg", 560, 180)},
         "children": [{"name": "sign text", "position": [0, 14, 0],
                       "components": {"text": {"text": "Cafe", "size": 110, "color": [1, 1, 1, 1]}}}]},

        {"name": "clock board", "position": [560, 430, 0], "components": {"image": image("ui/clock.svg", 360, 130)},
         "children": [{"name": "clock", "position": [40, 0, 0],
                       "components": {"text": {"text": "00:00:00", "size": 54, "color": [1, 0.87, 0.3, 1]}},
                       "scripts": [{"class": "ClockDigital"}]}]},
        {"name": "counter", "position": [-600, -365, 0], "components": {"image": image("cafe/counter.svg", 720, 230)}},
        {"name": "counter top", "position": [-600, -265, 0], "components": {"box": {"size": [720, 30]}}},
        {"name": "dispenser", "position": [-560, -80, 0], "components": {"image": image("cafe/dispenser.svg", 330, 340)},
         "children": [tap("mango", -95, [1, 0.6, 0.2, 0.9]), tap("grapes", 0, [0.64, 0.37, 0.88, 0.9]),
                      tap("apple", 95, [0.56, 0.88, 0.54, 0.9])]},
        {"name": "cake wrap", "position": [-330, -175, 0],
         "components": {"image": image("cafe/cake_stand.svg", 150, 150), "box": {"size": [130, 16], "offset": [0, -40]}}},

        {"name": "table A", "position": [0, -385, 0], "components": {"image": image("cafe/table.svg", 260, 190)}},
        table_glass(1, -50), table_glass(2, 50),
        seat("chair1", -210), seat("chair2", 210),
        {"name": "table B", "position": [560, -385, 0], "components": {"image": image("cafe/table.svg", 260, 190)}},
        table_glass(3, 510), table_glass(4, 610),
        seat("chair3", 350), seat("chair5", 770),

        {"name": "Button", "position": [1060, -330, 0],
         "components": {"image": image("cafe/penguin.svg", 220, 300), "box": {"size": [180, 240]}}},

        # the jug and the fruit after the tables, chairs and penguin: one let go by them lies in
        # front of them, where a finger picks it up
        jug,
        {"name": "fruit shelf", "position": [-780, 110, 0], "components": {"image": image("house/shelf.svg", 560, 40)}},
        fruit("banana", "cafe/banana.svg", 100, 60, -920, 150),
        fruit("apple", "cafe/apple.svg", 70, 74, -800, 157),
        fruit("blue berry", "cafe/blueberry.svg", 80, 64, -680, 152),

        shelf("cake shelf", 560, 140, KITCHEN_SLOTS, [
            food("cupcake", "cafe/cupcake.svg", 80, 90),
            food("croissant", "cafe/croissant.svg", 100, 60),
            food("cookie", "house/cookie.svg", 70, 70),
            food("donut", "house/donut.svg", 80, 70),
            p("teapot", "house/teapot.svg", 120, 90, extra=teapot)]),
        shelf("cup shelf", 0, 140, LIVING_SLOTS, [
            p("cup", "cafe/cup.svg", 80, 60),
            p("mug", "house/mug.svg", 80, 80),
            food("sandwich", "house/sandwich.svg", 90, 70),
            glass]),
    ]
    out = frame([{"name": "wall", "components": {"image": image("cafe/wall.svg", 2400, 1350)}},
                 {"name": "Room", "children": room}], ["chair1", "chair2", "chair3", "chair5"], beds=False)
    sounds = out["objects"][1]["children"]
    next(o for o in sounds if o["name"] == "Sounds")["children"].append(
        {"name": "blend", "components": {"audio": {"clip": "sounds/chop.wav"}}})
    return out


def park():
    """The play park: basketball hoop, fountain, skate steps, a wall to spray, a football and balloons."""

    backdrop = {"name": "Backdrop", "children": [
        {"name": "sky", "components": {"image": image("town/sky.svg", 2400, 1350)}},
        {"name": "sun", "position": [980, 420, 0], "components": {"image": image("town/sun.svg", 170, 170)}},
        {"name": "cloud1", "position": [-880, 560, 0], "components": {"image": image("town/cloud.svg", 300, 140)}},
        {"name": "cloud2", "position": [640, 600, 0], "components": {"image": image("town/cloud.svg", 240, 112)}},
        {"name": "mountains", "position": [0, -40, 0], "components": {"image": image("town/mountains.svg", 2400, 560)}},
        tree("tree1", -1100, -380), tree("tree2", 1120, -390, 0.9), tree("tree3", -470, -300, 0.6),
        {"name": "snow", "position": [0, -600, 0], "components": {"image": image("town/snow.svg", 2400, 260)}},
        {"name": "col", "position": [0, -560, 0], "components": {"box": dict(GROUND_BOX)}}]}

    # Five balls by the hoop: each flies up through the ring and back in 1.2 s; a point each time.
    ring = (-700, -40)
    balls = []
    states = ["ball1", "basketball1", "basketball2", "basketball3", "basketball4"]
    # clear of the menu button in the corner, which would take the presses on the first ball
    for n, x in enumerate([-925, -860, -795, -730, -665], start=1):
        back = round(ring[0] + (x - ring[0]) * 0.4)
        keys = [{"t": 0, "position": [x, -485, 0], "rotation": [0, 0, 0]},
                {"t": 0.55, "position": [ring[0], ring[1] + 60, 0], "rotation": [0, 0, 200]},
                {"t": 0.75, "position": [ring[0], ring[1] - 90, 0], "rotation": [0, 0, 290]},
                {"t": 0.95, "position": [back, -485, 0], "rotation": [0, 0, 340]},
                {"t": 1.1, "position": [x, -485, 0], "rotation": [0, 0, 360]},
                {"t": 1.2, "position": [x, -485, 0], "rotation": [0, 0, 360]}]
        balls.append({"name": f"ball{n}", "position": [x, -485, 0],
                      "components": {"image": image("park/basketball.svg", 70, 70), "circle": {"radius": 35},
                                     # flicked towards the hoop, a ball is thrown as a tap throws it
                                     "button": {"onClick": [{"object": "Canvas/Court", "script": "BasketBall", "method": "OnBtnCLick"}],
                                                "swipe": True},
                                     "animator": {"enabled": False, "states": {states[n - 1]: {"length": 1.2, "keys": keys}}}}})
    court = {"name": "Court",
             "scripts": [{"class": "BasketBall", "fields": {
                 "ball": [f"Canvas/Court/ball{n}" for n in range(1, 6)],
                 "sound1": "Canvas/Park sounds/score", "sound2": "Canvas/Park sounds/throw",
                 "sound1fx": "sounds/ding.wav", "sound2fx": "sounds/swoosh.wav"}}],
             "children": [
                 {"name": "hoop", "position": [-700, -240, 0], "components": {"image": image("park/hoop.svg", 300, 560)}},
                 *balls,
                 {"name": "score board", "position": [-700, 260, 0], "components": {"image": image("ui/star.svg", 300, 130)},
                  "children": [{"name": "score", "position": [40, 0, 0],
                                "components": {"text": {"text": " 0", "size": 70, "color": [0.55, 0.36, 0.05, 1]}},
                                "scripts": [{"class": "ScoreText"}]}]}]}

    fx = "Canvas/Fountain"
    fountain = {"name": "Fountain", "children": [
        {"name": "basin", "position": [-400, -455, 0], "components": {"image": image("park/basin.svg", 340, 130)}},
        *[{"name": f"statue{n}", "active": n == 1, "position": [-400, -300, 0],
           "components": {"image": image(f"park/statue{n}.svg", 140, 190)}} for n in range(1, 5)],
        *[{"name": f"water{n}", "active": False, "position": [-400, -270, 0],
           "components": {"image": image(f"park/water{n}.svg", 260, 240),
                          "particles": {"playOnAwake": True, "rate": 20, "color": [0.5, 0.8, 1, 0.9], "style": "water"}}}
          for n in range(1, 5)],
        {"name": "lights", "active": False, "position": [-400, -110, 0], "components": {"image": image("park/lights.svg", 420, 70)}},
        wiggles({"name": "Button", "position": [-400, -470, 0],
                 "components": {"image": image("park/fountain_button.svg", 90, 90),
                                "button": {"onClick": [{"object": f"{fx}/Button", "script": "Particles", "method": "OnBtnCLick"}]}},
                 "scripts": [{"class": "Particles", "fields": {
                     "water": [f"{fx}/water{n}" for n in range(1, 5)], "statue": [f"{fx}/statue{n}" for n in range(1, 5)],
                     "lihgts": f"{fx}/lights"}}]}, "sounds/jingle.wav"),
        {"name": "plant", "position": [-110, -435, 0],
         "components": {"image": image("park/plant.svg", 130, 170), "audio": {"clip": "sounds/jingle.wav"},
                        "particles": {"playOnAwake": False, "rate": 20, "color": [1, 0.45, 0.7, 1], "style": "sparkle"},
                        "button": {"onClick": [{"object": f"{fx}/plant", "script": "Particles", "method": "OnBtnPlant"}]}},
         "scripts": [{"class": "Particles", "fields": {"particle": ".", "sound": "."}}]}]}

    # The steps stand where the boards come to rest after each trick (the resting spots are
    # fixed in the boards' parent's units); a board's box is 24 high, so a step's top is a
    # little less than 12 below: a board put at its spot still touches the step and starts no new trick.
    spots = [(-478, -209), (-335, -233), (-199, -291)]
    steps = []
    for n, (x, y) in enumerate(spots, start=1):
        top = y - 10
        h = top - (-520)
        steps.append({"name": f"step{n}", "position": [x, (top + -520) / 2, 0],
                      "components": {"image": image("park/step.svg", 140, h), "box": {"size": [140, h]}}})

    def trick(length, keys):
        return {"length": length, "keys": keys + [{"t": length, "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]}]}

    tricks = {
        "board1": trick(4.5, [{"t": 0, "position": [0, 0, 0], "rotation": [0, 0, 0]},
                              {"t": 0.5, "position": [0, 150, 0], "rotation": [0, 0, 180]},
                              {"t": 1.0, "position": [0, 0, 0], "rotation": [0, 0, 360]},
                              {"t": 1.5, "position": [0, 110, 0], "rotation": [0, 0, 540]},
                              {"t": 2.0, "position": [0, 0, 0], "rotation": [0, 0, 720]}]),
        "board2": trick(3.5, [{"t": 0, "position": [0, 0, 0], "scale": [1, 1, 1]},
                              {"t": 0.4, "position": [0, 120, 0], "scale": [1, -1, 1]},
                              {"t": 0.8, "position": [0, 0, 0], "scale": [1, 1, 1]},
                              {"t": 1.2, "position": [0, 120, 0], "scale": [1, -1, 1]},
                              {"t": 1.6, "position": [0, 0, 0], "scale": [1, 1, 1]}]),
        "board3": trick(4, [{"t": 0, "position": [0, 0, 0], "rotation": [0, 0, 0]},
                            {"t": 0.6, "position": [0, 180, 0], "rotation": [0, 0, -360]},
                            {"t": 1.2, "position": [0, 0, 0], "rotation": [0, 0, -720]}]),
    }

    def board(n, spot):
        return {"name": f"skateboard{n}", "tag": f"board{n}", "position": [spot[0], spot[1], 0],
                "components": {"box": {"size": [110, 24]}, "body": {"constraints": 4}},
                "children": [{"name": "ride", "components": {
                    "image": image(f"park/deck{n}.svg", 130, 40),
                    "animator": {"enabled": False, "states": tricks}}}],
                "scripts": [{"class": "SkateBoard", "fields": {
                    "board1": "Canvas/Skate/skateboard1/ride", "board2": "Canvas/Skate/skateboard2/ride",
                    "skate1": "Canvas/Skate/skateboard1", "skate2": "Canvas/Skate/skateboard2", "rb": "."}}]}

    # the boards start on the snow beside the steps: one put on a step would do a trick at once
    skate = {"name": "Skate", "position": [550, 0, 0],
             "children": steps + [board(1, (-70, -508)), board(2, (45, -508))]}

    # Four cans, each fading in its own picture on the wall a little at every touch.
    cells = [(705, -65), (995, -65), (705, -295), (995, -295)]
    paint = {"name": "Paint", "children": [
        {"name": "wall", "position": [850, -180, 0], "components": {"image": image("park/paintwall.svg", 660, 480)}},
        *[{"name": f"outline{n}", "position": [x, y, 0], "components": {"image": image(f"park/outline{n}.svg", 260, 190)}}
          for n, (x, y) in enumerate(cells, start=1)],
        *[{"name": f"paint{n}", "position": [x, y, 0],
           "components": {"image": {**image(f"park/art{n}.svg", 260, 190), "color": [1, 1, 1, 0]}, "box": {"size": [240, 170]}}}
          for n, (x, y) in enumerate(cells, start=1)],
        *[{"name": f"spry{n}", "tag": "Player", "position": [x, -454, 0],
           "components": {"image": image(f"park/can{n}.svg", 60, 132), "box": {"size": [56, 128]},
                          "body": {"type": 1, "constraints": 4},
                          "audio": {"clip": "sounds/swoosh.wav", "loop": True},
                          "particles": {"playOnAwake": False, "rate": 40, "color": c, "style": "spray"}},
           "scripts": [{"class": "PaintScene", "fields": {
               "paint": [f"Canvas/Paint/paint{k}" for k in range(1, 5)], "sound": ".", "rb": ".", "Spray": "."}}]}
          for n, (x, c) in enumerate(zip([690, 780, 870, 960], [[1, 0.9, 0.3, 1], [1, 0.45, 0.7, 1],
                                                                [0.2, 0.7, 0.35, 1], [0.2, 0.5, 0.9, 1]]), start=1)]]}

    football = {"name": "ball", "tag": "ball", "position": [-190, -485, 0],
                "components": {"image": image("park/football.svg", 70, 70), "box": {"size": [64, 64]},
                               "body": {"bounce": 0.6}, "audio": {"clip": "sounds/boing.wav"}},
                "scripts": [{"class": "football", "fields": {"bounce": ".", "bouncefx": "sounds/boing.wav"}}]}

    def balloon(n, x, y):
        path = f"Canvas/Balloons/balloon{n}"
        return {"name": f"balloon{n}", "position": [x, y, 0],
                "components": {"image": image(f"park/balloon{n}.svg", 100, 170), "audio": {"clip": "sounds/pop.wav"},
                               "particles": {"playOnAwake": False, "rate": 30, "color": [1, 1, 1, 1], "style": "sparkle"},
                               "button": {"onClick": [{"object": path, "script": "Particles", "method": "OnBtnballoon"}]},
                               "animator": {"default": "bob", "states": {"bob": {"length": 3, "loop": True, "keys": [
                                   {"t": 0, "position": [x, y, 0]}, {"t": 1.5, "position": [x, y + 30, 0]}, {"t": 3, "position": [x, y, 0]}]}}}},
                "scripts": [{"class": "Particles", "fields": {"particle": ".", "sound": "."}}]}

    # the kids of the group menu play here too, standing on the snow: the park has no seats
    # the wall to spray before the skate steps: a board let go by it lies in front of it
    return frame([backdrop, court, fountain, paint, skate, football,
                  {"name": "Balloons", "children": [balloon(1, -260, 300), balloon(2, 120, 340), balloon(3, 430, 260)]},
                  {"name": "Park sounds", "children": [
                      {"name": "score", "components": {"audio": {"clip": "sounds/ding.wav"}}},
                      {"name": "throw", "components": {"audio": {"clip": "sounds/swoosh.wav"}}}]}],
                 [], beds=False)


SKATING_HAND = hand([("cocoa shelf", KITCHEN_SLOTS), ("skate shelf", LIVING_SLOTS)])
SKATE_SPARES = [f"spare skate slot{n}" for n in range(19, 29)]


def skates(name):
    """A pair of skates on the shelf that a child drops on a kid's feet ("skateN" of the menu kids)."""
    slots = [f"Canvas/Menu/{next(g for g, names in LISTS.items() if kid in names)}/{kid}/skate{KIDSLOT[kid]}"
             for kid in KIDS]
    fields = {"hand": slots + [f"Canvas/Away/{n}" for n in SKATE_SPARES], "parent": "Canvas/Props",
              "parent1": "Canvas/Carry", "rb": ".", "sound": "Canvas/Sounds/pop"}
    return {"name": name, "components": {"image": image("places/skates.svg", 100, 40), "box": {"size": [40, 30]},
                                         "body": {"type": 1, "constraints": 7}},
            "children": [{"name": "on feet", "position": [72, 4, 0],
                          "components": {"image": {**image("places/skates.svg", 130, 48), "enabled": False}}}],
            "scripts": [{"class": "ItemInHand1", "fields": fields}]}


def skating():
    """The ice rink: two skate places gliding round the ice, a sled run, a slide, stools, a cocoa stall,
    a speaker that plays a tune and pairs of skates that go on the kids' feet."""
    p = lambda *a, **k: prop(SKATING_HAND, *a, **k)

    backdrop = {"name": "Backdrop", "children": [
        {"name": "sky", "components": {"image": image("town/sky.svg", 2400, 1350)}},
        {"name": "sun", "position": [-980, 420, 0], "components": {"image": image("town/sun.svg", 170, 170)}},
        {"name": "cloud1", "position": [880, 560, 0], "components": {"image": image("town/cloud.svg", 300, 140)}},
        {"name": "flakes", "position": [0, 300, 0], "components": {"image": image("town/flakes.svg", 2400, 700)}},
        {"name": "mountains", "position": [0, -40, 0], "components": {"image": image("town/mountains.svg", 2400, 560)}},
        tree("tree1", -300, -300, 0.6), tree("tree2", 330, -310, 0.55), tree("tree3", 1130, -380, 0.9),
        {"name": "snow", "position": [0, -600, 0], "components": {"image": image("town/snow.svg", 2400, 260)}},
        {"name": "col", "position": [0, -560, 0], "components": {"box": dict(GROUND_BOX)}}]}

    def glide(x0, x1):
        # the place slides to and fro on the ice; a skater on it glides along until taken off
        return {"default": "glide", "states": {"glide": {"length": 6, "loop": True, "keys": [
            {"t": 0, "position": [x0, -500, 0]}, {"t": 3, "position": [x1, -500, 0]}, {"t": 6, "position": [x0, -500, 0]}]}}}

    def stake(name, x0, x1):
        return {"name": name, "position": [x0, -500, 0],
                "components": {"image": image("places/skates.svg", 130, 50), "box": {"size": [130, 60], "offset": [0, 10]},
                               "animator": glide(x0, x1)}}

    # the sled run: the same ride as the resort's first ski, down from the bank to the snow by the stall
    ski_keys = [{"t": 0, "position": [-600, -230, 0], "rotation": [0, 0, 0]},
                {"t": 1.0, "position": [-680, -230, 0], "rotation": [0, 0, 0]},
                {"t": 2.4, "position": [-930, -470, 0], "rotation": [0, 0, 40]},
                {"t": 3.0, "position": [-1010, -470, 0], "rotation": [0, 0, 0]},
                {"t": 5.0, "position": [-708, -470, 0], "rotation": [0, 0, 0]},
                {"t": 10.4, "position": [-708, -470, 0], "rotation": [0, 0, 0]},
                {"t": 10.5, "position": [-600, -230, 0], "rotation": [0, 0, 0]}]

    room = [
        {"name": "sign", "position": [0, 420, 0], "components": {"image": image("skating/sign.svg", 460, 160)},
         "children": [{"name": "sign text", "position": [0, 30, 0],
                       "components": {"text": {"text": "Ice Rink", "size": 90, "color": [1, 1, 1, 1]}}}]},
        {"name": "fence", "position": [0, -395, 0], "components": {"image": image("skating/fence.svg", 1040, 120)}},
        {"name": "ice", "position": [0, -530, 0], "components": {"image": image("skating/ice.svg", 1000, 150)}},
        stake("Stake1", -330, -90),
        stake("Stake2", 330, 90),
        {"name": "sparkles", "active": False, "position": [-708, -470, 0],
         "components": {"particles": {"rate": 16, "color": [1, 1, 1, 1], "style": "sparkle"}}},
        {"name": "snow spray", "active": False, "position": [-900, -520, 0],
         "components": {"particles": {"rate": 30, "color": [1, 1, 1, 0.9], "style": "spray", "duration": 3},
                        "audio": {"clip": "sounds/swoosh.wav", "playOnAwake": True}}},

        {"name": "bank", "position": [-680, -400, 0], "components": {"image": image("town/ledge.svg", 360, 80)}},
        # the hungry snowman eats the cocoa and the sweets dropped on him
        {"name": "Button", "position": [-420, -420, 0],
         "components": {"image": image("town/snowman.svg", 150, 200), "box": {"size": [130, 180]}}},
        {"name": "ski1", "position": [-600, -230, 0],
         "components": {"image": image("places/sleigh.svg", 200, 200), "box": {"size": [150, 40], "offset": [0, -70]},
                        "animator": {"states": {"ski1": {"length": 10.5, "keys": ski_keys}}}}},

        {"name": "slide1", "position": [760, -400, 0],
         "components": {"image": image("places/slide.svg", 300, 360), "box": {"size": [100, 60], "offset": [-92, 180]}}},
        {"name": "slide1ch", "active": False, "position": [760, -400, 0],
         "components": {"image": image("places/slide_whoosh.svg", 300, 360),
                        "audio": {"clip": "sounds/swoosh.wav", "playOnAwake": True}}},

        # the stools clear of the right edge: what a kid on the right one holds stays in view
        {"name": "chair1", "position": [970, -420, 0],
         "components": {"image": image("places/stool.svg", 150, 230), "box": {"size": [130, 200]}}},
        {"name": "chair2", "position": [1100, -420, 0],
         "components": {"image": image("places/stool.svg", 150, 230), "box": {"size": [130, 200]}}},

        {"name": "sound", "position": [540, -390, 0],
         "components": {"image": image("skating/speaker.svg", 160, 260), "button": press("Canvas/Room/sound"),
                        "audio": {"clip": "sounds/tune.wav", "loop": True},
                        "particles": {"playOnAwake": False, "rate": 14, "color": [1, 0.9, 0.4, 1], "style": "sparkle"}},
         "scripts": [{"class": "Buttons", "fields": {"click": ".", "particle": "."}}]},

        {"name": "stall", "position": [-950, -400, 0], "components": {"image": image("skating/stall.svg", 300, 275)}},
        shelf("cocoa shelf", -420, 130, KITCHEN_SLOTS, [
            p("cocoa", "skating/cocoa.svg", 70, 80, eats=True),
            p("cocoa mug", "skating/cocoa.svg", 70, 80, eats=True),
            p("cookie", "house/cookie.svg", 70, 70, eats=True),
            p("donut", "house/donut.svg", 80, 70, eats=True)]),
        shelf("skate shelf", 380, 130, LIVING_SLOTS, [skates("skating"), skates("skating"), skates("skating")]),
    ]
    out = frame([backdrop, {"name": "Room", "children": room}], ["chair1", "chair2", "skate1", "skate2"],
                beds=False, skates=True)
    fields = out["templates"]["town"]["scripts"][0]["fields"]
    fields.update({"skate": "Canvas/Room/Stake1", "skate3": "Canvas/Room/Stake1", "skate4": "Canvas/Room/Stake2",
                   "skate1": "Canvas/Room/sparkles", "skate2": "Canvas/Room/snow spray",
                   "ski1": "Canvas/Room/ski1", "slide1": "Canvas/Room/slide1", "slide1ch": "Canvas/Room/slide1ch"})
    canvas = out["objects"][1]["children"]
    away = next(o for o in canvas if o["name"] == "Away")
    away["children"] += [spare(n) for n in SKATE_SPARES]
    return out


CAMP_HAND = hand([("food shelf", KITCHEN_SLOTS), ("gear shelf", LIVING_SLOTS)])


def camp():
    """The winter camp: a tent with two sleeping bags, a campfire with a grill, two logs to sit on,
    a lantern, a radio, a husky that eats what it is given and shelves of camp food and gear."""
    p = lambda *a, **k: fryable(prop(CAMP_HAND, *a, **k))

    backdrop = {"name": "Backdrop", "children": [
        {"name": "sky", "components": {"image": image("town/sky.svg", 2400, 1350)}},
        {"name": "cloud1", "position": [-600, 560, 0], "components": {"image": image("town/cloud.svg", 300, 140)}},
        {"name": "flakes", "position": [0, 300, 0], "components": {"image": image("town/flakes.svg", 2400, 700)}},
        {"name": "mountains", "position": [0, -40, 0], "components": {"image": image("town/mountains.svg", 2400, 560)}},
        tree("tree1", -360, -300, 0.7), tree("tree2", 700, -300, 0.6), tree("tree3", 1130, -380, 0.9),
        tree("tree4", 1000, -320, 0.7),
        {"name": "snow", "position": [0, -600, 0], "components": {"image": image("town/snow.svg", 2400, 260)}},
        {"name": "col", "position": [0, -560, 0], "components": {"box": dict(GROUND_BOX)}}]}

    # the grill over the fire shakes a little while the fish fries on it
    grill = (0, -330)
    fry = []
    t = 0.0
    while t < 13.9:
        fry.append({"t": round(t, 2), "position": [grill[0], grill[1] if int(t * 4) % 2 == 0 else grill[1] + 6, 0]})
        t += 0.25
    fry.append({"t": 14, "position": [grill[0], grill[1], 0]})

    def log(name, x):
        # the wood lies beside the seat, not in it: a seat takes its sitter only while it has no other child
        return [{"name": f"{name} wood", "position": [x, -480, 0], "components": {"image": image("camp/log.svg", 220, 80)}},
                {"name": name, "position": [x, -415, 0], "components": {"box": {"size": [180, 60]}}}]

    room = [
        {"name": "tent", "position": [-720, -320, 0], "components": {"image": image("camp/tent.svg", 600, 400)}},
        {"name": "mat1", "position": [-830, -505, 0], "components": {"image": image("camp/mat.svg", 200, 40)}},
        {"name": "mat2", "position": [-610, -505, 0], "components": {"image": image("camp/mat.svg", 200, 40)}},
        {"name": "blanket1", "active": False, "position": [-830, -470, 0],
         "components": {"image": image("camp/sleepingbag.svg", 200, 90)}},
        {"name": "blanket2", "active": False, "position": [-610, -470, 0],
         "components": {"image": image("camp/sleepingbag.svg", 200, 90)}},
        {"name": "bedch1", "position": [-830, -500, 0], "components": {"box": {"size": [180, 40]}}},
        {"name": "bedch2", "position": [-610, -500, 0], "components": {"box": {"size": [180, 40]}}},

        {"name": "lamp", "position": [-330, -340, 0], "components": {"audio": {"clip": "sounds/click.wav"}},
         "scripts": [{"class": "Buttons", "fields": {"close": "./close", "open": "./open", "click": "."}}],
         "children": [
             {"name": "close", "components": {"image": image("camp/lantern_off.svg", 140, 360), "button": press("Canvas/Room/lamp")}},
             {"name": "open", "active": False,
              "components": {"image": image("camp/lantern_on.svg", 140, 360), "button": press("Canvas/Room/lamp")}}]},

        {"name": "fireplace", "position": [0, -480, 0],
         "components": {"image": image("camp/firepit.svg", 260, 90), "audio": {"clip": "sounds/click.wav"}},
         "scripts": [{"class": "Buttons", "fields": {"close": "./fireclose", "open": "./fireopen",
                                                      "item": "Canvas/Room/collider", "click": "."}}],
         "children": [
             {"name": "fireclose", "position": [0, 50, 0],
              "components": {"image": {"size": [220, 170], "color": [1, 1, 1, 0]}, "button": press("Canvas/Room/fireplace")}},
             {"name": "fireopen", "active": False, "position": [0, 75, 0],
              "components": {"image": image("house/fire.svg", 150, 150), "button": press("Canvas/Room/fireplace"),
                             "particles": {"playOnAwake": True, "rate": 10, "color": [1, 0.8, 0.3, 0.8], "style": "sparkle"},
                             "animator": {"default": "flicker", "states": {"flicker": {"length": 0.6, "loop": True, "keys": [
                                 {"t": 0, "scale": [1, 1, 1]}, {"t": 0.3, "scale": [1.06, 1.14, 1]}, {"t": 0.6, "scale": [1, 1, 1]}]}}}}}]},
        {"name": "collider", "position": [grill[0], grill[1], 0],
         "components": {"image": image("house/grill.svg", 150, 40), "box": {"size": [130, 20]},
                        "animator": {"states": {"fish fry": {"length": 14, "keys": fry}}}}},

        *log("chair1", -210), *log("chair2", 230),

        {"name": "Button", "position": [480, -430, 0],
         "components": {"image": image("camp/dog.svg", 200, 180), "box": {"size": [170, 150]}}},

        {"name": "radio", "position": [700, -450, 0],
         "components": {"image": image("camp/radio.svg", 180, 140), "button": press("Canvas/Room/radio"),
                        "audio": {"clip": "sounds/tune.wav", "loop": True},
                        "particles": {"playOnAwake": False, "rate": 14, "color": [1, 0.9, 0.4, 1], "style": "sparkle"}},
         "scripts": [{"class": "Buttons", "fields": {"click": ".", "particle": "."}}]},
        {"name": "small tent", "position": [960, -370, 0], "components": {"image": image("camp/tent.svg", 420, 300)}},

        shelf("food shelf", -300, 140, KITCHEN_SLOTS, [
            p("fish", "house/fish.svg", 110, 56, eats=True, extra=fish),
            p("sausage", "camp/sausage.svg", 110, 55, eats=True),
            p("marshmallow", "camp/marshmallow.svg", 110, 55, eats=True),
            p("cocoa", "skating/cocoa.svg", 70, 80, eats=True),
            p("apple", "cafe/apple.svg", 70, 74, eats=True)]),
        shelf("gear shelf", 420, 140, LIVING_SLOTS, [
            p("guitar", "camp/guitar.svg", 50, 100),
            p("flashlight", "camp/flashlight.svg", 100, 45),
            p("teddy", "house/teddy.svg", 90, 100)]),
    ]
    return frame([backdrop, {"name": "Room", "children": room}], ["chair1", "chair2"], beds=True)


IGLO_HAND = hand([("food shelf", KITCHEN_SLOTS), ("toy shelf", LIVING_SLOTS)])


def iglo():
    """Inside the igloo: two ice beds with fur, two ice stools at an ice table with a plate, a round
    window on the northern lights, a lamp, a radio and shelves of warm food and toys."""
    p = lambda *a, **k: prop(IGLO_HAND, *a, **k)

    def bed(n, x):
        return bed_place(n, x, ("iglo/bed.svg", 300, 160, -400), -345, ("places/blanket.svg", -330))

    def stool(name, x):
        return {"name": name, "position": [x, -400, 0],
                "components": {"image": image("iglo/block.svg", 140, 160), "box": {"size": [130, 150]}}}

    room = [
        *floor_and_ground("iglo/floor.svg"),
        {"name": "window", "position": [0, 250, 0], "components": {"image": image("iglo/window.svg", 300, 300)}},
        *bed(1, -840), *bed(2, -500),

        {"name": "table", "position": [240, -380, 0], "components": {"image": image("iglo/table.svg", 360, 200)}},
        {"name": "Button", "position": [240, -272, 0],
         "components": {"image": image("house/plate.svg", 170, 50), "box": {"size": [150, 20]}}},
        stool("chair1", 20), stool("chair2", 460),

        {"name": "lamp", "position": [720, -300, 0], "components": {"audio": {"clip": "sounds/click.wav"}},
         "scripts": [{"class": "Buttons", "fields": {"close": "./close", "open": "./open", "click": "."}}],
         "children": [
             {"name": "close", "components": {"image": image("house/lamp_off.svg", 200, 380), "button": press("Canvas/Room/lamp")}},
             {"name": "open", "active": False,
              "components": {"image": image("house/lamp_on.svg", 200, 380), "button": press("Canvas/Room/lamp")}}]},
        {"name": "radio", "position": [960, -410, 0],
         "components": {"image": image("camp/radio.svg", 180, 140), "button": press("Canvas/Room/radio"),
                        "audio": {"clip": "sounds/tune.wav", "loop": True},
                        "particles": {"playOnAwake": False, "rate": 14, "color": [1, 0.9, 0.4, 1], "style": "sparkle"}},
         "scripts": [{"class": "Buttons", "fields": {"click": ".", "particle": "."}}]},

        shelf("food shelf", 620, 140, KITCHEN_SLOTS, [
            p("cocoa", "skating/cocoa.svg", 70, 80, eats=True),
            p("cookie", "house/cookie.svg", 70, 70, eats=True),
            p("donut", "house/donut.svg", 80, 70, eats=True),
            p("sausage", "camp/sausage.svg", 110, 55, eats=True),
            p("teapot", "house/teapot.svg", 120, 90, extra=teapot)]),
        shelf("toy shelf", -620, 140, LIVING_SLOTS, [
            p("teddy", "house/teddy.svg", 90, 100),
            p("duck", "house/duck.svg", 90, 80),
            p("mittens", "iglo/mittens.svg", 90, 80),
            p("flashlight", "camp/flashlight.svg", 100, 45)]),
    ]
    return frame([{"name": "wall", "components": {"image": image("iglo/wall.svg", 2400, 1350)}},
                  {"name": "Room", "children": room}], ["chair1", "chair2"], beds=True)


HOSPITAL_HAND = hand([("care shelf", KITCHEN_SLOTS), ("toy shelf", LIVING_SLOTS)])


def hospital():
    """The children's hospital: two beds with blankets behind a curtain, the scanner that shows the
    skeleton of whoever stands in it, three chairs in the waiting corner, a lamp, a television and
    shelves of things to care for a patient with."""
    p = lambda *a, **k: prop(HOSPITAL_HAND, *a, **k)

    def bed(n, x):
        return bed_place(n, x, ("hospital/bed.svg", 300, 160, -400), -345, ("hospital/blanket.svg", -330))

    def seat(name, x):
        return {"name": name, "position": [x, -350, 0],
                "components": {"image": image("places/chair.svg", 170, 230), "box": {"size": [150, 200]}}}

    room = [
        *floor_and_ground("hospital/floor.svg"),
        {"name": "sign", "position": [0, 420, 0], "components": {"image": image("hospital/sign.svg", 560, 180)},
         "children": [{"name": "sign text", "position": [50, 0, 0],
                       "components": {"text": {"text": "Hospital", "size": 90, "color": [0.91, 0.25, 0.24, 1]}}}]},
        wiggles({"name": "curtain", "position": [-340, -160, 0], "components": {"image": image("hospital/curtain.svg", 200, 520)}},
                "sounds/swoosh.wav"),
        *bed(1, -960), *bed(2, -620),
        wiggles({"name": "monitor", "position": [-790, -60, 0], "components": {"image": image("hospital/heart.svg", 220, 200)}},
                "sounds/ding.wav"),

        {"name": "scaner", "position": [-120, -397, 0],
         "components": {"image": image("places/scanner.svg", 220, 300), "box": {"size": [150, 200], "offset": [0, 30]}}},
        {"name": "skulture", "active": False, "position": [-120, -418, 0],
         "components": {"image": image("places/skeleton.svg", 124, 190),
                        "audio": {"clip": "sounds/ding.wav", "playOnAwake": True}}},

        {"name": "lamp", "position": [120, -300, 0], "components": {"audio": {"clip": "sounds/click.wav"}},
         "scripts": [{"class": "Buttons", "fields": {"close": "./close", "open": "./open", "click": "."}}],
         "children": [
             {"name": "close", "components": {"image": image("house/lamp_off.svg", 200, 380), "button": press("Canvas/Room/lamp")}},
             {"name": "open", "active": False,
              "components": {"image": image("house/lamp_on.svg", 200, 380), "button": press("Canvas/Room/lamp")}}]},

        seat("chair1", 360), seat("chair2", 560), seat("chair3", 760),
        {"name": "sound", "position": [1030, -318, 0],
         "components": {"image": image("house/tv.svg", 260, 277), "button": press("Canvas/Room/sound"),
                        "audio": {"clip": "sounds/tune.wav", "loop": True},
                        "particles": {"playOnAwake": False, "rate": 14, "color": [1, 0.9, 0.4, 1], "style": "sparkle"}},
         "scripts": [{"class": "Buttons", "fields": {"click": ".", "particle": "."}}]},

        shelf("care shelf", 560, 140, KITCHEN_SLOTS, [
            p("thermometer", "hospital/thermometer.svg", 100, 40),
            p("medicine", "hospital/medicine.svg", 60, 80),
            p("bandage", "hospital/bandage.svg", 90, 50),
            p("apple", "cafe/apple.svg", 70, 74, eats=True),
            p("cup", "cafe/cup.svg", 80, 60)]),
        shelf("toy shelf", -620, 190, LIVING_SLOTS, [
            p("teddy", "house/teddy.svg", 90, 100),
            p("duck", "house/duck.svg", 90, 80),
            p("flashlight", "camp/flashlight.svg", 100, 45)]),
    ]
    places = {"scaner": "Canvas/Room/scaner", "skulture": "Canvas/Room/skulture"}
    return frame([{"name": "wall", "components": {"image": image("hospital/wall.svg", 2400, 1350)}},
                  {"name": "Room", "children": room}], ["chair1", "chair2", "chair3"], beds=True, places=places)


SAUNA_HAND = hand([("bath shelf", KITCHEN_SLOTS), ("towel shelf", LIVING_SLOTS)])


def sauna():
    """The sauna: a low and a high bench to sit on, a stove whose hot stones steam when pressed, the
    weight machine in the corner and shelves of buckets, towels and things to drink."""
    p = lambda *a, **k: prop(SAUNA_HAND, *a, **k)

    def seat(name, x, y):
        return {"name": name, "position": [x, y, 0], "components": {"box": {"size": [160, 60]}}}

    machine = "Canvas/Room/weight machine"
    room = [
        *floor_and_ground("sauna/floor.svg"),
        wiggles({"name": "door", "position": [1000, -200, 0], "components": {"image": image("sauna/door.svg", 280, 560)}}),
        {"name": "gauge", "position": [-100, 300, 0], "components": {"image": image("sauna/gauge.svg", 160, 160)}},

        # the high bench stands behind the low one and to its right, so a child dropped on the low
        # bench does not land on the high one first
        {"name": "high bench", "position": [-420, -245, 0], "components": {"image": image("sauna/bench_high.svg", 500, 470)}},
        seat("chair3", -530, -15), seat("chair4", -310, -15),
        # clear of the character bar's buttons, which a child seated there would lie under
        {"name": "low bench", "position": [-810, -380, 0], "components": {"image": image("sauna/bench.svg", 500, 200)}},
        seat("chair1", -900, -245), seat("chair2", -700, -245),

        {"name": "sound", "position": [60, -350, 0],
         "components": {"image": image("sauna/stove.svg", 260, 260), "button": press("Canvas/Room/sound"),
                        "audio": {"clip": "sounds/swoosh.wav", "loop": True},
                        "particles": {"playOnAwake": False, "rate": 10, "color": [1, 1, 1, 0.8], "style": "steam"}},
         "scripts": [{"class": "Buttons", "fields": {"click": ".", "particle": "."}}]},

        # the machine's own four children: it counts as free with them and as taken with a fifth
        {"name": "weight machine", "position": [520, -480, 0],
         "components": {"box": {"size": [200, 220], "offset": [0, 110]}},
         "children": [
             {"name": "mat", "position": [0, 2, 0], "components": {"image": image("places/mat.svg", 240, 24)}},
             {"name": "rack left", "position": [-100, 130, 0], "components": {"image": image("places/rack.svg", 40, 260)}},
             {"name": "rack right", "position": [100, 130, 0], "components": {"image": image("places/rack.svg", 40, 260)}},
             {"name": "dumbbell", "position": [-60, 20, 0], "components": {"image": image("places/dumbbell.svg", 80, 36)}}]},
        {"name": "weight", "active": False, "position": [520, -225, 0],
         "components": {"image": image("places/barbell.svg", 280, 70), "audio": {"clip": "sounds/pop.wav", "playOnAwake": True}}},

        shelf("bath shelf", 560, 160, KITCHEN_SLOTS, [
            p("bucket", "sauna/bucket.svg", 80, 80),
            p("ladle", "sauna/ladle.svg", 100, 40),
            p("water", "sauna/water.svg", 50, 90),
            p("duck", "house/duck.svg", 90, 80),
            p("apple", "cafe/apple.svg", 70, 74, eats=True)]),
        shelf("towel shelf", -600, 300, LIVING_SLOTS, [
            p("towel", "sauna/towel.svg", 100, 60),
            p("blue towel", "sauna/towel.svg", 100, 60),
            p("cup", "cafe/cup.svg", 80, 60)]),
    ]
    # the top bench's far seat hisses with steam as a child sits down on it
    places = {"machine": machine, "weight": "Canvas/Room/weight", "sound": "Canvas/Sounds/pour"}
    return frame([{"name": "wall", "components": {"image": image("sauna/wall.svg", 2400, 1350)}},
                  {"name": "Room", "children": room}], ["chair1", "chair2", "chair3", "chair4"], beds=False, places=places)


CAVE_HAND = hand([("food ledge", KITCHEN_SLOTS), ("toy ledge", LIVING_SLOTS)])


def cave():
    """A cosy cave: two straw beds under furs, a fire that fries the fish laid on its grill, two stones
    to sit on by it, a flat stone to eat from, a torch to light and ledges of food and finds."""
    p = lambda *a, **k: fryable(prop(CAVE_HAND, *a, **k))

    def bed(n, x):
        return bed_place(n, x, ("cave/furbed.svg", 300, 100, -435), -385, ("cave/fur.svg", -370))

    def stone(name, x):
        # the stone lies below the seat, as a seat takes its sitter only while it has no other child
        return [{"name": f"{name} stone", "position": [x, -465, 0], "components": {"image": image("cave/stone.svg", 180, 110)}},
                {"name": name, "position": [x, -385, 0], "components": {"box": {"size": [160, 60]}}}]

    flicker = {"default": "flicker", "states": {"flicker": {"length": 0.6, "loop": True, "keys": [
        {"t": 0, "scale": [1, 1, 1]}, {"t": 0.3, "scale": [1.06, 1.14, 1]}, {"t": 0.6, "scale": [1, 1, 1]}]}}}
    # the grill over the fire shakes a little while the fish fries on it
    grill = (150, -330)
    fry = []
    t = 0.0
    while t < 13.9:
        fry.append({"t": round(t, 2), "position": [grill[0], grill[1] if int(t * 4) % 2 == 0 else grill[1] + 6, 0]})
        t += 0.25
    fry.append({"t": 14, "position": [grill[0], grill[1], 0]})

    room = [
        *floor_and_ground("cave/floor.svg"),
        *bed(1, -960), *bed(2, -640),

        {"name": "lamp", "position": [-330, -60, 0], "components": {"audio": {"clip": "sounds/click.wav"}},
         "scripts": [{"class": "Buttons", "fields": {"close": "./close", "open": "./open", "click": "."}}],
         "children": [
             {"name": "close", "components": {"image": image("cave/torch_off.svg", 100, 300), "button": press("Canvas/Room/lamp")}},
             {"name": "open", "active": False,
              "components": {"image": image("cave/torch_on.svg", 100, 300), "button": press("Canvas/Room/lamp"),
                             "particles": {"playOnAwake": True, "rate": 6, "color": [1, 0.8, 0.3, 0.8], "style": "sparkle"}}}]},
        wiggles({"name": "torch", "position": [1130, -60, 0], "components": {"image": image("cave/torch_on.svg", 100, 300),
                                                                             "animator": flicker}}),

        {"name": "fireplace", "position": [grill[0], -480, 0],
         "components": {"image": image("camp/firepit.svg", 260, 90), "audio": {"clip": "sounds/click.wav"}},
         "scripts": [{"class": "Buttons", "fields": {"close": "./fireclose", "open": "./fireopen",
                                                      "item": "Canvas/Room/collider", "click": "."}}],
         "children": [
             {"name": "fireclose", "position": [0, 50, 0],
              "components": {"image": {"size": [220, 170], "color": [1, 1, 1, 0]}, "button": press("Canvas/Room/fireplace")}},
             {"name": "fireopen", "active": False, "position": [0, 75, 0],
              "components": {"image": image("house/fire.svg", 150, 150), "button": press("Canvas/Room/fireplace"),
                             "particles": {"playOnAwake": True, "rate": 10, "color": [1, 0.8, 0.3, 0.8], "style": "sparkle"},
                             "animator": flicker}}]},
        {"name": "collider", "position": [grill[0], grill[1], 0],
         "components": {"image": image("house/grill.svg", 150, 40), "box": {"size": [130, 20]},
                        "animator": {"states": {"fish fry": {"length": 14, "keys": fry}}}}},
        *stone("chair1", -110), *stone("chair2", 410),

        {"name": "Button", "position": [700, -460, 0],
         "components": {"image": image("cave/slab.svg", 200, 100), "box": {"size": [180, 70]}}},

        shelf("food ledge", 560, 140, KITCHEN_SLOTS, [
            p("fish", "house/fish.svg", 110, 56, eats=True, extra=fish),
            p("sausage", "camp/sausage.svg", 110, 55, eats=True),
            p("mushroom", "cave/mushroom.svg", 70, 70, eats=True),
            p("berries", "cafe/blueberry.svg", 80, 64, eats=True),
            p("cocoa", "skating/cocoa.svg", 70, 80, eats=True)], picture="cave/ledge.svg"),
        shelf("toy ledge", -560, 220, LIVING_SLOTS, [
            p("teddy", "house/teddy.svg", 90, 100),
            p("crystal", "cave/crystal.svg", 60, 80),
            p("stick", "cave/stick.svg", 110, 40),
            p("flashlight", "camp/flashlight.svg", 100, 45)], picture="cave/ledge.svg"),
    ]
    return frame([{"name": "wall", "components": {"image": image("cave/wall.svg", 2400, 1350)}},
                  {"name": "Room", "children": room}], ["chair1", "chair2"], beds=True)


FACES = ["normal", "smile", "shock", "angry", "sad"]


def shop():
    """The clothes shop: a figure before the mirror and a friend on the bench, dressed from the panel."""
    # every choice and tab answers with a click, as the places do
    pressed = {"object": "Canvas/scene flow", "script": "ActionSound", "method": "Pressed"}
    press_dress = {"onClick": [{"object": "Screen", "script": "CharacterSelection", "method": "OnBtnCLick"}, pressed]}
    flow = {"onClick": [{"object": "Canvas/scene flow", "script": "NextScene", "method": "OnBtnClick"}, pressed]}

    def overlays(group, pictures, size, first_on):
        return {"name": group, "children": [
            {"name": f"worn {group}{n + 1}", "active": n == 0 and first_on,
             "components": {"image": image(f"shop/{pic}.svg", *size)}} for n, pic in enumerate(pictures)]}

    # item buttons: a tile with the piece drawn small on it, the piece's part of the figure centred
    fit = {"shirt": (0.42, 22), "face": (0.7, -115), "glasses": (0.45, -136), "hat": (0.4, -185),
           "pants": (0.5, 135), "shoes": (0.7, 210)}

    def item(name, picture, kind, n, tile="shop/tile.svg"):
        k, off = fit[kind]
        x = -375 + 150 * (n % 6)
        y = 250 - 150 * (n // 6)
        return {"name": name, "position": [x, y, 0],
                "components": {"image": image(tile, 120, 120), "button": press_dress},
                "children": [{"name": "look", "position": [0, round(off * k), 0],
                              "components": {"image": image(f"shop/{picture}.svg", round(300 * k), round(480 * k))}}]}

    # the trousers and the shoes: choices of their own, which the dress-up script leaves out
    def wardrobe(category, kind, pieces):
        path = f"Canvas/Panel/{category}"
        put_on = {"onClick": [{"object": path, "script": "Wardrobe", "method": "PutOn"}, pressed]}
        choices = []
        for n, piece in enumerate(pieces):
            choice = item(piece, piece, kind, n)
            choice["components"]["button"] = put_on
            choices.append(choice)
        return {"name": category, "active": False, "children": choices,
                "scripts": [{"class": "Wardrobe", "fields": {
                    "choices": [f"{path}/{piece}" for piece in pieces],
                    "worn": [f"{dress}/{kind}/worn {piece}" for piece in pieces]}}]}

    shirts = [f"shirt{n}" for n in range(1, 19)]
    glasses = [f"glasses{n}" for n in range(1, 11)]
    hats = [f"hat{n}" for n in range(1, 12)]
    pants = [f"pants{n}" for n in range(1, 7)]
    shoes = [f"shoes{n}" for n in range(1, 7)]
    dress = "Canvas/Figure"
    categories = [
        {"name": "ExpressionIcon", "active": False, "children": [
            item(f, f"face_{f}", "face", n, tile="shop/tab_on.svg") for n, f in enumerate(FACES)]},
        {"name": "ShirtIcon", "children": [item(sh, sh, "shirt", n) for n, sh in enumerate(shirts)]},
        wardrobe("PantIcon", "pants", pants), wardrobe("ShoesIcon", "shoes", shoes),
        {"name": "GlassesIcon", "active": False, "children": [item(g, g, "glasses", n) for n, g in enumerate(glasses)]},
        {"name": "HatIcon", "active": False, "children": [item(h, h, "hat", n) for n, h in enumerate(hats)]},
    ]
    tabs = [("expression icon", "tab_face"), ("shirt icon", "tab_shirt"), ("pant icon", "tab_pants"),
            ("shoes icon", "tab_shoes"), ("glasses icon", "tab_glasses"), ("hat icon", "tab_hat")]
    screen_fields = {
        "ExpressionIcon": "Canvas/Panel/ExpressionIcon", "ShirtIcon": "Canvas/Panel/ShirtIcon",
        "PantIcon": "Canvas/Panel/PantIcon", "ShoesIcon": "Canvas/Panel/ShoesIcon",
        "GlassesIcon": "Canvas/Panel/GlassesIcon", "HatIcon": "Canvas/Panel/HatIcon",
        "shirt": [f"{dress}/shirt/worn shirt{n}" for n in range(1, 19)],
        "expression": [f"{dress}/expression/worn expression{n}" for n in range(1, 6)],
        "glasses": [f"{dress}/glasses/worn glasses{n}" for n in range(1, 11)],
        "hat": [f"{dress}/hat/worn hat{n}" for n in range(1, 12)],
        "shirtsitting": [f"Canvas/Friend/shirtsitting/seated shirt{n}" for n in range(1, 19)]}
    return {"objects": [
        {"name": "SoundManager", "use": "sound"},
        {"name": "Screen", "scripts": [{"class": "CharacterSelection", "fields": screen_fields}]},
        {"name": "Canvas", "scale": [0.0074074, 0.0074074, 1], "children": [
            {"name": "scene flow", "scripts": [{"class": "NextScene"}, {"class": "ActionSound", "fields": {
                "pressed": "sounds/click.wav", "volume": 0.5}}]},
            {"name": "wall", "components": {"image": image("shop/wall.svg", 2400, 1350)}},
            {"name": "mirror", "position": [-600, -20, 0], "components": {"image": image("shop/mirror.svg", 420, 640)}},
            {"name": "Figure", "position": [-600, -140, 0], "components": {"image": image("shop/figure.svg", 300, 480)},
             "children": [overlays("pants", pants, (300, 480), False),
                          overlays("shoes", shoes, (300, 480), False),
                          overlays("shirt", shirts, (300, 480), True),
                          overlays("expression", [f"face_{f}" for f in FACES], (300, 480), True),
                          overlays("glasses", glasses, (300, 480), False),
                          overlays("hat", hats, (300, 480), False)]},
            {"name": "bench", "position": [-1000, -330, 0], "components": {"image": image("shop/bench.svg", 260, 120)}},
            {"name": "Friend", "position": [-1000, -230, 0], "components": {"image": image("shop/sitter.svg", 200, 260)},
             "children": [{"name": "shirtsitting", "children": [
                 {"name": f"seated shirt{n}", "active": n == 1,
                  "components": {"image": image(f"shop/shirt{n}_sit.svg", 200, 260)}} for n in range(1, 19)]}]},
            {"name": "Panel", "position": [480, -40, 0], "components": {"image": image("shop/panel.svg", 1100, 760)},
             "children": categories},
            {"name": "Tabs", "position": [440, 420, 0], "children": [
                {"name": name, "position": [-450 + 180 * n, 0, 0],
                 "components": {"image": image(f"shop/{pic}.svg", 176, 170), "button": press_dress}}
                for n, (name, pic) in enumerate(tabs)]},
            {"name": "Selection", "position": [1105, 440, 0],
             "components": {"image": image("ui/map.svg", 176, 176), "button": flow}},
            # the grown-ups' corner at the top left, where the map has it: the shop has no places panel
            {"name": "parents gear", "use": "parents gear", "position": [-1090, 440, 0]},
            {"name": "Parents", "use": "parents"}]}]}


# Everything a child presses or drags is at least this wide and high, in canvas units (170 is 91 px of
# the 1280 x 720 view): a small finger needs it.
REACH = 170


def dragged_classes():
    """The script classes that receive drags, as the program's registry says (`playtown --list-classes`;
    the program is $PLAYTOWN, else build/playtown)."""
    program = os.environ.get("PLAYTOWN", os.path.join("build", "playtown"))
    try:
        listed = subprocess.run([program, "--list-classes"], check=True, capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        sys.exit(f"room_scenes.py: cannot ask {program} for its classes ({e}): build it, or set PLAYTOWN")
    return {c["name"] for c in json.loads(listed) if c["draggable"]}


DRAGGED = dragged_classes()


def for_small_hands(scene):
    """Gives every small button a picture of at least REACH either way (grown with its shape), and every
    small dragged thing an invisible picture of that size over it, its last child: a drag that starts
    there takes the thing, while its own picture keeps its size and its first children their roles."""
    def visit(o, scale):
        s = scale * o.get("scale", [1, 1, 1])[0]
        comps = o.get("components", {})
        img = comps.get("image")
        classes = {sc["class"] for sc in o.get("scripts", [])}
        if img and comps.get("button", {}).get("onClick"):
            w, h = img["size"]
            k = max(1, REACH / (w * s), REACH / (h * s))
            img["size"] = [round(w * k, 1), round(h * k, 1)]
        elif classes & DRAGGED:
            # a thing without a picture of its own (a skateboard) is seen by its children's pictures
            sizes = [img["size"]] if img else [
                [c["components"]["image"]["size"][k] * c.get("scale", [1, 1, 1])[k] for k in (0, 1)]
                for c in o.get("children", []) if "image" in c.get("components", {})]
            w, h = max((z[0] for z in sizes), default=0), max((z[1] for z in sizes), default=0)
            if sizes and min(w, h) * s < REACH:
                reach = {"name": "reach", "components": {"image": {
                    "size": [round(max(w, REACH / s), 1), round(max(h, REACH / s), 1)], "color": [1, 1, 1, 0]}}}
                o["children"] = o.get("children", []) + [reach]
        for child in o.get("children", []):
            visit(child, s)
    for root in scene["objects"]:
        for child in root.get("children", []):
            visit(child, 1)
    return scene


FRUIT = {"banana", "apple", "blue berry"}
PROP_SOUND = {"class": "ActionSound", "fields": {"pickUp": "sounds/pop.wav", "letGo": "sounds/click.wav",
                                                "volume": 0.45}}


def soft_and_plenty(scene):
    """Every carried thing says softly that it was picked up and let go, and every food that is eaten
    (tagged "Player" with its eating, or the fish) or fruit that is juiced is back on its shelf a few
    seconds later, with a pop."""
    def visit(o):
        classes = [sc["class"] for sc in o.get("scripts", [])]
        if set(classes) & DRAGGED and "ActionSound" not in classes:
            o["scripts"].append(json.loads(json.dumps(PROP_SOUND)))
        eaten = "Eating" in classes and (o.get("tag") == "Player" or o["name"] == "fish")
        juiced = "juicer" in classes and o["name"] in FRUIT
        if (eaten or juiced) and "ComeBack" not in classes:
            o["scripts"].append({"class": "ComeBack", "fields": {"sound": "Canvas/Sounds/pop"}})
        for child in o.get("children", []):
            visit(child)
    for root in scene["objects"]:
        visit(root)
    return scene


def main():
    for name, build in (("house", house), ("Cafe", cafe), ("PlayArea", park), ("Shop", shop), ("Skating", skating), ("Camp", camp), ("iglo", iglo),
                        ("hospital", hospital), ("Sauna", sauna),
                        ("cave", cave)):
        with open(os.path.join(SCENES, name + ".json"), "w") as f:
            json.dump(soft_and_plenty(for_small_hands(build())), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
