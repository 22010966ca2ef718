#!/usr/bin/env python3
"""The report page (giaidau --html) rendered by a real browser, headless Chromium.

print:   the shipped sample printed to PDF: A4, every team name with its diacritics in the
         standings' order, and the share over 70 kg; a team too long for one page repeats its
         table's header row on every page it spans.
hostile: names made of markup (tags, quotes, a closing </table>, <script>, comments), and a
         title of markup from the settings file and from --title: the rendered document has
         exactly the elements and attributes of the same page made with plain names, and the
         values are its text.
phone:   at 390 px wide, the document is no wider than its viewport; the standings show rank,
         team, played, goal difference and points, the points of every team inside the
         viewport and nothing of them scrolling, even beside a team name longer than the screen;
         every match line's score is inside the viewport and no match line scrolls; with
         --full, a wide squad table scrolls inside its box. The page holds no script: a test
         page shows it in a frame 390 px wide and reads what the browser laid out.
private: the page shows no identity number and no birth date of the file's players (read from
         the file itself) by default, and every one of them with --full.

Without Chromium (or, for print, pdftotext) the test is skipped (status 77) with the reason;
under CI (the environment variable CI set, and not "false") it fails instead.

Usage: browser_test.py print|hostile|phone|private PROGRAM EXAMPLES_DIR
"""

import html.parser
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
TIMEOUT = 180

# The sample's teams in the standings' order, worked out by hand from its five matches: Ha Noi
# FC 6 points; Hoang Anh Gia Lai 3; Hai Phong FC 1 (+0, 2 goals); Cong An Ha Noi and Dong A
# Thanh Hoa 1 (+0, 1 goal) in the list's order; Becamex Binh Duong 0.
STANDINGS = ["Ha Noi FC", "Hoang Anh Gia Lai", "Hai Phong FC", "Công An Hà Nội",
             "Đông Á Thanh Hóa", "Becamex Bình Dương"]
# The examples' README: 67 of the 142 players weigh more than 70 kg, 47.1831 %.
SHARE = r"67\s+trên\s+142\s+cầu\s+thủ,\s+tỉ\s+lệ\s+47\.1831\s*%"


def under_ci():
    return os.environ.get("CI", "") not in ("", "false", "0")


def missing(what):
    if under_ci():
        print(f"FAILED: {what} is required under CI (scripts/test.sh installs it as root)")
        sys.exit(1)
    print(f"skipped: {what} not found; as root, scripts/test.sh installs it "
          "(apt-get install chromium poppler-utils)")
    sys.exit(SKIP)


def find_chromium():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    missing("Chromium")
    return None


def chromium(browser, args, page):
    """Runs headless Chromium on the file `page` with `args`, in a new empty profile; returns
    its standard output."""
    with tempfile.TemporaryDirectory(prefix="giaidau-chromium-") as profile:
        command = [browser, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                   "--no-first-run", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync",
                   f"--user-data-dir={profile}", *args, "file://" + os.path.abspath(page)]
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              stdin=subprocess.DEVNULL, timeout=TIMEOUT)
        if done.returncode != 0:
            sys.exit(f"chromium exited with {done.returncode}: {done.stderr.decode()[-2000:]}")
        return done.stdout.decode("utf-8")


