#!/usr/bin/env python3
"""Two copies of the program writing one report: while another holds the lock of the report's
folder, a write waits for it and then works on what the other left; one that is never let go
fails after the wait, with the usual message and the report as it was.

The test plays the other copy: on Linux it takes the folder's flock itself; under Wine its
helper program takes the same named mutex the program does. Under Wine this shows the program's
Windows code path, not real Windows.

shared-link: folders whose output.TXT links to one shared file, several copies in each appending
at once; every table arrives (POSIX only).

Usage: lock_test.py released|never-released|shared-link PROGRAM [WINE HELPER]
"""

import fcntl
import os
import subprocess
import sys
import tempfile
import threading
import time

# One match: Ha Noi FC beat Hai Phong FC.
GIAI_DAU = b"0\n1\n05/03/23#San A#Ha Noi FC#Hai Phong FC#2#1\n"
BANG_DIEM = (
    b"\n"
    b"======= THONG TIN DIEM CAC DOI BONG =======\n"
    b"+-----+-------------------------+----------+\n"
    b"| STT |     TEN DOI BONG        |  Diem    |\n"
    b"+-----+-------------------------+----------+\n"
    b"|  1  |Hoang Anh Gia Lai        |0         |\n"
    b"+-----+-------------------------+----------+\n"
    b"|  2  |Ha Noi FC                |3         |\n"
    b"+-----+-------------------------+----------+\n"
    b"|  3  |Hai Phong FC             |0         |\n"
    b"+-----+-------------------------+----------+\n"
)
DA_DOC = b"Da thuc hien doc thong tin doi bong va tran dau tu file GiaiDau.txt thanh cong\n"
LOI_NHAC = b"Nhap lua chon: "
DA_GHI_DIEM = b"Ghi thong tin diem cac doi bong o thoi diem hien tai vao file output.txt thanh cong\n"
LOI_GHI = b"Ghi file output.txt khong thanh cong. Vui long kiem tra lai quyen ghi\n"
BAO_CAO_KIA = b"bang cua ban kia\n"

WAIT_SECONDS = 30.0
LOCK_SECONDS = 10.0


class Program:
    """The program in `folder`, its standard output gathered as it comes."""

    def __init__(self, command, folder):
        self.proc = subprocess.Popen(command, cwd=folder, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE)
        self.out = b""
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            if not chunk:
                return
            with self.lock:
                self.out += chunk

    def type(self, keys):
        self.proc.stdin.write(keys)
        self.proc.stdin.flush()

    def shown(self):
        with self.lock:
            return self.out

    def wait_for(self, text, times=1):
        end = time.monotonic() + WAIT_SECONDS
        while self.shown().count(text) < times:
            if time.monotonic() > end:
                sys.exit("never shown: %r\n---- output:\n%s" % (text, self.shown().decode()))
            time.sleep(0.05)


class OtherCopy:
    """The lock of `folder`, held as another copy of the program holds it."""

    def __init__(self, folder, wine=None, helper=None):
        if wine:
            self.proc = subprocess.Popen([wine, helper], cwd=folder, stdin=subprocess.PIPE,
                                         stdout=subprocess.PIPE)
            line = self.proc.stdout.readline()
            if line.strip() != b"held":
                sys.exit("the helper did not take the lock: %r" % line)
            self.fd = None
        else:
            self.fd = os.open(folder, os.O_RDONLY)
            fcntl.flock(self.fd, fcntl.LOCK_EX)

    def release(self):
        if self.fd is not None:
            os.close(self.fd)
        else:
            self.proc.stdin.close()
            self.proc.wait(WAIT_SECONDS)


def check(condition, what):
    if not condition:
        sys.exit("FAILED: " + what)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def names(folder):
    return sorted(os.listdir(folder))


