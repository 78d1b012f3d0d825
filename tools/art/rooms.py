#!/usr/bin/env python3
"""Writes the pictures of the house, the cafe, the play park and the clothes shop: the rooms, their furniture and the props to carry.

Hand-drawn SVG in the town's style: flat colours, rounded shapes, a dark brown outline.
Run from the repository root:
    python3 tools/art/house.py
It writes assets/pictures/house/, cafe/, park/ and shop/NAME.svg. Each picture's box is the
size the scene draws it at.
"""

import os

OUT = os.path.join("assets", "pictures")
LINE = "#6b4426"
DARK = "#3a2a2a"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + "".join(body) + "</svg>\n")


PICTURES = {
    # the room: striped wallpaper with a skirting board, a wooden floor
    "wall": (2400, 1350, [
        '<rect width="2400" height="1350" fill="#ffe9c7"/>',
        *[f'<rect x="{x}" y="0" width="60" height="1350" fill="#ffdcae"/>' for x in range(0, 2400, 150)],
        '<rect y="1010" width="2400" height="40" fill="#c98d55"/>']),
    "floor": (2400, 330, [
        '<rect width="2400" height="330" fill="#d99a5b"/>',
        *[f'<path d="M0 {y}H2400" stroke="#b97a40" stroke-width="6"/>' for y in (70, 150, 240)],
        *[f'<path d="M{x} 0v70M{x + 120} 70v80M{x + 60} 150v90M{x + 180} 240v90" stroke="#b97a40" stroke-width="5"/>'
          for x in range(0, 2400, 300)],
        '<rect width="2400" height="14" fill="#8a5a2b"/>']),
    "rug": (620, 80, ['<ellipse cx="310" cy="40" rx="300" ry="34" fill="#2fc2e0" stroke="#1d7f9a" stroke-width="6"/>',
                      '<ellipse cx="310" cy="40" rx="230" ry="22" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.7"/>']),
    "window": (440, 340, [
        '<rect x="10" y="10" width="420" height="300" rx="16" fill="#8ccfff" stroke="#ffffff" stroke-width="16"/>',
        '<path d="M20 240Q120 180 220 230T420 210V300H20z" fill="#ffffff"/>',
        '<path d="M300 230l40-80 40 80z" fill="#36b05a" stroke="#1d6b3c" stroke-width="4"/>',
        '<path d="M310 180l30-50 30 50z" fill="#ffffff"/>',
        '<g fill="#ffffff"><circle cx="80" cy="70" r="6"/><circle cx="180" cy="120" r="5"/><circle cx="260" cy="60" r="6"/><circle cx="370" cy="100" r="5"/><circle cx="120" cy="170" r="5"/></g>',
        '<path d="M220 10V310M10 160H430" stroke="#ffffff" stroke-width="12"/>',
        '<rect x="0" y="300" width="440" height="36" rx="10" fill="#c98d55" stroke="#6b4426" stroke-width="6"/>']),
    "shelf": (560, 40, ['<rect x="4" y="4" width="552" height="26" rx="8" fill="#c98d55" stroke="#6b4426" stroke-width="6"/>',
                        '<path d="M60 30l20 10M500 30l-20 10" stroke="#6b4426" stroke-width="8" stroke-linecap="round"/>']),
    # the fireplace, unlit (the "fireclose" button) and its fire (the "fireopen" button)
    "fireplace": (340, 330, [
        '<rect x="6" y="20" width="328" height="304" rx="10" fill="#c0583a" stroke="#7a3424" stroke-width="6"/>',
        *[f'<path d="M6 {y}H334" stroke="#9a4430" stroke-width="4"/>' for y in (80, 140, 200, 260)],
        '<rect x="0" y="6" width="340" height="34" rx="8" fill="#8a5a2b" stroke="#5a3424" stroke-width="6"/>',
        '<path d="M70 324V170Q170 90 270 170V324z" fill="#2b1d14" stroke="#5a3424" stroke-width="6"/>',
        '<g fill="#8a5a2b" stroke="#5a3424" stroke-width="5"><rect x="100" y="286" width="140" height="22" rx="10"/><rect x="120" y="268" width="100" height="22" rx="10"/></g>']),
    "fire": (170, 170, [
        '<path d="M85 6Q150 70 135 120Q125 165 85 166Q45 165 35 120Q20 70 85 6z" fill="#f28c28" stroke="#c0302c" stroke-width="5"/>',
        '<path d="M85 60Q120 100 112 130Q105 158 85 158Q65 158 58 130Q50 100 85 60z" fill="#f5c518"/>',
        '<path d="M40 40l8 10M132 36l-8 12M85 0v0" stroke="#f5c518" stroke-width="6" stroke-linecap="round"/>']),
    "grill": (150, 40, ['<path d="M10 10H140" stroke="#3a3a4a" stroke-width="8" stroke-linecap="round"/>',
                        '<path d="M30 10v24M60 10v24M90 10v24M120 10v24" stroke="#3a3a4a" stroke-width="6" stroke-linecap="round"/>']),
    # the sofa with three seats
    "sofa": (560, 230, [
        '<rect x="30" y="20" width="500" height="130" rx="40" fill="#8e4cc9" stroke="#4a2a6a" stroke-width="6"/>',
        '<rect x="40" y="120" width="480" height="70" rx="24" fill="#a35fe0" stroke="#4a2a6a" stroke-width="6"/>',
        '<path d="M200 126v60M360 126v60" stroke="#4a2a6a" stroke-width="5"/>',
        '<rect x="4" y="90" width="70" height="120" rx="30" fill="#8e4cc9" stroke="#4a2a6a" stroke-width="6"/>',
        '<rect x="486" y="90" width="70" height="120" rx="30" fill="#8e4cc9" stroke="#4a2a6a" stroke-width="6"/>',
        '<rect x="60" y="200" width="22" height="26" rx="6" fill="#5a3424"/><rect x="478" y="200" width="22" height="26" rx="6" fill="#5a3424"/>']),
    # the floor lamp off (the "close" button) and on (the "open" button)
    "lamp_off": (200, 380, [
        '<path d="M50 30H150L185 130H15z" fill="#f5e6c0" stroke="#c08a10" stroke-width="6" stroke-linejoin="round"/>',
        '<rect x="93" y="130" width="14" height="220" fill="#8a5a2b" stroke="#5a3424" stroke-width="4"/>',
        '<ellipse cx="100" cy="360" rx="60" ry="16" fill="#8a5a2b" stroke="#5a3424" stroke-width="5"/>']),
    "lamp_on": (200, 380, [
        '<circle cx="100" cy="84" r="96" fill="#fff3a0" opacity="0.35"/>',
        '<circle cx="100" cy="84" r="70" fill="#fff3a0" opacity="0.5"/>',
        '<path d="M30 150L10 330M170 150L190 330M100 150V170" stroke="#fff3a0" stroke-width="10" stroke-linecap="round" opacity="0.6"/>',
        '<path d="M50 30H150L185 130H15z" fill="#ffe45c" stroke="#c08a10" stroke-width="6" stroke-linejoin="round"/>',
        '<rect x="93" y="130" width="14" height="220" fill="#8a5a2b" stroke="#5a3424" stroke-width="4"/>',
        '<ellipse cx="100" cy="360" rx="60" ry="16" fill="#8a5a2b" stroke="#5a3424" stroke-width="5"/>']),
    # the television on its cabinet (the "sound" button)
    "tv": (300, 320, [
        '<path d="M110 20l40 36 40-36" fill="none" stroke="#3a3a4a" stroke-width="6" stroke-linecap="round"/>',
        '<rect x="10" y="56" width="280" height="170" rx="18" fill="#3a3a4a" stroke="#1f1a17" stroke-width="6"/>',
        '<rect x="28" y="72" width="244" height="138" rx="10" fill="#2f4f8f"/>',
        '<path d="M40 90l40 0" stroke="#7cc8f8" stroke-width="8" stroke-linecap="round" opacity="0.6"/>',
        '<rect x="20" y="236" width="260" height="80" rx="10" fill="#c98d55" stroke="#6b4426" stroke-width="6"/>',
        '<path d="M150 240v72" stroke="#6b4426" stroke-width="5"/><circle cx="130" cy="276" r="6" fill="#6b4426"/><circle cx="170" cy="276" r="6" fill="#6b4426"/>']),
    # the cuckoo clock (the "clock" button) and its bird
    "cuckoo": (200, 300, [
        '<path d="M0 90L100 10 200 90z" fill="#8a5a2b" stroke="#5a3424" stroke-width="6" stroke-linejoin="round"/>',
        '<rect x="20" y="86" width="160" height="150" rx="10" fill="#c98d55" stroke="#5a3424" stroke-width="6"/>',
        '<rect x="80" y="46" width="40" height="40" rx="6" fill="#2b1d14"/>',
        '<circle cx="100" cy="160" r="52" fill="#fff8e0" stroke="#5a3424" stroke-width="5"/>',
        '<path d="M100 124v36l24 16" fill="none" stroke="#3a3a4a" stroke-width="6" stroke-linecap="round"/>',
        '<path d="M70 236v40M130 236v50" stroke="#5a3424" stroke-width="4"/>',
        '<path d="M60 276l10 20 10-20zM120 286l10 14 10-14z" fill="#f5c518" stroke="#c08a10" stroke-width="3"/>']),
    "bird": (80, 60, [
        '<ellipse cx="40" cy="34" rx="28" ry="20" fill="#f5c518" stroke="#c08a10" stroke-width="4"/>',
        '<circle cx="50" cy="28" r="5" fill="#3a2a2a"/><path d="M66 30l12 4-12 6z" fill="#f28c28"/>']),
    # the kitchen table; the plate on it eats what is dropped on it (the "Button")
    "table": (420, 200, [
        '<rect x="10" y="10" width="400" height="34" rx="10" fill="#c98d55" stroke="#6b4426" stroke-width="6"/>',
        '<rect x="10" y="10" width="400" height="14" rx="7" fill="#ffffff" opacity="0.5"/>',
        '<rect x="40" y="44" width="24" height="152" rx="6" fill="#8a5a2b" stroke="#5a3424" stroke-width="4"/>',
        '<rect x="356" y="44" width="24" height="152" rx="6" fill="#8a5a2b" stroke="#5a3424" stroke-width="4"/>']),
    "plate": (170, 50, [
        '<ellipse cx="85" cy="26" rx="80" ry="20" fill="#ffffff" stroke="#9cc9ec" stroke-width="6"/>',
        '<ellipse cx="85" cy="24" rx="50" ry="10" fill="none" stroke="#bfe6ff" stroke-width="4"/>',
        '<path d="M8 6v20M16 6v20M12 6v40M162 6v40" stroke="#9aa0a8" stroke-width="4" stroke-linecap="round"/>']),
    # props
    "teddy": (90, 100, [
        '<circle cx="22" cy="20" r="14" fill="#a8693f" stroke="#5a3424" stroke-width="4"/><circle cx="68" cy="20" r="14" fill="#a8693f" stroke="#5a3424" stroke-width="4"/>',
        '<ellipse cx="45" cy="74" rx="30" ry="24" fill="#a8693f" stroke="#5a3424" stroke-width="4"/>',
        '<circle cx="45" cy="38" r="26" fill="#c98d55" stroke="#5a3424" stroke-width="4"/>',
        '<circle cx="36" cy="34" r="4" fill="#3a2a2a"/><circle cx="54" cy="34" r="4" fill="#3a2a2a"/><ellipse cx="45" cy="46" rx="7" ry="5" fill="#3a2a2a"/>',
        '<path d="M30 62l15 10 15-10" fill="#e8413c" stroke="#9a2522" stroke-width="3"/>']),
    "duck": (90, 80, [
        '<ellipse cx="48" cy="56" rx="38" ry="20" fill="#f5c518" stroke="#c08a10" stroke-width="4"/>',
        '<circle cx="30" cy="30" r="20" fill="#f5c518" stroke="#c08a10" stroke-width="4"/>',
        '<path d="M10 30L0 36 12 40z" fill="#f28c28" stroke="#c0582a" stroke-width="3"/><circle cx="26" cy="24" r="4" fill="#3a2a2a"/>']),
    "cookie": (70, 70, ['<circle cx="35" cy="35" r="30" fill="#d9a066" stroke="#8a5a2b" stroke-width="4"/>',
                        '<g fill="#5a3424"><circle cx="24" cy="26" r="5"/><circle cx="44" cy="22" r="4"/><circle cx="40" cy="44" r="5"/><circle cx="22" cy="46" r="4"/></g>']),
    "donut": (80, 70, ['<ellipse cx="40" cy="38" rx="36" ry="28" fill="#d9a066" stroke="#8a5a2b" stroke-width="4"/>',
                       '<path d="M8 34Q12 12 40 10Q68 12 72 34Q60 48 40 40Q20 48 8 34z" fill="#ff6fa8"/>',
                       '<ellipse cx="40" cy="34" rx="10" ry="7" fill="#ffe9c7" stroke="#8a5a2b" stroke-width="3"/>',
                       '<path d="M22 24l4 3M54 22l-4 4M60 34l4 2M20 38l4-1" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>']),
    "sandwich": (90, 70, ['<path d="M6 60L45 8 84 60z" fill="#ffe9a8" stroke="#c08a10" stroke-width="4" stroke-linejoin="round"/>',
                          '<path d="M14 52H76" stroke="#36b05a" stroke-width="8" stroke-linecap="round"/>',
                          '<path d="M20 44H70" stroke="#e8413c" stroke-width="6" stroke-linecap="round"/>']),
    "mug": (80, 80, ['<rect x="10" y="14" width="50" height="60" rx="10" fill="#2f7de1" stroke="#1d4f9a" stroke-width="4"/>',
                     '<path d="M60 28q18 0 18 16t-18 16" fill="none" stroke="#1d4f9a" stroke-width="6"/>',
                     '<path d="M22 10q4-6 0-10M40 10q4-6 0-10" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>',
                     '<circle cx="35" cy="44" r="9" fill="#ffffff" opacity="0.7"/>']),
    # the spout points left, so the tilt while carried (counter-clockwise) pours from it
    "teapot": (120, 90, ['<g transform="translate(120 0) scale(-1 1)">',
                         '<ellipse cx="58" cy="54" rx="38" ry="32" fill="#ff6fa8" stroke="#a33a6a" stroke-width="4"/>',
                         '<path d="M94 46l24-20-10 34" fill="#ff6fa8" stroke="#a33a6a" stroke-width="4" stroke-linejoin="round"/>',
                         '<path d="M22 40q-22 6-8 30" fill="none" stroke="#a33a6a" stroke-width="6"/>',
                         '<rect x="40" y="18" width="36" height="10" rx="5" fill="#a33a6a"/><circle cx="58" cy="14" r="6" fill="#a33a6a"/>',
                         '<path d="M36 56h44" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>', '</g>']),
    "fish": (110, 56, ['<path d="M10 28Q40 0 80 20L106 6V50L80 36Q40 56 10 28z" fill="#7cc8f8" stroke="#2f7de1" stroke-width="4" stroke-linejoin="round"/>',
                       '<circle cx="30" cy="24" r="5" fill="#3a2a2a"/><path d="M50 18q8 10 0 20" fill="none" stroke="#2f7de1" stroke-width="3"/>']),
    "fish_fried": (110, 56, ['<path d="M10 28Q40 0 80 20L106 6V50L80 36Q40 56 10 28z" fill="#d9822b" stroke="#8a4a1a" stroke-width="4" stroke-linejoin="round"/>',
                             '<path d="M40 18l-6 20M56 16l-6 22M72 20l-5 16" stroke="#8a4a1a" stroke-width="4" stroke-linecap="round"/>',
                             '<circle cx="26" cy="24" r="5" fill="#3a2a2a"/>']),
}



