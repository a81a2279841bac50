#!/bin/sh
# Regenerates every sprite, the manifest and the application icon's PNGs (256 pixels, and 512 for
# the web app's manifest).
set -e
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
work=${1:-$repo/build-art}
mkdir -p "$work/icon"
/usr/bin/python3 "$here/make_art.py" "$repo/assets"
g++ -std=c++20 -O1 "$here/svg_check.cpp" $(pkg-config --cflags --libs sdl2 SDL2_image) -o "$work/svg_check"
# The icon PNG is drawn by the same SVG decoder the game uses.
"$work/svg_check" -o "$work/icon" "$repo/assets/Icon/icon.svg" > /dev/null
cp "$work/icon/$(echo "$repo/assets/Icon/icon.svg" | tr '/' '_').png" "$repo/assets/Icon/icon.png"
"$work/svg_check" -s 2 -o "$work/icon" "$repo/assets/Icon/icon.svg" > /dev/null
cp "$work/icon/$(echo "$repo/assets/Icon/icon.svg" | tr '/' '_').png" "$repo/assets/Icon/icon-512.png"
