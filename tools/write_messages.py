#!/usr/bin/env python3
"""Writes the message, label and menu files from their constants: write_messages.py SOURCE_FOLDER DATA_FOLDER

Fails, and writes nothing, when a number or a name is defined twice, a constant cannot be read, or a text would not
survive in its file.
"""
import re
import sys
from collections import namedtuple
from pathlib import Path

Constant = namedtuple("Constant", "kind name number texts place")

FOLDER = "Support Files/Messages and Labels"
MESSAGE_FILES = ("ZdrkWin.Msg", "ZdrkWin3.Msg")
LABEL_FILES = ("FirstLabelFile", "SecondLabelFile")  # the messages that hold their names
MENU_FILE = "MenuTextFile"

END_OF_TEXT = "\xAA"
LONGEST_LINE = 255
SHORT_WIDTH, LONG_WIDTH = 8, 16

LITERAL = r'"(?:\\.|[^"\\\n])*"'
DEFINITION = re.compile(rf"constexpr\s+(Msg|Label|MenuText)\s+(\w+)\s*\{{\s*(-?\d+)\s*,((?:{LITERAL}|[^\"}}])*)\}}")
DECLARATION = re.compile(r"constexpr\s+(Msg|Label|MenuText)\s+(\w+)\s*\{")


def texts_of(arguments):
    """The string arguments, with neighbouring literals joined and escapes resolved to Windows-1252 bytes."""
    runs = re.findall(rf"(?:{LITERAL}\s*)+", arguments)
    unescaped = lambda literal: literal[1:-1].encode("latin-1").decode("unicode_escape")
    return ["".join(map(unescaped, re.findall(LITERAL, run))) for run in runs]


def read_constants(root):
    """The constants, and a fault for each declaration that does not read as one, which would have no text."""
    constants, unread = [], []
    for file in sorted(file for file in root.rglob("*") if file.suffix in (".h", ".cpp")):
        code = file.read_text("latin-1")
        read = set()
        for match in DEFINITION.finditer(code):
            read.add(match.start())
            line = code.count("\n", 0, match.start()) + 1
            constants.append(Constant(match[1], match[2], int(match[3]), texts_of(match[4]), f"{file}:{line}"))
        for match in DECLARATION.finditer(code):
            if match.start() not in read:
                line = code.count("\n", 0, match.start()) + 1
                unread.append(f"{file}:{line}: error: {match[1]} {match[2]} cannot be read. Write its number first "
                              "after the brace, and a comment before the declaration.")
    return constants, unread


def message_line(index, text="", name=""):
    """The end mark keeps an editor from trimming the blanks that end a fragment."""
    return f"{index + 1}|{text}{END_OF_TEXT}{name}"


def label_line(short="", long="", hint=""):
    return f"{short:{SHORT_WIDTH}}|{long:{LONG_WIDTH}}|{hint}"


def message_faults(number, text):
    if END_OF_TEXT in text:
        yield r"holds \xAA, which ends a text in the message file. Leave it out."
    if (excess := len(message_line(abs(number), text)) - len(END_OF_TEXT) - LONGEST_LINE) > 0:
        yield f"is too long for its line. Shorten it by {excess}."


def label_faults(short, long):
    for column, caption, width in (("short", short, SHORT_WIDTH), ("long", long, LONG_WIDTH)):
        if len(caption) > width:
            yield f'has the {column} caption "{caption}". Shorten it to {width} characters.'


def text_faults(kind, number, texts):
    if kind == "MenuText":
        if not 1 <= len(texts) <= 3 or re.search("[|\r\n]", "".join(texts)):
            yield "needs a caption, and may have a shortcut and a hint, all without bars and line breaks."
    elif len(texts) != (1 if kind == "Msg" else 3):
        yield "needs " + ("one text." if kind == "Msg" else "a short caption, a long caption and a hint.")
    elif re.search("[\r\n]", "".join(texts)):
        yield "holds a line break. Make it one line, or join several constants in the code."
    else:
        yield from message_faults(number, *texts) if kind == "Msg" else label_faults(*texts[:2])


def faults(constants):
    numbers, names = {}, {}
    for constant in constants:
        kind, name, number, texts, place = constant
        if (first := numbers.setdefault((kind, number), constant)) is not constant:
            yield (f"{place}: error: {kind} {number} is already {first.name} at {first.place}. Use that constant "
                   "(move it to a lower layer if need be), or give this one a free number.")
        elif (first := names.setdefault((kind, name), constant)) is not constant:
            yield f"{place}: error: the name {name} is already taken at {first.place}. Choose another."
        for fault in text_faults(kind, number, texts):
            yield f"{place}: error: {kind} {name} {fault}"


def write_lines(file, lines, unused):
    """Writes a dictionary of lines by index. There are at least two: the second gives a label file its columns."""
    count = max([1, *lines]) + 1
    file.write_bytes("".join(f"{lines.get(index) or unused(index)}\r\n" for index in range(count)).encode("latin-1"))


def write_files(constants, folder):
    """Positive numbers go to the first file of a pair. Message n is line n + 1, and label n is line n."""
    messages, labels, menus = ({}, {}), ({}, {}), {}
    for kind, name, number, texts, _ in constants:
        if kind == "Msg":
            messages[number <= 0][abs(number)] = message_line(abs(number), *texts, name)
        elif kind == "MenuText":
            menus[number - 1] = "|".join(texts)
        else:
            labels[number <= 0][abs(number) - 1] = label_line(*texts)

    folder.mkdir(parents=True, exist_ok=True)
    text_of = {constant.name: constant.texts[0] for constant in constants if constant.kind == "Msg"}
    for file, lines in zip(MESSAGE_FILES, messages):
        write_lines(folder / file, lines, message_line)
    for message, lines in zip(LABEL_FILES, labels):
        write_lines(folder / text_of[message], lines, lambda _: label_line())
    if menus:
        write_lines(folder / text_of[MENU_FILE], menus, lambda _: "")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    found, unread = read_constants(Path(sys.argv[1]))
    if report := "\n".join([*unread, *faults(found)]):
        sys.exit(report)
    write_files(found, Path(sys.argv[2]) / FOLDER)
