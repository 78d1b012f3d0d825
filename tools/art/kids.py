#!/usr/bin/env python3
"""Writes the pictures of the 18 townspeople: a standing and a sitting pose for each.

Every kid is one hand-drawn figure in SVG, coloured from the table below, so the boys, girls
and babies stay one family of shapes. Run from the repository root:
    python3 tools/art/kids.py
It writes assets/pictures/kids/NAME_stand.svg and NAME_sit.svg, and NAME_sleep.svg: the head alone
with its eyes shut, shown on the pillow above a bed's blanket.

Kids are drawn in a 200 x 320 box (babies in 200 x 260), feet on the bottom edge, so a
standing kid and its seated pose share one centre: the centre of the box. The seated pose
puts the hips 60 units below that centre, on the seat of a chair drawn at the same spot.
"""

import os

OUT = os.path.join("assets", "pictures", "kids")

SKIN = {"light": "#ffd9b8", "peach": "#f5c29a", "tan": "#d9a066", "brown": "#a8693f", "dark": "#7a4a2a"}
OUTLINE = "#3a2a2a"

# name, kind, skin, hair, jacket, trousers, hat (None or colour), extra
KIDS = [
    ("Boy1", "boy", "light", "#6b3e1e", "#e8413c", "#2f4f8f", "#2aa0d8", "beanie"),
    ("Boy2", "boy", "tan", "#1f1a17", "#2f7de1", "#3a3a4a", None, "spiky"),
    ("Boy3", "boy", "peach", "#f2c14e", "#36b05a", "#5a3d2b", "#f28c28", "beanie"),
    ("Boy4", "boy", "dark", "#1f1a17", "#f28c28", "#2f4f8f", None, "short"),
    ("Boy5", "boy", "light", "#c4502a", "#8e4cc9", "#3a3a4a", "#e8413c", "cap"),
    ("Boy6", "boy", "brown", "#2b1d14", "#1fb5a8", "#5a3d2b", None, "spiky"),
    ("Boy7", "boy", "peach", "#8a5a2b", "#f5c518", "#2f4f8f", "#36b05a", "beanie"),
    ("girl1", "girl", "light", "#f2c14e", "#ff6fa8", "#7a4cc9", "#ffffff", "pigtails"),
    ("girl2", "girl", "brown", "#1f1a17", "#a35fe0", "#2f4f8f", None, "long"),
    ("girl3", "girl", "peach", "#c4502a", "#2fc2e0", "#e8413c", "#ff6fa8", "bun"),
    ("girl4", "girl", "tan", "#2b1d14", "#ff9a3c", "#3a3a4a", None, "pigtails"),
    ("girl5", "girl", "dark", "#1f1a17", "#3ccf6e", "#ff6fa8", "#f5c518", "long"),
    ("girl6", "girl", "light", "#8a5a2b", "#e8413c", "#2f4f8f", None, "bun"),
    ("girl7", "girl", "peach", "#6b3e1e", "#ffd23c", "#a35fe0", "#2fc2e0", "long"),
    ("baby1", "babyboy", "light", "#f2c14e", "#7cc8f8", None, None, ""),
    ("baby2", "babyboy", "brown", "#1f1a17", "#8fe08a", None, None, ""),
    ("baby3", "babygirl", "peach", "#8a5a2b", "#ffa8d0", None, None, ""),
    ("baby4", "babygirl", "tan", "#1f1a17", "#d6a8ff", None, None, ""),
]


