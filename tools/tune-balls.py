#!/usr/bin/env python3
"""Sets each level's TotalBalls from what the greedy bot needs to win it.

For every level and seeds 1..N the bot plays a copy of the level with a generous ball supply. A
seed it wins is then searched down to the smallest supply it still wins with: the balls it needed
(plus badges it catches on the way count, but only once it has reached them). The proposal is the
needed count at the chosen percentile of the seeds, times a margin that falls from --margin-first on
level 1 to --margin-last on level 20, rounded up, plus a few spare balls (--extra-first falling to
--extra-last): the bot aims perfectly, a new player does not. Where plus badges pay back most of
the shots, the count is at least --shots-floor of the shots the bot fired, so a player who misses
the badges is not out at once.

    tools/tune-balls.py --binary build-tune/hexpop [--levels 1-20] [--seeds 5] [--jobs N] [--write]

--write puts the proposals into tools/level-layouts.py (`balls=`) and regenerates the level files.
A level the bot cannot win even with the generous supply keeps its count and is reported.
"""
import argparse
import concurrent.futures
import json
import math
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LEVELS = ROOT / "assets" / "Levels"
LAYOUTS = ROOT / "tools" / "level-layouts.py"


def parse_range(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def current_balls(level):
    text = (LEVELS / f"Level{level}.xml").read_text()
    return int(re.search(r"<TotalBalls>(\d+)</TotalBalls>", text).group(1))


def play(binary, level, seed, supply, scratch):
    source = (LEVELS / f"Level{level}.xml").read_text()
    path = Path(scratch) / f"Level{level}-seed{seed}-{supply}.xml"
    path.write_text(re.sub(r"<TotalBalls>\d+</TotalBalls>", f"<TotalBalls>{supply}</TotalBalls>", source))
    out = subprocess.run([binary, "sim", "--level-file", str(path), "--seed", str(seed), "--bot", "greedy",
                          "--continue", "decline", "--max-seconds", "3000"],
                         capture_output=True, text=True, check=False)
    if out.returncode != 0:
        return {"result": "error", "message": out.stderr.strip()}
    return json.loads(out.stdout)


def least_supply(binary, level, seed, supply, scratch):
    """The smallest supply the bot wins this seed with, or None when even `supply` loses."""
    first = play(binary, level, seed, supply, scratch)
    if first["result"] != "win":
        return first | {"needed": None}
    wins = lambda balls: play(binary, level, seed, balls, scratch)["result"] == "win"
    high = supply - first["balls_left"]
    if high < 1 or not wins(high):
        high = supply
    low = 0  # loses
    while high - low > 1:
        middle = (low + high) // 2
        if wins(middle):
            high = middle
        else:
            low = middle
    return first | {"needed": high}


def margin(level, first, last, levels=20):
    share = min(max((level - 1) / (levels - 1), 0), 1)
    return first + (last - first) * share


def percentile(values, share):
    ordered = sorted(values)
    rank = max(1, math.ceil(share * len(ordered)))
    return ordered[rank - 1]


def write_layouts(proposals):
    text = LAYOUTS.read_text()
    for level, balls in proposals.items():
        start = text.index(f"    Level({level}, ")
        end = text.find("    Level(", start + 1)
        end = text.index("\n]", start) if end < 0 else end
        block = text[start:end]
        tail_at = block.rindex('"""')
        tail = block[tail_at:]
        if re.search(r"balls=\d+", tail):
            tail = re.sub(r"balls=\d+", f"balls={balls}", tail)
        else:
            closing = tail.rindex(")")
            tail = tail[:closing] + f", balls={balls}" + tail[closing:]
        text = text[:start] + block[:tail_at] + tail + text[end:]
    LAYOUTS.write_text(text)
    subprocess.run([sys.executable, str(LAYOUTS), "--write"], check=True, stdout=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=str(ROOT / "build" / "hexpop"))
    parser.add_argument("--levels", default="1-20")
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--supply", type=int, default=300, help="the generous ball count")
    parser.add_argument("--percentile", type=float, default=0.8, help="share of seeds the count covers")
    parser.add_argument("--margin-first", type=float, default=1.25)
    parser.add_argument("--margin-last", type=float, default=1.1)
    parser.add_argument("--extra-first", type=float, default=4)
    parser.add_argument("--extra-last", type=float, default=1)
    parser.add_argument("--shots-floor", type=float, default=0.6)
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("--write", action="store_true")
    args = parser.parse_args()

    levels = list(parse_range(args.levels))
    jobs = [(level, seed) for level in levels for seed in range(1, args.seeds + 1)]
    with tempfile.TemporaryDirectory() as scratch, \
            concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = dict(zip(jobs, pool.map(lambda j: least_supply(args.binary, j[0], j[1], args.supply, scratch), jobs)))

    print(f"{'level':>5} {'now':>5} {'wins':>6} {'needed per seed':<28} {'margin':>6} {'proposed':>8}")
    proposals = {}
    for level in levels:
        games = [results[(level, seed)] for seed in range(1, args.seeds + 1)]
        errors = [g for g in games if g["result"] == "error"]
        if errors:
            print(f"{level:>5}  error: {errors[0]['message']}")
            continue
        needed = [g["needed"] for g in games if g["needed"] is not None]
        shown = " ".join(str(g["needed"]) if g["needed"] is not None else "-" for g in games)
        now = current_balls(level)
        if len(needed) * 2 <= len(games):
            print(f"{level:>5} {now:>5} {len(needed):>3}/{len(games):<2} {shown:<28} {'':>6} {'unsolved':>8}")
            continue
        m = margin(level, args.margin_first, args.margin_last)
        # The seeds the bot could not win count as needing more than any seed it won.
        covered = needed + [math.inf] * (len(games) - len(needed))
        base = percentile(covered, args.percentile)
        if math.isinf(base):
            base = max(needed)
        shots = percentile([g["shots"] for g in games if g["needed"] is not None], args.percentile)
        base = max(base, args.shots_floor * shots)
        extra = round(margin(level, args.extra_first, args.extra_last))
        proposals[level] = math.ceil(base * m) + extra
        print(f"{level:>5} {now:>5} {len(needed):>3}/{len(games):<2} {shown:<28} {m:>6.2f} {proposals[level]:>8}")
    if args.write and proposals:
        write_layouts(proposals)
        print(f"wrote {len(proposals)} levels into {LAYOUTS.name} and regenerated the level files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
