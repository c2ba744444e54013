#!/usr/bin/env python3
"""Works the rest of the job of job.zd and checks what it left: check_job.py ZDRIVE

The layers, rooms, hatch, dimensions and clipped reference of the plan as dumped, the column grid that the macro
folder's library draws and Undo takes back, the views in 3D, the walls pasted into a second drawing, the plan's PDF at
1/4" to the foot and the sheet's at 1:50 and 1:20 measured on the rendered page, the batch of the three, and the plan
that recover_job.zd finds after the program died.
"""
import re
import shutil
import signal
import struct
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import check_house as house  # noqa: E402
from check_house import parts_of, rendered, run_script  # noqa: E402
from check_metric import FaceToFace  # noqa: E402

HERE = Path(__file__).parent
SCRIPT = HERE / "job.zd"
# The drawings of the batch, and the PDF that each gives: its current view, or its sheet.
DRAWINGS = {"plan": "plan-Current view.pdf", "second": "second-Current view.pdf", "sheet": "sheet-Sheet Layout1.pdf"}


READY = "The house is ready to send."


def macro_that_says(text):
    """A compiled macro that writes the text on the error line: the header, the code at 0x100 and the text, with its
    length first, at 0x2000."""
    header = struct.pack("<hhII", -1, 0, 0x100, 0x40000)
    # The text's variable, 40 long, at 0x2000, the instruction that writes it on the error line, and the end.
    code = struct.pack("<BhBhBI", 60, 40, 60, 0, 64, 0x2000) + bytes([98, 66])
    return (header.ljust(0x100, b"\0") + code).ljust(0x2000, b"\0") + bytes([len(text)]) + text.encode("ascii")


def spans(counts, least):
    """The middles of the first and the last runs of counts above the least, and how far apart they lie."""
    over = [i for i, count in enumerate(counts) if count > least]

    def middle(indices):
        run = [indices[0]]
        for i in indices[1:]:
            if abs(i - run[-1]) != 1:
                break
            run.append(i)
        return (run[0] + run[-1]) / 2

    return middle(over[::-1]) - middle(over)


def groups(width, height, pixels, gap):
    """The runs of columns that hold ink, split where more than gap columns between them hold none: the first column
    of each and the one after its last."""
    inked = [x for x in range(width) if any(pixels[y * width + x] < 128 for y in range(0, height))]
    runs = [[inked[0], inked[0] + 1]]
    for x in inked[1:]:
        if x - runs[-1][1] > gap:
            runs.append([x, x + 1])
        runs[-1][1] = x + 1
    return runs


def outline(width, height, pixels, columns):
    """Between the lines that run up the most of the page and those that run along it the most, in dots, over the
    columns given."""
    left, right = columns
    dark = lambda x, y: pixels[y * width + x] < 128
    ups = [sum(dark(x, y) for y in range(height)) for x in range(left, right)]
    alongs = [sum(dark(x, y) for x in range(left, right)) for y in range(height)]
    return spans(ups, max(ups) / 2), spans(alongs, max(alongs) / 2)


def corners(entities):
    """The lowest and highest x and y over every place that the dumped entities name."""
    places = []
    for e in entities:
        for key in ("min", "max", "from", "to", "at"):
            if key in e:
                places.append(e[key])
    xs, ys = [p[0] for p in places], [p[1] for p in places]
    return min(xs), min(ys), max(xs), max(ys)


