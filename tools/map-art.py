#!/usr/bin/env python3
"""Writes the level map's art: the four map pieces (assets/art/map_piece_N.svg), the open and the
locked level node and the player's marker.

The path through each piece follows the node positions of src/screens/map/MapPieceLayout.cpp:
node c of the fifty-level cycle stands at x = 360 + 220 sin(2 pi 3 c / 50), the nodes of a piece
evenly spaced up its 1972 units. Keep the two in step.

    tools/map-art.py [ART_FOLDER]
"""
import math
import random
import sys
from pathlib import Path

W, H = 720, 1972
COUNTS = [13, 13, 12, 12]
FIRST = [0, 13, 26, 38]
CYCLE, SWINGS, SWING = 50, 3, 220
# Ground colours at the bottom of each design; a piece fades into the next one's at its top.
GROUND = ["#8fd46a", "#f1d58a", "#dcecf7", "#cf93dc"]
GROUND_DARK = ["#5fae47", "#d9b35d", "#a9c8de", "#9c5cb5"]


def path_x(c):
    return 360 + SWING * math.sin(2 * math.pi * SWINGS * c / CYCLE)


def path_y(design, c):
    """SVG y (down) of cycle position c on a piece of `design`."""
    step = H / COUNTS[design]
    return H - (c - FIRST[design] + 0.5) * step


def path_points(design):
    c0 = FIRST[design] - 0.5
    c1 = FIRST[design] + COUNTS[design] - 0.5
    n = 160
    return [(path_x(c0 + (c1 - c0) * i / n), path_y(design, c0 + (c1 - c0) * i / n)) for i in range(n + 1)]


def near_path(design, x, y, margin):
    return any(math.hypot(px - x, py - y) < margin for px, py in path_points(design)[::2])


def tree(x, y, s):
    return (f'<rect x="{x - 7 * s:.0f}" y="{y:.0f}" width="{14 * s:.0f}" height="{34 * s:.0f}" rx="4" fill="#7a4b27"/>'
            f'<circle cx="{x:.0f}" cy="{y - 6 * s:.0f}" r="{36 * s:.0f}" fill="#3f8f3a"/>'
            f'<circle cx="{x - 14 * s:.0f}" cy="{y - 18 * s:.0f}" r="{22 * s:.0f}" fill="#57a84a"/>'
            f'<circle cx="{x + 10 * s:.0f}" cy="{y - 24 * s:.0f}" r="{16 * s:.0f}" fill="#6fc25c"/>')


def flower(x, y, colour):
    petals = "".join(f'<circle cx="{x + 7 * math.cos(a):.1f}" cy="{y + 7 * math.sin(a):.1f}" r="6" fill="{colour}"/>'
                     for a in [i * math.pi * 2 / 5 for i in range(5)])
    return petals + f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4.5" fill="#ffe14d"/>'


def palm(x, y, s):
    trunk = f'<path d="M{x:.0f},{y:.0f} q{10 * s:.0f},{-50 * s:.0f} {4 * s:.0f},{-90 * s:.0f}" stroke="#9a6a3a" stroke-width="{11 * s:.0f}" fill="none" stroke-linecap="round"/>'
    top = (x + 4 * s, y - 90 * s)
    leaves = "".join(
        f'<path d="M{top[0]:.0f},{top[1]:.0f} q{dx * 0.5:.0f},{-28 * s:.0f} {dx:.0f},{dy:.0f}" stroke="#3e9b48" stroke-width="{9 * s:.0f}" fill="none" stroke-linecap="round"/>'
        for dx, dy in [(-55 * s, 14 * s), (55 * s, 14 * s), (-38 * s, 34 * s), (38 * s, 34 * s), (0, -30 * s)])
    return trunk + leaves


def pond(x, y, s):
    return (f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{70 * s:.0f}" ry="{30 * s:.0f}" fill="#4fb4e6"/>'
            f'<ellipse cx="{x - 15 * s:.0f}" cy="{y - 8 * s:.0f}" rx="{30 * s:.0f}" ry="{8 * s:.0f}" fill="#9fdcff" fill-opacity="0.8"/>')


