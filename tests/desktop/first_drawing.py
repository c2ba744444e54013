#!/usr/bin/env python3
"""A new user's first minutes, with a real mouse and keyboard on an X server of its own: first_drawing.py PROGRAM

Every step waits for what the user would see, never for a time.
"""
import os
import struct
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack
from pathlib import Path

WIDTH, HEIGHT = 1366, 768
PATIENCE = 120  # seconds; only a failure ever takes so long

FIRST, SECOND, THIRD, FOURTH, ASIDE = (500, 500), (900, 500), (900, 200), (500, 200), (400, 120)
NEAR = range(-8, 9)  # pixels; the grid pulls the cursor


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            sys.exit(f"Gave up waiting for {what}.")
        time.sleep(0.02)
    return result


class Desktop:
    def __init__(self, stack):
        self.stack = stack
        self.folder = Path(stack.enter_context(tempfile.TemporaryDirectory(prefix="zandrik-desktop-")))
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.folder), "LANG": "C.UTF-8",
                            "XDG_RUNTIME_DIR": str(self.folder), "QT_QPA_PLATFORM": "xcb",
                            "CUPS_SERVER": str(self.folder / "no-print-server"),  # the machine's printers stay out
                            "ASAN_OPTIONS": "detect_leaks=0"}  # the X libraries keep what they load
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", self.folder,
                            "-nolisten", "tcp", "-noreset", stdout=subprocess.PIPE)
        self.environment["DISPLAY"] = f":{int(server.stdout.readline())}"

    def start(self, *command, env=None, **options):
        process = self.stack.enter_context(
            subprocess.Popen(command, env=env or self.environment, cwd=self.folder, **options))
        self.stack.callback(process.terminate)
        return process

    def do(self, *command):
        run = subprocess.run(["xdotool", *map(str, command)], env=self.environment, capture_output=True, text=True)
        return run.stdout.split()

    def windows(self, title):
        return self.do("search", "--onlyvisible", "--name", title)

    def focus(self, title):
        """There is no window manager to do it."""
        window = wait_for(f'a window "{title}"', lambda: self.windows(title))[0]
        self.do("windowfocus", "--sync", window)

    def shows_line(self, start, end):
        """Whether the screen has ink all along the middle half of a level or upright line."""
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        header, colours = struct.unpack_from(">I72xI", dump)
        pixels = memoryview(dump)[header + 12 * colours:].cast("I")
        inked = lambda x, y: pixels[y * WIDTH + x] & 0xFFFFFF != 0
        places = [[a + (b - a) * step // 40 for a, b in zip(start, end)] for step in range(10, 31)]
        return all(any(inked(x + dx, y + dy) for dx in NEAR for dy in NEAR) for x, y in places)

    def expect(self, what, first_line, second_line):
        wait_for(what, lambda: (self.shows_line(FIRST, SECOND), self.shows_line(SECOND, THIRD)) == (first_line, second_line))


def draw_and_save(desktop, program):
    running = desktop.start(program)
    desktop.focus("^Zandrik KV$")
    desktop.do("key", "ctrl+n")
    desktop.focus("^New")
    desktop.do("type", f"{desktop.folder}/plan")
    desktop.do("key", "Return")
    desktop.focus("^plan.qaf")
    desktop.expect("an empty drawing", False, False)

    desktop.do("mousemove", *FIRST, "click", 1, "mousemove", *SECOND)
    desktop.expect("the rubber line", True, False)
    desktop.do("click", 1, "mousemove", *THIRD)
    desktop.expect("the rubber line from the second point", True, True)
    desktop.do("mousemove", *ASIDE)
    desktop.expect("the rubber line to leave no trail", True, False)
    desktop.do("mousemove", *THIRD, "click", 1, "click", 3, "mousemove", *ASIDE)
    desktop.expect("two lines", True, True)

    desktop.do("key", "ctrl+z")
    desktop.expect("the undo", True, False)
    desktop.do("key", "ctrl+y")
    desktop.expect("the redo", True, True)

    desktop.do("key", "ctrl+s")
    wait_for("the saved file", (desktop.folder / "plan.qaf").exists)
    quit_program(desktop, running, asks=False)  # the file holds all of it


def open_plan(desktop, program):
    """Starts the program, and hands it plan.qaf through a second start, as a file manager does."""
    running = desktop.start(program)
    desktop.focus("^Zandrik KV$")
    if desktop.start(program, "plan.qaf").wait(PATIENCE) != 0:
        sys.exit("The second start failed.")
    desktop.focus("^plan.qaf")
    desktop.expect("the saved lines", True, True)
    return running


def reopen(desktop, program):
    quit_program(desktop, open_plan(desktop, program), asks=False)


def crash_and_recover(desktop, program):
    """An autosave while a line is half drawn, then a crash: the next start says so and brings the autosave back."""
    ini = desktop.folder / ".local/share/zandrik/zdrkkv.Ini"
    ini.write_text(ini.read_text().replace("[General]\n", "[General]\nAutosave Interval=1\n", 1))
    running = open_plan(desktop, program)
    autosave = desktop.folder / "plan.arf"
    desktop.do("mousemove", *FIRST, "click", 1, "mousemove", *FOURTH, "click", 1, "click", 3)
    wait_for("the third line", lambda: desktop.shows_line(FIRST, FOURTH))
    desktop.do("mousemove", *ASIDE, "click", 1, "mousemove", *SECOND)  # a line begun, and the timer runs out
    wait_for("the autosave", autosave.exists)
    colleague = desktop.folder / "colleague"
    colleague.mkdir()
    other = desktop.start(program, desktop.folder / "plan.qaf", env=dict(desktop.environment, HOME=str(colleague)))
    desktop.focus("^Drawing in use")  # a program of another profile meets the lock
    desktop.do("key", "Escape")
    other.terminate()
    if other.wait(PATIENCE) != 0:
        sys.exit("The other program did not end well.")
    running.kill()
    running.wait()

    running = desktop.start(program)
    desktop.focus("^Zandrik KV$")
    second = desktop.start(program, "plan.qaf")
    desktop.focus("^Drawing recovered")
    desktop.do("key", "Return")
    if second.wait(PATIENCE) != 0:
        sys.exit("The start after the crash failed.")
    desktop.focus("^plan.qaf")
    desktop.expect("the lines of the file", True, True)
    wait_for("the line that only the autosave held", lambda: desktop.shows_line(FIRST, FOURTH))
    quit_program(desktop, running, asks=True)  # a recovered drawing holds what its file lacks


def quit_program(desktop, running, asks):
    """Quits, answering No where the program asks to save: what was saved before must be enough."""
    desktop.do("key", "ctrl+q")
    if asks:
        desktop.focus("^Confirm")
        desktop.do("key", "alt+n")
    if running.wait(PATIENCE) != 0:
        sys.exit("The program did not end well.")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with ExitStack() as cleanup:
        screen = Desktop(cleanup)
        for part in draw_and_save, reopen, crash_and_recover:
            part(screen, Path(sys.argv[1]).resolve())
