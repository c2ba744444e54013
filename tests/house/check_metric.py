#!/usr/bin/env python3
"""Draws the room of metric.zd and checks what it left: check_metric.py ZDRIVE

The room as it is drawn in millimetres, its DXF in an independent reader and read back, and its PDFs at 1:50 on A4 and 1:100 on A3,
measured on the rendered page.
"""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import check_house as house  # noqa: E402
from check_house import ezdxf, parts_of, rendered, run_script  # noqa: E402

SCRIPT = Path(__file__).with_name("metric.zd")
MM = 1 / 25.4  # the dumps give inches
OUTER = 300 * MM  # the thickness of the outer walls


class Metric(house.InFolder):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="zandrik-metric-")
        run = run_script(cls.folder.name, SCRIPT, dict(house.os.environ, TMPDIR=cls.folder.name), 0)
        # Each "status" opens a part: the room as drawn, and its DXF read back.
        cls.entities, cls.imported = parts_of(run.stdout)

    def test_the_sizes_typed_in_millimetres_and_metres(self):
        walls = [e for e in self.entities if e["kind"] == "wall"]
        self.assertEqual(len(walls), 6)  # four outer, one inner and the curved one
        # Along its length a wall's box ends at its outer faces; across it, the number of its point may stick out.
        across = max(w["max"][0] - w["min"][0] for w in walls)
        down = max(w["max"][1] - w["min"][1] for w in walls)
        self.assertAlmostEqual(across, 7200 * MM + OUTER, places=6)  # -7200 ran back to the start
        self.assertAlmostEqual(down, 4800 * MM + OUTER, places=6)  # 4.8m is 4800 mm
        self.assertTrue(all(abs(w["max"][2] - 2700 * MM) < 1e-6 for w in walls))
        inner = [w for w in walls if 100 < w["min"][0] < 200]
        self.assertEqual(len(inner), 1)
        self.assertAlmostEqual(inner[0]["min"][0], (3600.5 - 50) * MM, places=6)  # 100 thick
        table, = [e for e in self.entities if e["kind"] == "circle"]
        self.assertAlmostEqual(table["radius"], 450 * MM, places=9)
        self.assertEqual(sorted(e["text"] for e in self.entities if e["kind"] == "text"), ["BEDROOM", "LIVING"])
        # Their frames are as wide on either, so the window is 300 wider than the door.
        door, = [e for e in self.entities if e["kind"] == "door"]
        window, = [e for e in self.entities if e["kind"] == "window"]
        width = lambda e: e["max"][0] - e["min"][0]
        self.assertAlmostEqual(width(window) - width(door), 300 * MM, places=6)

    def test_the_dxf_declares_millimetres_and_holds_them(self):
        doc = ezdxf.readfile(self.file("metric.dxf"))
        self.assertFalse(doc.audit().has_errors)
        self.assertEqual(doc.header.get("$INSUNITS"), 4)
        self.assertEqual(doc.header.get("$MEASUREMENT"), 1)
        # The faces of the walls, without the jambs, sills and frames of the openings.
        faces = [e for e in doc.modelspace().query("LINE") if (e.dxf.end - e.dxf.start).magnitude > 2000]
        xs = [x for e in faces for x in (e.dxf.start.x, e.dxf.end.x)]
        ys = [y for e in faces for y in (e.dxf.start.y, e.dxf.end.y)]
        half = 150
        self.assertAlmostEqual(min(xs), -half, places=3)
        self.assertAlmostEqual(max(xs), 7200 + half, places=3)
        self.assertAlmostEqual(min(ys), -half, places=3)
        self.assertAlmostEqual(max(ys), 4800 + half, places=3)

    def test_the_dxf_reads_back_at_its_size(self):
        table, = [e for e in self.imported if e["kind"] == "circle"]
        self.assertAlmostEqual(table["radius"], 450 * MM, places=6)
        faces = [e for e in self.imported if e["kind"] == "line" and e["from"][0] == e["to"][0]]
        self.assertAlmostEqual(min(e["from"][0] for e in faces), -150 * MM, places=6)
        self.assertAlmostEqual(max(e["from"][0] for e in faces), 7350 * MM, places=6)
        self.assertEqual(sorted(e["text"] for e in self.imported if e["kind"] == "text"), ["BEDROOM", "LIVING"])

    def test_the_pdfs_are_to_scale_on_metric_paper(self):
        # The outer faces are 7500 apart: 150 mm at 1:50, 75 mm at 1:100. The scale next to either would be off by
        # a fifth at least.
        for name, paper, scale in (("metric-50.pdf", (842, 595), 50), ("metric-100.pdf", (1191, 842), 100)):
            with self.subTest(name):
                width, height, pixels = rendered(self.file(name), DOTS_PER_INCH)
                self.assertEqual((round(width * 72 / DOTS_PER_INCH), round(height * 72 / DOTS_PER_INCH)), paper)
                apart = 7500 / scale / 25.4 * 72
                self.assertAlmostEqual(FaceToFace(width, height, pixels) * 72 / DOTS_PER_INCH, apart, delta=0.25)

    def test_the_isometric_view_shows_the_walls_at_their_height(self):
        width, height, pixels = rendered(self.file("metric-isometric.pdf"), 72)
        rows = [y for y in range(height) if any(pixels[y * width + x] < 128 for x in range(width))]
        columns = [x for x in range(width) if any(pixels[y * width + x] < 128 for y in range(height))]
        across, up = columns[-1] - columns[0] + 1, rows[-1] - rows[0] + 1
        # 7500 by 5100 over the outer faces and 2700 high: (7500 + 5100) cos 30 across, (7500 + 5100) / 2 + 2700 up.
        # Walls of the imperial 8'-0" would make it 1.25.
        self.assertAlmostEqual(across / up, 10911.9 / 9000, delta=0.02)


DOTS_PER_INCH = 288


def FaceToFace(width, height, pixels):
    """The distance between the middles of the leftmost and the rightmost lines that run up the page, in dots: the
    columns inked over at least half the height of the drawing."""
    counts = [sum(1 for y in range(height) if pixels[y * width + x] < 128) for x in range(width)]
    rows = [y for y in range(height) if any(pixels[y * width + x] < 128 for x in range(0, width, 2))]
    tall = [x for x in range(width) if counts[x] > (rows[-1] - rows[0]) / 2]

    def middle(columns):
        run = [columns[0]]
        for x in columns[1:]:
            if abs(x - run[-1]) != 1:
                break
            run.append(x)
        return (run[0] + run[-1]) / 2

    return middle(tall[::-1]) - middle(tall)


if __name__ == "__main__":
    house.PROGRAM = sys.argv.pop(1)
    unittest.main()
