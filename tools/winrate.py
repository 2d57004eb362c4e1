#!/usr/bin/env python3
"""Plays a range of levels over several seeds with the bot and prints a win-rate table.

    tools/winrate.py [--levels 1-20] [--seeds 5] [--bot greedy] [--bag] [--jobs N] [--binary build/hexpop]

The bot takes the full power bar's offer; with --bag it also takes balls from the bag.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys


def parse_range(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def play(binary, level, seed, bot, bag):
    command = [binary, "sim", "--level", str(level), "--seed", str(seed), "--bot", bot, "--continue", "decline"]
    if bag:
        command.append("--bag")
    out = subprocess.run(command, capture_output=True, text=True, check=False)
    if out.returncode != 0:
        return {"level": level, "result": "error", "message": out.stderr.strip()}
    return json.loads(out.stdout)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--levels", default="1-20")
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--bot", default="greedy")
    parser.add_argument("--bag", action="store_true", help="let the bot take balls from the bag")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--binary", default=os.path.join(os.path.dirname(__file__), "..", "build", "hexpop"))
    args = parser.parse_args()

    jobs = [(level, seed) for level in parse_range(args.levels) for seed in range(1, args.seeds + 1)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda job: play(args.binary, job[0], job[1], args.bot, args.bag), jobs))

    print(f"{'level':>5} {'wins':>6} {'rate':>6} {'stars':>6} {'balls left':>10} {'shots':>6} {'specials':>8}")
    failed = False
    for level in parse_range(args.levels):
        games = [r for r in results if r["level"] == level]
        errors = [r for r in games if r["result"] == "error"]
        if errors:
            print(f"{level:>5}  error: {errors[0]['message']}")
            failed = True
            continue
        wins = [r for r in games if r["result"] == "win"]
        stars = sum(r["stars"] for r in wins) / len(wins) if wins else 0
        left = sum(r["balls_left"] for r in wins) / len(wins) if wins else 0
        shots = sum(r["shots"] for r in games) / len(games)
        specials = sum(r.get("specials_used", 0) for r in games) / len(games)
        print(f"{level:>5} {len(wins):>3}/{len(games):<2} {len(wins) / len(games):>6.0%} {stars:>6.1f} "
              f"{left:>10.1f} {shots:>6.1f} {specials:>8.1f}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
