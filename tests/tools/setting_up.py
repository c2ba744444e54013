"""The set-up that the README orders works on this machine: setting_up.py BUILD_FOLDER

Every package of packages.txt is found installed under its own name, so ./run asks for no installation here, and
the programs that ./run builds are all that cmake --install installs.
"""
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def packages():
    lines = (ROOT / "packages.txt").read_text().splitlines()
    return [line for line in lines if line and not line.startswith("#")]


def not_installed():
    for package in packages():
        status = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status}", package], capture_output=True,
                                text=True).stdout
        if status != "installed":
            yield package


def installed_programs(build):
    for script in build.rglob("cmake_install.cmake"):
        # A build of another preset may lie inside this one (build/sanitize in build): its programs are its own.
        if any((folder / "CMakeCache.txt").exists() for folder in script.parents if build in folder.parents):
            continue
        yield from re.findall(r'TYPE EXECUTABLE FILES "([^"]+)"', script.read_text())


def built_by_run(build):
    """The files that the target programs names, through the phony targets between."""
    built, waiting = set(), ["programs"]
    while waiting:
        query = subprocess.run(["ninja", "-C", build, "-t", "query", waiting.pop()], capture_output=True, text=True,
                               check=True).stdout.splitlines()
        inputs = [line.strip() for line in query[2:query.index("  outputs:")]]
        if query[1].strip() == "input: phony":
            waiting += inputs
        built.add(str((build / query[0].rstrip(":")).resolve()))
    return built


def main():
    build = Path(sys.argv[1]).resolve()
    faults = [f"packages.txt names {name}, which dpkg does not report installed" for name in not_installed()]
    built = built_by_run(build)
    faults += [f"cmake --install wants {program}, which ./run does not build"
               for program in installed_programs(build) if str(Path(program).resolve()) not in built]
    if "--target programs" not in (ROOT / "run").read_text():
        faults.append("./run does not build the target programs")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
