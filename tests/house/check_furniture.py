#!/usr/bin/env python3
"""Works furniture.zd and checks what it left: check_furniture.py ZDRIVE

The values that each chair was given and that one was edited to, the consultant told that the pasted chairs show its
own chair, the values kept under their fields through a replacement by a symbol that numbers its fields otherwise, its
undo and redo, the plan opened again as it was saved, and the batch's two plots.
"""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import check_house as house  # noqa: E402
from check_house import parts_of, rendered, run_script  # noqa: E402

SCRIPT = Path(__file__).with_name("furniture.zd")
HALLAM = {"MAKER": "Hallam", "CODE": "HC-7", "PRICE": "$1,250"}
ORME = {"MAKER": "Orme", "CODE": "OR-2", "PRICE": "$80"}


def placed(entities):
    """The symbols, each as its name and its values, from left to right."""
    symbols = sorted((e for e in entities if e["kind"] == "symbol"), key=lambda e: e["min"][0])
    return [(e["name"], e["values"]) for e in symbols]


class Furniture(house.InFolder):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="zandrik-furniture-")
        folder = Path(cls.folder.name)
        (folder / "consultant").mkdir()
        (folder / "furniture.bps").write_text(
            "Zandrik Batch Plot Drawing List\n" + "".join(f"{folder / name}\n" for name in ("plan.qaf", "consultant.qaf")))
        run = run_script(cls.folder.name, SCRIPT, dict(house.os.environ, TMPDIR=cls.folder.name), 0)
        cls.output = run.stdout
        (cls.placed, cls.edited, cls.pasted, cls.replaced, cls.undone, cls.redone, cls.reopened) = [
            placed(part) for part in parts_of(run.stdout)]
        cls.errors = [line[len("error: "):] for line in run.stdout.splitlines() if line.startswith("error: ")]

    def test_each_chair_keeps_the_values_it_was_placed_with_and_the_price_edited(self):
        self.assertEqual(self.placed, [("chair", HALLAM), ("chair", dict(ORME, PRICE="$75"))])
        self.assertEqual(self.edited, [("chair", HALLAM), ("chair", ORME)])

    def test_the_consultant_is_told_that_the_pasted_chairs_show_its_own(self):
        self.assertEqual([name for name, _ in self.pasted], ["chair"] * 3)
        self.assertIn("Pasted: 2 entities. They show this drawing's own symbols, which differ from the copied ones of "
                      "the same name: chair.", self.errors)

    def test_a_replacement_keeps_each_value_under_its_tag_through_undo_redo_and_a_save(self):
        stools = [("stool", HALLAM), ("stool", ORME), ("stool", {"PRICE": "$50", "MAKER": "Stoolco", "CODE": "S-1"})]
        self.assertEqual(self.replaced, stools)
        self.assertEqual(self.undone, [("chair", HALLAM), ("chair", ORME), stools[2]])
        self.assertEqual(self.redone, stools)
        self.assertEqual(self.reopened, stools)

    def test_the_batch_plots_both_drawings(self):
        self.assertIn("2 of 2 plots done.", self.output)
        for name in ("plan", "consultant"):
            pdf = Path(self.file(f"{name}-Current view.pdf"))
            self.assertTrue(pdf.exists(), name)
            _, _, pixels = rendered(str(pdf), 20)
            self.assertLess(min(pixels), 128, f"{name} plots something dark")


if __name__ == "__main__":
    house.PROGRAM = sys.argv.pop(1)
    unittest.main()
