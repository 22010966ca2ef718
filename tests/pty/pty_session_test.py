#!/usr/bin/env python3
"""Drives giaidau on a pseudo-terminal the way a person at a keyboard would.

The session only types after the prompt it waits for is visible on the
terminal, so a prompt that is still sitting in an output buffer while the
program waits for input makes the test fail (with the screen so far) instead
of passing by luck.

Usage: pty_session_test.py GIAIDAU_BINARY [GiaiDau.txt]
The sample file defaults to examples/GiaiDau.txt of this repo.
"""

import codecs
import os
import select
import shutil
import signal
import struct
import sys
import tempfile
import time
import unittest

try:
    import fcntl
    import pty
    import termios
except ImportError as e:  # not a POSIX system: run_bounded skips
    fcntl = pty = termios = None
    NO_PTY = "this Python has no pseudo-terminals (%s)" % e
else:
    NO_PTY = None

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Generous for a console program, small enough that a hang is reported quickly.
WAIT_SECONDS = 5.0
# Wide enough for the widest table, so the terminal never wraps a row.
ROWS, COLS = 50, 200

PROMPT = "Nhap lua chon: "
MENU = (
    "\n==================================MENU=======================================\n"
    "0. Thoat chuong trinh\n"
    "1. Nhap danh sach doi bong va ti so tu file GiaiDau.txt\n"
    "2. Xuat danh sach doi bong va tran dau tren man hinh va ra file output.txt\n"
    "3. Thong ke theo tat ca cac cau thu theo can nang 70 kg\n"
    "4. Tim kiem theo ten doi bong\n"
    "5. Tinh diem cho cac doi bong den thoi diem hien tai va ghi vao file output.txt\n"
    "6. Tim kiem theo ten cau thu\n" + PROMPT
)
GATE = (
    "Can doc thong tin tu file GiaiDau.txt(Chuc nang 1) moi duoc su dung chuc nang nay\n"
)
LOADED = "Da thuc hien doc thong tin doi bong va tran dau tu file GiaiDau.txt thanh cong\n"
TEAM_PROMPT = "Nhap ten doi bong can tim: "
FAREWELL = "Cam on thay co va cac ban da su dung chuong trinh\n"


class TerminalError(AssertionError):
    pass


