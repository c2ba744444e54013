"""The layer check accepts what the tables of layers and floors allow, and names what they forbid."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"


def check(file, include):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        (root / "layers.txt").write_text("base no\nplatform cpp\nkernel no\ntext ui\n")
        (root / "kernel").mkdir()
        (root / "kernel" / "layers.txt").write_text("records  # plain\nmodel\nderived\n")
        (root / "kernel" / "model").mkdir()
        (root / "kernel" / "model" / "layers.txt").write_text("colors  # lowest\nlayers\n")
        (root / file).parent.mkdir(parents=True, exist_ok=True)
        (root / file).write_text(f"#include {include}\n")
        return subprocess.run([sys.executable, TOOL, root], capture_output=True, text=True)


class CheckLayers(unittest.TestCase):
    def test_accepts(self):
        for file, include in [("text/a.h", '"base/b.h"'), ("platform/a.cpp", "<QImage>"),
                              ("text/ui/a.cpp", "<QtWidgets/QDialog>"), ("base/a.h", "<queue>"),
                              ("kernel/model/colors/b.cpp", '"kernel/records/c.h"'),
                              ("kernel/model/a.h", '"kernel/model/colors/c.h"'),
                              ("text/a.cpp", '"kernel/model/layers/c.h"'), ("kernel/records/a.h", '"base/b.h"'),
                              ("kernel/model/layers/a.cpp", '"kernel/model/colors/b.h"'),
                              ("kernel/model/layers/a.cpp", '"kernel/model/layers/b.h"'),
                              ("kernel/model/colors/a.cpp", '"kernel/model/b.h"'),
                              ("kernel/model/a.cpp", '"kernel/model/layers/b.h"'),
                              ("kernel/derived/a/b.cpp", '"kernel/model/layers/c.h"')]:
            with self.subTest(file=file):
                self.assertEqual(check(file, include).returncode, 0)

    def test_refuses_and_says_why(self):
        for file, include, reason in [("base/a.cpp", '"text/b.h"', "base may not include text"),
                                      ("base/a.cpp", '"base/../text/b.h"', "names no layer"),
                                      ("base/a.cpp", "<QString>", "Qt nowhere"),
                                      ("platform/a.h", "<QImage>", "only in .cpp"),
                                      ("text/a.cpp", "<QDialog>", "only in ui/"),
                                      ("extras/a.cpp", "<map>", "extras is no layer"),
                                      ("kernel/records/a.h", '"kernel/model/b/c.h"',
                                       "kernel/records may not include kernel/model, a higher floor"),
                                      ("text/a.cpp", '"kernel/nouns/b.h"', "names no floor of kernel"),
                                      ("kernel/model/a.cpp", '"kernel/b.h"', "names no floor of kernel"),
                                      ("kernel/a.h", "<map>", "this one lies in none"),
                                      ("kernel/nouns/a.h", "<map>", "this one lies in none"),
                                      ("kernel/model/a.cpp", "<QString>", "kernel may use Qt nowhere"),
                                      ("kernel/model/colors/a.cpp", '"kernel/model/layers/b.h"',
                                       "kernel/model/colors may not include kernel/model/layers, a higher floor"),
                                      ("text/a.cpp", '"kernel/model/nouns/b.h"', "names no floor of kernel/model"),
                                      ("kernel/model/nouns/a.h", "<map>", "nouns is none of them")]:
            with self.subTest(file=file, include=include):
                result = check(file, include)
                self.assertEqual(result.returncode, 1)
                self.assertIn(reason, result.stderr)
