"""The message writer puts each text on its line, and says what to do about a constant that it cannot take."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools" / "write_messages.py"

FILE_NAMES = ['Msg FirstLabelFile{5, "first", Msg::Data}', 'Msg SecondLabelFile{6, "second", Msg::Data}']


def write(*constants):
    """The outcome of a run, and the lines of the files that it wrote."""
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        (root / "messages.h").write_text("".join(f"inline constexpr {c};\n" for c in [*constants, *FILE_NAMES]))
        result = subprocess.run([sys.executable, TOOL, root, root / "out"], capture_output=True, text=True)
        return result, {file.name: file.read_text("latin-1").split("\n") for file in root.glob("out/*/*/*")}


class WriteMessages(unittest.TestCase):
    def test_puts_texts_on_their_lines(self):
        _, files = write(r'Msg Turn{2, "Say \"{}\" " "at 45\xB0 "}', 'Msg Below{-1, "Below"}',
                         'Label Move{2, "Move", "Move entities", "Hint"}', 'Label Up{-1, "Up", "Upwards", ""}')
        self.assertEqual(files["ZdrkWin.Msg"][1:3], ["2|\xAA", '3|Say "{}" at 45\xB0 \xAATurn'])
        self.assertEqual(files["ZdrkWin3.Msg"][1], "2|Below\xAABelow")
        self.assertEqual(files["first"][1], "Move    |Move entities   |Hint")
        self.assertEqual(files["second"][:2], ["Up      |Upwards         |", "        |                |"])

    def test_refuses_and_says_what_to_do(self):
        for constants, advice in [
            (['Msg A{1, "a"}', 'Msg B{1, "b"}'], r"h:2: error: Msg 1 is already A at .*h:1\..*give this one a free number"),
            (['Msg A{1, "a"}', 'Msg A{2, "b"}'], "Choose another"),
            (['Label A{1, "123456789", "", ""}'], "Shorten it to 8"),
            (['Label A{1, "", "12345678901234567", ""}'], "Shorten it to 16"),
            (['Label A{1, "a"}'], "needs a short caption"),
            ([r'Msg A{1, "a\nb"}'], "Make it one line"),
            ([r'Msg A{1, "\xAA"}'], "Leave it out"),
            ([f'Msg A{{1, "{"x" * 254}"}}'], "Shorten it by 1"),
            (['Msg A{  // a comment\n    1, "a"}'], "Msg A cannot be read. Write its number first after the brace"),
        ]:
            with self.subTest(advice=advice):
                result, files = write(*constants)
                self.assertEqual((result.returncode, files), (1, {}))
                self.assertRegex(result.stderr, advice)
