#!/usr/bin/env python3
"""zemra without --headless and without a display: exit status 1 and one line
on stderr saying that no display could be opened, with SDL's reason and the
display variables; nothing on stdout.

    game_display_test.py ZEMRA
"""

import os
import sys
import tempfile

from cli_support import Checks, run


def main():
    game = sys.argv[1]
    check = Checks()

    with tempfile.TemporaryDirectory() as folder:
        base = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
        # The wayland library complains on its own without a runtime folder.
        base.update(XDG_RUNTIME_DIR=folder, SDL_AUDIODRIVER="dummy")
        cases = [
            # SDL's own choice falls back to a driver without a screen.
            ({}, "windowless 'offscreen'"),
            # A driver asked for that cannot open: SDL's reason.
            ({"SDL_VIDEODRIVER": "x11"}, "x11 not available"),
        ]
        for extra, reason in cases:
            label = extra.get("SDL_VIDEODRIVER", "SDL's choice")
            r = run(game, ["--frames", "1", "--data-dir", folder], env=dict(base, **extra), timeout=60)
            lines = r.stderr.splitlines()
            check(r.returncode == 1, f"{label}: exit status {r.returncode}, expected 1")
            check(r.stdout == "", f"{label}: wrote to stdout")
            check(len(lines) == 1, f"{label}: {len(lines)} lines on stderr, expected one: {lines}")
            first = lines[0] if lines else ""
            for part in ("No display could be opened", reason, "DISPLAY is not set",
                         "WAYLAND_DISPLAY is not set", "--headless"):
                check(part in first, f"{label}: {part!r} missing in {first!r}")

    return check.report("zemra without a display")


if __name__ == "__main__":
    sys.exit(main())
