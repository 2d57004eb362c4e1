#!/usr/bin/env bash
# Measures the windowed game under Xvfb: start-up to the first full screen, resident memory in play,
# frames per second, the 99th-percentile frame gap and CPU per drawn frame. With --peer it measures
# Debian's frozen-bubble the same black-box way (menu and a solo game) for comparison.
#
#   tools/measure-window.sh [--peer] [--runs N] [--level N]
#
# Needs Xvfb, gcc, libx11-dev, libxext-dev; --peer needs the frozen-bubble package.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-perf}"
runs=5
level=20
peer=0
while [ $# -gt 0 ]; do
    case "$1" in
        --peer) peer=1 ;;
        --runs) runs="$2"; shift ;;
        --level) level="$2"; shift ;;
        -h|--help) sed -n '2,8p' "$0"; exit 0 ;;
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
    gcc -O2 -Wall -Wextra -o "$xwatch" "$root/tools/measure/xwatch.c" -lX11 -lXext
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

echo "Measuring HexPop level $level, $runs runs on $display ..." >&2
ours=()
for r in $(seq "$runs"); do
    out="$work/ours-$r.txt"
    data="$work/ours-data-$r"
    mkdir -p "$data"
    # xwatch settles the start-up, waits 5 s of play and samples 5 s; the game quits a little later.
    "$xwatch" --warm 5 --sample 5 --wait-exit 20 -- \
        "$build/hexpop" --level "$level" --data-dir "$data" --quit-after 12 --stats >"$out" 2>"$work/ours-$r.err" || true
    stats="$(grep -E '^frames [0-9]+' "$work/ours-$r.err" || true)"
    sed -E 's/^frames ([0-9]+), ([0-9.]+) fps, p99 frame gap ([0-9.]+) ms, CPU ([0-9.]+) ms per frame$/stats_frames=\1\nstats_fps=\2\nstats_p99_ms=\3\nstats_cpu_ms_per_frame=\4/' \
        <<<"$stats" >>"$out"
    ours+=("$out")
done

row() { printf '| %-28s | %9s | %9s | %7s | %6s | %8s | %11s | %9s |\n' "$@"; }
mb() { awk -v k="$1" 'BEGIN { if (k == "-" || k == "") print "-"; else printf "%.1f\n", k / 1024 }'; }
per_frame() { awk -v c="$1" -v f="$2" 'BEGIN { if (f + 0 > 0) printf "%.2f\n", c / f; else print "-" }'; }

o_first=$(collect first_ms "${ours[@]}")
o_settled=$(collect settled_ms "${ours[@]}")
o_rss=$(collect rss_kb "${ours[@]}")
o_cps=$(collect cpu_per_s "${ours[@]}")
o_fps=$(collect stats_fps "${ours[@]}")
o_p99=$(collect stats_p99_ms "${ours[@]}")
o_cpf=$(collect stats_cpu_ms_per_frame "${ours[@]}")
o_sfps=$(collect seen_fps "${ours[@]}")
o_sp99=$(collect seen_p99_ms "${ours[@]}")

table=("$(row "program" "first ms" "full ms" "RSS MB" "fps" "p99 ms" "CPU ms/frm" "CPU ms/s")"
       "$(row "----------------------------" "---------" "---------" "-------" "------" "--------" "-----------" "---------")"
       "$(row "HexPop level $level (counter)" "$o_first" "$o_settled" "$(mb "$o_rss")" "$o_fps" "$o_p99" "$o_cpf" "$o_cps")"
       "$(row "HexPop level $level (screen)" "" "" "" "$o_sfps" "$o_sp99" "$(per_frame "$o_cps" "$o_sfps")" "")")

if [ "$peer" = 1 ]; then
    echo "Measuring frozen-bubble (menu, then a solo game), $runs runs ..." >&2
    menu=()
    game=()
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
    done
    m_first=$(collect first_ms "${menu[@]}")
    m_settled=$(collect settled_ms "${menu[@]}")
    m_rss=$(collect rss_kb "${menu[@]}")
    m_fps=$(collect seen_fps "${menu[@]}")
    m_cps=$(collect cpu_per_s "${menu[@]}")
    g_rss=$(collect rss_kb "${game[@]}")
    g_fps=$(collect seen_fps "${game[@]}")
    g_cps=$(collect cpu_per_s "${game[@]}")
    table+=("$(row "frozen-bubble menu (screen)" "$m_first" "$m_settled" "$(mb "$m_rss")" "$m_fps" \
                   "$(collect seen_p99_ms "${menu[@]}")" "$(per_frame "$m_cps" "$m_fps")" "$m_cps")"
            "$(row "frozen-bubble game (screen)" "" "" "$(mb "$g_rss")" "$g_fps" \
                   "$(collect seen_p99_ms "${game[@]}")" "$(per_frame "$g_cps" "$g_fps")" "$g_cps")")
fi

printf '%s\n' "${table[@]}"
cat <<'EOF'

first ms: fork to the first picture that is not blank; full ms: fork to the first picture of the
settled screen (HexPop: after the level's opening scroll); medians of the runs, 20 ms polls.
RSS: VmRSS after 5 s on that screen. (counter): the game's own --stats over the whole run.
(screen): distinct pictures seen on the X screen in a 5 s window, so a lower bound of the frames a
program draws; CPU ms/frm there is process CPU over that window divided by those pictures.
EOF

# goal WHAT OURS LIMIT: met when ours is at most the limit.
goal() { awk -v a="$2" -v b="$3" -v what="$1" 'BEGIN { if (a == "-" || b == "-" || a == "" || b == "") { printf "%-48s n/a\n", what; exit } printf "%-48s %-6s (ours %s, limit %s)\n", what, (a + 0 <= b + 0 ? "met" : "MISSED"), a, b }'; }
echo
awk -v f="$o_fps" -v l="$level" 'BEGIN { printf "%-48s %-6s (ours %s fps)\n", "60 fps on level " l " (counter >= 59 fps)", (f + 0 >= 59 ? "met" : "MISSED"), f }'
if [ "$peer" = 1 ]; then
    goal "first picture <= 1/4 of their menu (ms)" "$o_first" "$(awk -v m="$m_settled" 'BEGIN{print m/4}')"
    goal "full screen <= 1/4 of their menu (ms)" "$o_settled" "$(awk -v m="$m_settled" 'BEGIN{print m/4}')"
    goal "RSS <= 1/2 of theirs in a game (MB)" "$(mb "$o_rss")" "$(awk -v g="$g_rss" 'BEGIN{printf "%.1f", g/2048}')"
    goal "CPU per drawn frame <= theirs in a game (ms)" "$o_cpf" "$(per_frame "$g_cps" "$g_fps")"
fi
