#!/usr/bin/env python3
"""Choice 2 stopped: the program ends as the stop says, leaving the old report or the new one,
whole, and never a temporary file.

stalled: nobody reads the console (a pager, Ctrl+S): the program waits on it before the report
         is touched, holding no temporary file, and SIGTERM ends it there;
closed:  the console goes away after 2000 bytes (`| head -c 2000`): SIGPIPE ends it there;
writing: SIGTERM as the listing's last table reaches the console, that is about when the report
         is written, in several runs: a stop during the write waits for its end.

The console is a pipe shrunk to one page, so that the sample's listing cannot fit in it.
Linux only.

Usage: stop_test.py stalled|closed|writing PROGRAM SAMPLE
"""

import array
import fcntl
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import time

BAO_CAO_CU = b"bao cao cu\n" * 100
PIPE_SIZE = 4096
WAIT_SECONDS = 30.0
LAST_TABLE = b"THONG TIN DANH SACH TRAN DAU"
WRITING_RUNS = 20


def check(condition, what):
    if not condition:
        sys.exit("FAILED: " + what)


def names(folder):
    return sorted(os.listdir(folder))


def waiting_bytes(fd):
    count = array.array("i", [0])
    fcntl.ioctl(fd, termios.FIONREAD, count)
    return count[0]


def in_pipe_write(pid):
    """Whether the process sleeps in a write to a full pipe (the kernel's pipe_write, or
    anon_pipe_write in newer kernels)."""
    try:
        with open("/proc/%d/wchan" % pid) as f:
            return "pipe_write" in f.read()
    except OSError:
        return False


def wait_status(proc):
    try:
        return proc.wait(WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
        sys.exit("FAILED: still running %.0f s later" % WAIT_SECONDS)


def session(program, folder, sample):
    """The program started on `sample` in a fresh `folder` over an old report, typing 1, 2, 0;
    it and the reading end of its console."""
    shutil.copy(sample, os.path.join(folder, "GiaiDau.txt"))
    with open(os.path.join(folder, "output.TXT"), "wb") as f:
        f.write(BAO_CAO_CU)
    console, program_end = os.pipe()
    fcntl.fcntl(program_end, fcntl.F_SETPIPE_SZ, PIPE_SIZE)
    proc = subprocess.Popen([program], cwd=folder, stdin=subprocess.PIPE, stdout=program_end)
    os.close(program_end)
    proc.stdin.write(b"1\n2\n0\n")
    proc.stdin.close()
    return proc, console


def report(folder):
    with open(os.path.join(folder, "output.TXT"), "rb") as f:
        return f.read()


def stalled_or_closed(mode, program, sample):
    with tempfile.TemporaryDirectory(prefix="giaidau-stop.") as folder:
        proc, console = session(program, folder, sample)
        if mode == "stalled":
            # Its console full: the program waits in its write to it.
            end = time.monotonic() + WAIT_SECONDS
            while waiting_bytes(console) == 0 or not in_pipe_write(proc.pid):
                check(time.monotonic() < end and proc.poll() is None,
                      "the program never waited on its console")
                time.sleep(0.01)
            check(names(folder) == ["GiaiDau.txt", "output.TXT"],
                  "a temporary file while the console is stalled: %r" % names(folder))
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
        status = wait_status(proc)
        # Open till the end, or the stalled write would fail before the signal came.
        if mode == "stalled":
            os.close(console)
        check(status == expected, "exit status %d, not %d" % (status, expected))
        check(names(folder) == ["GiaiDau.txt", "output.TXT"],
              "files left behind: %r" % names(folder))
        check(report(folder) == BAO_CAO_CU, "the old report changed")


def writing(program, sample):
    # What a run that is not stopped writes.
    with tempfile.TemporaryDirectory(prefix="giaidau-stop.") as folder:
        proc, console = session(program, folder, sample)
        while os.read(console, 65536):
            pass
        os.close(console)
        check(wait_status(proc) == 0, "exit status of the run not stopped")
        new = report(folder)
        check(new != BAO_CAO_CU, "the run not stopped kept the old report")
    outcomes = set()
    for _ in range(WRITING_RUNS):
        with tempfile.TemporaryDirectory(prefix="giaidau-stop.") as folder:
            proc, console = session(program, folder, sample)
            shown = b""
            while LAST_TABLE not in shown:
                chunk = os.read(console, 65536)
                check(chunk, "the console ended before the last table")
                shown += chunk
            proc.send_signal(signal.SIGTERM)
            while os.read(console, 65536):
                pass
            os.close(console)
            status = wait_status(proc)
            # Ended by the stop, or done before it came.
            check(status in (-signal.SIGTERM, 0), "exit status %d" % status)
            check(names(folder) == ["GiaiDau.txt", "output.TXT"],
                  "files left behind: %r" % names(folder))
            written = report(folder)
            check(written in (BAO_CAO_CU, new), "a report neither old nor new: %r" % written[:200])
            outcomes.add((status, written == new))
    print("outcomes (exit status, new report): %r" % sorted(outcomes))


def main():
    mode, program, sample = sys.argv[1:4]
    program = os.path.abspath(program)
    if mode == "writing":
        writing(program, sample)
    else:
        stalled_or_closed(mode, program, sample)
    print("stop %s: ok" % mode)


if __name__ == "__main__":
    main()
