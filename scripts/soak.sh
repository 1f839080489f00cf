#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test suite on a busy machine: runs the whole suite N times (default 5) while stress-ng
# keeps twice as many CPU workers busy as there are cores, then the sanitizer stage
# (scripts/quality.sh sanitize) once the same way, and prints every test that failed even
# once, with its output. Not part of CI.
#   scripts/soak.sh [N]
# BUILD_DIR (default build) is reused as it is when it was configured before, and only
# brought up to date; otherwise scripts/build.sh configures it with the tests. Both builds
# are brought up to date before the load starts. SOAK_SANITIZE=0 leaves the sanitizer stage
# out; SANITIZE_TESTS narrows it as in scripts/quality.sh; SOAK_EXCLUDE (a ctest -E
# pattern) leaves tests out of the suite's runs. The logs are kept in SOAK_DIR
# (default: a new folder under $TMPDIR). Exits non-zero when any test failed.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-5}"
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [N]   (N runs of the suite, default 5)" >&2
  exit 2
fi
build="${BUILD_DIR:-$here/build}"
asan="${SANITIZE_BUILD_DIR:-$here/build-asan}"
jobs="${LYRANDEL_JOBS:-$(nproc)}"
cores="$(nproc)"
workers=$((2 * cores))
logs="${SOAK_DIR:-$(mktemp -d "${TMPDIR:-/tmp}/lyrandel-soak-XXXXXX")}"
mkdir -p "$logs"

command -v stress-ng >/dev/null 2>&1 || {
  echo "stress-ng not found (Debian package stress-ng; scripts/install-deps.sh test installs it)"
  exit 1
}

# The builds, before the load: the suite's build is reused; the sanitizer build is brought
# up to date by its stage's own configuration.
if [ -f "$build/CTestTestfile.cmake" ]; then
  cmake --build "$build" --parallel "$jobs" || exit 1
else
  BUILD_DIR="$build" "$here/scripts/build.sh" -DLYRANDEL_BUILD_TESTS=ON -DLYRANDEL_WERROR=ON ||
    exit 1
fi
if [ "${SOAK_SANITIZE:-1}" != 0 ] && [ -f "$asan/build.ninja" ]; then
  cmake --build "$asan" --parallel "$jobs" >/dev/null || exit 1
fi

# The load: stress-ng in a process group of its own, ended on every way out of this script;
# a watchdog ends it too should this script be killed outright.
stress_pid=""
watchdog_pid=""
stop_load() {
  if [ -n "$watchdog_pid" ]; then
    kill "$watchdog_pid" 2>/dev/null
    wait "$watchdog_pid" 2>/dev/null
    watchdog_pid=""
  fi
  if [ -n "$stress_pid" ]; then
    kill -TERM -- "-$stress_pid" 2>/dev/null
    wait "$stress_pid" 2>/dev/null
    stress_pid=""
  fi
}
# A stage runs in a process group of its own, waited for so that a signal reaches this
# script at once; the stage's whole group (ctest, the tests and the tools they started) is
# then ended with SIGTERM. (SIGINT would not do: a script started in the background ignores
# it, and so does all it starts.)
stage_pid=""
run_stage() {
  setsid "$@" &
  stage_pid=$!
  wait "$stage_pid"
  local status=$?
  stage_pid=""
  return "$status"
}
# shellcheck disable=SC2317  # called from the traps
stop_stage() {
  if [ -n "$stage_pid" ]; then
    kill -TERM -- "-$stage_pid" 2>/dev/null
    wait "$stage_pid" 2>/dev/null
    stage_pid=""
  fi
}
trap 'stop_stage; stop_load' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP
setsid stress-ng --cpu "$workers" --quiet >"$logs/stress-ng.log" 2>&1 &
stress_pid=$!
(
  while kill -0 $$ 2>/dev/null; do sleep 2; done
  kill -TERM -- "-$stress_pid" 2>/dev/null
) &
watchdog_pid=$!
sleep 2
kill -0 "$stress_pid" 2>/dev/null || {
  echo "stress-ng did not start:"
  cat "$logs/stress-ng.log"
  exit 1
}
echo "load: stress-ng --cpu $workers on $cores cores; logs in $logs"