def glass_fill(colour):
    """Juice inside a glass drawn by "glass": the same 60 x 90 box."""
    return (60, 90, [f'<path d="M12 34H48L45 82Q44 86 40 86H20Q16 86 15 82z" fill="{colour}"/>',
                     '<path d="M18 40v36" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.6"/>'])


def jug_fill(colour):
    """Juice inside the jug drawn by "jug": the same 110 x 130 box."""
    return (110, 130, [f'<path d="M22 52H82L80 116Q79 122 72 122H32Q25 122 24 116z" fill="{colour}"/>'])


CAFE = {
    "wall": (2400, 1350, [
        '<rect width="2400" height="1350" fill="#d8f3ea"/>',
        '<rect y="700" width="2400" height="350" fill="#ffffff"/>',
        *[f'<path d="M{x} 700V1050" stroke="#bfe6dd" stroke-width="5"/>' for x in range(0, 2400, 80)],
        *[f'<path d="M0 {y}H2400" stroke="#bfe6dd" stroke-width="5"/>' for y in (780, 860, 940)],
        '<rect y="690" width="2400" height="20" fill="#1fb5a8"/>',
        *[f'<path d="M{x} 0v80" stroke="#ffffff" stroke-width="40" opacity="0.35"/>' for x in range(60, 2400, 240)]]),
    "floor": (2400, 330, [
        '<rect width="2400" height="330" fill="#ffffff"/>',
        *[f'<rect x="{x}" y="{y}" width="110" height="110" fill="#3a3a4a" opacity="0.85"/>'
          for y in (0, 110, 220) for x in range((y // 110) % 2 * 110, 2400, 220)],
        '<rect width="2400" height="14" fill="#1fb5a8"/>']),
    "sign": (560, 180, [
        '<rect x="8" y="8" width="544" height="164" rx="30" fill="#3a3a4a" stroke="#c98d55" stroke-width="12"/>',
        '<path d="M60 140q30-16 60 0t60 0" fill="none" stroke="#ff6fa8" stroke-width="6" stroke-linecap="round"/>',
        '<path d="M380 140q30-16 60 0t60 0" fill="none" stroke="#7cc8f8" stroke-width="6" stroke-linecap="round"/>']),
    "counter": (720, 230, [
        '<rect x="6" y="30" width="708" height="194" rx="14" fill="#ff9a3c" stroke="#a3561d" stroke-width="6"/>',
        *[f'<rect x="{x}" y="70" width="90" height="120" rx="12" fill="#ffb366" stroke="#a3561d" stroke-width="4"/>' for x in (40, 160, 280, 400, 520)],
        '<rect x="0" y="6" width="720" height="34" rx="10" fill="#ffffff" stroke="#9aa0a8" stroke-width="6"/>']),
    "dispenser": (330, 340, [
        '<rect x="10" y="10" width="310" height="190" rx="24" fill="#ffffff" stroke="#9aa0a8" stroke-width="6"/>',
        '<rect x="30" y="30" width="80" height="140" rx="14" fill="#ff9a3c" opacity="0.85"/>',
        '<rect x="125" y="30" width="80" height="140" rx="14" fill="#a35fe0" opacity="0.85"/>',
        '<rect x="220" y="30" width="80" height="140" rx="14" fill="#8fe08a" opacity="0.85"/>',
        '<g fill="#9aa0a8" stroke="#5a5a6a" stroke-width="4"><rect x="58" y="196" width="24" height="36" rx="6"/><rect x="153" y="196" width="24" height="36" rx="6"/><rect x="248" y="196" width="24" height="36" rx="6"/></g>',
        '<rect x="10" y="300" width="310" height="30" rx="8" fill="#9aa0a8" stroke="#5a5a6a" stroke-width="5"/>',
        '<path d="M18 200V300M312 200V300" stroke="#9aa0a8" stroke-width="14"/>']),
    "table": (260, 190, [
        '<ellipse cx="130" cy="30" rx="124" ry="24" fill="#ff6fa8" stroke="#a33a6a" stroke-width="6"/>',
        '<rect x="118" y="50" width="24" height="120" fill="#9aa0a8" stroke="#5a5a6a" stroke-width="4"/>',
        '<ellipse cx="130" cy="176" rx="60" ry="12" fill="#9aa0a8" stroke="#5a5a6a" stroke-width="4"/>']),
    "glass": (60, 90, ['<path d="M6 6H54L48 82Q47 88 40 88H20Q13 88 12 82z" fill="#e8f8ff" fill-opacity="0.6" stroke="#7cc8f8" stroke-width="4" stroke-linejoin="round"/>']),
    "fill_banana": glass_fill("#ffe45c"),
    "fill_apple": glass_fill("#8fe08a"),
    "fill_blueberry": glass_fill("#a35fe0"),
    "fill_mango": glass_fill("#ff9a3c"),
    "fill_milk": glass_fill("#ffc2dc"),
    "jug": (110, 130, ['<path d="M14 10H90L84 118Q83 126 74 126H30Q21 126 20 118z" fill="#e8f8ff" fill-opacity="0.6" stroke="#7cc8f8" stroke-width="5" stroke-linejoin="round"/>',
                       '<path d="M88 30q22 4 18 34t-20 28" fill="none" stroke="#7cc8f8" stroke-width="8"/>',
                       '<path d="M14 10L2 22" stroke="#7cc8f8" stroke-width="6" stroke-linecap="round"/>']),
    "jug_banana": jug_fill("#ffe45c"),
    "jug_apple": jug_fill("#8fe08a"),
    "jug_blueberry": jug_fill("#a35fe0"),
    "jug_milk": jug_fill("#ffc2dc"),
    "banana": (100, 60, ['<path d="M8 14Q30 56 92 40Q60 44 22 8z" fill="#ffe45c" stroke="#c08a10" stroke-width="4" stroke-linejoin="round"/>',
                         '<path d="M8 14L4 6" stroke="#5a3424" stroke-width="5" stroke-linecap="round"/>']),
    "apple": (70, 74, ['<path d="M35 20Q60 6 64 34Q64 66 40 70Q35 66 30 70Q6 66 6 34Q10 6 35 20z" fill="#e8413c" stroke="#9a2522" stroke-width="4"/>',
                       '<path d="M35 20Q34 10 40 4" stroke="#5a3424" stroke-width="4" fill="none"/><path d="M40 10q12-8 18 0q-10 8-18 0z" fill="#36b05a"/>',
                       '<circle cx="22" cy="34" r="6" fill="#ffffff" opacity="0.6"/>']),
    "blueberry": (80, 64, ['<g fill="#5a4cc9" stroke="#2f2a6a" stroke-width="4"><circle cx="24" cy="40" r="18"/><circle cx="56" cy="40" r="18"/><circle cx="40" cy="22" r="18"/></g>',
                           '<g fill="#ffffff" opacity="0.6"><circle cx="18" cy="36" r="4"/><circle cx="50" cy="36" r="4"/><circle cx="34" cy="18" r="4"/></g>']),
    "cupcake": (80, 90, ['<path d="M14 46H66L58 86H22z" fill="#2fc2e0" stroke="#1d7f9a" stroke-width="4" stroke-linejoin="round"/>',
                         '<path d="M30 50l4 32M46 50l-2 32" stroke="#1d7f9a" stroke-width="3"/>',
                         '<path d="M8 48Q6 20 40 18Q74 20 72 48z" fill="#ffc2dc" stroke="#a33a6a" stroke-width="4"/>',
                         '<circle cx="40" cy="14" r="9" fill="#e8413c" stroke="#9a2522" stroke-width="3"/>']),
    "croissant": (100, 60, ['<path d="M6 44Q20 8 50 8Q80 8 94 44Q80 36 70 50Q60 30 50 52Q40 30 30 50Q20 36 6 44z" fill="#f5b041" stroke="#a3561d" stroke-width="4" stroke-linejoin="round"/>']),
    "cup": (80, 60, ['<path d="M8 8H60L54 48Q53 54 46 54H22Q15 54 14 48z" fill="#ffffff" stroke="#9aa0a8" stroke-width="4" stroke-linejoin="round"/>',
                     '<path d="M60 16q16 2 12 16t-16 10" fill="none" stroke="#9aa0a8" stroke-width="5"/>',
                     '<path d="M18 24H50" stroke="#ff6fa8" stroke-width="6" stroke-linecap="round"/>']),
    "cake_stand": (150, 150, ['<path d="M20 110Q20 20 75 20Q130 20 130 110z" fill="#e8f8ff" fill-opacity="0.5" stroke="#7cc8f8" stroke-width="5"/>',
                              '<circle cx="75" cy="16" r="8" fill="#7cc8f8"/>',
                              '<rect x="8" y="108" width="134" height="12" rx="6" fill="#ffffff" stroke="#9aa0a8" stroke-width="4"/>',
                              '<path d="M75 120V144M50 144H100" stroke="#9aa0a8" stroke-width="8" stroke-linecap="round"/>']),
    "penguin": (220, 300, [
        '<ellipse cx="110" cy="170" rx="90" ry="120" fill="#2f3a4f" stroke="#1a2030" stroke-width="6"/>',
        '<ellipse cx="110" cy="190" rx="60" ry="92" fill="#ffffff"/>',
        '<circle cx="85" cy="90" r="12" fill="#ffffff"/><circle cx="135" cy="90" r="12" fill="#ffffff"/>',
        '<circle cx="88" cy="92" r="6" fill="#1a2030"/><circle cx="132" cy="92" r="6" fill="#1a2030"/>',
        '<ellipse cx="110" cy="124" rx="26" ry="18" fill="#f28c28" stroke="#a3561d" stroke-width="4"/>',
        '<ellipse cx="110" cy="128" rx="14" ry="7" fill="#9a2522"/>',
        '<path d="M24 160Q-4 210 30 240M196 160Q224 210 190 240" fill="none" stroke="#2f3a4f" stroke-width="22" stroke-linecap="round"/>',
        '<ellipse cx="80" cy="290" rx="30" ry="10" fill="#f28c28"/><ellipse cx="140" cy="290" rx="30" ry="10" fill="#f28c28"/>',
        '<path d="M40 60Q110 10 180 60" fill="none" stroke="#e8413c" stroke-width="16" stroke-linecap="round"/>',
        '<circle cx="110" cy="28" r="14" fill="#ffffff"/>']),
}


def can(colour):
    return (50, 110, [f'<rect x="6" y="24" width="38" height="82" rx="10" fill="{colour}" stroke="{DARK}" stroke-width="4"/>',
                      '<rect x="14" y="8" width="22" height="18" rx="4" fill="#9aa0a8" stroke="#3a3a4a" stroke-width="4"/>',
                      '<rect x="6" y="50" width="38" height="24" fill="#ffffff" opacity="0.7"/>',
                      '<path d="M36 14h10" stroke="#3a3a4a" stroke-width="4" stroke-linecap="round"/>'])


def statue(body):
    return (140, 190, ['<rect x="20" y="150" width="100" height="36" rx="6" fill="#9aa0a8" stroke="#5a5a6a" stroke-width="5"/>'] + body)


def jets(paths):
    return (260, 240, [f'<path d="{d}" fill="none" stroke="#7cc8f8" stroke-width="12" stroke-linecap="round" opacity="0.85"/>'
                       for d in paths] + ['<ellipse cx="130" cy="228" rx="110" ry="10" fill="#bfe6ff" opacity="0.8"/>'])


def balloon(colour):
    return (100, 170, [f'<ellipse cx="50" cy="54" rx="42" ry="50" fill="{colour}" stroke="{DARK}" stroke-width="4"/>',
                       '<ellipse cx="34" cy="36" rx="9" ry="14" fill="#ffffff" opacity="0.6"/>',
                       f'<path d="M44 104h12l-6 8z" fill="{colour}" stroke="{DARK}" stroke-width="3"/>',
                       '<path d="M50 112q-10 18 0 30t0 26" fill="none" stroke="#3a3a4a" stroke-width="3"/>'])


PARK = {
    "hoop": (300, 560, [
        '<rect x="140" y="150" width="20" height="400" fill="#9aa0a8" stroke="#5a5a6a" stroke-width="5"/>',
        '<rect x="50" y="20" width="200" height="140" rx="10" fill="#ffffff" stroke="#e8413c" stroke-width="8"/>',
        '<rect x="110" y="70" width="80" height="60" fill="none" stroke="#e8413c" stroke-width="6"/>',
        '<ellipse cx="150" cy="160" rx="50" ry="10" fill="none" stroke="#f28c28" stroke-width="8"/>',
        '<path d="M104 164l14 46h64l14-46M120 164l10 46M150 166v44M180 164l-10 46" fill="none" stroke="#ffffff" stroke-width="4"/>']),
    "basketball": (70, 70, ['<circle cx="35" cy="35" r="31" fill="#f28c28" stroke="#8a4a1a" stroke-width="4"/>',
                            '<path d="M4 35H66M35 4V66M12 14Q30 35 12 56M58 14Q40 35 58 56" fill="none" stroke="#8a4a1a" stroke-width="3"/>']),
    "football": (70, 70, ['<circle cx="35" cy="35" r="31" fill="#ffffff" stroke="#3a3a4a" stroke-width="4"/>',
                          '<path d="M35 22l12 9-5 14H28l-5-14z" fill="#3a3a4a"/>',
                          '<path d="M35 22V6M47 31l14-5M42 45l9 13M28 45l-9 13M23 31L9 26" stroke="#3a3a4a" stroke-width="3"/>']),
    "step": (140, 300, ['<rect x="3" y="3" width="134" height="294" rx="8" fill="#c0c6d0" stroke="#5a5a6a" stroke-width="6"/>',
                        '<rect x="3" y="3" width="134" height="22" rx="6" fill="#f5c518" stroke="#5a5a6a" stroke-width="6"/>',
                        '<path d="M20 80h40M70 140h50M20 200h40M70 250h40" stroke="#9aa0a8" stroke-width="5" stroke-linecap="round"/>']),
    "deck1": (170, 50, ['<rect x="6" y="8" width="158" height="18" rx="9" fill="#e8413c" stroke="#3a2a2a" stroke-width="4"/>',
                        '<path d="M50 17h70" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>',
                        '<circle cx="36" cy="38" r="9" fill="#f5c518" stroke="#3a2a2a" stroke-width="4"/><circle cx="134" cy="38" r="9" fill="#f5c518" stroke="#3a2a2a" stroke-width="4"/>']),
    "deck2": (170, 50, ['<rect x="6" y="8" width="158" height="18" rx="9" fill="#2f7de1" stroke="#3a2a2a" stroke-width="4"/>',
                        '<path d="M50 17h70" stroke="#f5c518" stroke-width="5" stroke-linecap="round"/>',
                        '<circle cx="36" cy="38" r="9" fill="#ffffff" stroke="#3a2a2a" stroke-width="4"/><circle cx="134" cy="38" r="9" fill="#ffffff" stroke="#3a2a2a" stroke-width="4"/>']),
    "paintwall": (660, 480, ['<rect x="30" y="440" width="20" height="40" fill="#8a5a2b"/><rect x="610" y="440" width="20" height="40" fill="#8a5a2b"/>',
                             '<rect x="6" y="6" width="648" height="440" rx="18" fill="#ffffff" stroke="#8a5a2b" stroke-width="12"/>']),
    "outline1": (260, 190, ['<g fill="none" stroke="#c0c6d0" stroke-width="5" stroke-dasharray="12 10"><circle cx="130" cy="95" r="50"/>'
                            '<path d="M130 20v-10M130 180v-10M55 95h-10M215 95h-10M77 42l-8-8M183 148l8 8M183 42l8-8M77 148l-8 8"/></g>']),
    "art1": (260, 190, ['<g stroke="#f28c28" stroke-width="8" stroke-linecap="round"><path d="M130 30v-20M130 180v-20M65 95h-20M215 95h-20M84 49l-14-14M176 141l14 14M176 49l14-14M84 141l-14 14"/></g>',
                        '<circle cx="130" cy="95" r="50" fill="#f5c518" stroke="#f28c28" stroke-width="6"/>',
                        '<circle cx="113" cy="85" r="6" fill="#3a2a2a"/><circle cx="147" cy="85" r="6" fill="#3a2a2a"/><path d="M110 108q20 18 40 0" fill="none" stroke="#3a2a2a" stroke-width="5" stroke-linecap="round"/>']),
    "outline2": (260, 190, ['<path d="M130 170L50 90Q20 50 60 30Q100 15 130 60Q160 15 200 30Q240 50 210 90z" fill="none" stroke="#c0c6d0" stroke-width="5" stroke-dasharray="12 10"/>']),
    "art2": (260, 190, ['<path d="M130 170L50 90Q20 50 60 30Q100 15 130 60Q160 15 200 30Q240 50 210 90z" fill="#ff6fa8" stroke="#a33a6a" stroke-width="6" stroke-linejoin="round"/>',
                        '<ellipse cx="80" cy="60" rx="14" ry="10" fill="#ffffff" opacity="0.6"/>']),
    "outline3": (260, 190, ['<path d="M130 10L200 120H60z M115 120h30v60h-30z" fill="none" stroke="#c0c6d0" stroke-width="5" stroke-dasharray="12 10"/>']),
    "art3": (260, 190, ['<rect x="115" y="120" width="30" height="60" fill="#8a5a2b" stroke="#5a3424" stroke-width="5"/>',
                        '<path d="M130 10L200 120H60z" fill="#36b05a" stroke="#1d6b3c" stroke-width="6" stroke-linejoin="round"/>',
                        '<g fill="#e8413c"><circle cx="110" cy="90" r="8"/><circle cx="150" cy="70" r="8"/><circle cx="160" cy="105" r="8"/></g>']),
    "outline4": (260, 190, ['<path d="M30 170A100 100 0 0 1 230 170" fill="none" stroke="#c0c6d0" stroke-width="5" stroke-dasharray="12 10"/>']),
    "art4": (260, 190, [f'<path d="M{30 + 14 * i} 170A{100 - 14 * i} {100 - 14 * i} 0 0 1 {230 - 14 * i} 170" fill="none" stroke="{c}" stroke-width="14"/>'
                        for i, c in enumerate(["#e8413c", "#f28c28", "#f5c518", "#36b05a", "#2f7de1", "#8e4cc9"])]),
    "can1": can("#f5c518"), "can2": can("#ff6fa8"), "can3": can("#36b05a"), "can4": can("#2f7de1"),
    "basin": (340, 130, ['<path d="M10 20H330L300 120H40z" fill="#c0c6d0" stroke="#5a5a6a" stroke-width="6" stroke-linejoin="round"/>',
                         '<rect x="4" y="6" width="332" height="26" rx="12" fill="#9aa0a8" stroke="#5a5a6a" stroke-width="6"/>',
                         '<path d="M30 19H310" stroke="#7cc8f8" stroke-width="8" stroke-linecap="round"/>']),
    "statue1": statue(['<circle cx="70" cy="118" r="34" fill="#e8ecf2" stroke="#5a5a6a" stroke-width="5"/>',
                       '<circle cx="70" cy="62" r="26" fill="#e8ecf2" stroke="#5a5a6a" stroke-width="5"/>',
                       '<rect x="48" y="20" width="44" height="20" fill="#5a5a6a"/><rect x="40" y="36" width="60" height="8" fill="#5a5a6a"/>']),
    "statue2": statue(['<path d="M70 10l18 38 42 4-32 28 10 42-38-22-38 22 10-42-32-28 42-4z" fill="#f5c518" stroke="#c08a10" stroke-width="5" stroke-linejoin="round"/>',
                       '<rect x="64" y="120" width="12" height="32" fill="#9aa0a8"/>']),
    "statue3": statue(['<ellipse cx="70" cy="100" rx="44" ry="52" fill="#2f3a4f" stroke="#1a2030" stroke-width="5"/>',
                       '<ellipse cx="70" cy="110" rx="28" ry="38" fill="#ffffff"/><path d="M60 70l10 10 10-10z" fill="#f28c28"/>',
                       '<circle cx="58" cy="60" r="5" fill="#ffffff"/><circle cx="82" cy="60" r="5" fill="#ffffff"/>']),
    "statue4": statue(['<path d="M20 100Q70 30 120 100Q70 150 20 100z" fill="#7cc8f8" stroke="#2f7de1" stroke-width="5"/>',
                       '<path d="M120 100l16-24v48z" fill="#7cc8f8" stroke="#2f7de1" stroke-width="5" stroke-linejoin="round"/>',
                       '<circle cx="48" cy="94" r="6" fill="#3a2a2a"/>']),
    "water1": jets(["M130 230V40", "M130 40Q90 30 70 120", "M130 40Q170 30 190 120"]),
    "water2": jets(["M100 230V20", "M160 230V20", "M100 20Q80 10 60 100", "M160 20Q180 10 200 100"]),
    "water3": jets(["M130 230Q40 150 20 220", "M130 230Q220 150 240 220", "M130 230Q90 60 60 200", "M130 230Q170 60 200 200"]),
    "water4": jets(["M130 230V30", "M70 230V90", "M190 230V90", "M40 230V150", "M220 230V150"]),
    "lights": (420, 70, ['<path d="M10 16Q210 70 410 16" fill="none" stroke="#3a3a4a" stroke-width="4"/>'] +
               [f'<circle cx="{30 + 60 * i}" cy="{24 + int(26 * (1 - ((i - 3) / 3.5) ** 2))}" r="12" fill="{c}" stroke="#3a3a4a" stroke-width="3"/>'
                for i, c in enumerate(["#e8413c", "#f5c518", "#36b05a", "#2f7de1", "#ff6fa8", "#f28c28", "#8e4cc9"])]),
    "fountain_button": (90, 90, ['<circle cx="45" cy="45" r="40" fill="#e8413c" stroke="#9a2522" stroke-width="6"/>',
                                 '<path d="M45 22q-18 24 0 42q18-18 0-42z" fill="#ffffff"/>']),
    "balloon1": balloon("#e8413c"), "balloon2": balloon("#f5c518"), "balloon3": balloon("#2f7de1"),
    "plant": (130, 170, ['<path d="M30 110H100L90 166H40z" fill="#c0583a" stroke="#7a3424" stroke-width="5" stroke-linejoin="round"/>',
                         '<path d="M65 110V50" stroke="#36b05a" stroke-width="6"/><path d="M65 90q-30-10-34-30q24 0 34 30zM65 80q30-10 34-30q-24 0-34 30z" fill="#36b05a" stroke="#1d6b3c" stroke-width="3"/>',
                         '<g fill="#ff6fa8" stroke="#a33a6a" stroke-width="3"><circle cx="65" cy="20" r="12"/><circle cx="48" cy="34" r="12"/><circle cx="82" cy="34" r="12"/><circle cx="55" cy="52" r="12"/><circle cx="75" cy="52" r="12"/></g>',
                         '<circle cx="65" cy="38" r="10" fill="#f5c518"/>']),
}


# The dress-up figure: every piece is drawn in the same 300 x 480 box, so they stack at one spot.
SKIN_TONE = "#f5c29a"
SHIRT_COLOURS = ["#e8413c", "#2f7de1", "#36b05a", "#f5c518", "#8e4cc9", "#ff6fa8"]
SHIRT_PATTERNS = ["plain", "stripes", "star"]


def figure():
    return (300, 480, [
        f'<rect x="60" y="200" width="30" height="120" rx="15" fill="{SKIN_TONE}" stroke="{DARK}" stroke-width="4"/>',
        f'<rect x="210" y="200" width="30" height="120" rx="15" fill="{SKIN_TONE}" stroke="{DARK}" stroke-width="4"/>',
        '<rect x="98" y="310" width="50" height="130" rx="14" fill="#2f4f8f" stroke="#3a2a2a" stroke-width="4"/>',
        '<rect x="152" y="310" width="50" height="130" rx="14" fill="#2f4f8f" stroke="#3a2a2a" stroke-width="4"/>',
        '<ellipse cx="118" cy="450" rx="34" ry="16" fill="#5a3424" stroke="#3a2a2a" stroke-width="4"/>',
        '<ellipse cx="182" cy="450" rx="34" ry="16" fill="#5a3424" stroke="#3a2a2a" stroke-width="4"/>',
        f'<rect x="90" y="190" width="120" height="140" rx="30" fill="{SKIN_TONE}" stroke="{DARK}" stroke-width="4"/>',
        f'<circle cx="150" cy="110" r="72" fill="{SKIN_TONE}" stroke="{DARK}" stroke-width="4"/>',
        '<path d="M80 100Q84 30 150 34Q216 30 220 100Q196 70 150 66Q104 70 80 100z" fill="#6b3e1e" stroke="#3a2a2a" stroke-width="4"/>',
        f'<circle cx="78" cy="118" r="12" fill="{SKIN_TONE}" stroke="{DARK}" stroke-width="4"/><circle cx="222" cy="118" r="12" fill="{SKIN_TONE}" stroke="{DARK}" stroke-width="4"/>'])


def shirt(colour, pattern, sitting=False):
    if sitting:
        w, h, body = 200, 260, [f'<path d="M60 100H140L150 176H50z" fill="{colour}" stroke="{DARK}" stroke-width="4" stroke-linejoin="round"/>',
                                f'<rect x="36" y="104" width="24" height="56" rx="12" fill="{colour}" stroke="{DARK}" stroke-width="4"/>',
                                f'<rect x="140" y="104" width="24" height="56" rx="12" fill="{colour}" stroke="{DARK}" stroke-width="4"/>']
        cx, cy, k = 100, 140, 0.5
    else:
        w, h, body = 300, 480, [f'<path d="M92 188H208L214 336H86z" fill="{colour}" stroke="{DARK}" stroke-width="4" stroke-linejoin="round"/>',
                                f'<rect x="56" y="194" width="40" height="86" rx="18" fill="{colour}" stroke="{DARK}" stroke-width="4"/>',
                                f'<rect x="204" y="194" width="40" height="86" rx="18" fill="{colour}" stroke="{DARK}" stroke-width="4"/>',
                                '<path d="M128 188q22 22 44 0" fill="#ffffff" stroke="#3a2a2a" stroke-width="4"/>']
        cx, cy, k = 150, 262, 1.0
    if pattern == "stripes":
        body += [f'<path d="M{cx - 56 * k} {cy + d * k}H{cx + 56 * k}" stroke="#ffffff" stroke-width="{10 * k}" opacity="0.8"/>' for d in (-40, -5, 30)]
    elif pattern == "star":
        r = 30 * k
        pts = " ".join(f"{cx + (r if i % 2 == 0 else r * 0.45) * __import__('math').sin(i * 3.14159 / 5):.1f},"
                       f"{cy - (r if i % 2 == 0 else r * 0.45) * __import__('math').cos(i * 3.14159 / 5):.1f}" for i in range(10))
        body.append(f'<polygon points="{pts}" fill="#ffffff" stroke="#3a2a2a" stroke-width="{3 * k}"/>')
    return (w, h, body)


def face(kind):
    eyes = {"normal": '<circle cx="124" cy="106" r="8" fill="#3a2a2a"/><circle cx="176" cy="106" r="8" fill="#3a2a2a"/>',
            "smile": '<path d="M114 108q10-12 20 0M166 108q10-12 20 0" fill="none" stroke="#3a2a2a" stroke-width="6" stroke-linecap="round"/>',
            "shock": '<circle cx="124" cy="104" r="13" fill="#ffffff" stroke="#3a2a2a" stroke-width="4"/><circle cx="176" cy="104" r="13" fill="#ffffff" stroke="#3a2a2a" stroke-width="4"/><circle cx="124" cy="104" r="5" fill="#3a2a2a"/><circle cx="176" cy="104" r="5" fill="#3a2a2a"/>',
            "angry": '<path d="M110 92l26 10M190 92l-26 10" stroke="#3a2a2a" stroke-width="6" stroke-linecap="round"/><circle cx="124" cy="110" r="7" fill="#3a2a2a"/><circle cx="176" cy="110" r="7" fill="#3a2a2a"/>',
            "sad": '<path d="M112 96l22-6M188 96l-22-6" stroke="#3a2a2a" stroke-width="5" stroke-linecap="round"/><circle cx="124" cy="108" r="7" fill="#3a2a2a"/><circle cx="176" cy="108" r="7" fill="#3a2a2a"/><path d="M182 118q4 10 0 16" stroke="#7cc8f8" stroke-width="5" fill="none"/>'}
    mouth = {"normal": '<path d="M136 142h28" stroke="#3a2a2a" stroke-width="6" stroke-linecap="round"/>',
             "smile": '<path d="M126 134q24 30 48 0z" fill="#9a2522" stroke="#3a2a2a" stroke-width="4" stroke-linejoin="round"/>',
             "shock": '<ellipse cx="150" cy="146" rx="14" ry="18" fill="#9a2522" stroke="#3a2a2a" stroke-width="4"/>',
             "angry": '<path d="M130 150q20-16 40 0" fill="none" stroke="#3a2a2a" stroke-width="6" stroke-linecap="round"/>',
             "sad": '<path d="M132 152q18-14 36 0" fill="none" stroke="#3a2a2a" stroke-width="6" stroke-linecap="round"/>'}
    cheeks = '<circle cx="104" cy="130" r="10" fill="#ff9aa8" opacity="0.6"/><circle cx="196" cy="130" r="10" fill="#ff9aa8" opacity="0.6"/>'
    return (300, 480, [eyes[kind], mouth[kind], cheeks])


GLASSES_SHAPES = ["round", "square", "heart", "star", "round", "square", "heart", "star", "round", "square"]
GLASSES_COLOURS = ["#3a3a4a", "#e8413c", "#ff6fa8", "#f5c518", "#2f7de1", "#36b05a", "#8e4cc9", "#f28c28", "#1fb5a8", "#ffffff"]


def glasses(shape, colour):
    def lens(cx):
        cy = 106
        if shape == "round":
            return f'<circle cx="{cx}" cy="{cy}" r="22"/>'
        if shape == "square":
            return f'<rect x="{cx - 24}" y="{cy - 18}" width="48" height="36" rx="6"/>'
        if shape == "heart":
            return f'<path d="M{cx} {cy + 22}L{cx - 22} {cy}Q{cx - 30} {cy - 18} {cx - 12} {cy - 20}Q{cx - 2} {cy - 20} {cx} {cy - 8}Q{cx + 2} {cy - 20} {cx + 12} {cy - 20}Q{cx + 30} {cy - 18} {cx + 22} {cy}z"/>'
        return f'<path d="M{cx} {cy - 26}l7 16 18 2-13 12 4 18-16-9-16 9 4-18-13-12 18-2z"/>'
    return (300, 480, [f'<g fill="#bfe6ff" fill-opacity="0.5" stroke="{colour}" stroke-width="6" stroke-linejoin="round">'
                       + lens(124) + lens(176) + '</g>',
                       f'<path d="M146 104h8M102 102l-22-6M198 102l22-6" stroke="{colour}" stroke-width="6" stroke-linecap="round"/>'])


HATS = [("beanie", "#2aa0d8"), ("cap", "#e8413c"), ("top", "#3a3a4a"), ("crown", "#f5c518"), ("party", "#ff6fa8"),
        ("beanie", "#36b05a"), ("cap", "#8e4cc9"), ("cowboy", "#a8693f"), ("chef", "#ffffff"), ("party", "#2f7de1"),
        ("crown", "#ff9a3c")]


def hat(kind, colour):
    line = f'stroke="{DARK}" stroke-width="4" stroke-linejoin="round"'
    shapes = {
        "beanie": [f'<path d="M76 84Q80 20 150 18Q220 20 224 84z" fill="{colour}" {line}/>',
                   f'<rect x="70" y="74" width="160" height="26" rx="12" fill="#ffffff" {line}/>', f'<circle cx="150" cy="16" r="14" fill="#ffffff" {line}/>'],
        "cap": [f'<path d="M80 86Q84 26 150 24Q216 26 220 86z" fill="{colour}" {line}/>',
                f'<path d="M200 80Q250 78 268 94L214 96z" fill="{colour}" {line}/>'],
        "top": [f'<rect x="100" y="0" width="100" height="80" rx="6" fill="{colour}" {line}/>',
                f'<rect x="70" y="72" width="160" height="18" rx="8" fill="{colour}" {line}/>', '<rect x="100" y="56" width="100" height="12" fill="#e8413c"/>'],
        "crown": [f'<path d="M90 86L84 24 120 54 150 14 180 54 216 24 210 86z" fill="{colour}" {line}/>',
                  '<circle cx="150" cy="66" r="8" fill="#e8413c"/><circle cx="118" cy="70" r="6" fill="#2f7de1"/><circle cx="182" cy="70" r="6" fill="#36b05a"/>'],
        "party": [f'<path d="M104 82L150 0 196 82z" fill="{colour}" {line}/>', '<circle cx="150" cy="4" r="10" fill="#f5c518"/>',
                  '<path d="M124 56h52M136 30h28" stroke="#ffffff" stroke-width="6"/>'],
        "cowboy": [f'<path d="M40 80Q150 110 260 80Q240 100 150 104Q60 100 40 80z" fill="{colour}" {line}/>',
                   f'<path d="M96 84Q96 20 120 26Q150 40 180 26Q204 20 204 84z" fill="{colour}" {line}/>'],
        "chef": [f'<rect x="94" y="50" width="112" height="40" fill="{colour}" {line}/>',
                 f'<path d="M94 56Q70 30 100 16Q120 -4 150 10Q180 -4 200 16Q230 30 206 56z" fill="{colour}" {line}/>'],
    }
    return (300, 480, shapes[kind])


# Trousers and shoes to put on, drawn over the figure's own (the first of each is what it wears).
PANTS_COLOURS = ["#2f4f8f", "#3a3a4a", "#e8413c", "#36b05a", "#a8693f", "#8e4cc9"]
SHOES_COLOURS = ["#5a3424", "#e8413c", "#2f7de1", "#f5c518", "#ffffff", "#ff6fa8"]


def pants(colour):
    return (300, 480, [f'<rect x="98" y="310" width="50" height="130" rx="14" fill="{colour}" stroke="{DARK}" stroke-width="4"/>',
                       f'<rect x="152" y="310" width="50" height="130" rx="14" fill="{colour}" stroke="{DARK}" stroke-width="4"/>',
                       f'<rect x="98" y="308" width="104" height="22" rx="8" fill="{colour}" stroke="{DARK}" stroke-width="4"/>'])


def shoes(colour):
    return (300, 480, [f'<ellipse cx="118" cy="450" rx="34" ry="16" fill="{colour}" stroke="{DARK}" stroke-width="4"/>',
                       f'<ellipse cx="182" cy="450" rx="34" ry="16" fill="{colour}" stroke="{DARK}" stroke-width="4"/>'])


def tile(colour="#ffffff"):
    return (120, 120, [f'<rect x="6" y="6" width="108" height="108" rx="24" fill="{colour}" stroke="#c08a10" stroke-width="6"/>'])


def tab(glyph):
    return (130, 110, ['<rect x="6" y="6" width="118" height="98" rx="22" fill="#ff9a3c" stroke="#a3561d" stroke-width="6"/>', glyph])


SHOP = {
    "wall": (2400, 1350, ['<rect width="2400" height="1350" fill="#fde2f0"/>',
                          *[f'<circle cx="{x}" cy="{y}" r="10" fill="#ffc2dc"/>' for x in range(60, 2400, 160) for y in range(60, 1100, 160)],
                          '<rect y="1060" width="2400" height="290" fill="#c98d55"/>', '<rect y="1050" width="2400" height="20" fill="#8a5a2b"/>']),
    "mirror": (420, 640, ['<ellipse cx="210" cy="300" rx="200" ry="290" fill="#e8f8ff" stroke="#f5c518" stroke-width="18"/>',
                          '<path d="M100 160Q130 100 180 90" stroke="#ffffff" stroke-width="18" stroke-linecap="round" fill="none"/>',
                          '<rect x="130" y="590" width="160" height="40" rx="12" fill="#c08a10"/>']),
    "panel": (1100, 760, ['<rect x="8" y="8" width="1084" height="744" rx="40" fill="#ffffff" opacity="0.92" stroke="#ff6fa8" stroke-width="10"/>']),
    "bench": (260, 120, ['<rect x="10" y="10" width="240" height="36" rx="12" fill="#8e4cc9" stroke="#4a2a6a" stroke-width="6"/>',
                         '<rect x="30" y="46" width="20" height="70" fill="#5a3424"/><rect x="210" y="46" width="20" height="70" fill="#5a3424"/>']),
    "figure": figure(),
    "sitter": (200, 260, [
        f'<rect x="60" y="170" width="80" height="34" rx="14" fill="#2f4f8f" stroke="{DARK}" stroke-width="4"/>',
        f'<rect x="66" y="196" width="30" height="48" rx="10" fill="#2f4f8f" stroke="{DARK}" stroke-width="4"/>',
        f'<rect x="104" y="196" width="30" height="48" rx="10" fill="#2f4f8f" stroke="{DARK}" stroke-width="4"/>',
        '<ellipse cx="80" cy="246" rx="22" ry="11" fill="#5a3424"/><ellipse cx="120" cy="246" rx="22" ry="11" fill="#5a3424"/>',
        f'<rect x="62" y="98" width="76" height="80" rx="22" fill="{SKIN_TONE}" stroke="{DARK}" stroke-width="4"/>',
        f'<circle cx="100" cy="56" r="42" fill="{SKIN_TONE}" stroke="{DARK}" stroke-width="4"/>',
        '<path d="M58 54Q60 12 100 14Q140 12 142 54Q126 36 100 34Q74 36 58 54z" fill="#1f1a17"/>',
        '<circle cx="86" cy="56" r="5" fill="#3a2a2a"/><circle cx="114" cy="56" r="5" fill="#3a2a2a"/><path d="M88 74q12 10 24 0" fill="none" stroke="#3a2a2a" stroke-width="4" stroke-linecap="round"/>']),
    "tile": tile(), "tab_on": tile("#fff3a0"),
    "tab_face": tab('<circle cx="65" cy="55" r="32" fill="#f5c29a" stroke="#3a2a2a" stroke-width="4"/><path d="M50 62q15 14 30 0" fill="none" stroke="#3a2a2a" stroke-width="4"/><circle cx="54" cy="48" r="4"/><circle cx="76" cy="48" r="4"/>'),
    "tab_shirt": tab('<path d="M40 30H90L106 50 94 58 88 52V86H42V52L36 58 24 50z" fill="#2f7de1" stroke="#3a2a2a" stroke-width="4" stroke-linejoin="round"/>'),
    "tab_pants": tab('<path d="M42 22H88L92 90H72L65 50 58 90H38z" fill="#2f4f8f" stroke="#3a2a2a" stroke-width="4" stroke-linejoin="round"/>'),
    "tab_shoes": tab('<path d="M24 70Q30 40 50 40L60 60Q90 58 104 74V84H24z" fill="#5a3424" stroke="#3a2a2a" stroke-width="4" stroke-linejoin="round"/>'),
    "tab_glasses": tab('<g fill="none" stroke="#3a3a4a" stroke-width="6"><circle cx="44" cy="56" r="16"/><circle cx="86" cy="56" r="16"/><path d="M60 54h10"/></g>'),
    "tab_hat": tab('<path d="M30 76Q34 26 65 24Q96 26 100 76z" fill="#e8413c" stroke="#3a2a2a" stroke-width="4"/><rect x="24" y="70" width="82" height="16" rx="8" fill="#ffffff" stroke="#3a2a2a" stroke-width="4"/>'),
}
for n in range(18):
    colour, pattern = SHIRT_COLOURS[n % 6], SHIRT_PATTERNS[n // 6]
    SHOP[f"shirt{n + 1}"] = shirt(colour, pattern)
    SHOP[f"shirt{n + 1}_sit"] = shirt(colour, pattern, sitting=True)
for kind in ("normal", "smile", "shock", "angry", "sad"):
    SHOP[f"face_{kind}"] = face(kind)
for n in range(10):
    SHOP[f"glasses{n + 1}"] = glasses(GLASSES_SHAPES[n], GLASSES_COLOURS[n])
for n, (kind, colour) in enumerate(HATS):
    SHOP[f"hat{n + 1}"] = hat(kind, colour)
for n, colour in enumerate(PANTS_COLOURS):
    SHOP[f"pants{n + 1}"] = pants(colour)
for n, colour in enumerate(SHOES_COLOURS):
    SHOP[f"shoes{n + 1}"] = shoes(colour)


def write(folder, pictures):
    os.makedirs(os.path.join(OUT, folder), exist_ok=True)
    for name, (w, h, body) in pictures.items():
        with open(os.path.join(OUT, folder, name + ".svg"), "w") as f:
            f.write(svg(w, h, body))


def main():
    write("house", PICTURES)
    write("cafe", CAFE)
    write("park", PARK)
    write("shop", SHOP)


if __name__ == "__main__":
    main()
