#!/usr/bin/env python3
"""Writes the pictures of the hospital, the sauna and the cave, in the town's style: flat colours,
rounded shapes, a darker outline. Run from the repository root:
    python3 tools/art/last_rooms.py
It writes assets/pictures/hospital/, sauna/ and cave/NAME.svg. Each picture's box is the size the
scene draws it at.
"""

from rooms import write  # the writer of the room pictures, with their shared SVG frame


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
    # the sleeper's head lies on the pillow at the left end, above the blanket
    "blanket": (220, 99, ['<ellipse cx="38" cy="64" rx="34" ry="20" fill="#ffffff" stroke="#9aa6b8" stroke-width="4"/>',
                          '<rect x="66" y="10" width="150" height="80" rx="22" fill="#7cc8f8" stroke="#2f7de1" stroke-width="6"/>',
                          '<path d="M86 30H196M86 60H196" stroke="#ffffff" stroke-width="6" opacity="0.7"/>']),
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


ROCK, ROCK_DARK, ROCK_LINE = "#7a6a62", "#5e5049", "#3a2e2a"


def torch(lit):
    flame = ('<path d="M50 8Q86 46 76 76Q68 100 50 100Q32 100 24 76Q14 46 50 8z" fill="#f28c28" stroke="#c0302c" stroke-width="4"/>'
             '<path d="M50 46Q68 70 62 84Q58 96 50 96Q42 96 38 84Q32 70 50 46z" fill="#f5c518"/>') if lit else ""
    glow = '<circle cx="50" cy="70" r="48" fill="#ffd27a" opacity="0.35"/>' if lit else ""
    return (100, 300, [glow, f'<path d="M38 100H62L56 292H44z" fill="#8a5a2b" stroke="{ROCK_LINE}" stroke-width="5" stroke-linejoin="round"/>',
                       f'<rect x="30" y="92" width="40" height="24" rx="6" fill="#5a5a6a" stroke="{ROCK_LINE}" stroke-width="4"/>', flame])


