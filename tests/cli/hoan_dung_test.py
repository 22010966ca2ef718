#!/usr/bin/env python3
"""Stops held back over a report's write (HeThongTep::HoanLenhDung), through the helper
giaidau_hoan_dung, which sends itself each stop: held, a stop ends the program only when the
hold ends ("still running" shown, "not stopped" never); not held, at once ("still running"
never), which shows that the stop does arrive.

Natively the stops are SIGINT and SIGTERM. Under Wine it is the console's Ctrl+C, so the helper
runs in a console, which Wine makes from a pseudo-terminal.

Usage: hoan_dung_test.py HELPER [WINE]
"""

import os
import pty
import re
import select
import subprocess
import sys
import time

WAIT_SECONDS = 30.0


def run_native(helper, hold, stop):
    done = subprocess.run([helper, hold, stop], stdout=subprocess.PIPE, timeout=WAIT_SECONDS)
    return done.stdout.decode("utf-8", "replace"), done.returncode


def run_in_console(wine, helper, hold, stop):
    pid, fd = pty.fork()
    if pid == 0:
        os.execvp(wine, [wine, helper, hold, stop])
    screen = b""
    end = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < end:
        ready, _, _ = select.select([fd], [], [], max(end - time.monotonic(), 0))
        if not ready:
            break
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            chunk = b""
        if not chunk:
            break
        screen += chunk
    _, status = os.waitpid(pid, 0)
    return screen.decode("utf-8", "replace"), os.waitstatus_to_exitcode(status)


def words(shown):
    """The text shown without Wine's escape sequences and spaces: Wine draws a space as a
    cursor move."""
    return re.sub(r"\x1b\[[0-9;?]*[A-Za-z]|\s", "", shown)


def main():
    helper = sys.argv[1]
    wine = sys.argv[2] if len(sys.argv) > 2 else None
    # Wine 8 refuses to send Ctrl+Break (GenerateConsoleCtrlEvent fails) and has no way to send
    # the closing of a console; its default handler ends a process with status 0.
    stops = ["ctrl-c"] if wine else ["sigint", "sigterm"]
    failed = False
    for stop in stops:
        for hold in ("hold", "free"):
            if wine:
                shown, status = run_in_console(wine, helper, hold, stop)
            else:
                shown, status = run_native(helper, hold, stop)
            problems = []
            seen = words(shown)
            if "started" not in seen:
                problems.append("it never started")
            if ("stillrunning" in seen) != (hold == "hold"):
                problems.append("stopped before the hold ended" if hold == "hold"
                                else "the stop did not end it at once")
            if "notstopped" in seen or (status == 0 and not wine):
                problems.append("the stop never ended it")
            if problems:
                failed = True
                print("---- %s, %s: %s (exit status %d); shown:\n%s"
                      % (stop, hold, "; ".join(problems), status, shown))
    if failed:
        sys.exit("hold-back: FAILED")
    print("hold-back: ok")


if __name__ == "__main__":
    main()
