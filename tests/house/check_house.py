#!/usr/bin/env python3
"""Draws the house of house.zd and checks what it left: check_house.py ZDRIVE

The drawing as it is read back, its DXF in an independent reader and as later releases that this reader writes, its
PDFs in plan and in isometric, and what recover.zd finds after the program died.
"""
import json
import os
import signal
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


def run_script(folder, script, environment, expected):
    """Runs a script with its HOUSE in the folder, and fails unless the program ends as expected."""
    written = Path(folder) / script.name
    written.write_text(script.read_text().replace("HOUSE", folder))
    run = subprocess.run([PROGRAM, str(written)], capture_output=True, text=True, timeout=300, env=environment)
    if run.returncode != expected:
        raise AssertionError(f"{script.name} ended with {run.returncode}:\n" + run.stdout[-4000:] + run.stderr[-4000:])
    return run


def parts_of(output):
    """The entities that the dumps print, a list for each "status" before them."""
    parts = [[]]
    for line in output.splitlines():
        if line.startswith("title: "):
            parts.append([])
        elif line.startswith("{"):
            parts[-1].append(json.loads(line))
    return parts[1:]


class InFolder(unittest.TestCase):
    """Checks what a script left in a folder of its own, which setUpClass makes as cls.folder."""

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def file(self, name):
        return str(Path(self.folder.name) / name)