declare -a summary=()
stage_failed=0
for ((i = 1; i <= runs; i++)); do
  start=$SECONDS
  echo "==== suite, run $i of $runs"
  run_stage env -C "$build" QT_QPA_PLATFORM=offscreen ctest --output-on-failure \
    --parallel "$jobs" --timeout 300 ${SOAK_EXCLUDE:+-E "$SOAK_EXCLUDE"} \
    >"$logs/suite-$i.log" 2>&1
  status=$?
  [ "$status" -eq 0 ] || stage_failed=1
  summary+=("$(printf 'suite %2d/%d  %5ds  exit %d  load %s' "$i" "$runs" $((SECONDS - start)) \
    "$status" "$(cut -d' ' -f1-3 /proc/loadavg)")")
  echo "${summary[-1]}"
  tail -n 1 "$logs/suite-$i.log"
done
if [ "${SOAK_SANITIZE:-1}" != 0 ]; then
  start=$SECONDS
  echo "==== sanitizer stage"
  run_stage env SANITIZE_BUILD_DIR="$asan" bash "$here/scripts/quality.sh" sanitize \
    >"$logs/sanitize.log" 2>&1
  status=$?
  [ "$status" -eq 0 ] || stage_failed=1
  summary+=("$(printf 'sanitize    %5ds  exit %d  load %s' $((SECONDS - start)) "$status" \
    "$(cut -d' ' -f1-3 /proc/loadavg)")")
  echo "${summary[-1]}"
fi
stop_load

# Every test that failed, how often, and its output each time (from ctest's log: the lines
# after its result up to the next test's).
python3 - "$logs" <<'EOF'
import glob, os, re, sys

logs = sys.argv[1]
result = re.compile(r"^\s*\d+/\d+ Test\s+#\d+: (\S+) \.+\s*(\S.*?)\s+[\d.]+ sec$")
boundary = re.compile(r"^\s+Start\s+\d+: |^\s*\d+/\d+ Test\s+#\d+: |^\d+% tests passed")
failures = {}
order = sorted(glob.glob(os.path.join(logs, "suite-*.log")),
               key=lambda p: int(re.search(r"(\d+)\.log$", p).group(1)))
order += glob.glob(os.path.join(logs, "sanitize.log"))
runs = {}
for path in order:
    run = os.path.basename(path)[:-4]
    lines = open(path, errors="replace").read().splitlines()
    counted = 0
    for i, line in enumerate(lines):
        m = result.match(line)
        if not m:
            continue
        counted += 1
        name, outcome = m.group(1), m.group(2)
        if outcome == "Passed":
            continue
        out = []
        for later in lines[i + 1:]:
            if boundary.match(later):
                break
            out.append(later)
        failures.setdefault(name, []).append((run, outcome, out))
    runs[run] = counted
print()
print("==== soak: %s" % ", ".join("%s %d tests" % (r, n) for r, n in runs.items()))
if not failures:
    print("no test failed")
    sys.exit(0)
for name, seen in sorted(failures.items()):
    print("---- %s failed %d time(s): %s" % (name, len(seen),
                                            ", ".join("%s (%s)" % (r, o) for r, o, _ in seen)))
    for run, outcome, out in seen:
        print("-- %s, %s:" % (run, outcome))
        print("\n".join(out) if out else "(no output)")
sys.exit(1)
EOF
failed=$?
echo
printf '%s\n' "${summary[@]}"
echo "logs: $logs"
if [ "$failed" -eq 0 ] && [ "$stage_failed" -ne 0 ]; then
  echo "a stage ended non-zero without a failed test (a build or ctest itself): see its log"
  exit 1
fi
exit "$failed"