def shared_link(program):
    folders, copies, tables = 2, 3, 8
    with tempfile.TemporaryDirectory(prefix="giaidau-lock.") as root:
        shared = os.path.join(root, "chung")
        os.mkdir(shared)
        procs = []
        for i in range(folders):
            folder = os.path.join(root, "thu-muc-%d" % i)
            os.mkdir(folder)
            with open(os.path.join(folder, "GiaiDau.txt"), "wb") as f:
                f.write(GIAI_DAU)
            os.symlink(os.path.join("..", "chung", "output.TXT"),
                       os.path.join(folder, "output.TXT"))
            if i == 0:
                # The target must exist for a link to be written through.
                with open(os.path.join(shared, "output.TXT"), "wb"):
                    pass
            procs += [subprocess.Popen([program], cwd=folder, stdin=subprocess.PIPE,
                                       stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL) for _ in range(copies)]
        for proc in procs:
            proc.stdin.write(b"1\n" + b"5\n" * tables + b"0\n")
            proc.stdin.close()
        for proc in procs:
            check(proc.wait(WAIT_SECONDS * 4) == 0, "exit status")
        written = read(os.path.join(shared, "output.TXT")).count(BANG_DIEM)
        check(written == folders * copies * tables,
              "%d of %d tables in the shared report" % (written, folders * copies * tables))
        check(names(shared) == ["output.TXT"], "files left behind: %r" % names(shared))
    print("lock shared-link: ok")


def main():
    mode, program = sys.argv[1:3]
    if mode == "shared-link":
        shared_link(os.path.abspath(program))
        return
    wine, helper = (sys.argv[3:5] + [None, None])[:2]
    command = [wine, program] if wine else [program]
    with tempfile.TemporaryDirectory(prefix="giaidau-lock.") as folder:
        report = os.path.join(folder, "output.TXT")
        with open(os.path.join(folder, "GiaiDau.txt"), "wb") as f:
            f.write(GIAI_DAU)
        if mode == "never-released":
            with open(report, "wb") as f:
                f.write(b"bao cao cu\n")
        # With no output.TXT yet in the other mode: the lock holds all the same.
        other = OtherCopy(folder, wine, helper)
        prog = Program(command, folder)
        prog.type(b"1\n5\n")
        # The menu after the load is shown as choice 5 is read; its write comes next.
        prog.wait_for(DA_DOC + b"\n")
        prog.wait_for(LOI_NHAC, 2)
        started = time.monotonic()

        if mode == "released":
            time.sleep(2)
            # Choice 5 has not ended: neither of its closing lines nor the next prompt.
            shown = prog.shown()
            check(DA_GHI_DIEM not in shown and LOI_GHI not in shown and
                  shown.count(LOI_NHAC) == 2,
                  "the write did not wait for the lock:\n" + shown.decode())
            check(names(folder) == ["GiaiDau.txt"], "files made while waiting: %r" % names(folder))
            # The other copy's own write, then it lets go.
            with open(report + ".kia", "wb") as f:
                f.write(BAO_CAO_KIA)
            os.rename(report + ".kia", report)
            other.release()
            prog.type(b"0\n")
            prog.proc.stdin.close()
            check(prog.proc.wait(WAIT_SECONDS) == 0, "exit status")
            check(BANG_DIEM + DA_GHI_DIEM in prog.shown(), "no success message")
            check(read(report) == BAO_CAO_KIA + BANG_DIEM,
                  "not both tables in output.TXT: %r" % read(report))
        else:
            prog.type(b"0\n")
            prog.proc.stdin.close()
            check(prog.proc.wait(WAIT_SECONDS) == 0, "exit status")
            waited = time.monotonic() - started
            other.release()
            check(waited >= LOCK_SECONDS - 0.5, "gave up after %.1f s" % waited)
            check(BANG_DIEM + LOI_GHI in prog.shown(), "no failure message:\n" +
                  prog.shown().decode())
            check(DA_GHI_DIEM not in prog.shown(), "said it wrote the report")
            check(read(report) == b"bao cao cu\n", "report changed: %r" % read(report))
        check(names(folder) == ["GiaiDau.txt", "output.TXT"],
              "files left behind: %r" % names(folder))
    print("lock %s: ok" % mode)


if __name__ == "__main__":
    main()
