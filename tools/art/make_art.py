"""Writes every sprite of the game into the assets folder.

Run with the system Python (it needs Debian's python3-fonttools for the letter outlines):
    /usr/bin/python3 tools/art/make_art.py [assets-dir]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cards  # noqa: E402
import table  # noqa: E402
import ui  # noqa: E402
import menus  # noqa: E402
import hud  # noqa: E402
import svgkit  # noqa: E402
from manifest import write_manifest  # noqa: E402


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    for module in (cards, table, ui, menus, hud):
        module.build(os.path.normpath(root))
    write_manifest(svgkit.WRITTEN, os.path.join(here, "manifest.md"))


if __name__ == "__main__":
    main()