CAVE = {
    # a round cave: rough dark walls, stalactites above, the snowy way out at the back
    "wall": (2400, 1350, [
        f'<rect width="2400" height="1350" fill="{ROCK_DARK}"/>',
        f'<path d="M0 1050V300Q300 120 700 160Q1200 60 1700 150Q2100 110 2400 300V1050z" fill="{ROCK}"/>',
        *[f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.6:.0f}" fill="{ROCK_DARK}" opacity="0.5"/>'
          for x, y, r in ((300, 500, 90), (620, 800, 70), (1000, 420, 60), (1500, 700, 100), (1900, 480, 80), (2200, 860, 60))],
        *[f'<path d="M{x - 40} 0L{x} {h}L{x + 40} 0z" fill="{ROCK_DARK}" stroke="{ROCK_LINE}" stroke-width="5"/>'
          for x, h in ((180, 200), (420, 130), (760, 170), (1120, 110), (1460, 190), (1820, 140), (2160, 210))],
        '<path d="M1620 1050V760Q1620 600 1780 600Q1940 600 1940 760V1050z" fill="#bfe8ff"/>',
        '<path d="M1620 1050V960Q1780 920 1940 960V1050z" fill="#ffffff"/>',
        f'<path d="M1620 1050V760Q1620 600 1780 600Q1940 600 1940 760V1050" fill="none" stroke="{ROCK_LINE}" stroke-width="10"/>']),
    "floor": (2400, 330, [
        '<rect width="2400" height="330" fill="#8f7d70"/>',
        *[f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r // 3}" fill="#7a6a62"/>'
          for x, y, r in ((200, 90, 80), (640, 220, 110), (1100, 120, 90), (1560, 250, 120), (2000, 110, 90))],
        f'<rect width="2400" height="14" fill="{ROCK_LINE}"/>']),
    "ledge": (560, 40, [f'<path d="M6 8Q280 0 554 8L540 34Q280 42 20 34z" fill="{ROCK}" stroke="{ROCK_LINE}" stroke-width="6" stroke-linejoin="round"/>']),
    # a bed of straw under a fur
    "furbed": (300, 100, [
        '<path d="M10 90Q20 30 150 26Q280 30 290 90z" fill="#e8c45c" stroke="#a3861d" stroke-width="6"/>',
        *[f'<path d="M{x} 90l{d} -40" stroke="#a3861d" stroke-width="4"/>' for x, d in ((40, 10), (90, -8), (150, 6), (210, -10), (260, 8))],
        '<ellipse cx="80" cy="40" rx="50" ry="18" fill="#f5f0e6" stroke="#a89a86" stroke-width="5"/>']),
    "fur": (220, 99, [
        # the head of the sleeper shows on the straw at the left end
        '<path d="M68 30Q80 8 140 10Q200 8 214 30L206 90Q140 98 74 90z" fill="#a8703c" stroke="#6b4426" stroke-width="6" stroke-linejoin="round"/>',
        *[f'<ellipse cx="{x}" cy="{y}" rx="14" ry="9" fill="#7e5028"/>' for x, y in ((100, 40), (140, 62), (180, 38), (110, 76), (175, 80))]]),
    "stone": (180, 110, [f'<path d="M10 104Q0 40 50 16Q90 0 130 14Q180 36 170 104z" fill="#9a8a80" stroke="{ROCK_LINE}" stroke-width="6"/>',
                         '<path d="M40 40Q70 26 100 30" stroke="#bfb0a6" stroke-width="6" fill="none" stroke-linecap="round"/>']),
    "slab": (200, 100, [f'<path d="M10 30Q100 10 190 30L180 92H20z" fill="#9a8a80" stroke="{ROCK_LINE}" stroke-width="6" stroke-linejoin="round"/>',
                        '<ellipse cx="100" cy="30" rx="70" ry="10" fill="#bfb0a6"/>']),
    "torch_off": torch(False), "torch_on": torch(True),
    "mushroom": (70, 70, ['<path d="M6 36Q6 6 35 6Q64 6 64 36z" fill="#e8413c" stroke="#9a2522" stroke-width="4"/>',
                          '<g fill="#ffffff"><circle cx="22" cy="22" r="5"/><circle cx="44" cy="16" r="4"/><circle cx="50" cy="30" r="4"/></g>',
                          '<rect x="24" y="36" width="22" height="30" rx="8" fill="#fff3d6" stroke="#a89a86" stroke-width="4"/>']),
    "crystal": (60, 80, ['<path d="M30 4L52 30 40 76H20L8 30z" fill="#a8e6ff" stroke="#2f7de1" stroke-width="4" stroke-linejoin="round"/>',
                         '<path d="M30 4V76M8 30H52" stroke="#ffffff" stroke-width="3" opacity="0.8"/>']),
    "stick": (110, 40, ['<path d="M8 30L100 10" stroke="#8a5a2b" stroke-width="10" stroke-linecap="round"/>',
                        '<path d="M60 20l10 -14" stroke="#8a5a2b" stroke-width="6" stroke-linecap="round"/>']),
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
    "loc_cave": (200, 160, [
        '<rect x="6" y="6" width="188" height="148" rx="24" fill="#bfe8ff" stroke="#5fa8d8" stroke-width="6"/>',
        '<path d="M14 128Q100 116 186 128V140Q186 148 176 148H24Q14 148 14 140z" fill="#ffffff"/>',
        f'<path d="M14 140Q20 40 100 36Q180 40 186 140z" fill="{ROCK}" stroke="{ROCK_LINE}" stroke-width="5"/>',
        '<path d="M60 140V110Q60 72 100 72Q140 72 140 110V140z" fill="#2b1d14"/>',
        '<path d="M86 136Q100 104 114 136z" fill="#f28c28"/>',
        '<path d="M84 136Q100 104 116 136" fill="none"/>']),
}


def main():
    write("hospital", HOSPITAL)
    write("sauna", SAUNA)
    write("cave", CAVE)
    write("ui", UI)


if __name__ == "__main__":
    main()
