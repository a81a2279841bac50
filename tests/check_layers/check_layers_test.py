#!/usr/bin/env python3
"""tools/check-layers on small trees of its own: what it lets through and what it names."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = sys.argv.pop(1) if len(sys.argv) > 1 else str(Path(__file__).parents[2] / "tools" / "check-layers")

TABLE = """
layer low:
layer mid:  low
layer top:  mid low/Only.h   # a file entry
            low/sub
tests tests/mid_scene: mid top
order mid not-enforced: a | b
"""

# Each case: the files of the tree (path: text), the lines the check prints before its closing
# line, and its exit code.
CASES = [
    ("downward, same-folder, relative and outside includes pass",
     {"low/L.h": "", "mid/M.cpp": '#include "low/L.h"\n#include "M.h"\n#include <vector>\n'
      '#include "gtest/gtest.h"\n', "mid/M.h": '#include "../low/L.h"\n'},
     [], 0),
    ("an upward include is named with its file, line and what the folder may include",
     {"top/T.h": "", "mid/M.cpp": '#include <map>\n  #  include "top/T.h"\n'},
     ["mid/M.cpp:2: includes top/T.h, mid may include: low"], 1),
    ("a relative include is judged by where it leads",
     {"top/T.h": "", "mid/a/M.cpp": '#include "../../top/T.h"\n'},
     ["mid/a/M.cpp:1: includes top/T.h, mid may include: low"], 1),
    ("a layer with nothing to include may include nothing outside itself",
     {"mid/M.h": "", "low/L.cpp": '#include "low/Other.h"\n#include "mid/M.h"\n'},
     ["low/L.cpp:2: includes mid/M.h, low may include: nothing outside itself"], 1),
    ("file and sub-folder entries allow only themselves",
     {"top/T.cpp": '#include "low/Only.h"\n#include "low/sub/S.h"\n#include "low/Other.h"\n'},
     ["top/T.cpp:3: includes low/Other.h, top may include: mid low/Only.h low/sub"], 1),
    ("an include of a layer not yet made is still checked",
     {"low/L.cpp": '#include "top/Future.h"\n'},
     ["low/L.cpp:1: includes top/Future.h, low may include: nothing outside itself"], 1),
    ("tests include their subject, what lies below it and tests/, never above",
     {"tests/mid/MTest.cpp": '#include "mid/M.h"\n#include "low/L.h"\n#include "tests/low/Fixture.h"\n'
      '#include "top/T.h"\n'},
     ["tests/mid/MTest.cpp:4: includes top/T.h, tests/mid may include: mid low tests"], 1),
    ("tests reach what their subject's layers reach in turn",
     {"tests/top/TTest.cpp": '#include "low/Other.h"\n'},
     [], 0),
    ("a tests line adds its extras",
     {"tests/mid_scene/STest.cpp": '#include "top/T.h"\n#include "low/L.h"\n'},
     [], 0),
    ("a folder the table does not know fails, wherever it is",
     {"extra/E.cpp": '#include "low/L.h"\n', "bench/odd/B.cpp": ""},
     ["bench/odd/B.cpp: bench/odd has no line in the layer table",
      "extra/E.cpp: extra has no line in the layer table"], 1),
    ("an order not enforced fails nothing",
     {"mid/a/A.cpp": '#include "mid/b/B.h"\n', "mid/b/B.cpp": '#include "mid/a/A.h"\n'},
     [], 0),
]


def run(files, table=TABLE, *options):
    with tempfile.TemporaryDirectory() as root:
        (Path(root) / "docs").mkdir()
        (Path(root) / "docs" / "layers.txt").write_text(table)
        for name, text in files.items():
            path = Path(root) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        done = subprocess.run([sys.executable, CHECK, "--root", root, *options], capture_output=True, text=True)
        lines = [line for line in done.stdout.splitlines() if not line.startswith("check-layers:")]
        return done.returncode, lines, done.stderr


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for name, files, expected, code in CASES:
            with self.subTest(name):
                returncode, lines, stderr = run(files)
                self.assertEqual(lines, expected, stderr)
                self.assertEqual(returncode, code, stderr)

    def test_orders_lists_what_it_does_not_enforce_and_enforced_fails(self):
        files = {"mid/a/A.cpp": '#include "mid/b/B.h"\n'}
        returncode, lines, _ = run(files, TABLE, "--orders")
        self.assertEqual(returncode, 0)
        self.assertEqual(lines, ["(not enforced) mid/a/A.cpp:1: includes mid/b/B.h, mid/a may include mid/: "
                                 "nothing outside itself"])
        returncode, lines, _ = run(files, TABLE.replace(" not-enforced", ""))
        self.assertEqual(returncode, 1)
        self.assertEqual(lines, ["mid/a/A.cpp:1: includes mid/b/B.h, mid/a may include mid/: nothing outside itself"])

    def test_a_table_whose_layers_include_each_other_is_refused(self):
        returncode, _, stderr = run({}, "layer low: top\nlayer mid: low\nlayer top: mid\n")
        self.assertEqual(returncode, 2)
        self.assertIn("the layers include each other: low -> top -> mid -> low", stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
