#!/usr/bin/env python3
"""What ./scripts/play builds and starts: only the game's target (or the
puzzle tool's, in a build folder without the platform layer), never the
whole tree with its tests and benchmarks, and the game gets every argument.
Stand-ins for cmake and dpkg-query record the calls, so nothing is compiled
or installed.

    play_script_test.py REPOSITORY
"""
import os
import stat
import subprocess
import sys
import tempfile

from cli_support import Checks

FAKE_CMAKE = r"""#!/usr/bin/env bash
printf '%s\n' "$*" >> "$FAKE_LOG"
if [ "$1" = "--build" ]; then
  dir=$2; target=""
  while [ $# -gt 0 ]; do
    if [ "$1" = "--target" ]; then target=$2; fi
    shift
  done
  [ -n "$target" ] || exit 0
  mkdir -p "$dir/bin"
  printf '#!/usr/bin/env bash\necho "%s $*"\n' "$target" > "$dir/bin/$target"
  chmod +x "$dir/bin/$target"
  exit 0
fi
while [ $# -gt 0 ]; do
  if [ "$1" = "-B" ]; then dir=$2; fi
  shift
done
mkdir -p "$dir"
echo "ZEMRA_BUILD_PLATFORM:BOOL=$FAKE_PLATFORM" > "$dir/CMakeCache.txt"
"""

FAKE_DPKG_QUERY = """#!/usr/bin/env bash
echo "install ok installed"
"""


def write_tool(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


def main(argv):
    repository = argv[0]
    check = Checks()
    with tempfile.TemporaryDirectory() as scratch:
        fakes = os.path.join(scratch, "fakes")
        os.mkdir(fakes)
        write_tool(fakes, "cmake", FAKE_CMAKE)
        write_tool(fakes, "dpkg-query", FAKE_DPKG_QUERY)
        for platform, target in (("ON", "zemra"), ("OFF", "zemra-puzzle")):
            build = os.path.join(scratch, "build-" + platform)
            log = os.path.join(scratch, platform + ".log")
            env = dict(os.environ, PATH=fakes + os.pathsep + os.environ["PATH"], FAKE_LOG=log,
                       FAKE_PLATFORM=platform, ZEMRA_BUILD_DIR=build)
            r = subprocess.run([os.path.join(repository, "scripts", "play"), "--size", "9", "--seed", "42"],
                               capture_output=True, text=True, env=env, check=False)
            with open(log, encoding="utf-8") as text:
                calls = text.read().splitlines()
            builds = [call for call in calls if call.startswith("--build")]
            label = f"platform {platform}"
            check(r.returncode == 0, f"{label}: exit status {r.returncode}, stderr {r.stderr!r}")
            check(len(calls) == 2 and calls[0].startswith(f"-S {repository} -B {build} "),
                  f"{label}: cmake calls {calls}")
            check(len(builds) == 1 and builds[0].startswith(f"--build {build} ")
                  and builds[0].endswith(f"--target {target}"), f"{label}: built {builds}, not only {target}")
            started = r.stdout.strip()
            if target == "zemra":
                check(started == "zemra --size 9 --seed 42", f"{label}: started {started!r}")
            else:
                words = started.split()
                check(words[:3] == ["zemra-puzzle", "show", "6"] and words[3].isdigit()
                      and words[4:] == ["--size", "9", "--seed", "42"], f"{label}: started {started!r}")
    return check.report("scripts/play")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
