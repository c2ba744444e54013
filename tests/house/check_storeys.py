#!/usr/bin/env python3
"""Draws the house of two storeys of storeys.zd and checks what it left: check_storeys.py ZDRIVE

Each storey at its height with its openings in its own walls, the model read back from 3DS and from DXF in 3D, the
undo and redo of the titles, the sheet, and the drawing opened again as it was saved.
"""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import check_house as house  # noqa: E402
from check_house import ezdxf, parts_of, rendered, run_script  # noqa: E402

SCRIPT = Path(__file__).with_name("storeys.zd")
MM = 1 / 25.4  # the dumps give inches
GROUND_TOP, UPPER_BASE, UPPER_TOP = 2700 * MM, 2950 * MM, 5650 * MM


def on(entities, layer, kind=None):
    return [e for e in entities if e["layer"] == layer and (kind is None or e["kind"] == kind)]


class Storeys(house.InFolder):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="zandrik-storeys-")
        run = run_script(cls.folder.name, SCRIPT, dict(house.os.environ, TMPDIR=cls.folder.name), 0)
        # The parts: the model as drawn, its 3DS and its DXF read back, the titles undone and done again, the drawing
        # after its sheet was plotted, and the drawing opened again.
        (cls.model, cls.from3ds, cls.fromDxf, cls.undone, cls.redone, cls.plotted,
         cls.reopened) = parts_of(run.stdout)
        cls.boxes = [line for line in run.stdout.splitlines() if line.startswith("box: ")]

    def test_each_storey_stands_at_its_height_with_its_openings_in_its_own_walls(self):
        for layer, bottom, top in (("Layer001", 0, GROUND_TOP), ("Layer004", UPPER_BASE, UPPER_TOP)):
            walls = on(self.model, layer, "wall")
            self.assertEqual(len(walls), 5)
            for wall in walls:
                self.assertAlmostEqual(wall["min"][2], bottom, places=6)
                self.assertAlmostEqual(wall["max"][2], top, places=6)
        ground = on(self.model, "Layer001", "door") + on(self.model, "Layer001", "window")
        upper = on(self.model, "Layer004", "window")
        self.assertEqual((len(ground), len(upper)), (2, 2))
        self.assertTrue(all(e["max"][2] < GROUND_TOP + 1e-6 for e in ground), ground)
        # Over the door and the window below, in plan, and within the upper storey's walls.
        self.assertTrue(all(e["min"][2] > UPPER_BASE - 1e-6 and e["max"][2] < UPPER_TOP + 1e-6 for e in upper), upper)
        self.assertEqual(sorted(round(e["min"][0], 6) for e in upper), sorted(round(e["min"][0], 6) for e in ground))
        slab, = on(self.model, "Layer002", "slab")
        self.assertTrue(all(abs(v[2] - GROUND_TOP) < 1e-6 for v in slab["vertices"]))

    def test_the_3ds_model_comes_back_on_the_layers_of_the_storeys(self):
        layers = {e["layer"] for e in self.from3ds}
        self.assertEqual(layers, {"Layer001", "Layer002", "Layer003", "Layer004"})
        self.assertTrue(all(e["kind"] == "polygon" for e in self.from3ds))
        top = max(v[2] for e in self.from3ds for v in e["vertices"])
        self.assertAlmostEqual(top, UPPER_TOP, places=3)

    def test_the_dxf_in_3d_shows_no_edge_across_the_slab(self):
        doc = ezdxf.readfile(self.file("storeys3d.dxf"))
        self.assertFalse(doc.audit().has_errors)
        meshes = [e for e in doc.modelspace().query("POLYLINE") if e.dxf.layer == "LAYER002"]
        self.assertTrue(meshes)
        shown = []
        for mesh in meshes:
            points = [v.dxf.location for v in mesh.vertices if not v.is_face_record]
            for face in (v for v in mesh.vertices if v.is_face_record):
                corners = [face.get_dxf_attrib(f"vtx{i}", 0) for i in range(4)]
                corners = [c for c in corners if c != 0]
                for a, b in zip(corners, corners[1:] + corners[:1]):
                    if a > 0:  # a negative number hides the edge that starts at its corner
                        shown.append((points[a - 1], points[abs(b) - 1]))
        # Every edge shown runs along one axis: none crosses a face from corner to corner.
        for start, end in shown:
            self.assertEqual(sum(abs(s - e) > 1e-6 for s, e in zip(start, end)), 1, (start, end))
        self.assertEqual(len(on(self.fromDxf, "LAYER002", "polygon")), 8)  # top and bottom in two, four sides

    def test_the_titles_are_undone_and_done_again(self):
        titles = on(self.redone, "Layer006")
        self.assertEqual(len(titles), 5)  # three texts and the title block's frame, and the stamps
        self.assertEqual(on(self.undone, "Layer006"), [])
        self.assertEqual(self.redone, self.plotted)

    def test_the_sheet_holds_the_three_details_on_a3_across(self):
        width, height, pixels = rendered(self.file("sheet.pdf"), 20)
        self.assertGreater(width, height)
        self.assertAlmostEqual(width / 20 * 25.4, 420, delta=2)
        self.assertAlmostEqual(height / 20 * 25.4, 297, delta=2)
        self.assertGreater(sum(1 for p in pixels if p < 128), 1000)

    def test_the_drawing_opened_again_is_as_it_was_saved_and_asks_nothing(self):
        self.assertEqual(self.reopened, self.plotted)
        with open(self.file("front-lit.png"), "rb") as before, open(self.file("front-again.png"), "rb") as after:
            self.assertEqual(before.read(), after.read())
        self.assertEqual(rendered(self.file("sheet.pdf"), 30), rendered(self.file("sheet-again.pdf"), 30))
        # Only the drawing read from the DXF, which is new, asks to be saved; the house is closed without a question.
        self.assertEqual(self.boxes, ["box: Save changes to 'storeys3d.qaf'?"])


if __name__ == "__main__":
    house.PROGRAM = sys.argv.pop(1)
    unittest.main()
