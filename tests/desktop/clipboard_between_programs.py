#!/usr/bin/env python3
"""Copy in one running program, paste in another, on an X server of their own: clipboard_between_programs.py PROGRAM

The two programs have profiles of their own, so each is a first instance. Every step waits for what the user would see.
"""
import subprocess
import sys
from contextlib import ExitStack
from pathlib import Path

from first_drawing import FIRST, SECOND, THIRD, ASIDE, Desktop, quit_program, wait_for

MIDDLE = ((FIRST[0] + THIRD[0]) // 2, (FIRST[1] + THIRD[1]) // 2)  # of the two lines' extents
EDIT_MENU, SELECT_FOR_CLIPBOARD = (56, 8), (127, 185)  # on a screen of 1366 by 768
OWN_TYPE = "application/x-zandrik-clip;version=3"
OFFERED = {OWN_TYPE, "image/emf", "image/svg+xml", "image/png"}


def clipboard_types(desktop):
    run = subprocess.run(["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"], env=desktop.environment,
                         capture_output=True, text=True)
    return set(run.stdout.split()) if run.returncode == 0 else set()


def newest_window(desktop, before):
    return wait_for("the second program's window", lambda: set(desktop.windows("^Zandrik KV$")) - before).pop()


def start_in_profile(desktop, program, name):
    home = desktop.folder / name
    home.mkdir(mode=0o700)
    return desktop.start(program, env=dict(desktop.environment, HOME=str(home), XDG_RUNTIME_DIR=str(home)))


def new_drawing(desktop, name):
    desktop.do("key", "ctrl+n")
    desktop.focus("^New")
    desktop.do("type", f"{desktop.folder}/{name}")
    desktop.do("key", "Return")
    desktop.focus(f"^{name}.qaf")


def copy_two_lines(desktop, program):
    running = start_in_profile(desktop, program, "first")
    desktop.focus("^Zandrik KV$")
    new_drawing(desktop, "plan")
    desktop.do("mousemove", *FIRST, "click", 1, "mousemove", *SECOND, "click", 1, "mousemove", *THIRD, "click", 1,
               "click", 3, "mousemove", *ASIDE)
    desktop.expect("two lines", True, True)
    shown = set(desktop.do("search", "--onlyvisible", "--name", ""))
    desktop.do("mousemove", *EDIT_MENU, "click", 1)
    wait_for("the Edit menu", lambda: set(desktop.do("search", "--onlyvisible", "--name", "")) - shown)
    desktop.do("mousemove", *SELECT_FOR_CLIPBOARD, "click", 1)
    desktop.do("mousemove", (FIRST[0] + SECOND[0]) // 2, FIRST[1], "click", 1)
    desktop.do("mousemove", SECOND[0], (SECOND[1] + THIRD[1]) // 2, "click", 1)
    desktop.do("key", "shift+F5")  # Copy
    types = wait_for("the copy on the clipboard", lambda: clipboard_types(desktop) >= OFFERED and clipboard_types(desktop))
    print("On the clipboard:", " ".join(sorted(types & OFFERED)))
    return running


def paste_in_another(desktop, program):
    before = set(desktop.windows("^Zandrik KV$"))
    running = start_in_profile(desktop, program, "second")
    desktop.do("windowfocus", "--sync", newest_window(desktop, before))
    new_drawing(desktop, "other")
    desktop.do("mousemove", *ASIDE)
    desktop.expect("the second program's empty drawing on top", False, False)
    desktop.do("key", "ctrl+v")
    desktop.do("mousemove", *MIDDLE, "click", 1, "key", "shift+F10", "mousemove", *ASIDE)
    desktop.expect("the pasted lines where the first program has them", True, True)
    return running


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = Path(sys.argv[1]).resolve()
    with ExitStack() as cleanup:
        screen = Desktop(cleanup)
        first = copy_two_lines(screen, program)
        second = paste_in_another(screen, program)
        quit_program(screen, second, asks=True)  # both hold work that no file has
        screen.focus("^plan.qaf")
        quit_program(screen, first, asks=True)
