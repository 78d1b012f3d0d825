#!/usr/bin/env python3
"""Writes the pictures of the hospital, the sauna and the cave, in the town's style: flat colours,
rounded shapes, a darker outline. Run from the repository root:
    python3 tools/art/last_rooms.py
It writes assets/pictures/hospital/, sauna/ and cave/NAME.svg. Each picture's box is the size the
scene draws it at.
"""

import os

OUT = os.path.join("assets", "pictures")


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + "".join(body) + "</svg>\n")


def cross(cx, cy, k, fill="#e8413c"):
    a, b = 12 * k, 36 * k
    return (f'<path d="M{cx - a} {cy - b}h{2 * a}v{b - a}h{b - a}v{2 * a}h{a - b}v{b - a}h{-2 * a}v{a - b}'
            f'h{a - b}v{-2 * a}h{b - a}z" fill="{fill}"/>')


HOSPITAL = {
    # pale green tiles above a white dado, a grey floor of big squares
    "wall": (2400, 1350, [
        '<rect width="2400" height="1350" fill="#dff5ec"/>',
        *[f'<path d="M{x} 0V1010" stroke="#c6eadb" stroke-width="6"/>' for x in range(0, 2400, 120)],
        *[f'<path d="M0 {y}H2400" stroke="#c6eadb" stroke-width="6"/>' for y in range(0, 1010, 120)],
        '<rect y="900" width="2400" height="150" fill="#ffffff"/>',
        '<rect y="1010" width="2400" height="40" fill="#7fbfa8"/>']),
    "floor": (2400, 330, [
        '<rect width="2400" height="330" fill="#c9d2dc"/>',
        *[f'<rect x="{x}" y="{y}" width="150" height="110" fill="#b7c2ce"/>'
          for y in (0, 220) for x in range(0, 2400, 300)],
        *[f'<rect x="{x + 150}" y="110" width="150" height="110" fill="#b7c2ce"/>' for x in range(0, 2400, 300)],
        '<rect width="2400" height="14" fill="#7f8c9a"/>']),
    "sign": (560, 180, ['<rect x="6" y="6" width="548" height="168" rx="30" fill="#ffffff" stroke="#e8413c" stroke-width="10"/>',
                        cross(90, 90, 1.5)]),
    # a bed on wheels with a raised head end
    "bed": (300, 160, [
        '<rect x="20" y="70" width="260" height="34" rx="10" fill="#ffffff" stroke="#7f8c9a" stroke-width="6"/>',
        '<path d="M20 104V20M280 104V50" stroke="#55627a" stroke-width="12" stroke-linecap="round"/>',
        '<path d="M20 30H60M250 56H280" stroke="#55627a" stroke-width="10" stroke-linecap="round"/>',
        '<rect x="30" y="48" width="80" height="30" rx="14" fill="#ffffff" stroke="#9aa6b8" stroke-width="5"/>',
        '<path d="M40 104V136M260 104V136" stroke="#55627a" stroke-width="10"/>',
        '<g fill="#3a3a4a"><circle cx="40" cy="144" r="12"/><circle cx="260" cy="144" r="12"/></g>']),
    "blanket": (220, 99, ['<rect x="4" y="10" width="212" height="80" rx="22" fill="#7cc8f8" stroke="#2f7de1" stroke-width="6"/>',
                          '<path d="M30 30H190M30 60H190" stroke="#ffffff" stroke-width="6" opacity="0.7"/>']),
    "curtain": (200, 520, [
        '<path d="M0 10H200" stroke="#9aa6b8" stroke-width="10" stroke-linecap="round"/>',
        '<path d="M10 14Q40 260 20 510H180Q160 260 190 14z" fill="#a8e6cf" stroke="#5fae8c" stroke-width="6"/>',
        '<path d="M60 20Q80 260 60 500M100 20Q120 260 100 500M140 20Q160 260 140 500" stroke="#5fae8c" stroke-width="5" fill="none"/>']),
    "thermometer": (100, 40, [
        '<rect x="6" y="12" width="76" height="16" rx="8" fill="#ffffff" stroke="#55627a" stroke-width="4"/>',
        '<rect x="12" y="17" width="44" height="6" rx="3" fill="#e8413c"/>',
        '<circle cx="84" cy="20" r="12" fill="#e8413c" stroke="#9a2522" stroke-width="4"/>']),
    "medicine": (60, 80, [
        '<rect x="14" y="4" width="32" height="16" rx="4" fill="#ffffff" stroke="#55627a" stroke-width="4"/>',
        '<rect x="6" y="18" width="48" height="58" rx="12" fill="#f5a623" stroke="#a3561d" stroke-width="4"/>',
        '<rect x="12" y="36" width="36" height="24" rx="4" fill="#ffffff"/>', cross(30, 48, 0.3)]),
    "bandage": (90, 50, [
        '<rect x="4" y="10" width="82" height="30" rx="15" fill="#f5c29a" stroke="#a3561d" stroke-width="4"/>',
        '<rect x="30" y="12" width="30" height="26" fill="#ffe9c7"/>',
        '<g fill="#a3561d"><circle cx="40" cy="20" r="2"/><circle cx="50" cy="30" r="2"/><circle cx="40" cy="30" r="2"/><circle cx="50" cy="20" r="2"/></g>']),
    "heart": (220, 200, [
        '<rect x="6" y="6" width="208" height="150" rx="16" fill="#3a3a4a" stroke="#55627a" stroke-width="8"/>',
        '<path d="M20 90H70L85 50 105 130 120 70 132 90H200" fill="none" stroke="#3ccf6e" stroke-width="7" stroke-linejoin="round"/>',
        '<path d="M110 156V196M70 196H150" stroke="#55627a" stroke-width="10" stroke-linecap="round"/>']),
}


