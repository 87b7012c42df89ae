#!/usr/bin/env python3
"""zemra-puzzle and its sheet printer module (zemra-print.so): only a print
that writes a sheet loads the module and cairo (the dynamic loader's own
record says what was loaded); the module is taken from the installed place
beside the program before the build tree's; $ZEMRA_PRINT_MODULE replaces
both; a missing or refused module fails with one line naming it, status 1
and no file.

    print_module_test.py TOOL MODULE FROM_BIN STALE_MODULE INCOMPLETE_MODULE

FROM_BIN is the installed module's path relative to the installed program's
folder; STALE_MODULE reports another interface version, INCOMPLETE_MODULE
lacks the writing entry point.
"""
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_support import Checks, run  # noqa: E402


def loaded(tool, args, env=None):
    """The finished run and the files the dynamic loader opened for it."""
    env = dict(env or os.environ, LD_DEBUG="files")
    r = run(tool, args, env=env)
    files = re.findall(r"^\s*\d+:\s+file=(\S+)\s+\[\d+\];\s+(?:needed|dynamically loaded) by", r.stderr, re.M)
    errors = "\n".join(line for line in r.stderr.splitlines() if not re.match(r"\s*\d+:", line))
    return r, files, errors


def main(argv):
    tool, module, from_bin, stale, incomplete = argv
    check = Checks()
    base_env = {k: v for k, v in os.environ.items() if k != "ZEMRA_PRINT_MODULE"}
    with tempfile.TemporaryDirectory() as tmp:
        sheet = os.path.join(tmp, "sheet.svg")

        # Who loads the module: (arguments, status, loads it).
        for args, status, loads in (
            (["--version"], 0, False),
            (["--help"], 0, False),
            (["json", "6", "1"], 0, False),
            (["show", "6", "1"], 0, False),
            (["print", "6", "1"], 2, False),  # bad arguments are refused before
            (["print", "6", "1", "--out", os.path.join(tmp, "x.png")], 2, False),
            (["print", "6", "1", "--out", sheet], 0, True),
        ):
            label = " ".join(args)
            r, files, _ = loaded(tool, args, base_env)
            check(r.returncode == status, f"{label}: status {r.returncode}, expected {status}")
            names = [os.path.basename(f) for f in files]
            check(("zemra-print.so" in names) == loads, f"{label}: loaded {names}")
            check(any(n.startswith("libcairo.so") for n in names) == loads, f"{label}: loaded {names}")
        with open(sheet, "rb") as f:
            reference = f.read()

        # Where it comes from: a copy of the program with (what stands at its
        # installed place, the module that must be used).
        for label, installed, used in (
            ("the installed module", module, "installed"),
            ("nothing installed", None, module),
            ("a stale installed module", stale, module),
        ):
            top = tempfile.mkdtemp(dir=tmp)
            os.makedirs(os.path.join(top, "bin"))
            program = shutil.copy(tool, os.path.join(top, "bin", "zemra-puzzle"))
            place = os.path.normpath(os.path.join(top, "bin", from_bin))
            if installed:
                os.makedirs(os.path.dirname(place), exist_ok=True)
                shutil.copy(installed, place)
            out = os.path.join(top, "sheet.svg")
            r, files, errors = loaded(program, ["print", "6", "1", "--out", out], base_env)
            want = place if used == "installed" else used
            printers = [f for f in files if os.path.basename(f) in ("zemra-print.so", os.path.basename(stale))]
            check(r.returncode == 0 and errors == "", f"{label}: status {r.returncode}, {errors!r}")
            check(printers and os.path.realpath(printers[-1]) == os.path.realpath(want),
                  f"{label}: loaded {printers}, expected {want}")
            if r.returncode == 0:
                with open(out, "rb") as f:
                    check(f.read() == reference, f"{label}: the sheet differs from the build's")

        # $ZEMRA_PRINT_MODULE: the named module alone.
        r = run(tool, ["print", "6", "1", "--out", sheet], env=dict(base_env, ZEMRA_PRINT_MODULE=module))
        check(r.returncode == 0, f"ZEMRA_PRINT_MODULE of the build: status {r.returncode}, {r.stderr!r}")
        text_file = os.path.join(tmp, "not-a-library.so")
        with open(text_file, "w") as f:
            f.write("not a shared object\n")
        folder = os.path.join(tmp, "refused")
        os.mkdir(folder)
        for label, path, reason in (
            ("missing", os.path.join(tmp, "none", "zemra-print.so"), "No such file"),
            ("not a library", text_file, ""),
            ("another interface", stale, "interface version 0, this program needs "),
            ("no writing entry point", incomplete, "no entry point ZemraPrintWrite"),
        ):
            for out in ("sheet.pdf", "sheet.svg"):
                r = run(tool, ["print", "6", "1", "2", "--out", os.path.join(folder, out)],
                        env=dict(base_env, ZEMRA_PRINT_MODULE=path))
                check(r.returncode == 1 and r.stdout == "", f"{label}: status {r.returncode}, {r.stdout!r}")
                check(r.stderr.startswith(f"zemra-puzzle: cannot load the sheet printer: {path}: ") and
                      reason in r.stderr and r.stderr.count("\n") == 1,
                      f"{label}: stderr {r.stderr!r}, expected one line naming {path} and {reason!r}")
            check(os.listdir(folder) == [], f"{label}: left {os.listdir(folder)}")

    return check.report("zemra-puzzle print module")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