def make_page(program, folder, tournament, name, options=(), settings=None):
    """The page of the tournament file `tournament` (bytes), through giaidau --html -o with
    `options`, in a folder of its own with the settings file `settings` (bytes), if any."""
    folder = os.path.join(folder, name)
    os.mkdir(folder)
    if settings is not None:
        with open(os.path.join(folder, "CaiDat.txt"), "wb") as f:
            f.write(settings)
    source = os.path.join(folder, name + ".txt")
    with open(source, "wb") as f:
        f.write(tournament)
    page = os.path.join(folder, name + ".html")
    done = subprocess.run([program, "--html", source, "-o", page, *options],
                          stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if done.returncode != 0:
        sys.exit(f"giaidau --html {name}: status {done.returncode}: {done.stderr.decode()}")
    return page


def team(name, players):
    lines = [f"{name}#Nơi {name}#Thầy {name}", str(len(players))]
    lines += [f"{p}#ID-{i}#Việt Nam#01/01/08#1m65#Tiền vệ#{60 + i % 20}"
              for i, p in enumerate(players)]
    return lines


def check_print(program, examples, folder, failures):
    browser = find_chromium()
    if not shutil.which("pdftotext") or not shutil.which("pdfinfo"):
        missing("pdftotext")
    with open(os.path.join(examples, "GiaiDau-utf8.txt"), "rb") as f:
        page = make_page(program, folder, f.read(), "mau")
    pdf = os.path.join(folder, "mau.pdf")
    chromium(browser, ["--no-pdf-header-footer", f"--print-to-pdf={pdf}"], page)
    info = subprocess.run(["pdfinfo", pdf], stdout=subprocess.PIPE, check=True).stdout.decode()
    if "(A4)" not in info:
        failures.append("the PDF is not A4: " + info)
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], stdout=subprocess.PIPE,
                          check=True).stdout.decode("utf-8")
    start = text.find("Bảng xếp hạng")
    end = text.find("Điểm của ba câu lạc bộ")
    if start < 0 or end < start:
        failures.append("no standings section in the PDF text:\n" + text[:2000])
        return
    places = [text.find(name, start, end) for name in STANDINGS]
    if -1 in places or places != sorted(places):
        failures.append(f"standings not in order {STANDINGS}: places {places} in\n"
                        + text[start:end])
    if not re.search(SHARE, text):
        failures.append("the share over 70 kg is not in the PDF text")

    # One team of 150 players spans pages; each page of its table starts with its header row.
    lines = ["1"] + team("Đội dài", [f"Cầu thủ số {i + 1}" for i in range(150)]) + ["0"]
    page = make_page(program, folder, "\n".join(lines).encode() + b"\n", "dai")
    pdf = os.path.join(folder, "dai.pdf")
    chromium(browser, ["--no-pdf-header-footer", f"--print-to-pdf={pdf}"], page)
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], stdout=subprocess.PIPE,
                          check=True).stdout.decode("utf-8")
    pages = [p for p in text.split("\f") if "Cầu thủ số" in p]
    if len(pages) < 3:
        failures.append(f"150 players took {len(pages)} pages; expected the table to span 3 or more")
    for number, p in enumerate(pages, 1):
        if "Họ và tên" not in p:
            failures.append(f"page {number} of the long table has no header row:\n{p[:500]}")
    if not all(f"Cầu thủ số {i}" in text for i in (1, 75, 150)):
        failures.append("the long table lost rows in print")


