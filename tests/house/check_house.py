#!/usr/bin/env python3
"""Draws the house of house.zd and checks what it left: check_house.py ZDRIVE

The drawing as it is read back, its DXF in an independent reader, and its PDF.
"""
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

try:
    import ezdxf
except ImportError:  # an interpreter of its own, beside the system's, which has the package
    sys.path.append("/usr/lib/python3/dist-packages")
    import ezdxf

PROGRAM = None
SCRIPT = Path(__file__).with_name("house.zd")


class House(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="zandrik-house-")
        script = Path(cls.folder.name) / "house.zd"
        script.write_text(SCRIPT.read_text().replace("HOUSE", cls.folder.name))
        run = subprocess.run([PROGRAM, str(script)], capture_output=True, text=True, timeout=300)
        if run.returncode != 0:
            raise AssertionError(run.stdout[-4000:] + run.stderr[-4000:])
        cls.entities = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def file(self, name):
        return str(Path(self.folder.name) / name)

    def test_the_drawing_read_back_holds_the_house(self):
        kinds = [e["kind"] for e in self.entities]
        self.assertEqual(kinds.count("wall"), 5)  # four outer and one inner; the mistake was undone
        self.assertEqual(kinds.count("door"), 1)
        self.assertEqual(kinds.count("window"), 1)
        self.assertEqual(sorted(e["text"] for e in self.entities if e["kind"] == "text"), ["BEDROOM", "LIVING"])
        self.assertTrue(all(e["layer"] == "Layer003" for e in self.entities if e["kind"] == "text"))
        walls = [e for e in self.entities if e["kind"] == "wall"]
        inner = [w for w in walls if 230 < w["min"][0] < 250]
        self.assertEqual(len(inner), 1)
        self.assertAlmostEqual(inner[0]["max"][1] - inner[0]["min"][1], 288)  # 24'-0" as typed
        width = max(w["max"][0] for w in walls) - min(w["min"][0] for w in walls)
        self.assertGreater(width, 432)  # 36'-0" between the centres, and the wall's faces beyond

    def test_the_dxf_passes_an_independent_reader(self):
        doc = ezdxf.readfile(self.file("house.dxf"))
        auditor = doc.audit()
        self.assertFalse(auditor.has_errors, [e.message for e in auditor.errors])
        points = []
        for entity in doc.modelspace().query("LINE"):
            if (entity.dxf.end - entity.dxf.start).magnitude < 100:
                continue  # the jambs, sills and frames of the openings
            points += [(entity.dxf.start.x, entity.dxf.start.y), (entity.dxf.end.x, entity.dxf.end.y)]
        self.assertTrue(points, "the walls' faces are exported as lines")
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        # The outer faces of the walls lie 2 1/4" outside the 36'-0" by 24'-0" of their centre lines.
        self.assertAlmostEqual(min(xs), -2.25, places=3)
        self.assertAlmostEqual(max(xs), 434.25, places=3)
        self.assertAlmostEqual(min(ys), -2.25, places=3)
        self.assertAlmostEqual(max(ys), 290.25, places=3)

    def test_the_pdf_is_sound(self):
        run = subprocess.run(["qpdf", "--check", self.file("house.pdf")], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
