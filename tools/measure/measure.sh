#!/usr/bin/env bash
# Start-up, memory and idle figures of a built game, side by side in one run, each under its own Xvfb
# display for the window: tools/measure/measure.sh [build dir]. Every run starts on a fresh data folder
# (a first launch). Needs what `scripts/install-deps.sh --measure` installs.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-build/release}" && pwd)"
game="$build/wordloom"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cc -O2 "$here/bare_window.c" -o "$tmp/bare" $(pkg-config --cflags --libs sdl2)
cc -O2 "$here/xhide.c" -o "$tmp/xhide" -lX11
display() { xvfb-run -a -s "-screen 0 1600x2400x24" "$@"; }

# Peak RSS in KB of the game with these arguments (window unless --headless is among them).
peak() {
    local data="$tmp/data.$RANDOM"
    local run=(/usr/bin/time -f %M -o "$tmp/peak" "$game" --data-dir "$data" "$@")
    if [[ " $* " == *" --headless "* ]]; then "${run[@]}" > /dev/null 2>&1; else display "${run[@]}" > /dev/null 2>&1; fi
    rm -rf "$data"
    tail -1 "$tmp/peak"
}

echo "== Start-up (--timings), three runs each"
for i in 1 2 3; do
    echo "window   $(display "$game" --data-dir "$tmp/t$i" --seconds 2 --timings 2> /dev/null | grep Start-up)"
    rm -rf "$tmp/t$i"
    echo "headless $("$game" --headless --data-dir "$tmp/t$i" --seconds 2 --timings 2> /dev/null | grep Start-up)"
    rm -rf "$tmp/t$i"
done

echo "== Peak RSS (KB)"
for size in 540x960 1080x2340; do
    w=${size%x*} h=${size#*x}
    bare=$(display "$tmp/bare" "$w" "$h" 20 | cut -d' ' -f1)
    win60=$(peak --window "$size" --seconds 60)
    wintour=$(peak --window "$size" --tour 3)
    head60=$(peak --headless --window "$size" --seconds 60)
    headtour=$(peak --headless --window "$size" --tour 3)
    echo "$size headless: 60 s $head60, every scene $headtour"
    echo "$size window:   60 s $win60 (+$((win60 - bare)) over the bare window), every scene $wintour (+$((wintour - bare))); bare window $bare"
done

echo "== CPU while minimised (window 540x960, hidden for 10 s)"
cat > "$tmp/hidden.sh" << 'EOF'
game="$1" xhide="$2" data="$3"
"$game" --window 540x960 --seconds 8 --data-dir "$data" > /dev/null 2>&1 &
pid=$!
sleep 4
id=$(xwininfo -root -tree | awk '/"Wordloom"/ {print $1; exit}')
"$xhide" "$id" hide
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
"$xhide" "$id" show
wait "$pid"
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f%% of a core (%d ticks of 1/%d s in 10 s)\n", t / hz * 10, t, hz }'
EOF
display bash "$tmp/hidden.sh" "$game" "$tmp/xhide" "$tmp/hidden-data"
