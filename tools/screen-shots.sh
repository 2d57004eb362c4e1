#!/usr/bin/env bash
# Pictures of the screens a player moves through, taken from the real window under Xvfb: the level
# map of a new player, the map of a player at level 1234 (with stars on the levels before it) and the
# home screen. Written to docs/.
#
#   tools/screen-shots.sh [BUILD_DIR]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

for n in $(seq 140 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY="$display" SDL_AUDIODRIVER=dummy

shot() {  # OUTPUT DATA_DIR ARGS...: the window's picture after 2.5 s
    local out="$1" data="$2"
    shift 2
    "$build/hexpop" --data-dir "$data" --quit-after 2.5 --capture "$out" "$@" 2>/dev/null
}

# A player at level 1234: the store holds the progress keys as the game writes them.
mkdir -p "$work/far"
python3 - "$work/far/progress.sqlite3" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
rows = [("levelpass", 1234), ("currentlevel", 1234)]
rows += [("ratelevel%d" % n, 1 + n % 3) for n in range(1200, 1234)]
db.executemany("INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)", rows)
db.commit()
PY

mkdir -p "$root/docs" "$work/new" "$work/home"
shot "$root/docs/map-level-1.png" "$work/new"
shot "$root/docs/map-level-1234.png" "$work/far"
shot "$root/docs/home.png" "$work/home" --home
echo "wrote docs/map-level-1.png, docs/map-level-1234.png and docs/home.png" >&2
