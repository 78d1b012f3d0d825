#!/usr/bin/env python3
"""Writes scenes/house.json, the town's home.

The house is written by this script rather than by hand because its kids carry hand slots:
each of the 18 kids of the group menu gets a slot object "handcolN" beside its right hand, and
every hand-held prop lists the 28 slots in the same order. Writing those lists by hand would be
long and easy to get wrong. Run from the repository root:
    python3 tools/art/house_scene.py
"""

import json
import os

SCENES = "scenes"
KIDS = ["Boy1", "Boy2", "Boy3", "Boy4", "Boy5", "Boy6", "Boy7",
        "girl1", "girl2", "girl3", "girl4", "girl5", "girl6", "girl7",
        "baby1", "baby2", "baby3", "baby4"]
LISTS = {"boygrid": KIDS[0:7], "girlgrid": KIDS[7:14], "baby1grid": KIDS[14:16], "baby2grid": KIDS[16:18]}
KIDSLOT = {name: i + 1 for i, name in enumerate(KIDS)}
KITCHEN_SLOTS = list(range(19, 24))
LIVING_SLOTS = list(range(24, 29))


def slot_path(n):
    if n <= 18:
        kid = KIDS[n - 1]
        grid = next(g for g, names in LISTS.items() if kid in names)
        return f"Canvas/Menu/{grid}/{kid}/handcol{n}"
    if n in KITCHEN_SLOTS:
        return f"Canvas/Room/kitchen shelf/handcol{n}"
    if n in LIVING_SLOTS:
        return f"Canvas/Room/toy shelf/handcol{n}"
    return None


HAND = [slot_path(n) for n in range(1, 29)]


def image(picture, w, h):
    return {"picture": f"pictures/{picture}", "size": [w, h]}


def press(path):
    return {"onClick": [{"object": path, "script": "Buttons", "method": "OnBtnClick"}]}


