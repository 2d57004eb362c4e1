#!/usr/bin/env python3
"""Long run of every shipped level: both bots, 16 seeds each, played by the sanitizer build and twice
by the release build. Fails on a crash, a sanitizer report, a game that never ends, or a game that
is not the same game in all three runs (same seed, same event trace). Prints the figures."""
import concurrent.futures
import json
import os
import pathlib
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
SEEDS = range(1, 17)
BOTS = ("greedy", "random")


def sim(binary, level, bot, seed):
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:abort_on_error=0",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    run = subprocess.run([binary, "sim", "--level", str(level), "--bot", bot, "--seed", str(seed),
                          "--assets", str(ROOT / "assets")],
                         capture_output=True, text=True, env=env, timeout=3600)
    if run.returncode != 0 or "runtime error" in run.stderr or "Sanitizer" in run.stderr:
        return None, f"exit {run.returncode}: {run.stderr[-2000:]}"
    return json.loads(run.stdout), ""


def game(release, sanitized, level, bot, seed):
    name = f"level {level} {bot} seed {seed}"
    first, why = sim(release, level, bot, seed)
    if first is None:
        return name, None, "release: " + why
    second, why = sim(release, level, bot, seed)
    if second is None:
        return name, None, "release, second run: " + why
    checked, why = sim(sanitized, level, bot, seed)
    if checked is None:
        return name, None, "sanitizers: " + why
    traces = {first["trace"], second["trace"], checked["trace"]}
    if len(traces) != 1:
        return name, first, f"not the same game: traces {first['trace']} {second['trace']} {checked['trace']}"
    if first["result"] == "timeout":
        return name, first, "never ended"
    return name, first, ""


def main():
    release, sanitized = sys.argv[1], sys.argv[2]
    jobs = int(sys.argv[3]) if len(sys.argv) > 3 else os.cpu_count()
    levels = sorted(int(p.stem[len("Level"):]) for p in (ROOT / "assets" / "Levels").glob("Level*.xml"))
    began = time.time()
    failures, shots, games, wins = [], 0, 0, 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        runs = [pool.submit(game, release, sanitized, level, bot, seed)
                for level in levels for bot in BOTS for seed in SEEDS]
        for done in concurrent.futures.as_completed(runs):
            name, result, problem = done.result()
            if result:
                games += 1
                shots += result["shots"]
                wins += result["result"] == "win"
            if problem:
                failures.append(f"{name}: {problem}")
                print("FAIL", failures[-1], flush=True)
    minutes = (time.time() - began) / 60
    print(f"soak: {games} games ({len(levels)} levels x {len(BOTS)} bots x {len(SEEDS)} seeds), "
          f"{shots} shots, {wins} wins, each game played 3 times (release twice, sanitizers once) "
          f"with identical traces; {len(failures)} failures; {minutes:.1f} min")
    if shots < 10000:
        failures.append(f"only {shots} shots; the soak needs at least 10000")
        print("FAIL", failures[-1])
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
