#!/usr/bin/env bash
# Measures the windowed game under Xvfb: start-up to the first full screen, resident memory in play,
# frames per second, the 99th-percentile frame gap and CPU per second, idle and played from the
# keyboard. With --peer it measures Debian's frozen-bubble the same black-box way (menu and a solo
# game, idle and firing) for comparison. Beside the frame gaps it prints how late the machine itself
# wakes a program sleeping to 60 deadlines a second (tools/measure/wakeprobe.c).
#
#   tools/measure-window.sh [--peer] [--runs N] [--level N]
#   tools/measure-window.sh --map [--runs N]
#
# --map measures the level map instead of a level: its first picture from launch (through the splash
# and the preload), idle, and while the mouse wheel scrolls it up 120 notches a second.
#
# Needs Xvfb, gcc, libx11-dev, libxext-dev, libxdamage-dev, libxtst-dev; --peer needs the
# frozen-bubble package.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-perf}"
runs=5
level=20
peer=0
map=0
while [ $# -gt 0 ]; do
    case "$1" in
        --peer) peer=1 ;;
        --map) map=1 ;;
        --runs) runs="$2"; shift ;;
        --level) level="$2"; shift ;;
        -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done

if [ ! -x "$build/hexpop" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEXPOP_TESTS=OFF -DHEXPOP_BENCH=OFF >/dev/null
    cmake --build "$build" -j8 --target hexpop >/dev/null
fi
xwatch="$build/xwatch"
if [ ! -x "$xwatch" ] || [ "$root/tools/measure/xwatch.c" -nt "$xwatch" ]; then
    gcc -O2 -Wall -Wextra -o "$xwatch" "$root/tools/measure/xwatch.c" -lX11 -lXext -lXdamage -lXtst
fi
wakeprobe="$build/wakeprobe"
if [ ! -x "$wakeprobe" ] || [ "$root/tools/measure/wakeprobe.c" -nt "$wakeprobe" ]; then
    gcc -O2 -Wall -Wextra -o "$wakeprobe" "$root/tools/measure/wakeprobe.c"
fi
peer_bin=/usr/games/frozen-bubble
if [ "$peer" = 1 ] && [ ! -x "$peer_bin" ]; then
    echo "--peer needs frozen-bubble: apt-get install -y frozen-bubble" >&2
    exit 1
fi

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# A private X server just large enough for both windows (a smaller screen is cheaper to sample).
for n in $(seq 140 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 720x820x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY="$display"

# value KEY FILE: one figure from an xwatch or --stats output.
value() { sed -n "s/^$1=//p" "$2" | head -1; }
median() { sort -n | awk '{v[NR]=$1} END {if (NR == 0) print "-"; else if (NR % 2) print v[(NR+1)/2]; else printf "%.1f\n", (v[NR/2]+v[NR/2+1])/2}'; }
# collect KEY FILES...: the median of KEY over the runs.
collect() { local k="$1"; shift; for f in "$@"; do value "$k" "$f"; done | median; }

if [ "$map" = 1 ]; then
    echo "Measuring HexPop's level map, $runs runs on $display ..." >&2
    # map_run MODE RUN: one run on the map, idle or scrolled by the wheel during the whole run.
    map_run() {
        local mode="$1" r="$2"
        local out="$work/map-$mode-$r.txt" data="$work/map-data-$mode-$r" wheel=""
        mkdir -p "$data"
        if [ "$mode" = scrolling ]; then
            # The window is centred on the screen; the wheel turns over its middle from 1 s on.
            (sleep 1; xdotool mousemove 360 410; xdotool click --repeat 1800 --delay 8 4) >/dev/null 2>&1 &
            wheel=$!
        fi
        "$xwatch" --warm 3 --sample 5 --wait-exit 20 -- \
            "$build/hexpop" --data-dir "$data" --quit-after 12 >"$out" 2>"$work/map-$mode-$r.err" || true
        if [ -n "$wheel" ]; then kill "$wheel" 2>/dev/null || true; wait "$wheel" 2>/dev/null || true; fi
        echo "$out"
    }
    idle=()
    scrolling=()
    for r in $(seq "$runs"); do
        idle+=("$(map_run idle "$r")")
        scrolling+=("$(map_run scrolling "$r")")
    done
    maprow() { printf '| %-10s | %8s | %6s | %6s | %6s | %7s | %8s |\n' "$@"; }
    maprow "level map" "first ms" "map ms" "RSS MB" "fps" "p99 ms" "CPU ms/s"
    maprow "----------" "--------" "------" "------" "------" "-------" "--------"
    for mode in idle scrolling; do
        declare -n files="$mode"
        maprow "$mode" "$(collect first_ms "${files[@]}")" "$(collect settled_ms "${files[@]}")" \
            "$(awk -v k="$(collect rss_kb "${files[@]}")" 'BEGIN { printf "%.1f", k / 1024 }')" \
            "$(collect seen_fps "${files[@]}")" "$(collect seen_p99_ms "${files[@]}")" "$(collect cpu_per_s "${files[@]}")"
    done
    cat <<'EOF'

first ms: fork to the first picture that is not blank (the splash); map ms: fork to the settled
picture of the map, opened on the player's level; medians of the runs, 20 ms polls. fps and p99:
frames put on the X screen in a 5 s window (DAMAGE); scrolling: the wheel turns 120 notches a second
(160 units each) all the while, so the map moves and recycles its pieces every frame.
EOF
    exit 0
fi

echo "Measuring HexPop level $level, $runs runs on $display ..." >&2
# ours MODE RUN [XWATCH-OPTIONS...]: one run of the game, idle or played from the keyboard; prints
# the file with its figures.
ours() {
    local mode="$1" r="$2"; shift 2
    local out="$work/ours-$mode-$r.txt" data="$work/ours-data-$mode-$r"
    mkdir -p "$data"
    # xwatch settles the start-up, waits 5 s of play and counts 5 s; the game quits a little later.
    "$xwatch" --warm 5 --sample 5 --wait-exit 20 "$@" -- \
        "$build/hexpop" --level "$level" --data-dir "$data" --quit-after 12 >"$out" 2>"$work/ours-$mode-$r.err" || true
    echo "$out"
}
idle=()
firing=()
# The machine's own wake-ups, probed once a run beside the game: a frame gap's p99 can be no
# steadier than they are.
wakes=()
for r in $(seq "$runs"); do
    "$wakeprobe" 5 >"$work/wake-$r.txt"
    wakes+=("$work/wake-$r.txt")
    idle+=("$(ours idle "$r")")
    firing+=("$(ours firing "$r" --fire space)")
done

row() { printf '| %-30s | %8s | %8s | %6s | %6s | %7s | %10s | %8s |\n' "$@"; }
mb() { awk -v k="$1" 'BEGIN { if (k == "-" || k == "") print "-"; else printf "%.1f\n", k / 1024 }'; }
per_frame() { awk -v c="$1" -v f="$2" 'BEGIN { if (f + 0 > 0) printf "%.2f\n", c / f; else print "-" }'; }
# line LABEL FIRST FULL FILES...: one table row.
line() {
    local label="$1" first="$2" full="$3"; shift 3
    local cps fps
    cps=$(collect cpu_per_s "$@")
    fps=$(collect seen_fps "$@")
    row "$label" "$first" "$full" "$(mb "$(collect rss_kb "$@")")" "$fps" "$(collect seen_p99_ms "$@")" \
        "$(per_frame "$cps" "$fps")" "$cps"
}

o_first=$(collect first_ms "${idle[@]}")
o_idle_cps=$(collect cpu_per_s "${idle[@]}")
o_fire_cps=$(collect cpu_per_s "${firing[@]}")
table=("$(row "program" "first ms" "full ms" "RSS MB" "fps" "p99 ms" "CPU ms/frm" "CPU ms/s")"
       "$(row "------------------------------" "--------" "--------" "------" "------" "-------" "----------" "--------")"
       "$(line "HexPop level $level, idle" "$o_first" "$(collect settled_ms "${idle[@]}")" "${idle[@]}")"
       "$(line "HexPop level $level, firing" "" "" "${firing[@]}")")

if [ "$peer" = 1 ]; then
    echo "Measuring frozen-bubble (menu, then a solo game idle and firing), $runs runs ..." >&2
    menu=()
    game=()
    game_firing=()
    for r in $(seq "$runs"); do
        # Its own empty home: it keeps settings there. It stops at start without a sound device, so
        # it runs with --no-sound; HexPop runs without a device too (it still synthesizes its clips).
        mkdir -p "$work/peer-home-$r"
        HOME="$work/peer-home-$r" "$xwatch" --warm 5 --sample 5 -- \
            "$peer_bin" --no-fullscreen --no-sound >"$work/menu-$r.txt" 2>/dev/null || true
        menu+=("$work/menu-$r.txt")
        HOME="$work/peer-home-$r" "$xwatch" --warm 5 --sample 5 -- \
            "$peer_bin" --no-fullscreen --no-sound --level 1 >"$work/game-$r.txt" 2>/dev/null || true
        game+=("$work/game-$r.txt")
        HOME="$work/peer-home-$r" "$xwatch" --warm 5 --sample 5 --fire Up -- \
            "$peer_bin" --no-fullscreen --no-sound --level 1 >"$work/game-firing-$r.txt" 2>/dev/null || true
        game_firing+=("$work/game-firing-$r.txt")
    done
    m_settled=$(collect settled_ms "${menu[@]}")
    p_idle_cps=$(collect cpu_per_s "${game[@]}")
    p_fire_cps=$(collect cpu_per_s "${game_firing[@]}")
    table+=("$(line "frozen-bubble menu" "$(collect first_ms "${menu[@]}")" "$m_settled" "${menu[@]}")"
            "$(line "frozen-bubble game, idle" "" "" "${game[@]}")"
            "$(line "frozen-bubble game, firing" "" "" "${game_firing[@]}")")
fi

printf '%s\n' "${table[@]}"
cat <<'EOF'

first ms: fork to the first picture that is not blank; full ms: fork to the first picture of the
settled screen (HexPop: after the level's opening scroll); medians of the runs, 20 ms polls.
RSS: VmRSS after 5 s on that screen. fps and p99: frames put on the X screen in a 5 s window, counted
the same way for both games (the drawing requests of one present, reported by the DAMAGE extension,
are one frame); CPU: the process's CPU over that window, per second and per frame. Firing: every
second the aim key is held for 0.12 s (left and right by turns), then the fire key is pressed
(HexPop: Space; frozen-bubble: Up).
EOF

# goal WHAT OURS LIMIT: met when ours is at most the limit.
goal() { awk -v a="$2" -v b="$3" -v what="$1" 'BEGIN { if (a == "-" || b == "-" || a == "" || b == "") { printf "%-52s n/a\n", what; exit } printf "%-52s %-6s (ours %s, limit %s)\n", what, (a + 0 <= b + 0 ? "met" : "MISSED"), a, b }'; }
echo
steady() {
    awk -v f="$(collect seen_fps "${@:2}")" -v p="$(collect seen_p99_ms "${@:2}")" -v m="$1" \
        'BEGIN { printf "%-52s %-6s (ours %s fps, p99 %s ms)\n", "steady 60 fps " m " (>= 59 fps, p99 <= 17.5 ms)", (f + 0 >= 59 && p + 0 <= 17.5 ? "met" : "MISSED"), f, p }'
}
steady idle "${idle[@]}"
steady firing "${firing[@]}"
printf '%-52s %s ms (p50 %s ms; sleeping to 60 deadlines a second for 5 s)\n' \
    "  the machine's own wake-up lateness, p99" "$(collect wake_p99_ms "${wakes[@]}")" "$(collect wake_p50_ms "${wakes[@]}")"
if [ "$peer" = 1 ]; then
    goal "first picture <= 1/10 of their menu paint (ms)" "$o_first" "$(awk -v m="$m_settled" 'BEGIN{print m/10}')"
    goal "CPU per second idle <= 1/2 of theirs (ms)" "$o_idle_cps" "$(awk -v c="$p_idle_cps" 'BEGIN{print c/2}')"
    goal "CPU per second firing <= 1/2 of theirs (ms)" "$o_fire_cps" "$(awk -v c="$p_fire_cps" 'BEGIN{print c/2}')"
fi