class Elements(html.parser.HTMLParser):
    """Every element of a document, with its attribute names, in order; and its text."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.elements = []
        self.text = []

    def handle_starttag(self, tag, attrs):
        self.elements.append((tag, tuple(sorted(name for name, _ in attrs))))

    def handle_data(self, data):
        self.text.append(data)


def parse(document):
    parser = Elements()
    parser.feed(document)
    parser.close()
    return parser


# Values that would be markup if they were not text. Each {k} of the file below is one of them,
# or, in its plain twin, a plain word; equal values stay equal, so both pages have the same shape.
HOSTILE = {
    "a": "<img src=x onerror=alert(1)>",
    "b": "\"'><script>alert(2)</script>",
    "c": "</table></div><b>in dam</b>",
    "d": "<!-- chu thich",
    "e": "--> <a href='http://example.invalid/'>lien ket</a>",
    "f": "<svg onload=alert(3)><style>body{display:none}</style>",
    "g": "' onmouseover='alert(4)' x='",
    "h": "&lt;td&gt; &amp; <td>",
    "i": "<iframe src=javascript:alert(5)></iframe>",
    "j": "]]><![CDATA[<p>",
}
HOSTILE_FILE = """3
{a}#{b}#{c}
2
{d}#{e}#{f}#{g}#{h}#{i}#72
{j}#0#Việt Nam#01/01/01#1m70#Thủ môn#68
{c}#{i}#{d}
1
{f}#{a}#{b}#{c}#{d}#{e}#80
Đội thường#{g}#{h}
0
3
{j}#{e}#{a}#{c}#2#1
{i}#{h}#{c}#Đội thường#0#0
{d}#{f}#{g}#{a}#1#1
"""


def check_hostile(program, examples, folder, failures):
    browser = find_chromium()
    hostile = make_page(program, folder, HOSTILE_FILE.format(**HOSTILE).encode(), "hostile")
    plain = make_page(program, folder,
                      HOSTILE_FILE.format(**{k: f"Gia tri {k}" for k in HOSTILE}).encode(),
                      "plain")
    seen = parse(chromium(browser, ["--dump-dom"], hostile))
    expected = parse(chromium(browser, ["--dump-dom"], plain))
    if len(expected.elements) < 100:
        failures.append(f"the plain page has only {len(expected.elements)} elements")
    if seen.elements != expected.elements:
        extra = [e for e in seen.elements if e not in expected.elements]
        failures.append(f"the hostile page's elements differ from the plain one's; not in it: "
                        f"{extra[:10]} ({len(seen.elements)} against {len(expected.elements)})")
    text = "".join(seen.text)
    for key, value in HOSTILE.items():
        if value not in text:
            failures.append(f"{{{key}}} {value!r} is not text of the rendered page")

    # The tournament's name, from the settings file or from --title, as the title and heading.
    tournament = HOSTILE_FILE.format(**{k: f"Gia tri {k}" for k in HOSTILE}).encode()
    for how, hostile_title in (("settings", HOSTILE["b"]), ("--title", HOSTILE["e"])):
        pages = []
        for which, title in (("hostile", hostile_title), ("plain", "Giải thường")):
            name = f"title-{how.strip('-')}-{which}"
            if how == "settings":
                pages.append(make_page(program, folder, tournament, name,
                                       settings=f"ten giai: {title}\n".encode()))
            else:
                pages.append(make_page(program, folder, tournament, name, ["--title", title]))
        seen, expected = (parse(chromium(browser, ["--dump-dom"], p)) for p in pages)
        if seen.elements != expected.elements:
            failures.append(f"a title of markup from {how} changed the page's elements")
        if "".join(seen.text).count(hostile_title) != 2:
            failures.append(f"the title from {how} is not the text of <title> and <h1>")


# Laid out in a frame 390 px wide, whose own viewport it is (headless Chromium keeps its window
# at least 500 px wide), the page is measured by the frame's parent: the page holds no script.
MEASURE = """
var d = this.contentDocument, w = d.documentElement.clientWidth;
function box(e) { var r = e.getBoundingClientRect(); return [r.left, r.right]; }
function shown(e) { return d.defaultView.getComputedStyle(e).display != 'none'; }
document.body.setAttribute('data-do', JSON.stringify({
  rong: d.documentElement.scrollWidth, cuaSo: w,
  khung: Array.from(d.querySelectorAll('.khung'), function (k) {
    return [k.scrollWidth, k.clientWidth]; }),
  cot: Array.from(d.querySelectorAll('.xep-hang th'), function (th) {
    return shown(th) ? th.innerText.trim() : null; }).filter(function (t) { return t; }),
  bangXepHang: Array.from(d.querySelectorAll('.xep-hang'), function (t) {
    return [t.parentNode.scrollWidth, t.parentNode.clientWidth]; }),
  diem: Array.from(d.querySelectorAll('.xep-hang td.diem'), box),
  tran: Array.from(d.querySelectorAll('.ket-qua li'), function (li) {
    return {rong: [li.scrollWidth, li.clientWidth],
            tiSo: box(li.querySelector('.ti-so'))}; })}));
