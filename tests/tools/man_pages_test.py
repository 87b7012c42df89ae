#!/usr/bin/env python3
"""The man pages keep up with the programs: every command of zemra-puzzle and
every option either program names in its usage appears in its man page.

    man_pages_test.py PACKAGING_DIR ZEMRA_PUZZLE [ZEMRA]
"""

import os
import re
import subprocess
import sys


def rendered(page):
    env = dict(os.environ, MANWIDTH="250", LC_ALL="C.UTF-8", MANROFFSEQ="")
    text = subprocess.run(["man", "-l", "-Tutf8", page], capture_output=True, text=True, env=env).stdout
    # Undo overstriking and the hyphens groff prints as Unicode.
    text = re.sub(".\b", "", text).replace("\u2010", "-").replace("\u2212", "-")
    return re.sub(r"\s+", " ", text)


def usage(program):
    r = subprocess.run([program, "--help"], capture_output=True, text=True,
                       env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
    return r.stdout + r.stderr


def main():
    packaging, tool = sys.argv[1], sys.argv[2]
    game = sys.argv[3] if len(sys.argv) > 3 else None
    missing = []

    page = rendered(os.path.join(packaging, "zemra-puzzle.1"))
    for line in usage(tool).splitlines():
        m = re.match(r"\s*zemra-puzzle\s+([a-z]+)\b(.*)", line)
        if not m:
            continue
        command, rest = m.group(1), m.group(2).split()
        # The command with its first argument, as the usage line has it.
        head = " ".join([command] + rest[:1])
        if head not in page:
            missing.append(f"zemra-puzzle.1 lacks '{head}'")
        for option in re.findall(r"--[a-z][a-z-]*", " ".join(rest)):
            if option not in page:
                missing.append(f"zemra-puzzle.1 lacks the option '{option}' of '{command}'")

    if game:
        page = rendered(os.path.join(packaging, "zemra.6"))
        for option in sorted(set(re.findall(r"--[a-z][a-z-]*", usage(game)))):
            if option not in page:
                missing.append(f"zemra.6 lacks the option '{option}'")

    for text in missing:
        print("FAULT:", text)
    if not missing:
        print("man pages: every command and option is described")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