def pine(x, y, s):
    return (f'<rect x="{x - 6 * s:.0f}" y="{y - 4 * s:.0f}" width="{12 * s:.0f}" height="{22 * s:.0f}" fill="#6d4a2c"/>'
            f'<path d="M{x:.0f},{y - 96 * s:.0f} l{34 * s:.0f},{52 * s:.0f} h{-14 * s:.0f} l{26 * s:.0f},{40 * s:.0f} h{-92 * s:.0f} l{26 * s:.0f},{-40 * s:.0f} h{-14 * s:.0f} z" fill="#2f7a5a"/>'
            f'<path d="M{x:.0f},{y - 96 * s:.0f} l{16 * s:.0f},{25 * s:.0f} h{-32 * s:.0f} z" fill="#ffffff"/>')


def snowman(x, y):
    return (f'<circle cx="{x:.0f}" cy="{y:.0f}" r="26" fill="#ffffff" stroke="#b8d3e6" stroke-width="3"/>'
            f'<circle cx="{x:.0f}" cy="{y - 38:.0f}" r="17" fill="#ffffff" stroke="#b8d3e6" stroke-width="3"/>'
            f'<path d="M{x:.0f},{y - 38:.0f} l14,4 l-14,3 z" fill="#ff8a1e"/>'
            f'<circle cx="{x - 6:.0f}" cy="{y - 43:.0f}" r="2.5" fill="#333"/><circle cx="{x + 5:.0f}" cy="{y - 44:.0f}" r="2.5" fill="#333"/>')


def mushroom(x, y, s, colour):
    return (f'<rect x="{x - 10 * s:.0f}" y="{y - 30 * s:.0f}" width="{20 * s:.0f}" height="{30 * s:.0f}" rx="6" fill="#fff3e6"/>'
            f'<path d="M{x - 40 * s:.0f},{y - 26 * s:.0f} a{40 * s:.0f},{32 * s:.0f} 0 0 1 {80 * s:.0f},0 z" fill="{colour}"/>'
            f'<circle cx="{x - 14 * s:.0f}" cy="{y - 42 * s:.0f}" r="{6 * s:.0f}" fill="#ffffff"/>'
            f'<circle cx="{x + 12 * s:.0f}" cy="{y - 48 * s:.0f}" r="{5 * s:.0f}" fill="#ffffff"/>')


def sparkle(x, y, s):
    return (f'<path d="M{x:.0f},{y - 14 * s:.0f} L{x + 4 * s:.0f},{y - 4 * s:.0f} L{x + 14 * s:.0f},{y:.0f} L{x + 4 * s:.0f},{y + 4 * s:.0f} '
            f'L{x:.0f},{y + 14 * s:.0f} L{x - 4 * s:.0f},{y + 4 * s:.0f} L{x - 14 * s:.0f},{y:.0f} L{x - 4 * s:.0f},{y - 4 * s:.0f} z" fill="#fff6b0"/>')