WOOD, WOOD_DARK, WOOD_LINE = "#e0a86a", "#c98d55", "#8a5a2b"


def bench(h):
    return (500, h, [
        f'<g fill="{WOOD_DARK}" stroke="{WOOD_LINE}" stroke-width="6"><rect x="40" y="30" width="36" height="{h - 34}"/>'
        f'<rect x="424" y="30" width="36" height="{h - 34}"/></g>',
        *([f'<path d="M58 {h // 2}H442" stroke="{WOOD_DARK}" stroke-width="14"/>'] if h > 300 else []),
        f'<rect x="6" y="6" width="488" height="44" rx="10" fill="#f0c08a" stroke="{WOOD_LINE}" stroke-width="6"/>',
        f'<path d="M20 28H480" stroke="{WOOD_DARK}" stroke-width="4"/>'])


SAUNA = {
    # warm wooden planks all round, a slatted floor
    "wall": (2400, 1350, [
        f'<rect width="2400" height="1350" fill="{WOOD}"/>',
        *[f'<path d="M0 {y}H2400" stroke="{WOOD_DARK}" stroke-width="8"/>' for y in range(60, 1010, 90)],
        *[f'<path d="M{x + (y // 90 % 2) * 200} {y}v90" stroke="{WOOD_DARK}" stroke-width="6"/>'
          for y in range(60, 1010, 90) for x in range(0, 2400, 400)],
        f'<rect y="1010" width="2400" height="40" fill="{WOOD_LINE}"/>']),
    "floor": (2400, 330, [
        '<rect width="2400" height="330" fill="#b9824a"/>',
        *[f'<rect x="{x}" y="0" width="70" height="330" fill="#c99158"/>' for x in range(0, 2400, 100)],
        f'<rect width="2400" height="14" fill="{WOOD_LINE}"/>']),
    # a long bench: a thick plank on two pairs of legs; the upper one stands taller
    "bench": bench(200),
    "bench_high": bench(470),
    # the stove with a basket of hot stones on top
    "stove": (260, 260, [
        '<rect x="30" y="90" width="200" height="164" rx="14" fill="#5a5a6a" stroke="#2f2f3a" stroke-width="6"/>',
        '<rect x="70" y="160" width="120" height="60" rx="8" fill="#2f2f3a"/>',
        '<path d="M80 216Q100 176 130 200Q150 170 180 216z" fill="#f28c28"/>',
        '<path d="M20 94H240" stroke="#2f2f3a" stroke-width="10" stroke-linecap="round"/>',
        '<g fill="#9aa0a8" stroke="#55627a" stroke-width="4"><ellipse cx="70" cy="74" rx="34" ry="22"/><ellipse cx="130" cy="64" rx="38" ry="26"/><ellipse cx="190" cy="74" rx="34" ry="22"/><ellipse cx="100" cy="40" rx="26" ry="18"/><ellipse cx="160" cy="40" rx="26" ry="18"/></g>']),
    "bucket": (80, 80, [
        '<path d="M14 16Q40 -8 66 16" fill="none" stroke="#8a8a8a" stroke-width="4"/>',
        f'<path d="M8 20H72L64 76H16z" fill="{WOOD}" stroke="{WOOD_LINE}" stroke-width="4" stroke-linejoin="round"/>',
        '<path d="M10 34H70M14 62H66" stroke="#8a8a8a" stroke-width="5"/>',
        '<ellipse cx="40" cy="22" rx="30" ry="5" fill="#7cc8f8"/>']),
    "ladle": (100, 40, [
        f'<path d="M30 20H94" stroke="{WOOD_LINE}" stroke-width="8" stroke-linecap="round"/>',
        f'<path d="M6 12H40Q40 36 23 36Q6 36 6 12z" fill="{WOOD}" stroke="{WOOD_LINE}" stroke-width="4"/>']),
    "towel": (100, 60, [
        '<rect x="6" y="6" width="88" height="48" rx="10" fill="#ffffff" stroke="#2fc2e0" stroke-width="5"/>',
        '<path d="M6 20H94M6 40H94" stroke="#2fc2e0" stroke-width="6"/>']),
    "water": (50, 90, [
        '<rect x="17" y="4" width="16" height="12" rx="3" fill="#2f7de1"/>',
        '<path d="M14 16H36Q44 24 44 36V80Q44 86 38 86H12Q6 86 6 80V36Q6 24 14 16z" fill="#bfe8ff" stroke="#2f7de1" stroke-width="4"/>',
        '<rect x="6" y="44" width="38" height="20" fill="#7cc8f8"/>']),
    "door": (280, 560, [
        f'<rect x="6" y="6" width="268" height="554" rx="10" fill="{WOOD_DARK}" stroke="{WOOD_LINE}" stroke-width="8"/>',
        '<rect x="60" y="60" width="160" height="220" rx="12" fill="#bfe8ff" stroke="#8a5a2b" stroke-width="8"/>',
        '<path d="M90 90L130 70M90 150L170 100" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>',
        f'<rect x="220" y="300" width="20" height="90" rx="10" fill="{WOOD_LINE}"/>']),
    "gauge": (160, 160, [
        f'<circle cx="80" cy="80" r="72" fill="#ffffff" stroke="{WOOD_LINE}" stroke-width="10"/>',
        '<path d="M80 80L120 46" stroke="#e8413c" stroke-width="8" stroke-linecap="round"/>',
        *[f'<circle cx="{80 + 56 * c}" cy="{80 - 56 * s_}" r="5" fill="#3a2a2a"/>'
          for c, s_ in ((-1, 0), (-0.7, 0.7), (0, 1), (0.7, 0.7), (1, 0))],
        '<circle cx="80" cy="80" r="10" fill="#3a2a2a"/>']),
}


