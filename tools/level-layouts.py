#!/usr/bin/env python3
"""The hand-made first levels, as ASCII layouts, and the writer of their XML files.

Edit a layout below, then run
    tools/level-layouts.py            # print every level with its figures
    tools/level-layouts.py 6 7        # print only levels 6 and 7
    tools/level-layouts.py --write    # write assets/Levels/LevelN.xml for every level
    tools/level-layouts.py --table    # the rows of the level table in assets/Levels/README.md

A layout is one text line per board row, row 0 (the ceiling) first. Cells are one character apart
with a space between them; odd rows start with one extra space because they sit half a cell to the
right, so even rows hold `columns` cells and odd rows one fewer. The picture is the board as the
player sees it.

Cell characters:
    .              empty
    r b o g c p    colour bubble: Red, Blue, Orange, Green, Cyan, Purple
    R B O G C P    the same colour in an ice shell (two pops)
    W              warp (takes a colour of the level, changes it after every shot)
    M              magic brick (hidden colour of the level, shown when a ball touches it)
    X              mirror (repaints itself and its neighbours in the colour of the ball)
    #              a colour bubble whose colour the level's `paint` pattern chooses (see Level.paint)
Kinds without a colour, from level 21 on:
    T target (freed by a ball flying through it)   U target that a ball landing beside frees
    H caged creature (freed when it drops or a blast reaches it)
    J j            jelly creature and its support cells (a target over 3 or 7 cells)
    L l            plastic creature and its support cells (an obstacle over 3 or 7 cells)
    F fairy        I ice block    K brick     S glass     Z iron      V black hole
    A balloon      E fragile      Y tree      D cloud     m mine
    z lightning    q bomb         Q big bomb  f fire      u plus three
    w rainbow flower              s skull     i ice magic
A level may name more characters in its `legend`, as  char: (variant, colour letter), with the
variants vine, plus (+3 balls), minus (-3), plus5 (+5), minus5 (-5) and ctarget (a colour target).

A creature is its anchor cell A (J or L) and support cells around T, the cell above and to the right
of A: the three-cell form is A, its right neighbour and T; the seven-cell form is T's six neighbours
with A the lower-left one, and T left empty.

Shots: unless a level sets `balls`, it gets ceil(bubbles / ratio) + 2 per colour above three, less
half the balls its plus bubbles give back, plus half the balls its minus bubbles take away. These are
first estimates; the autoplayer tunes them later.
"""

import math
import sys
from pathlib import Path

COLOURS = {"r": 1, "b": 2, "o": 3, "g": 4, "c": 5, "p": 6}
COLOUR_NAMES = {1: "Red", 2: "Blue", 3: "Orange", 4: "Green", 5: "Cyan", 6: "Purple"}
KINDS = {"color": 13, "ice": 21, "warp": 22, "mirror": 27, "plus": 30, "minus": 31,
         "vine": 33, "plus5": 35, "minus5": 36, "magic": 1, "ctarget": 25,
         "target": 0, "target2": 24, "jail": 45, "jelly": 38, "jellycell": 39, "plastic": 43,
         "plasticcell": 44, "fairy": 29, "block": 5, "brick": 2, "glass": 42, "iron": 6, "hole": 41,
         "balloon": 40, "fragile": 7, "tree": 26, "cloud": 34, "mine": 37, "lightning": 3,
         "bomb": 8, "bigbomb": 9, "fire": 11, "plus3": 10, "flower": 4, "skull": 32, "icemagic": 28}
# The characters of the kinds without a colour.
KIND_CHARS = {"T": "target", "U": "target2", "H": "jail", "J": "jelly", "j": "jellycell", "L": "plastic",
              "l": "plasticcell", "F": "fairy", "I": "block", "K": "brick", "S": "glass", "Z": "iron",
              "V": "hole", "A": "balloon", "E": "fragile", "Y": "tree", "D": "cloud", "m": "mine",
              "z": "lightning", "q": "bomb", "Q": "bigbomb", "f": "fire", "u": "plus3", "w": "flower",
              "s": "skull", "i": "icemagic"}
# Kinds that count towards the level's targets.
TARGETS = {"target", "target2", "jail", "jelly", "ctarget"}
# Kinds that hold up what hangs from them, as the ceiling does.
ANCHORS = {"glass", "balloon"}
# Balls a popped plus or minus bubble adds to the supply.
BALL_CHANGE = {"plus": 3, "plus5": 5, "minus": -3, "minus5": -5}
# Kinds that draw their colour from the colour tiles listed before them, so they are written last.
DRAWN = {"warp", "magic", "mirror"}
# Marks of the ASCII preview for each variant (after the colour letter).
MARKS = {"color": " ", "ice": "*", "vine": "~", "plus": "+", "minus": "-", "plus5": "P",
         "minus5": "N", "warp": " ", "magic": " ", "mirror": " ", "ctarget": "@"}
MARKS.update({kind: " " for kind in KIND_CHARS.values()})
PREVIEW_CHARS = {kind: char for char, kind in KIND_CHARS.items()}
PREVIEW_CHARS.update({"warp": "W", "magic": "M", "mirror": "X"})


