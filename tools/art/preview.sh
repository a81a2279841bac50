#!/bin/sh
# Renders every sprite through SDL2_image (the game's own decoder) at twice its layout size
# and lays them out on contact sheets, one per folder, in build-art/ (not committed).
set -e
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
out=${1:-$repo/build-art}
mkdir -p "$out/png"
g++ -std=c++20 -O1 "$here/svg_check.cpp" $(pkg-config --cflags --libs sdl2 SDL2_image) -o "$out/svg_check"
cd "$repo/assets"
rm -f "$out"/png/*.png
find MainGame Level Sprites Icon -name '*.svg' 2>/dev/null | grep -v '^Sprites/Sample/' | sort > "$out/list.txt"
xargs "$out/svg_check" -s 2 -o "$out/png" < "$out/list.txt" > "$out/check.txt"
grep -c '^ok' "$out/check.txt"
for group in $(sed 's|/[^/]*$||' "$out/list.txt" | sort -u); do
    name=$(echo "$group" | tr '/' '_')
    montage -background '#3a4a3f' -fill white -label '%t' -pointsize 14 -geometry '+8+8' -tile 6x \
        "$out"/png/"${name}"_*.svg.png "$out/sheet_$name.png"
done
montage -background '#3a4a3f' -geometry '200x200+6+6' -tile 10x "$out"/png/*.png "$out/contact.png"
echo "$out/contact.png"
