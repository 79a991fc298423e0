#!/usr/bin/env bash
# Installs the Debian package `make package` built into a fresh minimal Debian root (debootstrap, from the
# machine's own apt source) with apt, as on a new machine, and plays it there from outside any source tree:
# tools/measure/package-check.sh [build dir]. Needs root and debootstrap (`scripts/install-deps.sh --measure`).
set -euo pipefail
build="$(cd "${1:-build/release}" && pwd)"
deb=$(ls -t "$build"/wordloom_*.deb 2> /dev/null | head -1)
[ -n "$deb" ] || { echo "package-check: no package in $build (run make package first)" >&2; exit 1; }
mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/*.sources 2> /dev/null || true)
[ -n "$mirror" ] || mirror=$(awk '/^deb / {print $2; exit}' /etc/apt/sources.list)
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
root="$(mktemp -d)"
cleanup() {
    umount "$root/proc" 2> /dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT

echo "== A fresh $suite root"
debootstrap --variant=minbase "$suite" "$root" "$mirror" > "$root.log" 2>&1 || { tail -5 "$root.log"; exit 1; }
rm -f "$root.log"
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/"
echo "== apt install $(basename "$deb")"
chroot "$root" apt-get update -qq 2>&1 | grep -v '^W:' || true
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" \
    > "$root/tmp/apt.log" 2>&1 || { tail -20 "$root/tmp/apt.log"; exit 1; }
echo "installed: $(chroot "$root" dpkg-query -W -f '${Package} ${Version}' wordloom)"
chroot "$root" sh -c 'command -v wordloom; ls /usr/lib/wordloom/* 2> /dev/null || true'
echo "== wordloom --headless --seconds 2 (from /tmp, a fresh data folder)"
chroot "$root" sh -c 'cd /tmp && wordloom --headless --seconds 2 --timings --data-dir /tmp/player' | grep -v '^GT' || true
chroot "$root" sh -c 'cd /tmp && wordloom --headless --seconds 2 --data-dir /tmp/player > /dev/null 2>&1; echo "exit code $?"'
chroot "$root" sh -c 'ls /tmp/player | head -20'
echo "== every scene, a story clip included (--tour 3)"
chroot "$root" sh -c 'cd /tmp && wordloom --headless --tour 3 --data-dir /tmp/tour > /tmp/tour.log 2>&1; echo "exit code $?"'
chroot "$root" sh -c 'grep -c "cannot be played" /tmp/tour.log || true' | sed 's/^/clip errors: /'