def default_legend():
    legend = {}
    for letter in COLOURS:
        legend[letter] = ("color", letter)
        legend[letter.upper()] = ("ice", letter)
    legend["W"] = ("warp", None)
    legend["M"] = ("magic", None)
    legend["X"] = ("mirror", None)
    for char, kind in KIND_CHARS.items():
        legend[char] = (kind, None)
    return legend


class Level:
    def __init__(self, number, name, idea, columns, layout, legend=None, ratio=2.2, balls=None, paint=None):
        self.number = number
        self.paint = paint
        self.name = name
        self.idea = idea
        self.columns = columns
        self.legend = default_legend()
        self.legend.update(legend or {})
        self.ratio = ratio
        self.cells = self._parse(layout)
        self.rows = len(self.rows_text)
        self.balls = balls if balls is not None else self._estimate_balls()

    def _parse(self, layout):
        lines = [line.rstrip() for line in layout.strip("\n").split("\n")]
        indent = min(len(line) - len(line.lstrip()) for line in lines if line.strip())
        self.rows_text = [line[indent:] for line in lines]
        cells = {}
        for row, text in enumerate(self.rows_text):
            width = self.columns - row % 2
            tokens = text.split()
            if len(tokens) != width or any(len(t) != 1 for t in tokens):
                raise SystemExit(f"level {self.number} row {row}: need {width} one-character cells, "
                                 f"got {text!r}")
            for column, char in enumerate(tokens):
                if char == ".":
                    continue
                if char == "#":
                    cells[(row, column)] = ("color", self.painted(row, column))
                    continue
                if char not in self.legend:
                    raise SystemExit(f"level {self.number} row {row}: unknown cell {char!r}")
                cells[(row, column)] = self.legend[char]
        return cells

    def painted(self, row, column):
        """The colour of a `#` cell: `paint` is (colour letters, rows per band, shift); the colour
        steps along bands of rows and pairs of columns mirrored about the middle, so the picture is
        symmetric and every colour comes in small groups."""
        if not self.paint:
            raise SystemExit(f"level {self.number}: a # cell needs the level's paint")
        letters, band, shift = self.paint
        width = self.columns - row % 2
        mirrored = min(column, width - 1 - column)
        return letters[(row // band + mirrored // 2 + shift) % len(letters)]

    def colours(self):
        return sorted({COLOURS[c] for v, c in self.cells.values() if c})

    def count(self, *variants):
        return sum(1 for v, _ in self.cells.values() if v in variants)

    def _estimate_balls(self):
        bonus = sum(BALL_CHANGE.get(v, 0) for v, _ in self.cells.values())
        extra_colours = max(0, len(self.colours()) - 3)
        return math.ceil(len(self.cells) / self.ratio) + 2 * extra_colours - bonus // 2

    def neighbours(self, row, column):
        shift = -1 if row % 2 == 0 else 0
        yield row, column - 1
        yield row, column + 1
        for r in (row - 1, row + 1):
            yield r, column + shift
            yield r, column + shift + 1

    def unanchored(self):
        """Cells not joined to row 0: they would drop at the first connection check."""
        seen = {cell for cell, (variant, _) in self.cells.items() if cell[0] == 0 or variant in ANCHORS}
        todo = list(seen)
        while todo:
            for n in self.neighbours(*todo.pop()):
                if n in self.cells and n not in seen:
                    seen.add(n)
                    todo.append(n)
        return sorted(set(self.cells) - seen)

    def clusters(self):
        """Sizes of the same-colour groups a player sees (hidden and drawn colours left out)."""
        seen, sizes = set(), []
        for cell, (variant, colour) in self.cells.items():
            if cell in seen or variant in DRAWN or not colour:
                continue
            group, todo = {cell}, [cell]
            while todo:
                for n in self.neighbours(*todo.pop()):
                    other = self.cells.get(n)
                    if other and other[0] not in DRAWN and other[1] == colour and n not in group:
                        group.add(n)
                        todo.append(n)
            seen |= group
            sizes.append(len(group))
        return sorted(sizes)

    def tiles(self):
        ordered = sorted(self.cells.items(), key=lambda item: (item[1][0] in DRAWN, item[0]))
        for (row, column), (variant, colour) in ordered:
            yield KINDS[variant], COLOURS[colour] if colour else 0, row, column

    def rating_scores(self):
        total = len(self.cells) * 150
        return [int(total * 0.6), int(total * 0.8), total]

    def xml(self):
        out = ['<?xml version="1.0" encoding="utf-8"?>',
               '<Level xmlns:xsd="http://www.w3.org/2001/XMLSchema" '
               'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">',
               f"  <Rows>{self.rows}</Rows>",
               f"  <Columns>{self.columns}</Columns>",
               f"  <TotalBalls>{self.balls}</TotalBalls>",
               "  <RatingScores>"]
        out += [f"    <RatingScores>{score}</RatingScores>" for score in self.rating_scores()]
        out += ["  </RatingScores>", "  <Tiles>"]
        for kind, colour, row, column in self.tiles():
            out.append(f"    <Tile><ID>{kind}</ID><Color>{colour}</Color><X>{row}</X><Y>{column}</Y></Tile>")
        out += ["  </Tiles>", "</Level>", ""]
        return "\n".join(out)

    def preview(self):
        lines = [f"Level {self.number}: {self.name} ({self.rows} rows x {self.columns} columns, "
                 f"{len(self.colours())} colours, {len(self.cells)} bubbles, {self.balls} balls)"]
        for row in range(self.rows):
            text = " " + "  " * (row % 2)
            for column in range(self.columns - row % 2):
                cell = self.cells.get((row, column))
                if not cell:
                    text += ".   "
                    continue
                variant, colour = cell
                letter = PREVIEW_CHARS.get(variant, colour)
                text += f"{letter}{MARKS[variant]}  "
            lines.append(f"{row:3} {text.rstrip()}")
        variants = {v: self.count(v) for v in KINDS if v != "color" and self.count(v)}
        targets = self.count(*TARGETS)
        if targets:
            lines.append(f"    targets {targets}")
        lines.append(f"    colours {', '.join(COLOUR_NAMES[c] for c in self.colours())}; "
                     f"variants {variants or 'none'}; clusters {self.clusters()}")
        loose = self.unanchored()
        if loose:
            lines.append(f"    WARNING: not joined to the ceiling: {loose}")
        return "\n".join(lines)


LEVELS = [
    Level(1, "First Pops", "Wide symmetric bands in three colours; every shot finds a match.", 11, """
r r r b b g b b r r r
 r r b b g g b b r r
g g r b b g b b r g g
 g b r r . . r r b g
. . b b . . . b b . .
""", ratio=2.0, balls=16),
    Level(2, "Heart", "A heart in red with an orange rim and blue sparkles; the notch splits it in two.", 11, """
. o o b . . . b o o .
 o r r b . . b r r o
b r o o r . r o o r b
 b r o r r r r o r b
. o r b b o b b r o .
 . o r r o o r r o .
. . . b b r b b . . .
""", ratio=2.0, balls=19),
    Level(3, "Butterfly", "Two wings on a slim body; the lower wing tips hang from the upper ones and drop.", 11, """
p p p . . g . . p p p
 p c c p g g p c c p
c c p p . g . p p c c
 c g g . g g . g g c
. c g . . p . . g c .
 p p . . c c . . p p
. p . . . c . . . p .
""", ratio=2.0, balls=14),
    Level(4, "Twin Lanterns", "Two lanterns hang from one-bubble necks: pop a neck and the whole lantern falls.", 11, """
b b r r o o o r r b b
 b r r g o o g r r b
. . g . . o . . g . .
 . g o . . . . o g .
. b o o . . . o o b .
 b b r r . . r r b b
. b r g . . . g r b .
 . g g . . . . g g .
""", ratio=2.2, balls=14),
    Level(5, "Wind Chimes", "Five chimes of growing length hang from a bar; each neck frees a chime.", 11, """
b b g g r r r g g b b
 b g g p r r p g g b
. p . g . p . g . p .
 . p . g . p . g . p
. r . r . b . r . r .
 . . . r . b . r . .
. . . b . g . b . . .
 . . . . . g . . . .
""", ratio=2.2, balls=17),
    Level(6, "Frost Diamond", "Ice teaching level: an ice diamond in the middle needs two pops, icy tips drop for free.", 11, """
b b c c c O c c c b b
 b c c g O O g c c b
g g b g . O . g b g g
 g b b . . . . b b g
. g o o . . . o o g .
 . o c . . . . c o .
. . o . . . . . o . .
 . . O . . . . O . .
""", ratio=2.2, balls=18),
    Level(7, "Cavern", "A wide twelve-column cave: two pillars with hooked feet flank a stalactite on a one-bubble neck.", 12, """
r r b b g g g g b b r r
 r b b o g o o g o b b
o r . . . o o . . . r o
 o g . . . b . . . g o
g g . . . b b . . . g g
 b g . . . r . . . g b
. b r r g . . g r r b .
 . b o o g . g o o b .
. . . o b . . b o . . .
""", ratio=2.2, balls=20),
    Level(8, "Vine Garden", "Vine teaching level: vines wrap the stems, so drop the flowers below them instead.", 11, """
g g g b b b b b g g g
 g 1 g b o o b g 1 g
. 1 . . o 2 o . . 1 .
 . 1 . . 2 2 . . 1 .
. r r . . 2 . . r r .
 r o r . b b . r o r
. r r . b o b . r r .
 . . . b o o b . . .
. . . . b b b . . . .
""", legend={"1": ("vine", "g"), "2": ("vine", "o")}, ratio=2.2, balls=11),
    Level(9, "Frost and Ivy", "Ice and vine together: two arches, frozen keystones, ivy curtains at the sides.", 11, """
c c 1 c b b b c 1 c c
 c 1 r R b b R r 1 c
1 r r . . g . . r r 1
 1 g . . g g . . g 1
1 g . . b b b . . g 1
 c . . r G G r . . c
c . . r b . b r . . c
 . . . b . . b . . .
. . . g g . g g . . .
 . . . . g g . . . .
""", legend={"1": ("vine", "c")}, ratio=2.3, balls=18),
    Level(10, "Bonus Bubbles", "Plus teaching level: gold badges add three balls when popped in a group.", 11, """
r r b b g g g b b r r
 r 1 b g o o g b 1 r
o o r b b o b b r o o
 o r r 2 . . 2 r r o
g g o 2 b . b 2 o g g
 g o o b b b b o o g
. g b . r 3 r . b g .
 . b b . r r . b b .
. . . . . g . . . . .
 . . . . g g . . . .
""", legend={"1": ("plus", "r"), "2": ("plus", "g"), "3": ("plus", "r")}, balls=13),
    Level(11, "The Tower", "The first tall board: 26 rows with the top out of sight; plus badges on the way up.", 11, """
r r r b b b b b r r r
 r g g b o o b g g r
g g o o r r r o o g g
 . . o o r r o o . .
. . b g g b g g b . .
 . . b g b b g b . .
. . r b b o b b r . .
 . . r r o o r r . .
2 g o r r o r r o g 2
 g o o . g g . o o g
. . b b g . g b b . .
 . . b r r r r b . .
. . o o b 1 b o o . .
 . . g o b b o g . .
b b g g o b o g g b b
 b r g . o o . g r b
. . r r . o . r r . .
 . . b r g g r b . .
. . b o g G g o b . .
 . . o o B B o o . .
r r g o r b r o g r r
 r g g . r r . g g r
. . b b . g . b b . .
 . . b o g g o b . .
. . . o o . o o . . .
 . . . g . . g . . .
""", legend={"1": ("plus", "r"), "2": ("plus", "g")}, ratio=2.4, balls=25),
    Level(12, "Handle With Care", "Minus teaching level, five colours: minus badges sit on hanging bunches, drop them, don't pop them.", 11, """
c c r r b b b r r c c
 c r r g b b g r r c
b b c g g . g g c b b
 b . c o . . o c . b
c . . o 1 . 1 o . . c
 c . . o . . o . . c
r c . . g . g . . c r
 r . . c g g c . . r
1 . . . c . c . . . 1
 . . . . 1 1 . . . .
""", legend={"1": ("minus", "o")}, ratio=2.4, balls=23),
    Level(13, "High Stakes", "Plus five and minus five: the big bonus hides in the middle, big penalties hang at the edges.", 11, """
b b c c b b b c c b b
 b c c o b b o c c b
g g b o o 1 o o b g g
 g b b r r r r b b g
2 g c r b b b r c g 2
 g c c b o o b c c g
. o g c o 3 o c g o .
 . o g c o o c g o .
. . o g . c . g o . .
 . . 2 . . . . 2 . .
""", legend={"1": ("plus5", "b"), "2": ("minus5", "g"), "3": ("plus5", "o")}, ratio=2.5, balls=33),
    Level(14, "Shimmer", "Warp teaching level: a ring of warps that change colour after every shot; wait for your colour.", 11, """
b b o o c c c o o b b
 b o o W c c W o o b
g g b W b b b W b g g
 g b W b r r b W b g
c c g W b r b W g c c
 c g c W b b W c g c
o c g c W W W c g c o
 o o g c . . c g o o
. o r r . . . r r o .
 . r r . . . . r r .
""", ratio=2.5, balls=25),
    Level(15, "Crossroads", "A twelve-column cross of frozen and vined arms with a plus badge at its heart.", 12, """
c c r r b b b b r r c c
 c r r 1 b g b 1 r r c
r r o o 1 g g 1 o o r r
 r o o . . g . . o o r
o o b b . B B . b b o o
 g b b . b b b . b b g
g g b C C b b C C b g g
 g b b c c 2 c c b b g
. b o o r b b r o o b .
 . o o r r . r r o o .
. . r r . . . . r r . .
""", legend={"1": ("vine", "b"), "2": ("plus", "c")}, ratio=2.5, balls=20),
    Level(16, "Mystery Bricks", "Magic brick teaching level: a brick wall whose bricks show their colour when a ball touches them.", 11, """
r r r b b g b b r r r
 r b b g g g g b b r
M M M M M M M M M M M
 o o b b c c b b o o
o c c o b c b o c c o
 c c o o M M o o c c
g g c M r r r M c g g
 g b b r r r r b b g
. g b . g . g . b g .
 . g . . g g . . g .
. . . . . b . . . . .
""", ratio=2.6, balls=23),
    Level(17, "Hanging Gardens", "Three terraces joined by narrow stems; ice, vines, warps and plus badges all return.", 11, """
g g b b c c c b b g g
 g b b c r r c b b g
1 g r r . r . r r g 1
 1 r . . b b . . r 1
b b . . b W b . . b b
 b c . . o o . . c b
c c W . . o . . W c c
 c o o . g g . o o c
. o G o g . g o G o .
 . g g r r r r g g .
. . . b r 2 r b . . .
 . . . b b b b . . .
""", legend={"1": ("vine", "b"), "2": ("plus", "r")}, ratio=2.6, balls=19),
    Level(18, "Looking Glass", "Mirror teaching level: touch a mirror with any ball and it paints its neighbours that colour.", 11, """
b b c c o o o c c b b
 b c c o X X o c c b
c c b b o X o b b c c
 b b X r r r r X b b
r b r r g . g r r b r
 r g g g . . g g g r
o o g X b . b X g o o
 o b b b . . b b b o
. . b o . . . o b . .
 . . o o . . o o . .
""", ratio=2.6, balls=27),
    Level(19, "Grand Mix", "Twelve columns, five colours and every variant so far, in a symmetric fan with hanging bells.", 12, """
r r b b c c c c b b r r
 r b b 1 c W c 1 b b r
o o r r 1 g g 1 r r o o
 o X r . g M g . r X o
g g o o . g g . o o g g
 g o o . . 2 . . o o g
c c g g . b b . g g c c
 c g B . b b b . B g c
b b c c . M M . c c b b
 b r r . . . . . r r b
. r o o . . . . o o r .
 . . o 3 . . . 3 o . .
""", legend={"1": ("vine", "c"), "2": ("plus5", "g"), "3": ("minus", "o")}, ratio=2.6, balls=31),
    Level(20, "Summit", "The finale and the only six-colour board: a 30-row climb through two narrow necks and every variant, with a +5 cache at the summit.", 11, """
b b c c 1 1 1 c c b b
 b c c r g g r c c b
c c r r o o o r r c c
 c r r o o o o r r c
g g r p p W p p r g g
 g p p . W W . p p g
o g g . . p . . g g o
 o o g . b b . g o o
. o p p b B b p p o .
 . r p o g g o p r .
. . c c M M M c c . .
 . . c b b b b c . .
. . . b r . r b . . .
 . . . r . . r . . .
. . o r g . g r o . .
 . o b 3 g g 3 b o .
g g o b b g b b o g g
 g o o X b b X o o g
c c g g o b o g g c c
 c 2 g . o o . g 2 c
r r c . W o W . c r r
 r c c . p p . c c r
. . . . p C p . . . .
 . . . r C C r . . .
. . b r r o r r b . .
 . g b b o o b b g .
. g g o o r o o g g .
 . . g c r r c g . .
. . . c c . c c . . .
 . . . 4 . . 4 . . .
""", legend={"1": ("plus5", "g"), "2": ("vine", "r"), "3": ("minus", "g"), "4": ("plus", "c")},
          ratio=2.5, balls=51),
    Level(21, "Lifeline", "Target teaching level: four creatures sit in bubbles under the colours; land a ball beside one and it flies home.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # . . . . # # #
# # U . . . . . U # #
 # # . . . . . . # #
# U . . . . . . . U #
""", paint=("rbg", 2, 0), ratio=2.4, balls=6),
    Level(22, "Fly Through", "Shy creatures: a ball flies straight through their bubble and frees them on the way.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# # # T # # # T # # #
 # # # # # # # # # #
# # # # . T . # # # #
 # # . . . . . . # #
# T . . . . . . . T #
""", paint=("rbgo", 2, 1), ratio=2.4, balls=8),
    Level(23, "Painted Friends", "Colour targets: each creature wears a colour and leaves with its cluster.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# # 1 # # # # # 2 # #
 # # # # # # # # # #
# # # # # 3 # # # # #
 # # # . . . . # # #
# # . . . . . . . # #
 # . . . . . . . . #
""", legend={"1": ("ctarget", "r"), "2": ("ctarget", "b"), "3": ("ctarget", "g")}, paint=("rbgo", 2, 0), ratio=2.4, balls=9),
    Level(24, "Nest", "Every target so far, tucked into a bowl of four colours.", 11, """
# # # # # # # # # # #
 # U # # 1 # # # # #
# # U # T # # # U # #
 # # # # # 1 # # U #
# # # # # # T # # # #
 # # # # # # # # # #
# # # . . . . . # # #
 # # . . . . . . # #
""", legend={"1": ("ctarget", "o")}, paint=("rbgo", 2, 2), ratio=2.4, balls=14),
    Level(25, "Brickwork", "Brick teaching level: bricks take two hits; creatures wait on both sides of the wall.", 11, """
# # # # # # # # # # #
 # U # # # # # # # #
K K U # K K K # # K K
 # # # # # # # # U #
# # # # # # # # U # #
 # # # # # # # # # #
# # # . . . . . # # #
 # # . . . . . . # #
""", paint=("rbgo", 2, 0), ratio=2.3, balls=12),
    Level(26, "Ice Blocks", "Ice block teaching level: a frozen block breaks after two balls and frees the way.", 11, """
# # # # # # # # # # #
 # U # # U # # # # #
# # I # # # # # I # #
 # # I # # U # I U #
# # # # I I I # # # #
 # # # # # # # # # #
# # # . . . . . # # #
 # # . . . . . . # #
""", paint=("rbgo", 2, 1), ratio=2.3, balls=16),
    Level(27, "Iron Gate", "Iron teaching level: iron swallows three balls before it melts away; aim around it.", 11, """
# # # # # # # # # # #
 # U # # # # # # # #
# # # Z # U # Z # # #
 # # # # # # # # U #
# # # # # Z # # # # #
 # # # # # # # # # #
# # # . . # . . . # #
 # # . . . . . . # #
""", paint=("rbgo", 2, 2), ratio=2.3, balls=12),
    Level(28, "Stone and Steel", "Bricks, ice blocks and iron together guard five creatures.", 11, """
# # # # # # # # # # #
 # # K U # # # K U #
# # # # Z 1 Z # # # #
 # U # # # # U # # #
# I # # # # # # # I #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # . . . . # # #
# # . . . . . . . # #
""", legend={"1": ("ctarget", "b")}, paint=("rbgoc", 2, 0), ratio=2.3, balls=17),
    Level(29, "Event Horizon", "Black hole teaching level: a hole swallows every ball that lands beside it; never feed it.", 11, """
# # # # # # # # # # #
 # U # # # # # # # #
# # # # # V # # # # #
 # # # # # # # # U #
# # # # # # # # # # #
 # # # # # # # # # #
# # # . . . . . # # #
 # # . . . . . . # #
""", legend={}, paint=("rbgoc", 2, 1), ratio=2.3, balls=9),
    Level(30, "Balloon Ride", "Balloon teaching level: balloons hold up what hangs from them; pop one with any ball and its load falls.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# # # . . . . . # # #
 # # . . . . . . # #
. . . A . . . A . . .
 . . # # . . # # . .
. . # U # . # U # . .
 . . # # . . # # . .
""", paint=("rbgo", 1, 0), ratio=2.3, balls=5),
    Level(31, "Glasshouse", "Glass teaching level: glass holds like the ceiling and cracks when a cluster pops beside it.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# # . . . . . . . # #
 # . . . . . . . . #
. . S . . . . . S . .
 . # # . . . . # # .
. # U # . . . # U # .
 . # # . S . # # . .
. . . . # # . . . . .
 . . . # U # . . . .
""", paint=("rbgo", 1, 1), ratio=2.3, balls=16),
    Level(32, "Soap Film", "Fragile bubble teaching level: a ball flies through a fragile bubble and pops it on the way.", 11, """
# # # # # # # # # # #
 # U # # # # # # # #
# # # # # U # # # # #
 # # # # # # # # U #
# # # # # # # # # # #
 E E # # # # # # E E
E . E . . # . . E . E
""", paint=("rbgoc", 2, 2), ratio=2.3, balls=13),
    Level(33, "Thicket", "Tree teaching level: a ball landing beside a tree becomes a tree; clear the colours before the wood spreads.", 11, """
# # # # # # # # # # #
 # # # # # # # # U #
# # Y # # U # # Y # #
 # U # # # # # # # #
# # # # # # # # # # #
 # # # # . . # # # #
# # # . . . . . # # #
""", paint=("rbgo", 2, 0), ratio=2.3, balls=13),
    Level(34, "Obstacle Course", "Every obstacle so far on one board, with creatures hidden between them.", 11, """
# # # # # # # # # # #
 # U K # # # # K # #
# # # # # V U # # # #
 # I # # # # # # I U
# # # # Z # Z # # # #
 # # # # # # # # # #
# # # Y # # # Y # # #
 # # # . . . . # # #
E . . . . . . . . . E
""", paint=("rbgoc", 2, 1), ratio=2.3, balls=20),
    Level(35, "Thunder Row", "Lightning teaching level: a ball beside a lightning bubble clears its whole row.", 11, """
# # # # # # # # # # #
 # # # # # # # # U #
# U # # # z # # # U #
 # U # # # # # # # #
# # # # # U # # # # #
 # # # # z # # # # #
# # # . . . . . # # #
 # # . . . . . . # #
""", paint=("rbgo", 2, 2), ratio=2.3, balls=8),
    Level(36, "Powder Keg", "Bomb teaching level: a ball beside a bomb blows up every bubble around it.", 11, """
# # # # # # # # # # #
 # U # # U # # # # #
# # q # # # # # q # #
 # # # # # U # # U #
# # # # # q # # # # #
 # # # # # # # # # #
# # # . . . . . # # #
 # # . . . . . . # #
""", paint=("rbgoc", 2, 0), ratio=2.3, balls=15),
    Level(37, "Wildfire", "Fire teaching level: a ball beside a fire bubble sends a blade climbing to the top.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# # U # U # # # U # #
 # # # # # # # # # #
# # # # # # U # # # #
 # # # # # # # # # #
# # f # # # # # f # #
 # # # . f . . # # #
""", paint=("rbgoc", 2, 1), ratio=2.3, balls=9),
    Level(38, "Pocket Money", "Plus three teaching level: touch a gold star bubble and it hands you three more balls.", 11, """
# # # # # # # # # # #
 # U # # # # # # # #
# # # # U # # # # # #
 # # # # # # # # U #
# # # # # u U # # # #
 # u # # # # # # u #
# # # . . . . . # # #
 # # . . . . . . # #
""", paint=("rbgoc", 2, 2), ratio=2.3, balls=9),
    Level(39, "Rainbow Bloom", "Rainbow flower teaching level: a flower takes every bubble of the colour that touches it.", 11, """
# # # # # # # # # # #
 # U # # # # # # # #
# # # U # # # # # # #
 # # # # # # # # U #
# # # # # w # U # # #
 # # # # # # # # # #
# # # # . . . # # # #
 # # . . . . . . # #
""", paint=("rbgoc", 2, 0), ratio=2.3, balls=8),
    Level(40, "Fireworks", "Lightning, bombs, fire and gold stars in one chain: set one off and watch the rest follow.", 11, """
# # # # # # # # # # #
 # U U # # # # # # #
# # q # U z # # q # #
 # # # # # # # # U U
# # # # # # U # # # #
 # # f # # # # f # #
# # # # # u # # # # #
 # # # # # # # # # #
# # . . . . . . . # #
""", paint=("rbgoc", 2, 1), ratio=2.3, balls=8),
    Level(41, "Skull Cave", "Skull teaching level: a skull beside a popping cluster turns into a minus bubble; drop it instead.", 11, """
# # # # # # # # # # #
 # U # # # # # # # #
# # s U # # # # s # #
 # # # # # # # # U #
# # # # # s # U # # #
 # # # # # # # # # #
# # # # . . . # # # #
 # # . . . . . . # #
""", paint=("rbgoc", 2, 2), ratio=2.3, balls=11),
    Level(42, "Thaw", "Ice magic teaching level: a frozen charm melts into a colour bubble when a cluster pops beside it.", 11, """
# # # # # # # # # # #
 # # # # # # # # U #
# # i i # U # i i # #
 # U # # # # # # # #
# # # # i # i # # # #
 # # # # # # # # # #
# # # . . . . . # # #
 # # . . . . . . # #
""", paint=("rbgoc", 2, 0), ratio=2.3, balls=12),
    Level(43, "Big Bang", "Big bomb teaching level: the big bomb blows a hole two cells wide.", 11, """
# # # # # # # # # # #
 # U # # # # # # # #
# # U # # # # # # # #
 # # # # # # # # U #
# # # # # Q # # U # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # . . . . # # #
# # . . . . . . . # #
""", paint=("rbgoc", 2, 1), ratio=2.3, balls=12),
    Level(44, "Fairy Ring", "Fairy teaching level: a ball beside a fairy bubble sets three fairies loose on the board.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# U F U # # # # F # #
 # # # # # # # # # #
# # # # # F # U # U #
 # # # # # # # # # #
# # # . . . . . # # #
""", paint=("rbgoc", 2, 2), ratio=2.3, balls=9),
    Level(45, "Jailbreak", "Cage teaching level: a caged creature is freed when it falls, so cut its cage loose.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# # . # # # # # . # #
 # . # # . . # # . #
# . # H . . . H # . #
 . . # # . . # # . .
. . . # . . . # . . .
 . . # H . . H # . .
""", paint=("rbgoc", 1, 0), ratio=2.3, balls=16),
    Level(46, "Great Escape", "Cages, fairies, skulls and charms: free the creatures any way you can.", 11, """
# # # # # # # # # # #
 # U s # # # # s # #
# # # # # F # # # # #
 # # i # # # # i U #
# # # # H # H # # # #
 # # # # # # # # # #
# # # # . q . # # # #
 # # . . . . . . # #
""", paint=("rbgoc", 2, 0), ratio=2.3, balls=13),
    Level(47, "Jelly Drop", "Jelly teaching level: a jelly creature fills three cells; one ball on any of them frees it.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # j # # # # # # j #
# J j # # # # # J j #
 # # # # j # # # # #
# # # # J j # # # # #
 # # . . . . . . # #
""", paint=("rbgoc", 2, 1), ratio=2.3, balls=9),
    Level(48, "Big Jelly", "The big jelly spreads over seven cells and hangs from a tall column of colours.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# U # # # # # # # # #
 # # # # # # # # # #
# # U # # # # # U U #
 # # # # j j # # # #
# # # # j # j # # # #
 # # # # J j # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # . . . . . # # #
 # . . . . . . . . #
""", paint=("rbgoc", 2, 2), ratio=2.3, balls=27),
    Level(49, "Plastic Fantastic", "Plastic teaching level: a plastic creature takes two hits and frees nobody; go around it.", 11, """
# # # # # # # # # # #
 # U # # # # # # # #
# # U # # # # # # # #
 # l # # # # # # l U
# L l # # # # U L l #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # l l # # # #
# # # # l # l # # # #
 # # # # L l # # # #
# # # . . . . . # # #
 # # . . . . . . # #
""", paint=("rbgoc", 2, 0), ratio=2.3, balls=20),
    Level(50, "Menagerie", "Jellies, plastic, cages and targets fill a tall zoo of five colours.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # U # # # U #
 # j # # # # # # j #
U J j H # # # # J j #
 # # # # # # # # # #
# # # # l l # # H # #
 # # # l # l # # # #
# # # # L l # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # . . . . . . # #
# # . . . . . . . # #
""", paint=("rbgoc", 2, 1), ratio=2.3, balls=25),
    Level(51, "Overcast", "Cloud teaching level on a tall board: every five shots a cloud spreads into a bubble below; a cloud that swallows a creature loses the level.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# U # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # U #
 # # # # U U # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # D # # # # # D # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # . . . . . # # #
 # # . . . . . . # #
""", paint=("rbgo", 2, 0), ratio=2.3, balls=29),
    Level(52, "Storm Front", "Clouds with lightning and bombs to clear them: blast the sky before it spreads.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# U # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # U #
 # # # U # # U # # #
# # # # # z # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # D # # # # # D # #
 # # # # # # # # # #
# # # # # q # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # . . . . . # # #
 # # . . . . . . # #
""", paint=("rbgoc", 2, 1), ratio=2.3, balls=29),
    Level(53, "Minefield", "Mine teaching level on a tall board: a mine on screen takes three balls every four shots; clear it first.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# U # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # U #
 # # # U # # U # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # m # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # . . . . . # # #
 # # . . . . . . # #
""", paint=("rbgoc", 2, 2), ratio=2.3, balls=31),
    Level(54, "Sapper", "Mines and bombs: a bomb beside a mine takes it out before it costs you balls.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# U # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # U #
 # # # # U U # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # m # # # # # m # #
 # # q # # # # q # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # . . . . . # # #
 # # . . . . . . # #
""", paint=("rbgoc", 2, 0), ratio=2.3, balls=34),
    Level(55, "High Winds", "Clouds and balloons on a tall board: one creature rides a balloon, the other waits near the top, out of the clouds' reach for a while.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # U # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # D # # # D # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # . . . . . . # #
. . . A . . . A . . .
 . . # # . . # # . .
. . # U # . # # # . .
 . . # # . . # # . .
""", paint=("rbgo", 1, 1), ratio=2.3, balls=21),
    Level(56, "Deep Freeze", "A tall frozen board: ice blocks, frozen charms and a big bomb guard caged creatures.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # U #
# # H # # U # # # # #
 # U # # # # # # # #
# # I # # # # # I H #
 # # # # # # # # # #
# # # # i # i # # # #
 # # # # # # # # # #
# # # # # Q # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # I # # # I # # #
 # # # # # # # # # #
# # # . . . . . # # #
 # # . . . . . . # #
""", paint=("rbgoc", 2, 2), ratio=2.3, balls=32),
    Level(57, "Iron Mine", "Mines among iron and bricks on a tall board: every wasted shot brings the next toll closer.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# U # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # U #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # K # # # # # K # #
 # # # # # # # # # #
# # # # Z # Z # # # #
 # # # # # # # # # #
# # # # # m # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # j # # # # #
# # # # J j # # # # #
 # # . . . . . . # #
""", paint=("rbgoc", 2, 0), ratio=2.3, balls=32),
    Level(58, "Jelly Storm", "Jellies under clouds on a tall board, with fire to cut through the sky.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # U # # # # #
# # # # # # # # # # #
 # # # # # U # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# D # # # # # # # D #
 # # # # # # # # # #
# # # # # # # # # # #
 # j # # # # # # j #
# J j # # # # # J j #
 # # # # # f # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # . . . . . # # #
 # # . . . . . . # #
""", paint=("rbgoc", 2, 1), ratio=2.3, balls=28),
    Level(59, "Wild Kingdom", "Creatures of every kind on a tall board with mines and plastic walls; fairies and flowers help.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # U # # #
 # # # # # # # # # #
# H # U # 1 # # # # #
 # # # # # # # # # #
# # # # F # # # # H #
 # # # # # # # # # #
# # # # # # # w # # #
 # # # # # # # # # #
# # m # # # # # # # #
 # # # # # # # # # #
# # # # l l # # # # #
 # # # l # l # # # #
# # # # L l # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # . . . . # # #
# # . . . . . . . # #
""", legend={"1": ("ctarget", "c")}, paint=("rbgoc", 2, 2), ratio=2.3, balls=109),
    Level(60, "Grand Finale", "The last climb: 28 rows, six colours, clouds, mines, creatures and every power bubble.", 11, """
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # H # # # # # #
# # # # # # # # # # #
 # U # # # # H # U #
# # # # # u # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # # # # # # # # #
# # D # # # # # D # #
 # # # # # # # # # #
# # # # # z # # # # #
 # # # # # # # # # #
# # # # # # # # # # #
 # # q # # # # q # #
# # # # # # # # # # #
 # # # # # # # # # #
# # # # m # m # # # #
 # # # # # # # # # #
# j # # # # # # # j #
 J j # # # # # # J j
# # # # # # # # # # #
 # # # # # # # # # #
# # # # # f # # # # #
 # # # # # # # # # #
# # # . . . . . # # #
 # # . . . . . . # #
""", paint=("rbgocp", 2, 0), ratio=2.3, balls=68),
]


# Every kind on one screen, for the pictures in docs/gallery/ (tools/gallery-shots.sh). Not a shipped
# level: --write puts it in docs/gallery/Gallery.xml.
GALLERY = Level(0, "Gallery", "Every kind of bubble on one board.", 11, """
# # # # # # # # # # #
 1 R 2 3 4 5 6 W M X
T U H F I K S Z V A E
 Y D m z q Q f u w s
i # j # # # # # l # #
 # J j # # # # L l #
# # # # # # # # # # #
""", legend={"1": ("ctarget", "r"), "2": ("vine", "g"), "3": ("plus", "b"), "4": ("minus", "o"),
             "5": ("plus5", "c"), "6": ("minus5", "p")}, paint=("rbgocp", 1, 0), balls=30)


def table_row(level):
    kinds = ", ".join(f"{v} {level.count(v)}" for v in KINDS if v != "color" and level.count(v))
    return (f"| {level.number} | {level.name} | {level.rows} | {level.columns} | {len(level.colours())} | "
            f"{len(level.cells)} | {level.balls} | {level.count(*TARGETS)} | {kinds or '—'} | {level.idea} |")


def main(argv):
    write = "--write" in argv
    wanted = {int(a) for a in argv if a.isdigit()}
    root = Path(__file__).resolve().parent.parent / "assets" / "Levels"
    for level in LEVELS:
        if wanted and level.number not in wanted:
            continue
        if "--table" in argv:
            print(table_row(level))
            continue
        print(level.preview())
        print()
        if write:
            root.mkdir(parents=True, exist_ok=True)
            (root / f"Level{level.number}.xml").write_text(level.xml())
    if write and not wanted:
        gallery = root.parent.parent / "docs" / "gallery"
        gallery.mkdir(parents=True, exist_ok=True)
        (gallery / "Gallery.xml").write_text(GALLERY.xml())


if __name__ == "__main__":
    main(sys.argv[1:])
