"""Has an independent reader judge the DXF files that the tests write.

  judge.py FILEIO_TESTS

Runs the tests that write sample files into a folder, then loads each file, audits it, and compares what its model
space holds with the counts that the test expected, which it wrote beside the file as "NAME.expect": one line
"KIND COUNT" for each kind of entity. It also writes the gallery in later releases, for the program to read back.
"""
import os
import subprocess
import sys
import tempfile
import unittest

try:
    import ezdxf
except ImportError:  # an interpreter of its own, beside the system's, which has the package
    sys.path.append("/usr/lib/python3/dist-packages")
    import ezdxf
from ezdxf import recover

PROGRAM = None


def ends_a_block_polyline_of_r12(message):
    """Whether the auditor's fix is one that it makes of every polyline in a block of an R12 file, those that ezdxf
    writes itself among them: it takes the end of the polyline's vertices for an entity without an owner."""
    return message.startswith("Deleted SEQEND(") and message.endswith("with invalid owner handle #None.")


def measured(dimension):
    """What a dimension measures by its definition points: an aligned one the distance between the two measured."""
    if dimension.dimtype == 1:
        return dimension.dxf.defpoint2.distance(dimension.dxf.defpoint3)
    return dimension.get_measurement()


class ExportedFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        env = dict(os.environ, ZK_DXF_SAMPLES=cls.folder.name)
        run = subprocess.run([PROGRAM, "--gtest_filter=*DxfSamples*"], env=env, capture_output=True, text=True)
        if run.returncode != 0:
            raise AssertionError(run.stdout[-4000:] + run.stderr[-4000:])
        cls.files = sorted(f for f in os.listdir(cls.folder.name) if f.endswith(".dxf"))

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_files_were_written(self):
        self.assertGreater(len(self.files), 0)

    def test_each_file_loads_without_an_audit_error(self):
        for name in self.files:
            with self.subTest(file=name):
                path = os.path.join(self.folder.name, name)
                doc = ezdxf.readfile(path)
                auditor = doc.audit()
                messages = [f"{e.code}: {e.message}" for e in auditor.errors]
                self.assertFalse(auditor.has_errors, "\n".join(messages))
                self.assertEqual([f.message for f in auditor.fixes if not ends_a_block_polyline_of_r12(f.message)], [])
                # The recovering loader must not have to mend anything either.
                _, recovered = recover.readfile(path)
                self.assertFalse(recovered.has_errors, [e.message for e in recovered.errors])

    def test_each_file_holds_what_was_exported(self):
        for name in self.files:
            expect = os.path.join(self.folder.name, name[:-4] + ".expect")
            if not os.path.exists(expect):
                continue
            with self.subTest(file=name):
                doc = ezdxf.readfile(os.path.join(self.folder.name, name))
                found = {}
                for entity in doc.modelspace():
                    found[entity.dxftype()] = found.get(entity.dxftype(), 0) + 1
                with open(expect) as lines:
                    for line in lines:
                        kind, count = line.split()
                        self.assertEqual(found.get(kind, 0), int(count), kind)

    def test_dimensions_measure_what_was_exported(self):
        for name in self.files:
            measures = os.path.join(self.folder.name, name[:-4] + ".measures")
            if not os.path.exists(measures):
                continue
            with self.subTest(file=name):
                with open(measures) as lines:
                    expected = sorted(round(float(line), 6) for line in lines if line.strip())
                doc = ezdxf.readfile(os.path.join(self.folder.name, name))
                found = sorted(round(measured(d), 6) for d in doc.modelspace().query("DIMENSION"))
                self.assertEqual(found, expected)

    def test_later_releases_made_from_a_file_read_back_as_that_file(self):
        for release, version in (("R2000", "AC1015"), ("R2018", "AC1032")):
            doc = ezdxf.readfile(os.path.join(self.folder.name, "gallery_14.dxf"))
            doc.dxfversion = version
            doc.saveas(os.path.join(self.folder.name, f"gallery_14_{release}.dxf"))
        env = dict(os.environ, ZK_DXF_SAMPLES=self.folder.name)
        run = subprocess.run([PROGRAM, "--gtest_filter=ConvertedDxf.*"], env=env, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout[-4000:] + run.stderr[-4000:])
        self.assertIn("[  PASSED  ] 1 test.", run.stdout)
        self.assertNotIn("SKIPPED", run.stdout)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