class House(InFolder):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="zandrik-house-")
        # The run that dies leaves its profile behind: it lies in the folder, which goes at the end.
        environment = cls.environment = dict(os.environ, TMPDIR=cls.folder.name)
        house = run_script(cls.folder.name, SCRIPT, environment, -signal.SIGKILL)
        recovered = run_script(cls.folder.name, SCRIPT.with_name("recover.zd"), environment, 0)
        # Each "status" opens a part: the drawing read back, the DXF read back, the room in millimetres.
        cls.entities, cls.imported, cls.metric = parts_of(house.stdout)
        cls.recovered, = parts_of(recovered.stdout)
        cls.recoveryBoxes = [line for line in recovered.stdout.splitlines() if line.startswith("box: ")]

    def test_the_drawing_read_back_holds_the_house(self):
        kinds = [e["kind"] for e in self.entities]
        self.assertEqual(kinds.count("wall"), 6)  # four outer, one inner and the curved one; the mistake was undone
        self.assertEqual(kinds.count("door"), 1)
        self.assertEqual(kinds.count("window"), 1)
        # HALL was added after saving, and the close saved it.
        self.assertEqual(sorted(e["text"] for e in self.entities if e["kind"] == "text"), ["BEDROOM", "HALL", "LIVING"])
        self.assertTrue(all(e["layer"] == "Layer003" for e in self.entities if e["kind"] == "text"))
        fixtures = {e["kind"]: e for e in self.entities if e["layer"] == "Layer002"}
        self.assertEqual(sorted(fixtures), ["arc", "circle", "polyline"])
        self.assertEqual(fixtures["circle"]["centre"], [132, 160, 0])  # moved a foot from where it was drawn
        self.assertEqual(fixtures["circle"]["radius"], 18)  # typed as 1'-6", with its marks
        self.assertEqual((fixtures["arc"]["start"], fixtures["arc"]["end"]), (270, 360))
        # The curved wall turns 5'-0" about the bedroom's far corner, inside the house.
        curved = [w for w in self.entities if w["kind"] == "wall" and 360 < w["min"][0] < 380]
        self.assertEqual(len(curved), 1)
        self.assertGreater(curved[0]["min"][1], 220)
        self.assertLess(curved[0]["max"][0], 436)
        walls = [e for e in self.entities if e["kind"] == "wall"]
        inner = [w for w in walls if 200 < w["min"][0] < 250]
        self.assertEqual(len(inner), 1)
        self.assertAlmostEqual(inner[0]["min"][0], 216 - 2.25)  # drawn at 20'-0", and moved 2'-0"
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
        # The inner face of the front wall stops at the moved inner wall, and goes on beyond it.
        front = {(round(e.dxf.start.x, 2), round(e.dxf.end.x, 2)) for e in doc.modelspace().query("LINE")
                 if abs(e.dxf.start.y - 2.25) < 1e-6 and abs(e.dxf.end.y - 2.25) < 1e-6}
        self.assertTrue(any(213.75 in pair for pair in front), front)
        self.assertTrue(any(218.25 in pair for pair in front), front)

    def test_the_dxf_reads_back_with_the_walls_as_their_faces(self):
        kinds = {e["kind"] for e in self.imported}
        self.assertLessEqual({"line", "arc", "circle", "polyline", "text"}, kinds)
        self.assertNotIn("wall", kinds)
        faces = {(e["from"][0], e["to"][0]) for e in self.imported if e["kind"] == "line"}
        self.assertIn((213.75, 213.75), faces)  # the inner wall, 4 1/2" thick about x = 18'-0"
        self.assertIn((218.25, 218.25), faces)
        texts = sorted(e["text"] for e in self.imported if e["kind"] == "text")
        self.assertEqual(texts, ["BEDROOM", "HALL", "LIVING"])

    def test_the_dxf_in_later_releases_reads_back_as_it_does(self):
        releases = (("R2000", "AC1015"), ("R2018", "AC1032"))
        lines = []
        for release, version in releases:
            doc = ezdxf.readfile(self.file("house.dxf"))
            doc.dxfversion = version  # written by the independent writer
            doc.saveas(self.file(f"house_{release}.dxf"))
            lines += [f"open HOUSE/house_{release}.dxf", "status", "dump", "answer No", "close"]
        script = Path(self.folder.name) / "later.zd"
        script.write_text("\n".join(lines) + "\n")
        read = parts_of(run_script(self.folder.name, script, self.environment, 0).stdout)
        self.assertEqual(len(read), len(releases))
        for (release, _), part in zip(releases, read):
            self.assertEqual(sorted(map(json.dumps, part)), sorted(map(json.dumps, self.imported)), release)

    def test_the_room_in_millimetres_has_the_sizes_typed(self):
        walls = [e for e in self.metric if e["kind"] == "wall"]
        self.assertEqual(len(walls), 4)
        # Along its length a wall's box ends at its outer faces; across it, the number of its point may stick out.
        span = lambda w, axis: w["max"][axis] - w["min"][axis]
        across = max(span(w, 0) for w in walls)
        down = max(span(w, 1) for w in walls)
        self.assertAlmostEqual(across, 3600 / 25.4 + 4.5, places=3)
        self.assertAlmostEqual(down, 3000 / 25.4 + 4.5, places=3)
        circles = [e for e in self.metric if e["kind"] == "circle"]
        self.assertEqual(len(circles), 1)
        self.assertAlmostEqual(circles[0]["radius"], 450 / 25.4, places=6)

    def test_the_autosave_is_recovered_after_a_crash(self):
        self.assertEqual(len(self.recoveryBoxes), 1)
        self.assertIn("was not closed properly, and its autosave is being opened", self.recoveryBoxes[0])
        # STUDY was written before the autosave, PORCH after it and lost with the program.
        texts = sorted(e["text"] for e in self.recovered if e["kind"] == "text")
        self.assertEqual(texts, ["BEDROOM", "HALL", "LIVING", "STUDY"])
        self.assertEqual(len([e for e in self.recovered if e["kind"] == "wall"]), 6)

    def test_the_isometric_view_plots_as_a_box_seen_from_above(self):
        width, height, pixels = rendered(self.file("isometric.pdf"), DOTS_PER_INCH)
        rows = [y for y in range(height) if any(pixels[y * width + x] < 128 for x in range(width))]
        columns = [x for x in range(width) if any(pixels[y * width + x] < 128 for y in range(height))]
        across, up = columns[-1] - columns[0] + 1, rows[-1] - rows[0] + 1
        # 36'-4 1/2" by 24'-4 1/2" and 8'-0" high: (436.5 + 292.5) cos 30 across, (436.5 + 292.5) / 2 + 96 up.
        # In plan it would be 436.5 by 292.5.
        self.assertAlmostEqual(across / up, 631.3 / 460.5, delta=0.03)
        # The corners of its box are empty, as they are not in plan.
        corner = max(2, across // 20)
        self.assertTrue(all(pixels[y * width + x] >= 128 for y in range(rows[0], rows[0] + corner)
                            for x in range(columns[0], columns[0] + corner)))

    def test_the_pdf_is_sound(self):
        run = subprocess.run(["qpdf", "--check", self.file("house.pdf")], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def test_the_pdf_is_plotted_at_a_quarter_inch_to_the_foot(self):
        width, height, pixels = rendered(self.file("house.pdf"), DOTS_PER_INCH)
        inked = [x for x in range(width) if any(pixels[y * width + x] < 128 for y in range(height))]
        self.assertTrue(inked, "the page is blank")
        # The outer faces of the walls are 36'-4 1/2" apart: 9 3/32" on paper, and the pen adds a little.
        # The next scales would make it 4 35/64" or 13 41/64".
        self.assertAlmostEqual((inked[-1] - inked[0] + 1) / DOTS_PER_INCH, (434.25 + 2.25) / 48, delta=0.05)


DOTS_PER_INCH = 72


def rendered(pdf, resolution):
    """The first page in shades of grey: its width, its height and its pixels, a byte each."""
    image = subprocess.run(["pdftoppm", "-gray", "-r", str(resolution), "-f", "1", "-l", "1", pdf],
                           capture_output=True, check=True).stdout
    magic, width, height, depth, pixels = image.split(maxsplit=4)
    assert magic == b"P5" and depth == b"255"
    return int(width), int(height), pixels


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