def face(cx, cy, r, skin, hair, kind, style, hat, asleep=False):
    """Head, hair, eyes, cheeks and smile of a head of radius R centred at (CX, CY); ASLEEP closes
    the eyes."""
    s = []
    if kind == "girl" and style == "pigtails":
        for dx in (-1, 1):
            s.append(f'<circle cx="{cx+dx*(r+8)}" cy="{cy+6}" r="{r*0.45:.0f}" fill="{hair}" '
                     f'stroke="{OUTLINE}" stroke-width="3"/>')
    if kind == "girl" and style == "bun":
        s.append(f'<circle cx="{cx}" cy="{cy-r-4}" r="{r*0.45:.0f}" fill="{hair}" '
                 f'stroke="{OUTLINE}" stroke-width="3"/>')
    s.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{SKIN[skin]}" stroke="{OUTLINE}" stroke-width="4"/>')
    # hair cap over the top of the head
    if kind.startswith("baby"):
        s.append(f'<path d="M{cx-10} {cy-r+2}Q{cx} {cy-r-14} {cx+6} {cy-r+2}" fill="none" '
                 f'stroke="{hair}" stroke-width="6" stroke-linecap="round"/>')
    elif style == "spiky":
        pts = " ".join(f"{cx-r+i*r/3:.0f},{cy-r*0.35 if i % 2 == 0 else cy-r-12:.0f}" for i in range(7))
        s.append(f'<polygon points="{cx-r-2},{cy-4} {pts} {cx+r+2},{cy-4} {cx+r-6},{cy-r*0.55:.0f} '
                 f'{cx-r+6},{cy-r*0.55:.0f}" fill="{hair}" stroke="{OUTLINE}" stroke-width="3"/>')
    else:
        s.append(f'<path d="M{cx-r-2} {cy-2}Q{cx-r} {cy-r-6} {cx} {cy-r-4}Q{cx+r} {cy-r-6} {cx+r+2} {cy-2}'
                 f'Q{cx+r*0.4:.0f} {cy-r*0.7:.0f} {cx-r*0.2:.0f} {cy-r*0.45:.0f}Q{cx-r*0.7:.0f} {cy-r*0.55:.0f} '
                 f'{cx-r-2} {cy-2}Z" fill="{hair}" stroke="{OUTLINE}" stroke-width="3"/>')
    if hat and style == "cap":
        s.append(f'<path d="M{cx-r+2} {cy-r*0.45:.0f}Q{cx} {cy-r*1.45:.0f} {cx+r-2} {cy-r*0.45:.0f}Z" '
                 f'fill="{hat}" stroke="{OUTLINE}" stroke-width="3"/>')
        s.append(f'<path d="M{cx} {cy-r*0.5:.0f}L{cx+r+22} {cy-r*0.42:.0f}L{cx+r+20} {cy-r*0.3:.0f}'
                 f'L{cx} {cy-r*0.32:.0f}Z" fill="{hat}" stroke="{OUTLINE}" stroke-width="3"/>')
    elif hat:
        s.append(f'<path d="M{cx-r-3} {cy-r*0.3:.0f}Q{cx-r} {cy-r*1.35:.0f} {cx} {cy-r*1.3:.0f}'
                 f'Q{cx+r} {cy-r*1.35:.0f} {cx+r+3} {cy-r*0.3:.0f}Z" fill="{hat}" stroke="{OUTLINE}" stroke-width="3"/>')
        s.append(f'<rect x="{cx-r-5}" y="{cy-r*0.45:.0f}" width="{2*r+10}" height="14" rx="7" fill="#ffffff" '
                 f'stroke="{OUTLINE}" stroke-width="3"/>')
        s.append(f'<circle cx="{cx}" cy="{cy-r*1.3-4:.0f}" r="9" fill="#ffffff" stroke="{OUTLINE}" stroke-width="3"/>')
    if kind == "babygirl":
        s.append(f'<path d="M{cx+8} {cy-r+6}l-16 -12v24zM{cx+8} {cy-r+6}l16 -12v24z" fill="#ff4f8b" '
                 f'stroke="{OUTLINE}" stroke-width="2"/>')
    e = r * 0.38
    if asleep:
        for dx in (-e, e):
            s.append(f'<path d="M{cx+dx-r*0.15:.0f} {cy+2}Q{cx+dx:.0f} {cy+2+r*0.14:.0f} {cx+dx+r*0.15:.0f} {cy+2}" '
                     f'fill="none" stroke="{OUTLINE}" stroke-width="3.5" stroke-linecap="round"/>')
    else:
        s.append(f'<circle cx="{cx-e:.0f}" cy="{cy+2}" r="{r*0.12:.1f}" fill="{OUTLINE}"/>')
        s.append(f'<circle cx="{cx+e:.0f}" cy="{cy+2}" r="{r*0.12:.1f}" fill="{OUTLINE}"/>')
    s.append(f'<circle cx="{cx-e-5:.0f}" cy="{cy+r*0.4:.0f}" r="{r*0.16:.1f}" fill="#ff8fa3" opacity="0.7"/>')
    s.append(f'<circle cx="{cx+e+5:.0f}" cy="{cy+r*0.4:.0f}" r="{r*0.16:.1f}" fill="#ff8fa3" opacity="0.7"/>')
    s.append(f'<path d="M{cx-r*0.3:.0f} {cy+r*0.38:.0f}Q{cx} {cy+r*0.68:.0f} {cx+r*0.3:.0f} {cy+r*0.38:.0f}" '
             f'fill="none" stroke="{OUTLINE}" stroke-width="4" stroke-linecap="round"/>')
    return s


