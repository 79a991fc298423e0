#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed game from outside the source tree:
# it must find its data under <prefix>/share/wordloom by itself, in every scene.
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" > "$tmp/install.log"
test -x "$tmp/prefix/bin/wordloom"
test -f "$tmp/prefix/share/wordloom/sprites/sprites.json"
cd "$tmp"
"$tmp/prefix/bin/wordloom" --headless --tour 0.5 --data-dir "$tmp/player" > "$tmp/run.log" 2>&1 ||
  { cat "$tmp/run.log"; exit 1; }
if grep -q "^\[error\]" "$tmp/run.log"; then
  cat "$tmp/run.log"
  exit 1
fi
test -f "$tmp/player/Dictionary.db"
echo "installed game ran from $tmp"