# the map's location buttons, 200 x 160 like the others
UI = {
    "loc_hospital": (200, 160, [
        '<rect x="6" y="6" width="188" height="148" rx="24" fill="#bfe8ff" stroke="#5fa8d8" stroke-width="6"/>',
        '<path d="M14 128Q100 116 186 128V140Q186 148 176 148H24Q14 148 14 140z" fill="#ffffff"/>',
        '<rect x="40" y="52" width="120" height="80" rx="6" fill="#ffffff" stroke="#9aa6b8" stroke-width="5"/>',
        '<path d="M30 56L100 22 170 56z" fill="#e8413c" stroke="#9a2522" stroke-width="5" stroke-linejoin="round"/>',
        cross(100, 84, 0.55), '<rect x="88" y="104" width="24" height="28" fill="#7cc8f8" stroke="#2f7de1" stroke-width="3"/>']),
    "loc_sauna": (200, 160, [
        '<rect x="6" y="6" width="188" height="148" rx="24" fill="#bfe8ff" stroke="#5fa8d8" stroke-width="6"/>',
        '<path d="M14 128Q100 116 186 128V140Q186 148 176 148H24Q14 148 14 140z" fill="#ffffff"/>',
        f'<rect x="44" y="62" width="112" height="70" fill="{WOOD}" stroke="{WOOD_LINE}" stroke-width="5"/>',
        f'<path d="M34 66L100 30 166 66z" fill="{WOOD_DARK}" stroke="{WOOD_LINE}" stroke-width="5" stroke-linejoin="round"/>',
        f'<path d="M44 84H156M44 106H156" stroke="{WOOD_DARK}" stroke-width="4"/>',
        f'<rect x="86" y="92" width="28" height="40" fill="{WOOD_LINE}"/>',
        '<g fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"><path d="M130 30Q120 20 130 10"/><path d="M146 34Q136 24 146 14"/></g>']),
}


def write(folder, pictures):
    os.makedirs(os.path.join(OUT, folder), exist_ok=True)
    for name, (w, h, body) in pictures.items():
        with open(os.path.join(OUT, folder, name + ".svg"), "w") as f:
            f.write(svg(w, h, body))


def main():
    write("hospital", HOSPITAL)
    write("sauna", SAUNA)
    write("ui", UI)


if __name__ == "__main__":
    main()