"""


def measure(browser, folder, page):
    """What the browser laid out of `page` in a frame 390 px wide."""
    with open(page, encoding="utf-8") as f:
        document = f.read()
    probe = ("<!DOCTYPE html>\n<html><body style=\"margin:0\">"
             "<iframe id=\"trang\" style=\"width:390px;height:800px;border:0\" srcdoc=\""
             + html.escape(document, quote=True) + "\"></iframe>\n"
             "<script>document.getElementById('trang').onload = function () {"
             + MEASURE + "};</script>\n</body></html>\n")
    measured = page + ".probe.html"
    with open(measured, "w", encoding="utf-8") as f:
        f.write(probe)
    dom = chromium(browser, ["--dump-dom", "--virtual-time-budget=10000"], measured)
    match = re.search(r"data-do=\"([^\"]*)\"", dom)
    if not match:
        sys.exit("the probe's measures are not in the dumped document")
    return json.loads(html.unescape(match.group(1)))


def check_phone(program, examples, folder, failures):
    browser = find_chromium()
    with open(os.path.join(examples, "GiaiDau-utf8.txt"), "rb") as f:
        sample = f.read()
    # A team name and a coach with no space to wrap at, longer than a phone is wide, in the
    # standings and in a match of the latest day.
    long_name = "Đội" + "Rấtdài" * 25
    lines = sample.decode().rstrip("\n").split("\n")
    lines[0] = str(int(lines[0]) + 1)
    teams_end = next(i for i, line in enumerate(lines) if line == "5")
    lines[teams_end:teams_end] = team(long_name, ["Cầu thủ " + "Tênrấtdài" * 15])
    lines[teams_end + 3] = "6"
    lines.append(f"24/01/25#Sân {long_name}#{long_name}#Ha Noi FC#10#9")
    tournament = "\n".join(lines).encode() + b"\n"
    page = make_page(program, folder, tournament, "phone")
    with open(page, encoding="utf-8") as f:
        if "<script" in f.read():
            failures.append("the page itself holds a script")

    m = measure(browser, folder, page)
    print("in a frame 390 px wide:", m)
    w = m["cuaSo"]
    if not 300 <= w <= 390:
        failures.append(f"the window is {w} px wide, not a phone's 390")
    if m["rong"] > w:
        failures.append(f"the page scrolls sideways: {m['rong']} px in a {w} px window")
    if m["cot"] != ["Hạng", "Đội bóng", "Tr", "HS", "Đ"]:
        failures.append(f"the standings show the columns {m['cot']}")
    if not m["bangXepHang"] or any(sw > cw for sw, cw in m["bangXepHang"]):
        failures.append(f"the standings scroll inside their box: {m['bangXepHang']}")
    if len(m["diem"]) != 7 or any(left < 0 or right > w for left, right in m["diem"]):
        failures.append(f"points outside the viewport: {m['diem']}")
    if len(m["tran"]) != 6:
        failures.append(f"{len(m['tran'])} match lines, expected 6")
    for line in m["tran"]:
        (sw, cw), (left, right) = line["rong"], line["tiSo"]
        if sw > cw or left < 0 or right > w:
            failures.append(f"a match line scrolls or its score is outside the viewport: {line}")

    # With every field, a squad is wider than a phone: it scrolls inside its box, not the page.
    full = make_page(program, folder, tournament, "phone-full", ["--full"])
    m = measure(browser, folder, full)
    print("with --full:", m["rong"], m["cuaSo"], m["khung"])
    if m["rong"] > m["cuaSo"]:
        failures.append(f"--full: the page scrolls sideways: {m['rong']} px in {m['cuaSo']} px")
    if not any(sw > cw for sw, cw in m["khung"]):
        failures.append(f"--full: no table is wider than its box: {m['khung']}")
    if any(cw > m["cuaSo"] for _, cw in m["khung"]):
        failures.append(f"--full: a table's box is wider than the window: {m['khung']}")


def check_private(program, examples, folder, failures):
    browser = find_chromium()
    with open(os.path.join(examples, "GiaiDau-utf8.txt"), "rb") as f:
        sample = f.read()
    # Every player line's identity number and birth date: its second and fourth fields.
    players = [line.split("#") for line in sample.decode().split("\n") if line.count("#") == 6]
    private = {p[1] for p in players} | {p[3] for p in players}
    if len(players) < 100 or len(private) < 100:
        failures.append(f"only {len(players)} players read from the sample")
    for name, options, shown in (("private", [], False), ("private-full", ["--full"], True)):
        text = "".join(parse(chromium(browser, ["--dump-dom"],
                                      make_page(program, folder, sample, name, options))).text)
        wrong = sorted(v for v in private if (v in text) != shown)
        if wrong:
            failures.append(f"{' '.join(options) or 'default'}: {len(wrong)} of the file's "
                            f"identity numbers and birth dates {'missing' if shown else 'shown'}: "
                            f"{wrong[:5]}")


CHECKS = {"print": check_print, "hostile": check_hostile, "phone": check_phone,
          "private": check_private}


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in CHECKS:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[2])
    examples = os.path.abspath(sys.argv[3])
    failures = []
    with tempfile.TemporaryDirectory(prefix="giaidau-browser-") as folder:
        CHECKS[sys.argv[1]](program, examples, folder, failures)
    for failure in failures:
        print("----", failure)
    print(f"browser {sys.argv[1]}: {'FAILED' if failures else 'ok'}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