def big_kid(kind, skin, hair, jacket, trousers, hat, style, sitting):
    s = []
    sk = SKIN[skin]
    head_y = 72 if not sitting else 94
    if kind == "girl" and style == "long":
        r = 44
        s.append(f'<path d="M{100-r-6} {head_y}Q{100-r-12} {head_y+r*1.7:.0f} {100-r+4} {head_y+r*1.9:.0f}'
                 f'L{100+r-4} {head_y+r*1.9:.0f}Q{100+r+12} {head_y+r*1.7:.0f} {100+r+6} {head_y}Z" fill="{hair}" '
                 f'stroke="{OUTLINE}" stroke-width="3"/>')
    if not sitting:
        # legs and boots
        s.append(f'<rect x="66" y="205" width="32" height="92" rx="10" fill="{trousers}" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<rect x="102" y="205" width="32" height="92" rx="10" fill="{trousers}" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<ellipse cx="78" cy="302" rx="24" ry="14" fill="#5a3424" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<ellipse cx="122" cy="302" rx="24" ry="14" fill="#5a3424" stroke="{OUTLINE}" stroke-width="4"/>')
        body_top, body_bottom = 118, 222
    else:
        # lap seen from the front, shins hanging down from the seat, boots
        s.append(f'<rect x="60" y="214" width="80" height="34" rx="14" fill="{trousers}" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<rect x="66" y="240" width="30" height="52" rx="10" fill="{trousers}" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<rect x="104" y="240" width="30" height="52" rx="10" fill="{trousers}" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<ellipse cx="78" cy="298" rx="23" ry="13" fill="#5a3424" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<ellipse cx="122" cy="298" rx="23" ry="13" fill="#5a3424" stroke="{OUTLINE}" stroke-width="4"/>')
        body_top, body_bottom = 140, 228
    if kind == "girl" and not sitting:
        s.append(f'<path d="M56 {body_bottom-30}L144 {body_bottom-30}L156 {body_bottom+8}L44 {body_bottom+8}Z" '
                 f'fill="{jacket}" stroke="{OUTLINE}" stroke-width="4"/>')
    s.append(f'<rect x="56" y="{body_top}" width="88" height="{body_bottom-body_top}" rx="26" fill="{jacket}" '
             f'stroke="{OUTLINE}" stroke-width="4"/>')
    s.append(f'<path d="M100 {body_top+6}V{body_bottom-8}" stroke="{OUTLINE}" stroke-width="3" opacity="0.5"/>')
    # arms: down at the sides standing, resting on the lap when seated
    if not sitting:
        s.append(f'<rect x="30" y="{body_top+8}" width="28" height="80" rx="14" fill="{jacket}" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<rect x="142" y="{body_top+8}" width="28" height="80" rx="14" fill="{jacket}" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<circle cx="44" cy="{body_top+94}" r="13" fill="{sk}" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<circle cx="156" cy="{body_top+94}" r="13" fill="{sk}" stroke="{OUTLINE}" stroke-width="4"/>')
    else:
        s.append(f'<path d="M50 {body_top+14}Q30 {body_top+60} 60 {body_top+82}L74 {body_top+70}Q58 {body_top+54} 66 {body_top+22}Z" '
                 f'fill="{jacket}" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<path d="M150 {body_top+14}Q170 {body_top+60} 140 {body_top+82}L126 {body_top+70}Q142 {body_top+54} 134 {body_top+22}Z" '
                 f'fill="{jacket}" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<circle cx="72" cy="{body_top+80}" r="12" fill="{sk}" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<circle cx="128" cy="{body_top+80}" r="12" fill="{sk}" stroke="{OUTLINE}" stroke-width="4"/>')
    # scarf
    s.append(f'<rect x="64" y="{body_top-4}" width="72" height="18" rx="9" fill="#ffffff" stroke="{OUTLINE}" stroke-width="3"/>')
    s += face(100, head_y, 44, skin, hair, kind, style, hat)
    return s