def prop(name, picture, w, h, eats=False, extra=None):
    """A hand-held prop resting in a shelf slot: frozen there until a child drags it out."""
    fields = {"hand": HAND, "parent": "Canvas/Props", "parent1": "Canvas/Carry", "rb": ".",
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


def shelf(name, x, y, numbers, props):
    children = []
    for i, n in enumerate(numbers):
        slot = {"name": f"handcol{n}", "position": [-200 + 100 * i, 50, 0], "components": {"box": {"size": [60, 20]}}}
        if i < len(props) and props[i] is not None:
            slot["components"]["box"]["enabled"] = False
            slot["children"] = [props[i]]
        children.append(slot)
    return {"name": name, "position": [x, y, 0], "components": {"image": image("house/shelf.svg", 560, 40)},
            "children": children}


def teapot(o):
    o["components"]["particles"] = {"playOnAwake": False, "rate": 24, "color": [0.75, 0.45, 0.2, 0.9], "style": "pour"}
    o["scripts"][0]["fields"]["particle"] = "."


def fish(o):
    # the fried look lies over the raw fish, off until the fire has done its work
    o["children"] = [{"name": "fried", "components": {"image": {**image("house/fish_fried.svg", 110, 56), "enabled": False}}}]
    o["scripts"][1]["enabled"] = False


def town_template():
    room = "Canvas/Room"
    away = "Canvas/Away"
    menu = "Canvas/Menu"
    return {"scripts": [{"class": "Character", "fields": {
        "Parent": "Canvas/Parent",
        "grid": f"{menu}/grid",
        "boygrid": f"{menu}/boygrid", "girlgrid": f"{menu}/girlgrid",
        "baby1grid": f"{menu}/baby1grid", "baby2grid": f"{menu}/baby2grid",
        "main": f"{menu}/icon bar", "back": f"{menu}/back", "bg": f"{menu}/bg",
        "item1": f"{menu}/icon bar/boys/item1", "item2": f"{menu}/icon bar/girls/item2",
        "item3": f"{menu}/icon bar/baby boy/item3", "item4": f"{menu}/icon bar/baby girl/item4",
        "icon1": f"{menu}/icon bar/boys", "icon2": f"{menu}/icon bar/girls",
        "icon3": f"{menu}/icon bar/baby boy", "icon4": f"{menu}/icon bar/baby girl",
        "bedch1": f"{room}/bedch1", "bedch2": f"{room}/bedch2",
        "blanket1": f"{room}/blanket1", "blanket2": f"{room}/blanket2",
        # places the house has none of: spares that always hold a child, so freeing seats skips them
        "jumperch": f"{away}/spare jump", "skate3": f"{away}/spare skate1", "skate4": f"{away}/spare skate2",
        "scaner": f"{away}/spare scanner", "machine": f"{away}/spare machine",
        "Side1": f"{away}/spare side1", "Side2": f"{away}/spare side2", "liftch": f"{away}/spare lift",
        "chair": [f"{room}/chair1", f"{room}/chair2", f"{room}/chair3", f"{away}/spare chair4",
                  f"{room}/chair5", f"{room}/chair6", f"{away}/spare chair7", f"{away}/spare chair8",
                  f"{away}/spare chair9", f"{away}/spare chair10", f"{away}/spare chair11", f"{away}/spare chair12",
                  None, None, None, None, None, None, f"{away}/spare chair19", f"{away}/spare chair20"]}}]}


def menu():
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
                kid["children"] = looks + [{"name": f"handcol{n}", "position": [88, hand_y, 0],
                                            "components": {"box": {"size": [40, 24]}}}]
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


def scene():
    room = [
        {"name": "floor", "position": [0, -510, 0], "components": {"image": image("house/floor.svg", 2400, 330)}},
        {"name": "ground", "position": [0, -520, 0], "components": {"box": {"size": [2600, 80]}}},
        {"name": "window", "position": [-560, 230, 0], "components": {"image": image("house/window.svg", 440, 340)}},
        {"name": "rug", "position": [-100, -500, 0], "components": {"image": image("house/rug.svg", 620, 80)}},

        {"name": "bunk bed", "position": [-870, -220, 0], "components": {"image": image("places/bunkbed.svg", 240, 440)}},
        {"name": "bedch1", "position": [-870, -115, 0], "components": {"box": {"size": [180, 50]}}},
        {"name": "bedch2", "position": [-870, -335, 0], "components": {"box": {"size": [180, 50]}}},
        {"name": "blanket1", "active": False, "position": [-870, -100, 0], "components": {"image": image("places/blanket.svg", 200, 90)}},
        {"name": "blanket2", "active": False, "position": [-870, -320, 0], "components": {"image": image("places/blanket.svg", 200, 90)}},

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

        {"name": "sofa", "position": [-100, -360, 0], "components": {"image": image("house/sofa.svg", 560, 230)}},
        {"name": "chair1", "position": [-260, -323, 0], "components": {"box": {"size": [140, 100]}}},
        {"name": "chair2", "position": [-100, -323, 0], "components": {"box": {"size": [140, 100]}}},
        {"name": "chair3", "position": [60, -323, 0], "components": {"box": {"size": [140, 100]}}},

        {"name": "lamp", "position": [250, -280, 0], "components": {"audio": {"clip": "sounds/click.wav"}},
         "scripts": [{"class": "Buttons", "fields": {"close": "./close", "open": "./open", "click": "."}}],
         "children": [
             {"name": "close", "components": {"image": image("house/lamp_off.svg", 200, 380), "button": press("Canvas/Room/lamp")}},
             {"name": "open", "active": False, "components": {"image": image("house/lamp_on.svg", 200, 380), "button": press("Canvas/Room/lamp")}}]},

        {"name": "sound", "position": [470, -318, 0],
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
            prop("cookie", "house/cookie.svg", 70, 70, eats=True),
            prop("donut", "house/donut.svg", 80, 70, eats=True),
            prop("sandwich", "house/sandwich.svg", 90, 70, eats=True),
            prop("mug", "house/mug.svg", 80, 80),
            prop("teapot", "house/teapot.svg", 120, 90, extra=teapot)]),
        shelf("toy shelf", -100, 130, LIVING_SLOTS, [
            prop("teddy", "house/teddy.svg", 90, 100),
            prop("duck", "house/duck.svg", 90, 80),
            prop("fish", "house/fish.svg", 110, 56, eats=True, extra=fish)]),
    ]
    away = [spare(n) for n in ["spare chair4", "spare chair7", "spare chair8", "spare chair9", "spare chair10",
                               "spare chair11", "spare chair19", "spare chair20", "spare jump", "spare skate1",
                               "spare skate2", "spare scanner", "spare machine", "spare side1", "spare side2",
                               "spare chair12", "spare lift"]]
    return {
        "templates": {"town": town_template()},
        "objects": [
            {"name": "SoundManager", "use": "sound"},
            {"name": "Canvas", "scale": [0.0074074, 0.0074074, 1], "children": [
                {"name": "scene flow", "scripts": [{"class": "NextScene"}]},
                {"name": "wall", "components": {"image": image("house/wall.svg", 2400, 1350)}},
                {"name": "Room", "children": room},
                {"name": "Away", "active": False, "children": away},
                {"name": "Parent", "position": [0, -230, 0]},
                {"name": "Props"},
                {"name": "Carry"},
                {"name": "Sounds", "children": [
                    {"name": "pop", "components": {"audio": {"clip": "sounds/pop.wav"}}},
                    {"name": "eat", "components": {"audio": {"clip": "sounds/munch.wav"}}}]},
                menu(),
            ]},
        ],
    }


def main():
    s = scene()
    with open(os.path.join(SCENES, "house.json"), "w") as f:
        json.dump(s, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
