"""The cycle script names each cycle among the folders it is given, and only those."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "include_cycles.py"


def cycles(includes, inside="kernel"):
    """Runs the script over a tree of files, each of which includes the files given for it."""
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder) / "src"
        (root / "kernel").mkdir(parents=True)
        (root / "layers.txt").write_text("kernel no\n")
        (root / "kernel" / "layers.txt").write_text("low\nhigh\n")
        for file, included in includes.items():
            (root / file).parent.mkdir(parents=True, exist_ok=True)
            (root / file).write_text("".join(f'#include "{header}"\n' for header in included))
        return subprocess.run([sys.executable, TOOL, root / inside], capture_output=True, text=True)


class IncludeCycles(unittest.TestCase):
    def test_folders_that_include_downward_only_pass(self):
        result = cycles({"kernel/high/a/a.h": ["kernel/low/b/b.h", "kernel/high/a/c.h"], "kernel/low/b/b.h": []})
        self.assertEqual(result.returncode, 0)
        self.assertIn("No include cycle among the folders of src/kernel", result.stdout)

    def test_a_cycle_is_named_with_its_lines_and_a_folder_outside_it_is_not(self):
        result = cycles({"kernel/low/a.h": ["kernel/high/b.h"], "kernel/high/b.h": ["kernel/mid/c.h"],
                         "kernel/mid/c.h": ["kernel/low/a.h"], "kernel/side/d.h": ["kernel/low/a.h"]})
        self.assertEqual(result.returncode, 1)
        self.assertIn("A cycle among 3 folders of src/kernel: high, low, mid", result.stdout)
        self.assertIn("low -> high: 1 lines, as kernel/low/a.h:1: kernel/high/b.h", result.stdout)
        self.assertNotIn("side", result.stdout)

    def test_looks_only_at_the_folders_inside_the_one_given(self):
        includes = {"kernel/low/a/a.h": ["kernel/low/b/b.h"], "kernel/low/b/b.h": ["kernel/low/a/a.h"],
                    "kernel/high/c.h": ["kernel/low/a/a.h"]}
        self.assertEqual(cycles(includes, "kernel").returncode, 0)
        self.assertIn("A cycle among 2 folders of src/kernel/low: a, b", cycles(includes, "kernel/low").stdout)


if __name__ == "__main__":
    unittest.main()