def scenery(design, rng):
    out = []
    placed = 0
    tries = 0
    while placed < 26 and tries < 2000:
        tries += 1
        x, y = rng.uniform(40, W - 40), rng.uniform(60, H - 20)
        if near_path(design, x, y, 110):
            continue
        s = rng.uniform(0.8, 1.25)
        kind = rng.random()
        if design == 0:
            out.append(tree(x, y, s) if kind < 0.55 else flower(x, y, rng.choice(["#ff6b8a", "#ffffff", "#b983ff"])))
        elif design == 1:
            out.append(palm(x, y, s) if kind < 0.45 else pond(x, y, s) if kind < 0.7 else
                       f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{9 * s:.0f}" fill="#f7b7a3"/>')
        elif design == 2:
            out.append(pine(x, y, s) if kind < 0.7 else snowman(x, y))
        else:
            out.append(mushroom(x, y, s, rng.choice(["#ff4f7b", "#ff9d2e", "#7b5cff"])) if kind < 0.55 else sparkle(x, y, s))
        placed += 1
    # Higher things are further back: draw from the top of the piece down.
    return "".join(out)


def dots(pts):
    """Stepping stones along the middle of the path, every 40 units (the loader has no dashes)."""
    out, walked, last = [], 0.0, pts[0]
    for p in pts[1:]:
        walked += math.hypot(p[0] - last[0], p[1] - last[1])
        last = p
        if walked >= 40:
            walked = 0
            out.append(f'<circle cx="{p[0]:.1f}" cy="{p[1]:.1f}" r="5" fill="#dcc08f"/>')
    return "".join(out)


def piece(design):
    rng = random.Random(17 + design)
    top = GROUND[(design + 1) % 4]
    pts = path_points(design)
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts)
    hills = []
    for i in range(5):
        cy = H * (0.12 + 0.2 * i) + rng.uniform(-40, 40)
        hills.append(f'<ellipse cx="{rng.uniform(0, W):.0f}" cy="{cy:.0f}" rx="{rng.uniform(260, 420):.0f}" '
                     f'ry="{rng.uniform(70, 120):.0f}" fill="{GROUND_DARK[design]}" fill-opacity="0.35"/>')
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">
  <defs>
    <linearGradient id="ground" gradientUnits="userSpaceOnUse" x1="0" y1="{H}" x2="0" y2="0">
      <stop offset="0" stop-color="{GROUND[design]}"/>
      <stop offset="0.8" stop-color="{GROUND[design]}"/>
      <stop offset="1" stop-color="{top}"/>
    </linearGradient>
  </defs>
  <rect width="{W}" height="{H}" fill="url(#ground)"/>
  {"".join(hills)}
  <path d="{d}" fill="none" stroke="#6b4a2a" stroke-opacity="0.45" stroke-width="78" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="{d}" fill="none" stroke="#f6e6c4" stroke-width="62" stroke-linecap="round" stroke-linejoin="round"/>
  {dots(pts)}
  {scenery(design, rng)}
</svg>
'''


NODE = '''<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
  <defs>
    <linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="8" x2="0" y2="108">
      <stop offset="0" stop-color="{a}"/>
      <stop offset="0.55" stop-color="{b}"/>
      <stop offset="1" stop-color="{c}"/>
    </linearGradient>
  </defs>
  <ellipse cx="60" cy="104" rx="46" ry="12" fill="#1a1030" fill-opacity="0.3"/>
  <circle cx="60" cy="62" r="50" fill="{rim}"/>
  <circle cx="60" cy="57" r="50" fill="url(#face)" stroke="#ffffff" stroke-width="5"/>
  <ellipse cx="60" cy="32" rx="32" ry="15" fill="#ffffff" fill-opacity="0.45"/>
</svg>
'''

AVATAR = '''<svg xmlns="http://www.w3.org/2000/svg" width="110" height="130" viewBox="0 0 110 130">
  <defs>
    <radialGradient id="ball" gradientUnits="userSpaceOnUse" cx="44" cy="38" r="46">
      <stop offset="0" stop-color="#fff2a8"/>
      <stop offset="0.5" stop-color="#ff9f1c"/>
      <stop offset="1" stop-color="#d9480f"/>
    </radialGradient>
  </defs>
  <path d="M55,126 L30,78 A34,34 0 1 1 80,78 Z" fill="#ffffff" stroke="#5a2d82" stroke-width="5" stroke-linejoin="round"/>
  <circle cx="55" cy="50" r="30" fill="url(#ball)"/>
  <circle cx="45" cy="46" r="5" fill="#2b1a40"/>
  <circle cx="65" cy="46" r="5" fill="#2b1a40"/>
  <circle cx="47" cy="44" r="1.8" fill="#ffffff"/>
  <circle cx="67" cy="44" r="1.8" fill="#ffffff"/>
  <path d="M44,58 Q55,68 66,58" stroke="#2b1a40" stroke-width="4" fill="none" stroke-linecap="round"/>
</svg>
'''


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "art"
    for design in range(4):
        (folder / f"map_piece_{design}.svg").write_text(piece(design))
    (folder / "level_node_open.svg").write_text(NODE.format(a="#ffe27a", b="#ffa31a", c="#e0680a", rim="#a84800"))
    (folder / "level_node_locked.svg").write_text(NODE.format(a="#e3e1ea", b="#a9a5b8", c="#7d798c", rim="#4f4b5e"))
    (folder / "map_avatar.svg").write_text(AVATAR)


if __name__ == "__main__":
    main()
