#!/usr/bin/env bash
# Builds the .deb from a finished build tree, unpacks it into a temporary root and plays a level
# with the unpacked copy, which must find its assets under that root, not in the source tree.
#   deb-installs-and-plays.sh BUILD-DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    exit 1
}
deb="$(ls "$work"/pkg/*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer libbox2d libpugixml libsqlite3 fonts-; do
    grep -q "$needed" <<<"$depends" || { echo "the package does not depend on $needed: $depends" >&2; exit 1; }
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
for file in usr/games/hexpop usr/share/games/hexpop/assets/Levels/Level1.xml \
            usr/share/applications/hexpop.desktop usr/share/metainfo/org.hexpop.HexPop.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/hexpop.svg usr/share/icons/hicolor/48x48/apps/hexpop.png \
            usr/share/icons/hicolor/256x256/apps/hexpop.png usr/share/man/man6/hexpop.6.gz; do
    [ -e "$root/$file" ] || { echo "the package lacks /$file" >&2; exit 1; }
done

out="$(env -u HEXPOP_ASSETS HEXPOP_LOG=info SDL_AUDIODRIVER=dummy \
    "$root/usr/games/hexpop" sim --level 1 --data-dir "$work/data" 2>"$work/stderr")" || {
    cat "$work/stderr" >&2
    exit 1
}
grep -q "assets: $root/usr/share/games/hexpop/assets" "$work/stderr" || {
    echo "the installed copy did not read its own assets:" >&2
    cat "$work/stderr" >&2
    exit 1
}
grep -q '"result": "win"\|"result": "lose"' <<<"$out" || { echo "no result: $out" >&2; exit 1; }
echo "installed and played: $out"
