#!/usr/bin/env python3
"""The generator's patterns, as ASCII layouts, and the writer of their XML files.

    tools/pattern-layouts.py            # print every pattern with its figures
    tools/pattern-layouts.py 3 17       # print only patterns 3 and 17
    tools/pattern-layouts.py --write    # write assets/Patterns/PatternN.xml for every pattern

A pattern is a small level that the generator stacks below others. One text line per row, row 0
first; cells are separated by spaces, and odd rows (one cell shorter) start half a cell to the
right. Every pattern fills its row 0 and hangs every bubble from it, so a pattern stacked below
another one always holds on to it.

Cell characters:
    .              empty
    r b o g c p    colour bubble: Red, Blue, Orange, Green, Cyan, Purple
    R B O G C P    the same colour in an ice shell
    W M X          warp, magic brick, mirror (they draw their colour from the board)
    T 2 J F        target, second target, jailed creature, fairy
    D d            jelly creature and its support cells; E e: plastic creature and its supports
    # I i u        brick, iron, ice block, fragile bubble
    L H A Y K N    glass, black hole, balloon, tree, cloud, mine
    Z @ = 3 + f    lightning, rainbow flower, row bomb, triple row bomb, plus-three, fire
    S Q            skull, ice magic
A pattern may name more characters in its `legend`, as  char: (variant, colour letter), with the
colour variants vine, plus, minus, plus5, minus5 and target (a colour bubble that is a target).

The colours are slots: the level forge paints slot r with the level's first colour, b with its
second and so on, folding the slots beyond its colour count back onto the first ones.
"""

import math
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PATTERNS = ROOT / "assets" / "Patterns"

COLOURS = {"r": 1, "b": 2, "o": 3, "g": 4, "c": 5, "p": 6}
KINDS = {"target": 0, "magic": 1, "brick": 2, "lightning": 3, "flower": 4, "iceblock": 5, "iron": 6,
         "fragile": 7, "bombh": 8, "bombh3": 9, "plus3": 10, "fire": 11, "color": 13, "ice": 21,
         "warp": 22, "target2": 24, "colortarget": 25, "tree": 26, "mirror": 27, "icemagic": 28,
         "fairy": 29, "plus": 30, "minus": 31, "skull": 32, "vine": 33, "cloud": 34, "plus5": 35,
         "minus5": 36, "mine": 37, "jelly": 38, "jellysupport": 39, "balloon": 40, "blackhole": 41,
         "glass": 42, "plastic": 43, "plasticsupport": 44, "jail": 45}
VARIANTS = {"vine": "vine", "plus": "plus", "minus": "minus", "plus5": "plus5", "minus5": "minus5",
            "target": "colortarget"}
SPECIALS = {"W": "warp", "M": "magic", "X": "mirror", "T": "target", "2": "target2", "J": "jail",
            "F": "fairy", "D": "jelly", "d": "jellysupport", "E": "plastic", "e": "plasticsupport",
            "#": "brick", "I": "iron", "i": "iceblock", "u": "fragile", "L": "glass", "H": "blackhole",
            "A": "balloon", "Y": "tree", "K": "cloud", "N": "mine", "Z": "lightning", "@": "flower",
            "=": "bombh", "3": "bombh3", "+": "plus3", "f": "fire", "S": "skull", "Q": "icemagic"}
# Kinds that take their colour from colour tiles listed before them, so they are written last.
DRAWN = {"warp", "magic", "mirror"}
# Balls a popped badge adds to the supply.
BALL_CHANGE = {"plus": 3, "plus5": 5, "minus": -3, "minus5": -5, "plus3": 3}


