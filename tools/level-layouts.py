#!/usr/bin/env python3
"""The hand-made first levels, as ASCII layouts, and the writer of their XML files.

Edit a layout below, then run
    tools/level-layouts.py            # print every level with its figures
    tools/level-layouts.py 6 7        # print only levels 6 and 7
    tools/level-layouts.py --write    # write assets/Levels/LevelN.xml for every level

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
A level may name more characters in its `legend`, as  char: (variant, colour letter), with the
variants vine, plus (+3 balls), minus (-3), plus5 (+5) and minus5 (-5).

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
         "vine": 33, "plus5": 35, "minus5": 36, "magic": 1}
# Balls a popped plus or minus bubble adds to the supply.
BALL_CHANGE = {"plus": 3, "plus5": 5, "minus": -3, "minus5": -5}
# Kinds that draw their colour from the colour tiles listed before them, so they are written last.
DRAWN = {"warp", "magic", "mirror"}
# Marks of the ASCII preview for each variant (after the colour letter).
MARKS = {"color": " ", "ice": "*", "vine": "~", "plus": "+", "minus": "-", "plus5": "P",
         "minus5": "N", "warp": " ", "magic": " ", "mirror": " "}


def default_legend():
    legend = {}
    for letter in COLOURS:
        legend[letter] = ("color", letter)
        legend[letter.upper()] = ("ice", letter)
    legend["W"] = ("warp", None)
    legend["M"] = ("magic", None)
    legend["X"] = ("mirror", None)
    return legend


class Level:
    def __init__(self, number, name, idea, columns, layout, legend=None, ratio=2.2, balls=None):
        self.number = number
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
                if char not in self.legend:
                    raise SystemExit(f"level {self.number} row {row}: unknown cell {char!r}")
                cells[(row, column)] = self.legend[char]
        return cells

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
        seen = {cell for cell in self.cells if cell[0] == 0}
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
            if cell in seen or variant in DRAWN:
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
                letter = {"warp": "W", "magic": "M", "mirror": "X"}.get(variant, colour)
                text += f"{letter}{MARKS[variant]}  "
            lines.append(f"{row:3} {text.rstrip()}")
        variants = {v: self.count(v) for v in KINDS if v != "color" and self.count(v)}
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
]


def main(argv):
    write = "--write" in argv
    wanted = {int(a) for a in argv if a.isdigit()}
    root = Path(__file__).resolve().parent.parent / "assets" / "Levels"
    for level in LEVELS:
        if wanted and level.number not in wanted:
            continue
        print(level.preview())
        print()
        if write:
            root.mkdir(parents=True, exist_ok=True)
            (root / f"Level{level.number}.xml").write_text(level.xml())


if __name__ == "__main__":
    main(sys.argv[1:])