def baby(kind, skin, hair, suit, sitting):
    s = []
    sk = SKIN[skin]
    if not sitting:
        s.append(f'<rect x="72" y="182" width="26" height="58" rx="12" fill="{suit}" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<rect x="102" y="182" width="26" height="58" rx="12" fill="{suit}" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<ellipse cx="84" cy="244" rx="18" ry="11" fill="#ffffff" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<ellipse cx="116" cy="244" rx="18" ry="11" fill="#ffffff" stroke="{OUTLINE}" stroke-width="4"/>')
        top, bottom = 120, 200
    else:
        s.append(f'<ellipse cx="76" cy="226" rx="24" ry="20" fill="{suit}" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<ellipse cx="124" cy="226" rx="24" ry="20" fill="{suit}" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<ellipse cx="64" cy="240" rx="16" ry="11" fill="#ffffff" stroke="{OUTLINE}" stroke-width="4"/>')
        s.append(f'<ellipse cx="136" cy="240" rx="16" ry="11" fill="#ffffff" stroke="{OUTLINE}" stroke-width="4"/>')
        top, bottom = 140, 222
    s.append(f'<ellipse cx="100" cy="{(top+bottom)/2:.0f}" rx="44" ry="{(bottom-top)/2+6:.0f}" fill="{suit}" '
             f'stroke="{OUTLINE}" stroke-width="4"/>')
    s.append(f'<circle cx="100" cy="{top+30}" r="8" fill="#ffffff" stroke="{OUTLINE}" stroke-width="2"/>')
    s.append(f'<ellipse cx="54" cy="{top+36}" rx="14" ry="22" fill="{suit}" stroke="{OUTLINE}" stroke-width="4"/>')
    s.append(f'<ellipse cx="146" cy="{top+36}" rx="14" ry="22" fill="{suit}" stroke="{OUTLINE}" stroke-width="4"/>')
    s.append(f'<circle cx="52" cy="{top+58}" r="10" fill="{sk}" stroke="{OUTLINE}" stroke-width="4"/>')
    s.append(f'<circle cx="148" cy="{top+58}" r="10" fill="{sk}" stroke="{OUTLINE}" stroke-width="4"/>')
    head_y = 78 if not sitting else 98
    s += face(100, head_y, 50, skin, hair, kind, "", None)
    # dummy (pacifier) for the baby boys, so the four babies read as two pairs
    if kind == "babyboy":
        s.append(f'<circle cx="100" cy="{head_y+30}" r="9" fill="#7cc8f8" stroke="{OUTLINE}" stroke-width="3"/>')
    return s


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + "".join(body) + "</svg>\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, kind, skin, hair, jacket, trousers, hat, style in KIDS:
        for pose, sitting in (("stand", False), ("sit", True)):
            if kind.startswith("baby"):
                text = svg(200, 260, baby(kind, skin, hair, jacket, sitting))
            else:
                text = svg(200, 320, big_kid(kind, skin, hair, jacket, trousers, hat, style, sitting))
            with open(os.path.join(OUT, f"{name}_{pose}.svg"), "w") as f:
                f.write(text)
        # asleep: the head in a 130 x 130 box, hair, hat and bow included
        r = 50 if kind.startswith("baby") else 44
        head = face(65, 70, r, skin, hair, kind, style, hat if not kind.startswith("baby") else None, asleep=True)
        with open(os.path.join(OUT, f"{name}_sleep.svg"), "w") as f:
            f.write(svg(130, 130, head))


if __name__ == "__main__":
    main()
