#!/usr/bin/env bash
# Pictures of the gallery board (docs/gallery/Gallery.xml, every kind of bubble on one screen) in
# normal and colour-blind mode, rendered headless by `hexpop shot` before the first shot. The level
# plays from a copy of the shipped assets in which it takes the place of level 60. Written to
# docs/gallery/.
#
#   tools/gallery-shots.sh [BUILD_DIR]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/assets/Levels"
for entry in "$root/assets"/*; do
    [ "$(basename "$entry")" = Levels ] || ln -s "$entry" "$work/assets/"
done
for level in "$root/assets/Levels"/*.xml; do ln -s "$level" "$work/assets/Levels/"; done
rm "$work/assets/Levels/Level60.xml"
cp "$root/docs/gallery/Gallery.xml" "$work/assets/Levels/Level60.xml"

# The colour-blind player: the setting as the game stores it.
mkdir -p "$work/normal" "$work/colour-blind"
python3 - "$work/colour-blind/progress.sqlite3" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
db.execute("INSERT OR REPLACE INTO entries VALUES ('colorblind', 1)")
db.commit()
PY

for mode in normal colour-blind; do
    "$build/hexpop" shot --level 60 --at 1.5 --width 720 --assets "$work/assets" --data-dir "$work/$mode" \
        -o "$root/docs/gallery/gallery-$mode.png"
done