class Terminal:
    """A program running on the slave side of a pty; this object is its keyboard and screen.

    `screen` holds everything shown so far, with the terminal's "\\r\\n" turned back into
    "\\n" so expected texts can be written with plain line breaks. `expect` only looks at
    what appeared since the last keystroke, past its previous match, so each answer is
    checked against the keystroke that caused it.
    """

    def __init__(self, argv, cwd, rows=ROWS, cols=COLS):
        self.screen = ""
        self._raw = ""
        self._decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        self._key = 0  # where the screen stood at the last keystroke
        self._mark = 0  # where the next expect starts looking
        self._eof = False
        self.status = None
        env = dict(os.environ)
        env.setdefault("TERM", "xterm")
        pid, fd = pty.fork()
        if pid == 0:
            # Child: stdin, stdout and stderr are the slave, which is also its controlling tty.
            try:
                os.chdir(cwd)
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
                os.execve(argv[0], argv, env)
            except BaseException as e:  # noqa: BLE001 - nothing may escape a forked child
                os.write(2, ("cannot start %s: %s\n" % (argv[0], e)).encode())
            os._exit(127)
        self.pid = pid
        self.fd = fd

    # --- screen -----------------------------------------------------------------------

    def _take(self, data, final=False):
        self._raw += self._decoder.decode(data, final)
        # Keep a lone trailing "\r" until its "\n" arrives, so "\r\n" split over reads
        # still becomes "\n".
        cut = len(self._raw) - 1 if self._raw.endswith("\r") else len(self._raw)
        self.screen += self._raw[:cut].replace("\r\n", "\n")
        self._raw = self._raw[cut:]

    def _read(self, timeout):
        """Reads what the program shows within `timeout`; returns False once nothing came."""
        if self._eof:
            return False
        ready, _, _ = select.select([self.fd], [], [], max(0.0, timeout))
        if not ready:
            return False
        try:
            data = os.read(self.fd, 65536)
        except OSError:  # EIO: every holder of the slave has closed it
            data = b""
        if not data:
            self._eof = True
            self._take(b"", final=True)
            self.screen += self._raw
            self._raw = ""
            return False
        self._take(data)
        return True

    def since_keystroke(self):
        return self.screen[self._key :]

    def after_match(self):
        return self.screen[self._mark :]

    def fail(self, what):
        raise TerminalError(
            "%s\n--- screen since the last keystroke (repr) ---\n%r\n"
            "--- whole screen ---\n%s\n--- end of screen ---"
            % (what, self.since_keystroke(), self.screen)
        )

    def expect(self, text, timeout=WAIT_SECONDS):
        """Waits until `text` is on the screen since the last keystroke; returns what preceded it."""
        deadline = time.monotonic() + timeout
        while True:
            found = self.screen.find(text, self._mark)
            if found >= 0:
                before = self.screen[self._mark : found]
                self._mark = found + len(text)
                return before
            remaining = deadline - time.monotonic()
            if remaining <= 0 or self._eof:
                break
            self._read(remaining)
        self.fail(
            "%r did not appear within %.1f s%s"
            % (text, timeout, " (the program closed the terminal)" if self._eof else "")
        )

    def settle(self, quiet=0.3, timeout=WAIT_SECONDS):
        """Reads until the program has shown nothing for `quiet` seconds; returns what came."""
        start = len(self.screen)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and self._read(quiet):
            pass
        return self.screen[start:]

    def expect_waiting(self, prompt, timeout=WAIT_SECONDS):
        """Waits for `prompt`, then checks that the program shows nothing after it, i.e. it
        stopped to wait for the keyboard with the prompt as the last thing on screen."""
        before = self.expect(prompt, timeout)
        after = self.settle()
        if after:
            self.fail("the program went on after the prompt %r without input: %r" % (prompt, after))
        return before

    # --- keyboard ---------------------------------------------------------------------

    def send(self, text):
        """Types `text`; what the program shows from here on is the answer to it."""
        # Output that was already there belongs to the previous keystroke, not to this one.
        while self._read(0):
            pass
        self._key = self._mark = len(self.screen)
        data = text.encode("utf-8")
        while data:
            _, ready, _ = select.select([], [self.fd], [], WAIT_SECONDS)
            if not ready:
                self.fail("the terminal accepted no input for %.1f s" % WAIT_SECONDS)
            data = data[os.write(self.fd, data) :]

    def type_line(self, line):
        # Enter on a keyboard sends a carriage return; the terminal hands the program "\n".
        self.send(line + "\r")

    # --- process ----------------------------------------------------------------------

    def wait_exit(self, timeout=WAIT_SECONDS):
        """Waits for the program to end, still draining its screen; returns its exit status."""
        deadline = time.monotonic() + timeout
        while self.status is None:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.status = os.waitstatus_to_exitcode(status)
                break
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                self.fail("the program did not end within %.1f s" % timeout)
            if not self._read(min(remaining, 0.05)) and self._eof:
                time.sleep(min(remaining, 0.01))
        while self._read(0.05):
            pass
        return self.status

    def close(self):
        if self.status is None:
            try:
                os.kill(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            _, status = os.waitpid(self.pid, 0)
            self.status = os.waitstatus_to_exitcode(status)
        os.close(self.fd)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False


class PtySessionTest(unittest.TestCase):
    binary = None
    sample = os.path.join(REPO, "examples", "GiaiDau.txt")

    def setUp(self):
        if not (self.binary and os.access(self.binary, os.X_OK)):
            self.fail("no executable giaidau at %r" % self.binary)
        work = tempfile.TemporaryDirectory(prefix="giaidau-pty-")
        self.addCleanup(work.cleanup)
        self.work = work.name
        shutil.copyfile(self.sample, os.path.join(self.work, "GiaiDau.txt"))

    def terminal(self):
        term = Terminal([os.path.abspath(self.binary)], self.work)
        self.addCleanup(term.close)
        return term

    def test_person_at_the_menu(self):
        term = self.terminal()

        # Before any key is pressed the whole menu must be readable, ending in the prompt.
        before = term.expect_waiting(MENU)
        self.assertEqual("", before, "text shown ahead of the first menu")

        # The terminal echoes each typed line; the answer follows it, then the menu at once.
        for key, answer in (("2", GATE), ("1", LOADED)):
            term.type_line(key)
            self.assertEqual(key + "\n", term.expect(answer), "before the answer to " + key)
            self.assertEqual("", term.expect_waiting(MENU), "between the answer and the menu")

        term.type_line("4")
        term.expect_waiting(TEAM_PROMPT)
        term.type_line("Hai Phong FC")
        term.expect("\n\t\t\t\t\t\tTHONG TIN DOI BONG CO TEN Hai Phong FC CAN TIM\n")
        term.expect_waiting(MENU)

        term.type_line("0")
        term.expect(FAREWELL)
        self.assertEqual(0, term.wait_exit())
        self.assertEqual("", term.after_match(), "text shown after the farewell")


SKIPPED = 77  # CTest's SKIP_RETURN_CODE


def pty_unavailable():
    """Says why no pseudo-terminal can be opened here, or None when one can."""
    if NO_PTY:
        return NO_PTY
    try:
        leader, follower = pty.openpty()
    except OSError as e:
        return "no pseudo-terminal can be opened (%s)" % e
    os.close(leader)
    os.close(follower)
    return None


def run_bounded(what, seconds=120):
    """Runs the tests of the __main__ module; 0 when they pass, SKIPPED without a pty."""
    why = pty_unavailable()
    if why:
        print("skipped %s: %s" % (what, why))
        return SKIPPED

    # Every wait is bounded already; this catches a wait that was not.
    def overall_timeout(signum, frame):
        raise TerminalError(what + " ran out of time")

    signal.signal(signal.SIGALRM, overall_timeout)
    signal.alarm(seconds)
    result = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2).result
    return 0 if result.wasSuccessful() else 1


def main():
    if len(sys.argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    PtySessionTest.binary = sys.argv[1]
    if len(sys.argv) > 2:
        PtySessionTest.sample = sys.argv[2]

    return run_bounded("the pty session test")


if __name__ == "__main__":
    sys.exit(main())
