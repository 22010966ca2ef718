#!/usr/bin/env python3
"""Choice 2 stopped while its listing goes to a console that does not take it all: the program
ends at once, the old report whole and no temporary file left in the folder.

stalled: nobody reads the console (a pager, Ctrl+S) and SIGTERM comes;
closed:  the console goes away after 2000 bytes (`| head -c 2000`).

The console is a pipe shrunk to one page, so that the sample's listing cannot fit in it.
Linux only.

Usage: stop_test.py stalled|closed PROGRAM SAMPLE
"""

import fcntl
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

BAO_CAO_CU = b"bao cao cu\n" * 100
WAIT_SECONDS = 30.0


def check(condition, what):
    if not condition:
        sys.exit("FAILED: " + what)


def names(folder):
    return sorted(os.listdir(folder))


def main():
    mode, program, sample = sys.argv[1:4]
    program = os.path.abspath(program)
    with tempfile.TemporaryDirectory(prefix="giaidau-stop.") as folder:
        shutil.copy(sample, os.path.join(folder, "GiaiDau.txt"))
        report = os.path.join(folder, "output.TXT")
        with open(report, "wb") as f:
            f.write(BAO_CAO_CU)
        console, program_end = os.pipe()
        fcntl.fcntl(program_end, fcntl.F_SETPIPE_SZ, 4096)
        proc = subprocess.Popen([program], cwd=folder, stdin=subprocess.PIPE, stdout=program_end)
        os.close(program_end)
        proc.stdin.write(b"1\n2\n0\n")
        proc.stdin.close()
        if mode == "stalled":
            # Stuck in its write with the temporary file open.
            end = time.monotonic() + WAIT_SECONDS
            while len(names(folder)) < 3:
                check(time.monotonic() < end and proc.poll() is None,
                      "no temporary file while the console is stalled: %r" % names(folder))
                time.sleep(0.05)
            time.sleep(0.5)
            proc.send_signal(signal.SIGTERM)
            expected = -signal.SIGTERM
        else:
            shown = b""
            while len(shown) < 2000:
                chunk = os.read(console, 2000 - len(shown))
                check(chunk, "the console ended after %d bytes" % len(shown))
                shown += chunk
            expected = -signal.SIGPIPE
            os.close(console)
        try:
            status = proc.wait(WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
            sys.exit("FAILED: still running %.0f s later" % WAIT_SECONDS)
        # Open till the end, or the stalled write would fail before the signal came.
        if mode == "stalled":
            os.close(console)
        check(status == expected, "exit status %d, not %d" % (status, expected))
        check(names(folder) == ["GiaiDau.txt", "output.TXT"],
              "files left behind: %r" % names(folder))
        with open(report, "rb") as f:
            check(f.read() == BAO_CAO_CU, "the old report changed")
    print("stop %s: ok" % mode)


if __name__ == "__main__":
    main()