class Pattern:
    def __init__(self, number, name, layout, legend=None, columns=11):
        self.number = number
        self.name = name
        self.columns = columns
        self.legend = {letter: ("color", letter) for letter in COLOURS}
        self.legend.update({letter.upper(): ("ice", letter) for letter in COLOURS})
        self.legend.update({char: (kind, None) for char, kind in SPECIALS.items()})
        for char, (variant, colour) in (legend or {}).items():
            self.legend[char] = (VARIANTS[variant], colour)
        self.cells = self._parse(layout)
        self.rows = len(self.rows_text)
        self._check()

    def _parse(self, layout):
        lines = [line.rstrip() for line in layout.split("\n") if line.strip()]
        indent = min(len(line) - len(line.lstrip()) for line in lines if line.strip())
        self.rows_text = [line[indent:] for line in lines]
        cells = {}
        for row, text in enumerate(self.rows_text):
            width = self.columns - row % 2
            tokens = text.split()
            if len(tokens) != width or any(len(t) != 1 for t in tokens):
                raise SystemExit(f"pattern {self.number} row {row}: need {width} one-character cells, "
                                 f"got {text!r}")
            for column, char in enumerate(tokens):
                if char == ".":
                    continue
                if char not in self.legend:
                    raise SystemExit(f"pattern {self.number} row {row}: unknown cell {char!r}")
                cells[(row, column)] = self.legend[char]
        return cells

    def neighbours(self, row, column):
        shift = -1 if row % 2 == 0 else 0
        yield row, column - 1
        yield row, column + 1
        for r in (row - 1, row + 1):
            yield r, column + shift
            yield r, column + shift + 1

    def _check(self):
        missing = [c for c in range(self.columns) if (0, c) not in self.cells]
        if missing:
            raise SystemExit(f"pattern {self.number}: row 0 must be full, columns {missing} are empty")
        seen = {cell for cell in self.cells if cell[0] == 0}
        todo = list(seen)
        while todo:
            for n in self.neighbours(*todo.pop()):
                if n in self.cells and n not in seen:
                    seen.add(n)
                    todo.append(n)
        loose = sorted(set(self.cells) - seen)
        if loose:
            raise SystemExit(f"pattern {self.number}: cells {loose} do not hang from row 0")
        if not any(cell[0] == self.rows - 1 for cell in self.cells):
            raise SystemExit(f"pattern {self.number}: the last row is empty")

    def kinds(self):
        return sorted({variant for variant, _ in self.cells.values()})

    def colours(self):
        return sorted({COLOURS[c] for _, c in self.cells.values() if c})

    def balls(self):
        """The pattern's share of a batch level's shots: a shot per 2.4 bubbles, less badge refunds."""
        bonus = sum(BALL_CHANGE.get(v, 0) for v, _ in self.cells.values())
        return max(2, math.ceil(len(self.cells) / 2.4) - bonus // 2)

    def rating_scores(self):
        total = len(self.cells) * 150
        return [int(total * 0.6), int(total * 0.8), total]

    def tiles(self):
        ordered = sorted(self.cells.items(), key=lambda item: (item[1][0] in DRAWN, item[0]))
        for (row, column), (variant, colour) in ordered:
            yield KINDS[variant], COLOURS[colour] if colour else 0, row, column

    def xml(self):
        out = ['<?xml version="1.0" encoding="utf-8"?>',
               '<Level xmlns:xsd="http://www.w3.org/2001/XMLSchema" '
               'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">',
               f"  <Rows>{self.rows}</Rows>",
               f"  <Columns>{self.columns}</Columns>",
               f"  <TotalBalls>{self.balls()}</TotalBalls>",
               "  <RatingScores>"]
        out += [f"    <RatingScores>{score}</RatingScores>" for score in self.rating_scores()]
        out += ["  </RatingScores>", "  <Tiles>"]
        for kind, colour, row, column in self.tiles():
            out.append(f"    <Tile><ID>{kind}</ID><Color>{colour}</Color><X>{row}</X><Y>{column}</Y></Tile>")
        out += ["  </Tiles>", "</Level>", ""]
        return "\n".join(out)

    def preview(self):
        lines = [f"Pattern {self.number}: {self.name} ({self.rows} rows, {len(self.colours())} colour slots, "
                 f"{len(self.cells)} bubbles, {self.balls()} balls; {', '.join(self.kinds())})"]
        lines += ["  " + text for text in self.rows_text]
        return "\n".join(lines)


# Patterns 1-20: plain colours and the colour variants, easy to hard. 21-40 are what the batch
# generator stacks: a mix of everything. 41 on: obstacles, power bubbles and creatures.
PATTERNS_LIST = [
    Pattern(1, "Wide bands", """
        r r r r r r r r r r r
         r r r b b b b r r r
        b b b b b b b b b b b
         o o o o o o o o o o
    """),
    Pattern(2, "Twin blocks", """
        r r r r r b b b b b b
         r r r r r b b b b b
        o o o o o g g g g g g
         o o o o . . g g g g
    """),
    Pattern(3, "Chevron", """
        r r r r r b r r r r r
         r r r r b b r r r r
        o o o b b o b b o o o
         o o b b o o b b o o
    """),
    Pattern(4, "Columns", """
        r r b b o o g g r r b
         r b b o o g g r r b
        r r b b o o g g r r b
         r b b o o g g r r b
    """),
    Pattern(5, "Curtain", """
        b b b b b b b b b b b
         r . r . r . r . r .
        . r . r . r . r . r .
         o . o . o . o . o .
    """),
    Pattern(6, "Two rows", """
        g g g g g o o o o o o
         o o o o o g g g g g
    """),
    Pattern(7, "Diamond", """
        r r r r r r r r r r r
         r r r b b b r r r r
        r r r b o o b r r r r
         r r b o o o b r r r
        . . . b o o b . . . .
         . . . b b b . . . .
    """),
    Pattern(8, "Lanterns", """
        r r r r r r r r r r r
         . b . . . . . . b .
        . . b . . . . . . b .
         . o o . . . . o o .
        . o g o . . . o g o .
         . o o . . . . o o .
    """),
    Pattern(9, "Stripes", """
        r b o g r b o g r b o
         r b o g r b o g r b
        r b o g r b o g r b o
         r b o g r b o g r b
    """),
    Pattern(10, "Checkers", """
        r r b b r r b b r r b
         o o g g o o g g o o
        b b r r b b r r b b r
         g g o o g g o o g g
    """),
    Pattern(11, "Arches", """
        c c c c c c c c c c c
         c r r c c c c r r c
        c r . r c c c r . r c
         b . . b c c b . . b
    """),
    Pattern(12, "Hanging bells", """
        g g g g g g g g g g g
         . p . . . p . . . p
        . . p . . . p . . . p
         . c c . . c c . . c
        . c r c . c r c . c r
    """),
    Pattern(13, "Frost band", """
        b b b b b b b b b b b
         R R R r r r r R R R
        o o o O O O O O o o o
         o o o o o o o o o o
    """),
    Pattern(14, "Ivy wall", """
        g g g g g g g g g g g
         v v g g o o g g v v
        r r v o o o o o v r r
         r r r . . . . r r r
    """, legend={"v": ("vine", "g")}),
    Pattern(15, "Gift row", """
        o o o o o o o o o o o
         b b b q b b q b b b
        r r r r r r r r r r r
    """, legend={"q": ("plus", "b")}),
    Pattern(16, "Loaded dice", """
        p p p p p p p p p p p
         c c m c c c c m c c
        r r r r q r r r r r r
         o o o o o o o o o o
    """, legend={"m": ("minus", "c"), "q": ("plus5", "r")}),
    Pattern(17, "Shimmer ring", """
        c c c c c c c c c c c
         b b W b b b b W b b
        r r W r r r r r W r r
         . . r W W W W r . .
    """),
    Pattern(18, "Brick wall", """
        g g g g g g g g g g g
         M M M M M M M M M M
        o o o o o o o o o o o
    """),
    Pattern(19, "Looking glass", """
        b b b b b b b b b b b
         r r r X r r X r r r
        o o o o o o o o o o o
         g g g g . . g g g g
    """),
    Pattern(20, "Penalty box", """
        r r r r r r r r r r r
         b n b b b b b b n b
        b b b b p p p b b b b
         . . . p p p p . . .
    """, legend={"n": ("minus5", "b")}),
    # 21-40: the batch generator's set.
    Pattern(21, "Soft start", """
        r r r r b b b b o o o
         r r r b b b b o o o
    """),
    Pattern(22, "Frozen fringe", """
        b b b b b b b b b b b
         B . B . B . B . B .
    """),
    Pattern(23, "Zigzag", """
        r r o o r r o o r r o
         o r r o o r r o o r
        o o r r o o r r o o r
         r o o r r o o r r o
    """),
    Pattern(24, "Bonus pocket", """
        g g g g g g g g g g g
         o o o q q q o o o o
        o o o o g g o o o o o
         . . . o o o o . . .
    """, legend={"q": ("plus", "g")}),
    Pattern(25, "Iron bars", """
        r r r r r r r r r r r
         I r r I r r I r r I
        b b b b b b b b b b b
         b b b b b b b b b b
    """),
    Pattern(26, "Brick teeth", """
        o o o o o o o o o o o
         # . # . # . # . . #
        . g . . g . . g . . g
    """),
    Pattern(27, "Glass ceiling", """
        c c c c c c c c c c c
         L c c c L L c c c L
        b b b . . . . . b b b
    """),
    Pattern(28, "Cloud bank", """
        p p p p p p p p p p p
         p p K p p p p K p p
        r r r r r r r r r r r
    """),
    Pattern(29, "Mine field", """
        g g g g g g g g g g g
         g N g g g g g g N g
        o o o o o o o o o o o
         o o o o o o o o o o
    """),
    Pattern(30, "Spark row", """
        b b b b b b b b b b b
         r r r r Z r r r r r
        o o o o o o o o o o o
    """),
    Pattern(31, "Row bombs", """
        r r r r r r r r r r r
         b b = b b b b = b b
        g g g g g g g g g g g
         g g g g g g g g g g
    """),
    Pattern(32, "Fire pit", """
        o o o o o o o o o o o
         r r r r f f r r r r
        r r r r r r r r r r r
    """),
    Pattern(33, "Caged friends", """
        b b b b b b b b b b b
         b T b b b b b b T b
        r r r r r r r r r r r
    """),
    Pattern(34, "Jail row", """
        g g g g g g g g g g g
         g g g J g g J g g g
        o o o o o o o o o o o
    """),
    Pattern(35, "Balloon string", """
        c c c c c c c c c c c
         . A . . . A . . . A
        . c . . . c . . . c .
         . b . . . b . . . b
    """),
    Pattern(36, "Fragile lace", """
        p p p p p p p p p p p
         u p u p u p u p u p
        r r r r r r r r r r r
    """),
    Pattern(37, "Black hole", """
        r r r r r r r r r r r
         b b b b H b b b b b
        o o o o o o o o o o o
    """),
    Pattern(38, "Tree line", """
        g g g g g g g g g g g
         Y g g g Y Y g g g Y
        b b b b b b b b b b b
    """),
    Pattern(39, "Skull and flower", """
        o o o o o o o o o o o
         b b S b b b b @ b b
        r r r r r r r r r r r
    """),
    Pattern(40, "Fairy garden", """
        c c c c c c c c c c c
         c c c F c c F c c c
        g g g g g g g g g g g
         g g g g g g g g g g
    """),
    # 41 on: obstacles, power bubbles and creatures at their hardest.
    Pattern(41, "Jelly nest", """
        r r r r r r r r r r r
         r r d r r r r d r r
        b b D d b b b D d b b
         b b b b b b b b b b
    """),
    Pattern(42, "Plastic crate", """
        o o o o o o o o o o o
         o o e o o o o e o o
        b b E e b b b E e b b
         b b b b b b b b b b
    """),
    Pattern(43, "Big jelly", """
        g g g g g g g g g g g
         g g d d g g g g g g
        g g d . d g g g g g g
         g D d g g g g g g g
        o o o o o o o o o o o
    """),
    Pattern(44, "Big plastic", """
        p p p p p p p p p p p
         p p p p p p e e p p
        p p p p p p e . e p p
         r r r r r r E e r r
        r r r r r r r r r r r
    """),
    Pattern(45, "Iron maze", """
        I I I r r r r r I I I
         I r r r I I r r r I
        b b b I b b b I b b b
         b b b b b b b b b b
        o o o o o o o o o o o
         o o o o . . o o o o
    """),
    Pattern(46, "Ice blocks", """
        c c c c c c c c c c c
         i c c i c c i c c i
        r r i r r i r r i r r
         r r r r r r r r r r
    """),
    Pattern(47, "Target cluster", """
        b b b b b b b b b b b
         b t b b 2 2 b b t b
        r r r r r r r r r r r
    """, legend={"t": ("target", "b")}),
    Pattern(48, "Power mix", """
        r r r r r r r r r r r
         o o 3 o o o o + o o
        b b b b b b b b b b b
         g g g g Q g g g g g
    """),
]


def main():
    args = sys.argv[1:]
    write = "--write" in args
    chosen = {int(a) for a in args if a.isdigit()}
    numbers = [p.number for p in PATTERNS_LIST]
    if numbers != list(range(1, len(numbers) + 1)):
        raise SystemExit("patterns must be numbered 1, 2, 3 … in order")
    for pattern in PATTERNS_LIST:
        if chosen and pattern.number not in chosen:
            continue
        if write:
            PATTERNS.mkdir(parents=True, exist_ok=True)
            (PATTERNS / f"Pattern{pattern.number}.xml").write_text(pattern.xml())
        else:
            print(pattern.preview())
            print()
    if write:
        print(f"wrote {len(PATTERNS_LIST)} patterns into {PATTERNS}")


if __name__ == "__main__":
    main()
