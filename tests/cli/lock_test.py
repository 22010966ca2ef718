#!/usr/bin/env python3
"""Two copies of the program writing one report: while another holds the lock of the report's
folder, a write says on standard error that it waits, waits, and then works on what the other
left; one that is never let go fails after the wait (GIAIDAU_CHO_KHOA_MS), with the usual
message and the report as it was.

The other copy is the helper HELPER, which takes the lock through the program's own file access
and lets it go when its standard input ends. The test moves on events only: the helper saying it
holds the lock, the program saying it waits. Under Wine this shows the program's Windows code
path, not real Windows.

shared-link: folders whose output.TXT links to one shared file, several copies in each appending
at once; every table arrives (POSIX only).

Usage: lock_test.py released|never-released PROGRAM HELPER [EMULATOR]
       lock_test.py shared-link PROGRAM
"""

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
DANG_CHO = b"Dang cho chuong trinh khac ghi xong file output.txt\n"
BI_GIU = b"Mot chuong trinh giaidau khac dang ghi bao cao trong thu muc nay; hay thu lai sau\n"

WAIT_SECONDS = 60.0
# The program's wait where the other copy lets go: longer than any test, so it never gives up.
LONG_WAIT_MS = 600000
# Where it never does.
SHORT_WAIT_MS = 300


class Output:
    """One of a program's output streams, gathered as it comes."""

    def __init__(self, stream):
        self.text = b""
        self.lock = threading.Condition()
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        while True:
            chunk = os.read(stream.fileno(), 65536)
            with self.lock:
                self.text += chunk
                self.lock.notify_all()
            if not chunk:
                return

    def shown(self):
        with self.lock:
            return self.text

    def wait_for(self, text, times=1):
        with self.lock:
            if not self.lock.wait_for(lambda: self.text.count(text) >= times, WAIT_SECONDS):
                sys.exit("never shown: %r\n---- output:\n%s" % (text, self.text.decode()))


class Program:
    """The program in `folder` with a lock wait of `wait_ms`."""

    def __init__(self, command, folder, wait_ms):
        env = dict(os.environ, GIAIDAU_CHO_KHOA_MS=str(wait_ms))
        self.proc = subprocess.Popen(command, cwd=folder, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
        self.out = Output(self.proc.stdout)
        self.err = Output(self.proc.stderr)

    def type(self, keys):
        self.proc.stdin.write(keys)
        self.proc.stdin.flush()

    def shown(self):
        return self.out.shown()


class OtherCopy:
    """The lock of `folder`, held as another copy of the program holds it."""

    def __init__(self, folder, helper):
        self.proc = subprocess.Popen(helper, cwd=folder, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE)
        line = self.proc.stdout.readline()
        if line.strip() != b"held":
            sys.exit("the helper did not take the lock: %r" % line)

    def release(self):
        self.proc.stdin.close()
        check(self.proc.wait(WAIT_SECONDS) == 0, "the helper's exit status")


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
    helper = sys.argv[3]
    emulator = sys.argv[4:]
    with tempfile.TemporaryDirectory(prefix="giaidau-lock.") as folder:
        report = os.path.join(folder, "output.TXT")
        with open(os.path.join(folder, "GiaiDau.txt"), "wb") as f:
            f.write(GIAI_DAU)
        if mode == "never-released":
            with open(report, "wb") as f:
                f.write(b"bao cao cu\n")
        # With no output.TXT yet in the other mode: the lock holds all the same.
        other = OtherCopy(folder, emulator + [helper])
        prog = Program(emulator + [program], folder,
                       LONG_WAIT_MS if mode == "released" else SHORT_WAIT_MS)
        prog.type(b"1\n5\n")
        prog.out.wait_for(DA_DOC)
        started = time.monotonic()
        prog.err.wait_for(DANG_CHO)
        # Flushed before the wait was said, and nothing more until the write ends.
        prog.out.wait_for(BANG_DIEM)

        if mode == "released":
            # The table is on the console, the write waits: neither of its closing lines nor the
            # next prompt, and no file made.
            shown = prog.shown()
            check(shown.endswith(BANG_DIEM), "the table not shown before the wait:\n" +
                  shown.decode())
            check(names(folder) == ["GiaiDau.txt"], "files made while waiting: %r" % names(folder))
            # The other copy's own write, then it lets go.
            with open(report + ".kia", "wb") as f:
                f.write(BAO_CAO_KIA)
            os.rename(report + ".kia", report)
            other.release()
            prog.type(b"0\n")
            prog.proc.stdin.close()
            check(prog.proc.wait(WAIT_SECONDS) == 0, "exit status")
            # The readers may be behind the program's end.
            prog.out.wait_for(BANG_DIEM + DA_GHI_DIEM)
            check(read(report) == BAO_CAO_KIA + BANG_DIEM,
                  "not both tables in output.TXT: %r" % read(report))
        else:
            prog.type(b"0\n")
            prog.proc.stdin.close()
            check(prog.proc.wait(WAIT_SECONDS) == 0, "exit status")
            waited = time.monotonic() - started
            other.release()
            # Its own wait, not the 10 s it waits when not told.
            check(SHORT_WAIT_MS / 1000.0 - 0.05 <= waited < 9.0, "gave up after %.2f s" % waited)
            prog.out.wait_for(BANG_DIEM + LOI_GHI)
            prog.err.wait_for(BI_GIU)
            check(DA_GHI_DIEM not in prog.shown(), "said it wrote the report")
            check(prog.err.shown().endswith(DANG_CHO + BI_GIU), "the other copy not named:\n" +
                  prog.err.shown().decode())
            check(read(report) == b"bao cao cu\n", "report changed: %r" % read(report))
        check(prog.err.shown().count(DANG_CHO) == 1, "the wait not said once:\n" +
              prog.err.shown().decode())
        check(names(folder) == ["GiaiDau.txt", "output.TXT"],
              "files left behind: %r" % names(folder))
    print("lock %s: ok" % mode)


if __name__ == "__main__":
    main()
