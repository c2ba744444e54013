"""The developer's tools keep to their command lines and to the temporary folder:
bench_tools.py ZBENCH MAKE_PLAN DXF_TO_PDF_FLOOR ZDRIVE

Each tool answers --help with its usage and refuses an option that it does not know, writing no file for either; and a
benchmark writes its files only into the temporary folder, where it leaves none.
"""
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ZBENCH, MAKE_PLAN, FLOOR, ZDRIVE = (Path(argument).resolve() for argument in sys.argv[1:5])
ENVIRONMENT = dict(os.environ, QT_QPA_PLATFORM="offscreen")


def listing(folder):
    return sorted(path.relative_to(folder) for path in folder.rglob("*"))


class Tools(unittest.TestCase):
    def run_in_empty_folder(self, arguments):
        with tempfile.TemporaryDirectory() as folder:
            run = subprocess.run(arguments, cwd=folder, capture_output=True, text=True, env=ENVIRONMENT, timeout=60)
            self.assertEqual(listing(Path(folder)), [], f"{arguments} wrote a file")
            return run

    def test_help_prints_the_usage_and_an_unknown_option_is_refused(self):
        for tool, positional in ((MAKE_PLAN, ["plan.qaf"]), (FLOOR, ["in.dxf", "out.pdf"]), (ZDRIVE, [])):
            with self.subTest(tool=tool.name):
                helped = self.run_in_empty_folder([tool, "--help"])
                self.assertEqual(helped.returncode, 0)
                self.assertTrue(helped.stdout.startswith("Usage: "), helped.stdout)
                refused = self.run_in_empty_folder([tool, "--frobnicate", *positional])
                self.assertNotEqual(refused.returncode, 0)
                self.assertIn("Usage: ", refused.stderr)

    def test_a_benchmark_writes_only_into_the_temporary_folder_and_cleans_it(self):
        beside = listing(ZBENCH.parent)
        with tempfile.TemporaryDirectory() as temporary, tempfile.TemporaryDirectory() as folder:
            environment = dict(ENVIRONMENT, TMPDIR=temporary)
            # The ratio does not matter here, only where the files went.
            run = subprocess.run([ZBENCH, "--benchmark_filter=^DxfImport/"], cwd=folder,
                                 capture_output=True, text=True, env=environment, timeout=600)
            self.assertIn("DxfImport", run.stdout, run.stderr)
            self.assertEqual(listing(Path(folder)), [])
            self.assertEqual(listing(Path(temporary)), [])
        self.assertEqual(listing(ZBENCH.parent), beside)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