class Job(house.InFolder):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="zandrik-job-")
        folder = Path(cls.folder.name)
        shutil.copy(HERE / "consultant.dwg", folder)
        (folder / "Macros").mkdir()
        (folder / "Macros" / "ready.zmc").write_bytes(macro_that_says(READY))
        drawings = "".join(f"{folder / name}.qaf\n" for name in DRAWINGS)
        (folder / "job.bps").write_text("Zandrik Batch Plot Drawing List\n" + drawings)
        # The job ends when the program dies; the run that dies leaves its profile behind, in the folder.
        environment = dict(house.os.environ, TMPDIR=cls.folder.name)
        cls.output = run_script(cls.folder.name, SCRIPT, environment, -signal.SIGKILL)
        recovered = run_script(cls.folder.name, HERE / "recover_job.zd", environment, 0)
        # Each "status" opens a part; four of them end in a dump: the plan's, the plan's with the column grid, the pasted
        # drawing's and the sheet's.
        cls.plan, cls.gridded, cls.second, cls.sheet = [part for part in parts_of(cls.output.stdout) if part]
        cls.recovered, = parts_of(recovered.stdout)
        cls.recoveryBoxes = [line for line in recovered.stdout.splitlines() if line.startswith("box: ")]
        cls.errors = re.findall(r"^error: (.*)$", cls.output.stdout, re.MULTILINE)

    def test_the_runs_and_their_overall_dimension(self):
        dims = sorted((e for e in self.plan if e["kind"] == "dimension"), key=lambda e: e["measure"])
        self.assertEqual([e["measure"] for e in dims], [192, 240, 432])  # 16'-0" and 20'-0" chained, 36'-0" overall
        self.assertLess(dims[2]["min"][1], min(e["min"][1] for e in dims[:2]))  # the overall lies below the run

    def test_the_mistake_was_undone(self):
        kinds = [e["kind"] for e in self.plan]
        self.assertEqual((kinds.count("wall"), kinds.count("door"), kinds.count("window")), (5, 1, 1))

    def test_the_layer_scheme_from_the_manager(self):
        kinds = ("wall", "door", "dimension", "text")
        layers = {kind: sorted({e["layer"] for e in self.plan if e["kind"] == kind}) for kind in kinds}
        self.assertEqual(layers, {"wall": ["Layer001"], "door": ["Layer001"], "dimension": ["Layer002"],
                                  "text": ["Layer003"]})

    def test_the_rooms_are_named_and_measured(self):
        self.assertEqual(sorted(e["text"] for e in self.plan if e["kind"] == "text"), ["BEDROOM", "LIVING"])
        # 20'-0" and 16'-0" by 24'-0", between the centres of the walls.
        areas = [line for line in self.errors if line.startswith("Area: ")]
        self.assertEqual([a.split()[1] for a in areas], ["480.00", "384.00"])

    def test_the_furniture_from_the_library_and_its_template(self):
        pieces = sorted((e["name"], e["min"][:2]) for e in self.plan if e["kind"] == "symbol")
        # Each by its lower left corner; the chairs face the table, and the sofa came from the template's fourth cell.
        self.assertEqual([name for name, _ in pieces], ["bed", "chair", "chair", "sofa", "table"])
        self.assertEqual([at for _, at in pieces], [[340, 150], [70, 186], [105, 186], [140, 20], [60, 150]])
        mm = 25.4
        sizes = {e["name"]: [round((e["max"][i] - e["min"][i]) * mm) for i in (0, 1)]
                 for e in self.plan if e["kind"] == "symbol"}
        self.assertEqual(sizes, {"bed": [1600, 2000], "table": [1800, 900], "chair": [450, 500], "sofa": [2000, 900]})

    def test_the_wall_in_section_is_hatched(self):
        section, = [e for e in self.plan if e["kind"] == "polyline"]
        self.assertEqual(section["points"], [[480, 0, 0], [484.5, 0, 0], [484.5, 96, 0], [480, 96, 0]])
        self.assertTrue(section["closed"])
        self.assertEqual(section.get("hatch"), "concrete")

    def test_the_consultants_drawing_is_attached_and_clipped(self):
        reference, = [e for e in self.plan if e["kind"] == "reference"]
        self.assertEqual(Path(reference["file"]).name, "consultant.dwg")
        self.assertFalse(Path(self.file("consultant.qaf")).exists())  # the DWG is read as it is, every time
        self.assertEqual(reference["origin"], [0, 0, 0])
        self.assertTrue(reference["clipOn"])
        low, high = reference["clip"]
        self.assertEqual((low[:2], high[:2]), ([0, 0], [6, 6]))

    def test_the_macro_from_the_macro_folder_ran(self):
        self.assertIn(READY, self.errors)

    def test_the_column_grid_from_the_macro_folder_is_drawn_and_undone_in_one_step(self):
        drawn = [e for e in self.gridded if e not in self.plan]
        self.assertEqual(len(self.gridded), len(self.plan) + len(drawn))  # nothing else changed
        lines = sorted((e["from"][:2], e["to"][:2]) for e in drawn if e["kind"] == "line")
        # Three lines up, at 0, 20'-0" and 40'-0" from the corner, and two across, at 0 and 16'-0".
        ups = [((x, 0), (x, 192)) for x in (600, 840, 1080)]
        acrosses = [((600, y), (1080, y)) for y in (0, 192)]
        self.assertEqual(len(drawn), 5)
        self.assertEqual(sorted(tuple(sorted(map(tuple, line))) for line in lines), sorted(ups + acrosses))
        self.assertIn("Undo complete (Macros)", self.errors)
        self.assertEqual([e for e in self.recovered if e["kind"] == "line"], [])  # the plan kept no line of it

    def test_the_views_in_3d(self):
        # The visible edges of the walls, the door and the window, split where they pass behind one another, as
        # hidden.png shows them. A change in the count wants a look at that picture.
        self.assertIn("142 entities were copied to the clipboard.", self.errors)
        self.assertIn("The shaded picture lies over the drawing until you close it.", self.errors)

    def test_the_walls_and_openings_are_pasted_where_they_were(self):
        objects = ("wall", "door", "window")
        copied = [e for e in self.plan if e["kind"] in objects]
        pasted = [e for e in self.second if e["kind"] in objects]
        # As walls, doors and windows that rebuild, not as the lines and points that they are drawn with. The area takes
        # the consultant's reference too, which is clipped: it comes as a symbol of its drawing, on the reference's
        # layer and with its boundary, so that it shows what it showed in the plan.
        self.assertEqual(sorted(e["kind"] for e in pasted), sorted(e["kind"] for e in copied))
        self.assertEqual([e for e in self.second if e["kind"] in ("line", "point")], [])
        consultant, = [e for e in self.second if e.get("name") == "consultant"]
        reference, = [e for e in self.plan if e["kind"] == "reference"]
        self.assertEqual((consultant["kind"], consultant["layer"]), ("symbol", reference["layer"]))
        self.assertEqual((consultant["clip"], consultant["clipOn"]), (reference["clip"], True))
        # From the corner of the nearest filled triangle and the foot of the circle to the clip's far corner.
        for got, wanted in zip(consultant["min"][:2] + consultant["max"][:2], [0.929289321881, 0, 6, 6]):
            self.assertAlmostEqual(got, wanted, places=9)
        for got, wanted in zip(corners(pasted), corners(copied)):
            self.assertAlmostEqual(got, wanted, places=6)

    def test_the_plan_is_plotted_at_a_quarter_inch_to_the_foot(self):
        dots = 144
        width, height, pixels = rendered(self.file("plan.pdf"), dots)
        self.assertEqual((round(width * 72 / dots), round(height * 72 / dots)), (792, 612))
        # 36'-0" between the centres of walls 4 1/2" thick: 36'-4 1/2" face to face, 9.09375" at 1:48.
        self.assertAlmostEqual(FaceToFace(width, height, pixels) / dots, 436.5 / 48, delta=0.02)

    def test_the_sheet_holds_the_plan_at_1_50_and_the_section_at_1_20(self):
        self.assertSheetToScale("sheet.pdf")

    def assertSheetToScale(self, pdf):
        dots = 144
        width, height, pixels = rendered(self.file(pdf), dots)
        self.assertEqual((round(width * 72 / dots), round(height * 72 / dots)), (842, 595))
        plan, section = groups(width, height, pixels, dots // 2)
        to_mm = 25.4 / dots
        across, _ = outline(width, height, pixels, plan)
        self.assertAlmostEqual(across * to_mm, 7500 / 50, delta=0.5)  # face to face; at 1:20 it would not fit
        across, up = outline(width, height, pixels, section)
        self.assertAlmostEqual(across * to_mm, 300 / 20, delta=0.5)
        self.assertAlmostEqual(up * to_mm, 2700 / 20, delta=0.5)

    def test_the_sheet_is_stamped_and_its_section_hatched(self):
        texts = [e["text"] for e in self.sheet if e["kind"] == "text"]
        self.assertEqual(texts, ["@DWGNAME @PLTDATE"])  # the keywords stay, and are filled in at every plot
        section, = [e for e in self.sheet if e["kind"] == "polyline"]
        self.assertEqual(section.get("hatch"), "concrete")

    def test_the_autosave_is_recovered_after_the_program_died(self):
        self.assertEqual(len(self.recoveryBoxes), 1)
        self.assertIn("was not closed properly, and its autosave is being opened", self.recoveryBoxes[0])
        # HALL was named before the autosave, STORE after it and lost with the program.
        self.assertEqual(sorted(e["text"] for e in self.recovered if e["kind"] == "text"), ["BEDROOM", "HALL", "LIVING"])
        kinds = [e["kind"] for e in self.recovered]
        self.assertEqual((kinds.count("wall"), kinds.count("door"), kinds.count("window")), (5, 1, 1))
        self.assertEqual(kinds.count("reference"), 1)

    def test_the_batch_plots_the_three_drawings(self):
        self.assertIn("3 of 3 plots done.", self.output.stdout)
        for name, pdf in DRAWINGS.items():
            with self.subTest(name):
                info = house.subprocess.run(["pdfinfo", self.file(pdf)], capture_output=True, text=True).stdout
                self.assertRegex(info, r"Pages:\s+1\n")
                width, height, pixels = rendered(self.file(pdf), 36)
                self.assertTrue(any(p < 128 for p in pixels), "the page is blank")
        self.assertSheetToScale(DRAWINGS["sheet"])


if __name__ == "__main__":
    house.PROGRAM = sys.argv.pop(1)
    unittest.main()
