// The report page: what it shows of an ordinary tournament, written out whole, with each
// player's name and position or every field, its results a day at a time, and that no value
// from the file or the title becomes markup, however it is made.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "giai_dau_mau.h"
#include "records/TepGiaiDau.h"
#include "tournament/LuatGiai.h"
#include "tournament/LuatXepHang.h"
#include "tournament/TrangHtml.h"
#include "tournament/XepHangTheoBang.h"

namespace {

// Checks the HTML report as text: the tests look at the bytes GhiTrangHtml writes, and no browser
// takes part. Trang parses a tournament file, ranks its teams by rules made for that many teams
// and returns the page; a file that fails to parse is reported and gives an empty string. Doan
// cuts one section out of a page, so that a test can compare it whole without the rest. DocThe
// collects the names of tags and attributes, which shows whether a value has turned into markup.
// The last test builds its rules itself, as it needs groups and a deduction.
std::string Trang(const std::string& noiDung, trang::TuyChon tuyChon = {"Giải bóng đá", false}) {
  const auto kiemTra = TepGiaiDau::KiemTra(noiDung, {100, 200, 100});
  // Null when the check gave its other alternative; otherwise it points into kiemTra, which
  // therefore has to live until the page is written.
  const TepGiaiDau* tep = std::get_if<TepGiaiDau>(&kiemTra);
  EXPECT_NE(nullptr, tep);
  if (tep == nullptr) return "";
  const LuatXepHang luat(tep->SoDoiBong());
  std::ostringstream ra;
  trang::GhiTrangHtml(*tep, XepHangTheoBang::TuTep(*tep, luat), tuyChon, ra);
  return ra.str();
}

// The part of `trang` from the first `tu` up to the first `den` after it.
std::string Doan(const std::string& trang, const std::string& tu, const std::string& den) {
  const std::size_t dau = trang.find(tu);
  // A missing start comes back as a marker naming it, so the comparison that fails shows what was
  // not found, where substr would throw on npos.
  if (dau == std::string::npos) return "(no " + tu + ")";
  // If `den` is missing, find gives npos, the count npos - dau is larger than what is left, and
  // substr stops at the end of the page. The search for `den` starts at dau itself, so a `den`
  // that occurs inside `tu` would cut the part short.
  return trang.substr(dau, trang.find(den, dau) - dau);
}

TEST(GhiTrangHtml, HeadIsSelfContainedPrintsOnA4AndFitsAPhone) {
  const std::string trang = Trang(kGiaiDauMau, {"Giải khối 10", false});
  // The head alone, so that a style or title is not found by accident in the body.
  const std::string dau = trang.substr(0, trang.find("<body>"));
  // Position 0 means the page starts with these lines, in this order; a find that merely succeeded
  // would let something stand before the doctype.
  EXPECT_EQ(0u,
            dau.find("<!DOCTYPE html>\n<html lang=\"vi\">\n<head>\n<meta charset=\"utf-8\">\n"));
  // These are matched byte for byte, spaces and line breaks included, so a change in how the style
  // sheet is laid out has to be made here as well.
  for (const char* co : {"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
                         "<title>Giải khối 10</title>", "@page{size:A4",
                         "thead{display:table-header-group}", ".khung{overflow-x:auto",
                         // A narrow screen, not paper, leaves out the standings' other columns.
                         "@media screen and (max-width:40rem){\n.xep-hang{width:100%}\n"
                         ".xep-hang .phu,.xep-hang .dai{display:none}\n"}) {
    EXPECT_NE(std::string::npos, dau.find(co)) << co;
  }
  // Known as this program's whatever its title, so that -o may write it again.
  EXPECT_TRUE(trang::LaTrangDaViet(
      Trang(kGiaiDauMau, {std::string(300, '<'), false}).substr(0, trang::kSoByteNhanDien)));
  // The same head cut off just before its generator line, with the title put back: without that
  // line the page must not be taken for one of this program's. The title of 300 '<' above is the
  // opposite trial, since at four bytes for each "&lt;" it grows to 1200 bytes and must not push
  // the mark out of the first kSoByteNhanDien bytes.
  EXPECT_FALSE(trang::LaTrangDaViet(dau.substr(0, dau.find("<meta name=\"generator\"")) +
                                    "<title>Giải khối 10</title>\n"));
  // Nothing that runs or is fetched.
  for (const char* khong : {"<script", "<link", "src=", "href", "url(", "@import", "//"}) {
    // Searched in the whole page, body included. The sample's own values hold none of these texts,
    // so a hit comes from the page's template.
    EXPECT_EQ(std::string::npos, trang.find(khong)) << khong;
  }
}

TEST(GhiTrangHtml, SampleTournamentWhole) {
  // Doi A won 2-1 and drew 0-0, which gives 3 + 1 = 4 points and a difference of +1; Doi B has the
  // 1 point of the draw and -1. Two of the three weights, 72, 68 and 80, are over 70, hence
  // 66.6667 %.
  const std::string trang = Trang(kGiaiDauMau, {"Giải bóng đá khối 10", false});
  // Everything from the body to the last byte is compared, so text added after the closing tag
  // would fail as well. The later day comes first here, although it is the second match by date.
  EXPECT_EQ(
      "<body>\n"
      "<h1>Giải bóng đá khối 10</h1>\n"
      "<p>Cập nhật sau các trận đến ngày 12/03/2023.</p>\n"
      "<p>2 đội bóng, 3 cầu thủ, 2 trận đấu.</p>\n"
      "<h2>Bảng xếp hạng</h2>\n"
      "<p class=\"ghi-chu\">Thắng 3 điểm, hòa 1 điểm. Xếp theo điểm, rồi hiệu số, rồi số bàn "
      "thắng; các đội bằng nhau cả ba điều đó cùng hạng.</p>\n"
      "<p class=\"ghi-chu chu-giai\">Tr: số trận, HS: hiệu số, Đ: điểm. Số trận thắng, hòa, "
      "thua và số bàn có trên màn hình rộng và bản in.</p>\n"
      "<div class=\"khung\"><table class=\"xep-hang\">\n"
      "<thead><tr><th class=\"so\">Hạng</th><th>Đội bóng</th>"
      "<th class=\"so\"><span class=\"dai\">Trận</span><span class=\"ngan\">Tr</span></th>"
      "<th class=\"so phu\">Thắng</th><th class=\"so phu\">Hòa</th><th class=\"so phu\">Thua</th>"
      "<th class=\"so phu\">Bàn thắng</th><th class=\"so phu\">Bàn thua</th>"
      "<th class=\"so\"><span class=\"dai\">Hiệu số</span><span class=\"ngan\">HS</span></th>"
      "<th class=\"so\"><span class=\"dai\">Điểm</span><span class=\"ngan\">Đ</span></th>"
      "</tr></thead>\n"
      "<tbody>\n"
      "<tr><td class=\"so\">1</td><td class=\"ten\">Doi A</td><td class=\"so\">2</td>"
      "<td class=\"so phu\">1</td><td class=\"so phu\">1</td><td class=\"so phu\">0</td>"
      "<td class=\"so phu\">2</td><td class=\"so phu\">1</td><td class=\"so\">+1</td>"
      "<td class=\"so diem\">4</td></tr>\n"
      "<tr><td class=\"so\">2</td><td class=\"ten\">Doi B</td><td class=\"so\">2</td>"
      "<td class=\"so phu\">0</td><td class=\"so phu\">1</td><td class=\"so phu\">1</td>"
      "<td class=\"so phu\">1</td><td class=\"so phu\">2</td><td class=\"so\">-1</td>"
      "<td class=\"so diem\">1</td></tr>\n"
      "</tbody>\n"
      "</table></div>\n"
      "<h2>Kết quả các trận đấu</h2>\n"
      "<h3>Ngày 12/03/2023</h3>\n"
      "<ul class=\"ket-qua\">\n"
      "<li><span class=\"doi\">Doi B</span> <span class=\"ti-so\">0 – 0</span> "
      "<span class=\"doi\">Doi A</span> <span class=\"san\">(San B)</span></li>\n"
      "</ul>\n"
      "<h3>Ngày 05/03/2023</h3>\n"
      "<ul class=\"ket-qua\">\n"
      "<li><span class=\"doi\">Doi A</span> <span class=\"ti-so\">2 – 1</span> "
      "<span class=\"doi\">Doi B</span> <span class=\"san\">(San A)</span></li>\n"
      "</ul>\n"
      "<h2>Cầu thủ nặng trên 70 kg</h2>\n"
      "<p>2 trên 3 cầu thủ, tỉ lệ 66.6667 %.</p>\n"
      "<h2>Các đội bóng</h2>\n"
      "<h3>1. Doi A</h3>\n"
      "<p>Địa phương: Tinh A. Huấn luyện viên: HLV Doi A.</p>\n"
      "<div class=\"khung\"><table>\n"
      "<thead><tr><th class=\"so\">STT</th><th>Họ và tên</th><th>Vị trí</th></tr></thead>\n"
      "<tbody>\n"
      "<tr><td class=\"so\">1</td><td>Cau thu A1</td><td>Tien dao</td></tr>\n"
      "<tr><td class=\"so\">2</td><td>Cau thu A2</td><td>Hau ve</td></tr>\n"
      "</tbody>\n"
      "</table></div>\n"
      "<h3>2. Doi B</h3>\n"
      "<p>Địa phương: Tinh B. Huấn luyện viên: HLV Doi B.</p>\n"
      "<div class=\"khung\"><table>\n"
      "<thead><tr><th class=\"so\">STT</th><th>Họ và tên</th><th>Vị trí</th></tr></thead>\n"
      "<tbody>\n"
      "<tr><td class=\"so\">1</td><td>Cau thu B1</td><td>Thu mon</td></tr>\n"
      "</tbody>\n"
      "</table></div>\n"
      "</body>\n"
      "</html>\n",
      trang.substr(trang.find("<body>")));
}

TEST(GhiTrangHtml, EveryFieldOfEachPlayerOnlyWhenAsked) {
  // The `true` asks for the full player table; the title is short because this test does not look
  // at it.
  const std::string trang = Trang(kGiaiDauMau, {"G", true});
  // Doi B is the last team on the page, so the part up to the end of the body is its heading, its
  // line of details and its table, with nothing after them.
  EXPECT_EQ(
      "<h3>2. Doi B</h3>\n"
      "<p>Địa phương: Tinh B. Huấn luyện viên: HLV Doi B.</p>\n"
      "<div class=\"khung\"><table>\n"
      "<thead><tr><th class=\"so\">STT</th><th>Họ và tên</th><th>Số chứng minh</th>"
      "<th>Quốc tịch</th><th>Ngày sinh</th><th>Chiều cao</th><th>Vị trí</th>"
      "<th class=\"so\">Cân nặng (kg)</th></tr></thead>\n"
      "<tbody>\n"
      "<tr><td class=\"so\">1</td><td>Cau thu B1</td><td>000000003</td><td>Viet Nam</td>"
      "<td>20/10/99</td><td>1m82</td><td>Thu mon</td><td class=\"so\">80</td></tr>\n"
      "</tbody>\n"
      "</table></div>\n",
      Doan(trang, "<h3>2. Doi B</h3>", "</body>"));
  // By default, nothing of a player but the name and the position, anywhere on the page.
  const std::string macDinh = Trang(kGiaiDauMau);
  // The weights are searched with the brackets of their cell, as bare digits such as 72 could turn
  // up in some other number or in the style sheet.
  for (const char* an : {"000000001", "000000002", "000000003", "Viet Nam", "01/01/00", "15/06/01",
                         "20/10/99", "1m75", "1m70", "1m82", ">72<", ">68<", ">80<"}) {
    // The default page must not hold the value in any place, not just in the player table.
    EXPECT_EQ(std::string::npos, macDinh.find(an)) << an;
    // The counterpart that gives the line above its meaning: the same text is on the full page, so
    // its absence by default is not due to a misspelt value or a changed sample.
    EXPECT_NE(std::string::npos, trang.find(an)) << an;
  }
}

TEST(GhiTrangHtml, ResultsADayAtATimeTheLatestFirstByValue) {
  // A later day typed first, the same day in two forms, a date that cannot be read, and a match
  // the standings leave out.
  const std::string trang = Trang(
      "2\nA#x#y\n0\nB#x#y\n0\n4\n"
      "1/1/2027#S1#A#B#1#0\n"
      "31/12/26#S2#B#A#2#2\n"
      "Chu nhat#S3#A#B#0#3\n"
      "01/01/27#S4#B#C#4#0\n");
  // The latest day is picked by value: as plain text, "31/12/26" would sort after "1/1/2027". It
  // is shown in the full form with two-digit day and month, however it was typed.
  EXPECT_EQ("<p>Cập nhật sau các trận đến ngày 01/01/2027.</p>\n",
            Doan(trang, "<p>Cập nhật", "<p>2 đội"));
  // 1/1/2027 and 01/01/27 fall under one heading, with their matches in the order of the file. The
  // date that cannot be read keeps its typed text and goes last. B's 4-0 over C is listed although
  // C is not among the teams, with the note that it does not count.
  EXPECT_EQ(
      "<h2>Kết quả các trận đấu</h2>\n"
      "<h3>Ngày 01/01/2027</h3>\n"
      "<ul class=\"ket-qua\">\n"
      "<li><span class=\"doi\">A</span> <span class=\"ti-so\">1 – 0</span> "
      "<span class=\"doi\">B</span> <span class=\"san\">(S1)</span></li>\n"
      "<li><span class=\"doi\">B</span> <span class=\"ti-so\">4 – 0</span> "
      "<span class=\"doi\">C</span> <span class=\"san\">(S4)</span> "
      "<span class=\"khong-tinh\">không tính vào bảng xếp hạng</span></li>\n"
      "</ul>\n"
      "<h3>Ngày 31/12/2026</h3>\n"
      "<ul class=\"ket-qua\">\n"
      "<li><span class=\"doi\">B</span> <span class=\"ti-so\">2 – 2</span> "
      "<span class=\"doi\">A</span> <span class=\"san\">(S2)</span></li>\n"
      "</ul>\n"
      "<h3>Ngày Chu nhat</h3>\n"
      "<ul class=\"ket-qua\">\n"
      "<li><span class=\"doi\">A</span> <span class=\"ti-so\">0 – 3</span> "
      "<span class=\"doi\">B</span> <span class=\"san\">(S3)</span></li>\n"
      "</ul>\n",
      Doan(trang, "<h2>Kết quả", "<h2>Cầu thủ nặng"));
}

// The three clubs' points only when one of them is listed, in words for a reader of the page.
TEST(GhiTrangHtml, TheClubsPointsOnlyWhenOneIsListed) {
  // Two of the three clubs are in this file and they meet once, 2-1, so the winner has 3 points
  // and the loser 0.
  const std::string coCauLacBo = Trang(
      "2\nHa Noi FC#Ha Noi#HLV A\n0\nHai Phong FC#Hai Phong#HLV B\n0\n1\n"
      "05/03/23#San A#Ha Noi FC#Hai Phong FC#2#1\n");
  // The club that is not in the file still has its row, with 0 points, because the table shows all
  // three as soon as one is listed. The order of the rows is not by points: the club with 3 stands
  // second.
  EXPECT_NE(std::string::npos,
            coCauLacBo.find(
                "<h2>Điểm của ba câu lạc bộ</h2>\n"
                "<p class=\"ghi-chu\">Chỉ tính các trận giữa hai trong ba đội này, với tên đội "
                "viết đúng như dưới đây.</p>\n"
                "<div class=\"khung\"><table>\n"
                "<thead><tr><th class=\"so\">STT</th><th>Đội bóng</th><th class=\"so\">Điểm</th>"
                "</tr></thead>\n"
                "<tbody>\n"
                "<tr><td class=\"so\">1</td><td>Hoang Anh Gia Lai</td><td class=\"so\">0</td>"
                "</tr>\n"
                "<tr><td class=\"so\">2</td><td>Ha Noi FC</td><td class=\"so\">3</td></tr>\n"
                "<tr><td class=\"so\">3</td><td>Hai Phong FC</td><td class=\"so\">0</td></tr>\n"
                "</tbody>\n"));
  // Searching for part of the heading is enough here, and it would also catch the heading if its
  // first words changed.
  EXPECT_EQ(std::string::npos, Trang("0\n0\n").find("ba câu lạc bộ"));
}

TEST(GhiTrangHtml, EmptyTournamentSaysSo) {
  // No teams and no matches: each of the two counts in the file is 0.
  const std::string trang = Trang("0\n0\n");
  const std::string than = trang.substr(trang.find("<body>"));
  // The title is the default of Trang. With no match there is no latest day, so a sentence takes
  // the place of the date, while the line of counts stays and shows three zeros.
  EXPECT_NE(std::string::npos, than.find("<h1>Giải bóng đá</h1>\n<p>Chưa có trận đấu nào.</p>\n"
                                         "<p>0 đội bóng, 0 cầu thủ, 0 trận đấu.</p>\n"));
  // The heading and the note on the ranking rules are written even when there is no team to rank.
  EXPECT_NE(std::string::npos, than.find("<h2>Bảng xếp hạng</h2>\n<p class=\"ghi-chu\">"));
  // The same sentence as under the title, now in the place of the days and their lists.
  EXPECT_NE(std::string::npos,
            than.find("<h2>Kết quả các trận đấu</h2>\n<p>Chưa có trận đấu nào.</p>\n"));
  // With no player there is no share to work out, as it would be 0 out of 0, so a sentence stands
  // where the percentage would be.
  EXPECT_NE(std::string::npos,
            than.find("<h2>Cầu thủ nặng trên 70 kg</h2>\n<p>Chưa có cầu thủ nào.</p>\n"));
  EXPECT_NE(std::string::npos, than.find("<h2>Các đội bóng</h2>\n<p>Chưa có đội bóng nào.</p>\n"));
}

// Every value in some field; the second team's name is not UTF-8 (Latin-1 "à").
const std::string kDoc =
    "2\n"
    "<img src=x onerror=alert(1)>#</table><b>#\"'><script>alert(2)</script>\n"
    "1\n"
    "<!--#<a href='x'>#&lt;#<style>#</td></tr>#<svg onload=alert(3)>#72\n"
    "Ha\xE0 Noi#]]>#' onmouseover='alert(4)\n"
    "0\n"
    "2\n"
    "<i>#<p>#<img src=x onerror=alert(1)>#Ha\xE0 Noi#1#0\n"
    "<u>#<s>#Ha\xE0 Noi#\"><em>#2#2\n";

// The name of every tag of `trang` after its doctype, and of every attribute in them. An
// attribute's value is quoted with '"' and holds no '"' or '>'.
void DocThe(const std::string& trang, std::set<std::string>* the,
            std::set<std::string>* thuocTinh) {
  // A '/' counts as part of a name, so a closing tag is recorded apart from its opening tag, as
  // "/td" beside "td".
  const auto laTen = [](char c) { return c != ' ' && c != '>' && c != '=' && c != '\n'; };
  // The doctype also starts with '<' and would be recorded as a tag named "!DOCTYPE", so it is
  // checked once and then stepped over.
  constexpr std::string_view kDoctype = "<!DOCTYPE html>\n";
  // ASSERT_* needs a function that returns void, which is why the sets come back through pointers.
  // A failure leaves this function but not the test that called it, and the sets then hold what
  // was read so far.
  ASSERT_EQ(0u, trang.find(kDoctype));
  for (std::size_t o = trang.find('<', kDoctype.size()); o != std::string::npos;
       o = trang.find('<', o)) {
    // Moves o from the '<' to the first character of the name; i then runs to the end of the name,
    // so o to i is the name without its bracket.
    std::size_t i = ++o;
    while (laTen(trang[i])) ++i;
    // A '<' from a value that had not been escaped would add its own name here, such as "img", and
    // the comparison in the test would show it.
    the->insert(trang.substr(o, i - o));
    // One turn for each attribute. At the start of a turn, i stands just after the tag's name or
    // just after the closing quote of the last value.
    while (trang[i] != '>') {
      while (trang[i] == ' ') ++i;
      // After the spaces, this is where an attribute's name starts.
      const std::size_t dau = i;
      while (laTen(trang[i])) ++i;
      // When a space comes right before the '>', no name is read, and without this check an empty
      // one would enter the set.
      if (i > dau) thuocTinh->insert(trang.substr(dau, i - dau));
      // An attribute without a value has no '=', and the next turn goes on from the end of its
      // name.
      if (trang[i] == '=') {
        // The quote must follow the '=' at once; a value without quotes could be ended by a space
        // and run on into new attributes.
        ASSERT_EQ('"', trang[i + 1]);
        // i is at the '=' and i + 1 at the opening quote, so the value starts at i + 2. In
        // class="so" the search finds the quote after the o, and the + 1 steps past it. An empty
        // value works too, as its closing quote is at i + 2 itself.
        i = trang.find('"', i + 2) + 1;
        // When there is no closing quote, find gives npos, and npos + 1 wraps round to 0.
        ASSERT_NE(0u, i);
      }
    }
    // i is at the '>', so the next search starts there and jumps over the text up to the next '<'.
    o = i;
  }
}

// Closes the title element early, opens two others and leaves a quote open at the end. The title
// is written both in the head and in the h1, so both places are tried with it.
constexpr char kTieuDeDoc[] = "</title><script>alert(6)</script><h1 x='";

TEST(GhiTrangHtml, NoValueBecomesMarkup) {
  // All player fields are asked for, so that the values in the columns left out by default go
  // through the page too.
  const std::string trang = Trang(kDoc, {kTieuDeDoc, true});
  std::set<std::string> the;
  std::set<std::string> thuocTinh;
  DocThe(trang, &the, &thuocTinh);
  // The whole set is compared, not just the absence of "script" or "img", so a tag nobody thought
  // of fails as well. A tag newly used by the page itself has to be added to this list.
  EXPECT_EQ(
      (std::set<std::string>{
          "/body",  "/div",   "/h1",    "/h2", "/h3",  "/head",  "/html",  "/li",  "/p",  "/span",
          "/style", "/table", "/tbody", "/td", "/th",  "/thead", "/title", "/tr",  "/ul", "body",
          "div",    "h1",     "h2",     "h3",  "head", "html",   "li",     "meta", "p",   "span",
          "style",  "table",  "tbody",  "td",  "th",   "thead",  "title",  "tr",   "ul"}),
      the);
  // The values in kDoc would bring in "src", "onerror", "href", "onload" or "onmouseover" if a
  // quote or a bracket got through. "lang" is the one on the html element.
  EXPECT_EQ((std::set<std::string>{"charset", "class", "content", "lang", "name"}), thuocTinh);
  // Each value is there, as text.
  for (const char* giaTri :
       {"<td class=\"ten\">&lt;img src=x onerror=alert(1)&gt;</td>",
        "<h3>1. &lt;img src=x onerror=alert(1)&gt;</h3>", "Địa phương: &lt;/table&gt;&lt;b&gt;.",
        "Huấn luyện viên: &quot;&#39;&gt;&lt;script&gt;alert(2)&lt;/script&gt;.",
        "<td>&lt;!--</td><td>&lt;a href=&#39;x&#39;&gt;</td><td>&amp;lt;</td>"
        "<td>&lt;style&gt;</td><td>&lt;/td&gt;&lt;/tr&gt;</td><td>&lt;svg onload=alert(3)&gt;</td>",
        "<h3>2. Ha\xEF\xBF\xBD Noi</h3>", "Huấn luyện viên: &#39; onmouseover=&#39;alert(4).",
        "<h3>Ngày &lt;u&gt;</h3>",
        "<li><span class=\"doi\">Ha\xEF\xBF\xBD Noi</span> <span class=\"ti-so\">2 – 2</span> "
        "<span class=\"doi\">&quot;&gt;&lt;em&gt;</span> <span class=\"san\">(&lt;s&gt;)</span>",
        "<title>&lt;/title&gt;&lt;script&gt;alert(6)&lt;/script&gt;&lt;h1 x=&#39;</title>",
        "<h1>&lt;/title&gt;&lt;script&gt;alert(6)&lt;/script&gt;&lt;h1 x=&#39;</h1>",
        "<p>Cập nhật sau các trận đến ngày &lt;u&gt;.</p>"}) {
    // Shows that the values were escaped and not dropped. The file's "&lt;" must come out as
    // "&amp;lt;", or the reader would see a '<' that was never typed. The byte E0, which is not
    // valid UTF-8 before a space, becomes EF BF BD, the replacement character U+FFFD.
    EXPECT_NE(std::string::npos, trang.find(giaTri)) << giaTri;
  }
  // The raw byte can be searched for because the page's own Vietnamese letters do not contain E0
  // in UTF-8: "à", for one, is C3 A0.
  EXPECT_EQ(std::string::npos, trang.find('\xE0'));
  // The second match's team 2 is in no list; the first's both teams are.
  EXPECT_NE(std::string::npos,
            trang.find("<h3>Các trận không được tính</h3>\n<div class=\"khung\"><table>\n"
                       "<thead><tr><th class=\"so\">Dòng</th><th class=\"so\">Trận</th>"
                       "<th>Đội 1</th><th>Đội 2</th><th>Lý do</th></tr></thead>\n<tbody>\n"
                       "<tr><td class=\"so\">9</td><td class=\"so\">2</td>"
                       "<td>Ha\xEF\xBF\xBD Noi</td><td>&quot;&gt;&lt;em&gt;</td>"
                       "<td>đội 2 không có trong danh sách đội bóng</td></tr>\n</tbody>\n"));
  // Same file, same bytes.
  EXPECT_EQ(trang, Trang(kDoc, {kTieuDeDoc, true}));
}

// Two groups, a deduction, head-to-head first: a table per group with its notes, the deduction
// beside its team, the matches between groups and those not counted, all worked out by hand.
TEST(GhiTrangHtml, StandingsUnderACompetitionsRules) {
  // A1, A2, A3 each beat another 1-0; B1 beat B2 2-0 but loses 3 points. Match 5 is between the
  // groups, match 6 between X, in none, and a group; match 7 names a team not listed.
  const auto kiemTra = TepGiaiDau::KiemTra(
      "6\nA1#x#y\n0\nA2#x#y\n0\nA3#x#y\n0\nB1#x#y\n0\nB2#x#y\n0\nX#x#y\n0\n7\n"
      "01/09/23#S#A1#A2#1#0\n02/09/23#S#A2#A3#1#0\n03/09/23#S#A3#A1#1#0\n"
      "01/09/23#S#B1#B2#2#0\n10/09/23#S#A1#B1#1#1\n11/09/23#S#X#A2#0#2\n"
      "12/09/23#S#A1#Z#1#0\n",
      {100, 200, 100});
  // std::get throws if the file was refused, which ends the test at once; kiemTra keeps the parsed
  // file alive for the reference.
  const TepGiaiDau& tep = std::get<TepGiaiDau>(kiemTra);
  LuatGiai luat;
  // Head-to-head comes before the overall difference, which the note above the tables has to say
  // in words.
  luat.thuTu = xephang::ThuTu::kDoiDau;
  // X is left out of both groups on purpose, so that its match shows the text for a team without a
  // group.
  luat.bang = {{"A", {"A1", "A2", "A3"}, 2}, {"B", {"B1", "B2"}, 3}};
  // The reason holds '<' and '>' so that the table of group B also shows the escaping of a text
  // from the rules.
  luat.truDiem = {{"B1", 3, "sai <luật>", 4}};
  // Starts as rules for no team at all, to be filled in by Khop.
  LuatXepHang khop(0);
  // A result that tests as true means the rules did not fit the names, and a page made from khop
  // would then prove nothing. The names stand in the same order as in the file.
  ASSERT_FALSE(LuatXepHang::Khop({"A1", "A2", "A3", "B1", "B2", "X"}, luat, &khop));
  std::ostringstream ra;
  trang::GhiTrangHtml(tep, XepHangTheoBang::TuTep(tep, khop), {"G", false}, ra);
  const std::string trang = ra.str();
  const std::size_t dau = trang.find("<h2>Bảng xếp hạng</h2>");
  const std::size_t het = trang.find("<h2>Kết quả các trận đấu</h2>");
  // Needed before the cut at the end: with het at npos the part would run on to the end of the
  // page and the failure would be hard to read.
  ASSERT_NE(std::string::npos, het);
  // The std::string in front is needed, as two char pointers cannot be joined with +.
  const auto so = [](const char* x) { return std::string("<td class=\"so\">") + x + "</td>"; };
  // Won, drawn, lost and the goals are left out on a phone.
  const auto phu = [](const char* x) { return std::string("<td class=\"so phu\">") + x + "</td>"; };
  const auto doi = [](const char* x) { return std::string("<td class=\"ten\">") + x + "</td>"; };
  const auto diem = [](const char* x) {
    return std::string("<td class=\"so diem\">") + x + "</td>";
  };
  // Stops before the row is closed, because group B puts one more heading, for the deduction,
  // after the points, while group A closes the row at once.
  const std::string cot =
      "<div class=\"khung\"><table class=\"xep-hang\">\n"
      "<thead><tr><th class=\"so\">Hạng</th><th>Đội bóng</th>"
      "<th class=\"so\"><span class=\"dai\">Trận</span><span class=\"ngan\">Tr</span></th>"
      "<th class=\"so phu\">Thắng</th><th class=\"so phu\">Hòa</th>"
      "<th class=\"so phu\">Thua</th><th class=\"so phu\">Bàn thắng</th>"
      "<th class=\"so phu\">Bàn thua</th>"
      "<th class=\"so\"><span class=\"dai\">Hiệu số</span><span class=\"ngan\">HS</span></th>"
      "<th class=\"so\"><span class=\"dai\">Điểm</span><span class=\"ngan\">Đ</span></th>";
  // One row serves A1, A2 and A3: each won 1-0 and lost 0-1, so 2 matches, 1 goal for and 1
  // against, difference 0 and 3 points, and all share rank 1. A1's matches with B1 and Z are not
  // in these figures.
  const auto hangA = [&](const char* ten) {
    return "<tr>" + so("1") + doi(ten) + so("2") + phu("1") + phu("0") + phu("1") + phu("1") +
           phu("1") + so("0") + diem("3") + "</tr>\n";
  };
  EXPECT_EQ(
      "<h2>Bảng xếp hạng</h2>\n"
      "<p class=\"ghi-chu\">Thắng 3 điểm, hòa 1 điểm. Xếp theo điểm, rồi đối đầu (điểm, hiệu số, "
      "bàn thắng trong các trận giữa các đội bằng điểm, xét lại giữa các đội còn bằng nhau), rồi "
      "hiệu số, rồi số bàn thắng; các đội bằng nhau sau mọi chỉ số cùng hạng.</p>\n"
      "<p class=\"ghi-chu chu-giai\">Tr: số trận, HS: hiệu số, Đ: điểm. Số trận thắng, hòa, thua "
      "và số bàn có trên màn hình rộng và bản in.</p>\n"
      "<h3>Bảng A</h3>\n" +
          cot + "</tr></thead>\n<tbody>\n" + hangA("A1") + hangA("A2") + hangA("A3") +
          "</tbody>\n</table></div>\n"
          "<p class=\"ghi-chu\">Các đội bằng điểm (xếp theo đối đầu, rồi hiệu số, bàn thắng):</p>\n"
          "<ul class=\"ghi-chu\">\n"
          "<li>A1, A2, A3 (3 điểm): bằng nhau sau mọi chỉ số: bốc thăm hoặc theo điều lệ</li>\n"
          "</ul>\n"
          "<h3>Bảng B</h3>\n" +
          cot + "<th>Trừ điểm</th></tr></thead>\n<tbody>\n<tr>" + so("1") + doi("B1") + so("1") +
          phu("1") + phu("0") + phu("0") + phu("2") + phu("0") + so("+2") + diem("0") +
          "<td class=\"tru\">trừ 3 điểm: sai &lt;luật&gt;</td></tr>\n<tr>" + so("2") + doi("B2") +
          so("1") + phu("0") + phu("0") + phu("1") + phu("0") + phu("2") + so("-2") + diem("0") +
          "<td class=\"tru\"></td></tr>\n"
          "</tbody>\n</table></div>\n"
          "<p class=\"ghi-chu\">Các đội bằng điểm (xếp theo đối đầu, rồi hiệu số, bàn thắng):</p>\n"
          "<ul class=\"ghi-chu\">\n"
          "<li>B1, B2 (0 điểm): tách theo điểm đối đầu</li>\n"
          "</ul>\n"
          "<h3>Các trận giữa các bảng (không tính vào bảng nào)</h3>\n"
          "<div class=\"khung\"><table>\n"
          "<thead><tr><th class=\"so\">Dòng</th><th class=\"so\">Trận</th><th>Đội 1</th>"
          "<th>Đội 2</th><th>Tỉ số</th><th>Bảng</th></tr></thead>\n<tbody>\n<tr>" +
          so("19") + so("5") + "<td>A1</td><td>B1</td><td>1:1</td><td>A - B</td></tr>\n<tr>" +
          so("20") + so("6") +
          "<td>X</td><td>A2</td><td>0:2</td><td>(không có bảng) - A</td></tr>\n"
          "</tbody>\n</table></div>\n"
          "<h3>Các trận không được tính</h3>\n"
          "<div class=\"khung\"><table>\n"
          "<thead><tr><th class=\"so\">Dòng</th><th class=\"so\">Trận</th><th>Đội 1</th>"
          "<th>Đội 2</th><th>Lý do</th></tr></thead>\n<tbody>\n<tr>" +
          so("21") + so("7") +
          "<td>A1</td><td>Z</td><td>đội 2 không có trong danh sách đội bóng</td></tr>\n"
          "</tbody>\n</table></div>\n",
      trang.substr(dau, het - dau));
}

}  // namespace
