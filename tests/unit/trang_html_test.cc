// The report page: what it shows of an ordinary tournament, written out whole, and that no value
// from the file becomes markup, however it is made.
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

namespace {

std::string Trang(const std::string& noiDung) {
  const auto kiemTra = TepGiaiDau::KiemTra(noiDung, {100, 200, 100});
  const TepGiaiDau* tep = std::get_if<TepGiaiDau>(&kiemTra);
  EXPECT_NE(nullptr, tep);
  if (tep == nullptr) return "";
  std::ostringstream ra;
  trang::GhiTrangHtml(*tep, ra);
  return ra.str();
}

TEST(GhiTrangHtml, HeadIsSelfContainedAndPrintsOnA4) {
  const std::string trang = Trang(kGiaiDauMau);
  const std::string dau = trang.substr(0, trang.find("<body>"));
  EXPECT_EQ(0u,
            dau.find("<!DOCTYPE html>\n<html lang=\"vi\">\n<head>\n<meta charset=\"utf-8\">\n"));
  for (const char* co : {"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
                         "<title>Báo cáo giải đấu</title>", "@page{size:A4",
                         "thead{display:table-header-group}", ".khung{overflow-x:auto"}) {
    EXPECT_NE(std::string::npos, dau.find(co)) << co;
  }
  // Nothing that runs or is fetched.
  for (const char* khong : {"<script", "<link", "src=", "href", "url(", "@import", "//"}) {
    EXPECT_EQ(std::string::npos, trang.find(khong)) << khong;
  }
}

TEST(GhiTrangHtml, SampleTournamentWhole) {
  const std::string trang = Trang(kGiaiDauMau);
  EXPECT_EQ(
      "<body>\n"
      "<h1>Báo cáo giải đấu</h1>\n"
      "<p>2 đội bóng, 3 cầu thủ, 2 trận đấu.</p>\n"
      "<h2>Bảng xếp hạng</h2>\n"
      "<p class=\"ghi-chu\">Thắng 3 điểm, hòa 1 điểm. Xếp theo điểm, rồi hiệu số, rồi số bàn "
      "thắng; các đội bằng nhau cả ba điều đó cùng hạng.</p>\n"
      "<div class=\"khung\"><table>\n"
      "<thead><tr><th class=\"so\">Hạng</th><th>Đội bóng</th><th class=\"so\">Trận</th>"
      "<th class=\"so\">Thắng</th><th class=\"so\">Hòa</th><th class=\"so\">Thua</th>"
      "<th class=\"so\">Bàn thắng</th><th class=\"so\">Bàn thua</th>"
      "<th class=\"so\">Hiệu số</th><th class=\"so\">Điểm</th></tr></thead>\n"
      "<tbody>\n"
      "<tr><td class=\"so\">1</td><td>Doi A</td><td class=\"so\">2</td><td class=\"so\">1</td>"
      "<td class=\"so\">1</td><td class=\"so\">0</td><td class=\"so\">2</td>"
      "<td class=\"so\">1</td><td class=\"so\">+1</td><td class=\"so\">4</td></tr>\n"
      "<tr><td class=\"so\">2</td><td>Doi B</td><td class=\"so\">2</td><td class=\"so\">0</td>"
      "<td class=\"so\">1</td><td class=\"so\">1</td><td class=\"so\">1</td>"
      "<td class=\"so\">2</td><td class=\"so\">-1</td><td class=\"so\">1</td></tr>\n"
      "</tbody>\n"
      "</table></div>\n"
      "<h2>Các trận đấu</h2>\n"
      "<div class=\"khung\"><table>\n"
      "<thead><tr><th class=\"so\">STT</th><th>Ngày</th><th>Sân</th><th>Đội 1</th>"
      "<th>Tỉ số</th><th>Đội 2</th></tr></thead>\n"
      "<tbody>\n"
      "<tr><td class=\"so\">1</td><td>05/03/23</td><td>San A</td><td>Doi A</td><td>2:1</td>"
      "<td>Doi B</td></tr>\n"
      "<tr><td class=\"so\">2</td><td>12/03/23</td><td>San B</td><td>Doi B</td><td>0:0</td>"
      "<td>Doi A</td></tr>\n"
      "</tbody>\n"
      "</table></div>\n"
      "<h2>Cầu thủ nặng trên 70 kg</h2>\n"
      "<p>2 trên 3 cầu thủ, tỉ lệ 66.6667 %.</p>\n"
      "<h2>Các đội bóng</h2>\n"
      "<h3>1. Doi A</h3>\n"
      "<p>Địa phương: Tinh A. Huấn luyện viên: HLV Doi A.</p>\n"
      "<div class=\"khung\"><table>\n"
      "<thead><tr><th class=\"so\">STT</th><th>Họ và tên</th><th>Số chứng minh</th>"
      "<th>Quốc tịch</th><th>Ngày sinh</th><th>Chiều cao</th><th>Vị trí</th>"
      "<th class=\"so\">Cân nặng (kg)</th></tr></thead>\n"
      "<tbody>\n"
      "<tr><td class=\"so\">1</td><td>Cau thu A1</td><td>000000001</td><td>Viet Nam</td>"
      "<td>01/01/00</td><td>1m75</td><td>Tien dao</td><td class=\"so\">72</td></tr>\n"
      "<tr><td class=\"so\">2</td><td>Cau thu A2</td><td>000000002</td><td>Viet Nam</td>"
      "<td>15/06/01</td><td>1m70</td><td>Hau ve</td><td class=\"so\">68</td></tr>\n"
      "</tbody>\n"
      "</table></div>\n"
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
      "</table></div>\n"
      "</body>\n"
      "</html>\n",
      trang.substr(trang.find("<body>")));
}

// The three clubs' points only when one of them is listed, in words for a reader of the page.
TEST(GhiTrangHtml, TheClubsPointsOnlyWhenOneIsListed) {
  const std::string coCauLacBo = Trang(
      "2\nHa Noi FC#Ha Noi#HLV A\n0\nHai Phong FC#Hai Phong#HLV B\n0\n1\n"
      "05/03/23#San A#Ha Noi FC#Hai Phong FC#2#1\n");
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
  EXPECT_EQ(std::string::npos, Trang("0\n0\n").find("ba câu lạc bộ"));
}

TEST(GhiTrangHtml, EmptyTournamentSaysSo) {
  const std::string trang = Trang("0\n0\n");
  const std::string than = trang.substr(trang.find("<body>"));
  EXPECT_NE(std::string::npos, than.find("<p>0 đội bóng, 0 cầu thủ, 0 trận đấu.</p>\n"));
  EXPECT_NE(std::string::npos, than.find("<h2>Bảng xếp hạng</h2>\n<p class=\"ghi-chu\">"));
  EXPECT_NE(std::string::npos, than.find("<h2>Các trận đấu</h2>\n<p>Chưa có trận đấu nào.</p>\n"));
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
  const auto laTen = [](char c) { return c != ' ' && c != '>' && c != '=' && c != '\n'; };
  constexpr std::string_view kDoctype = "<!DOCTYPE html>\n";
  ASSERT_EQ(0u, trang.find(kDoctype));
  for (std::size_t o = trang.find('<', kDoctype.size()); o != std::string::npos;
       o = trang.find('<', o)) {
    std::size_t i = ++o;
    while (laTen(trang[i])) ++i;
    the->insert(trang.substr(o, i - o));
    while (trang[i] != '>') {
      while (trang[i] == ' ') ++i;
      const std::size_t dau = i;
      while (laTen(trang[i])) ++i;
      if (i > dau) thuocTinh->insert(trang.substr(dau, i - dau));
      if (trang[i] == '=') {
        ASSERT_EQ('"', trang[i + 1]);
        i = trang.find('"', i + 2) + 1;
        ASSERT_NE(0u, i);
      }
    }
    o = i;
  }
}

TEST(GhiTrangHtml, NoValueBecomesMarkup) {
  const std::string trang = Trang(kDoc);
  std::set<std::string> the;
  std::set<std::string> thuocTinh;
  DocThe(trang, &the, &thuocTinh);
  EXPECT_EQ((std::set<std::string>{
                "/body",  "/div",   "/h1", "/h2",   "/h3",    "/head",  "/html", "/p",    "/style",
                "/table", "/tbody", "/td", "/th",   "/thead", "/title", "/tr",   "body",  "div",
                "h1",     "h2",     "h3",  "head",  "html",   "meta",   "p",     "style", "table",
                "tbody",  "td",     "th",  "thead", "title",  "tr"}),
            the);
  EXPECT_EQ((std::set<std::string>{"charset", "class", "content", "lang", "name"}), thuocTinh);
  // Each value is there, as text.
  for (const char* giaTri :
       {"<td>&lt;img src=x onerror=alert(1)&gt;</td>",
        "<h3>1. &lt;img src=x onerror=alert(1)&gt;</h3>", "Địa phương: &lt;/table&gt;&lt;b&gt;.",
        "Huấn luyện viên: &quot;&#39;&gt;&lt;script&gt;alert(2)&lt;/script&gt;.",
        "<td>&lt;!--</td><td>&lt;a href=&#39;x&#39;&gt;</td><td>&amp;lt;</td>"
        "<td>&lt;style&gt;</td><td>&lt;/td&gt;&lt;/tr&gt;</td><td>&lt;svg onload=alert(3)&gt;</td>",
        "<h3>2. Ha\xEF\xBF\xBD Noi</h3>", "Huấn luyện viên: &#39; onmouseover=&#39;alert(4).",
        "<td>&lt;u&gt;</td><td>&lt;s&gt;</td><td>Ha\xEF\xBF\xBD Noi</td><td>2:2</td>"
        "<td>&quot;&gt;&lt;em&gt;</td>"}) {
    EXPECT_NE(std::string::npos, trang.find(giaTri)) << giaTri;
  }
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
  EXPECT_EQ(trang, Trang(kDoc));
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
  const TepGiaiDau& tep = std::get<TepGiaiDau>(kiemTra);
  LuatGiai luat;
  luat.thuTu = xephang::ThuTu::kDoiDau;
  luat.bang = {{"A", {"A1", "A2", "A3"}, 2}, {"B", {"B1", "B2"}, 3}};
  luat.truDiem = {{"B1", 3, "sai <luật>", 4}};
  LuatXepHang khop(0);
  ASSERT_FALSE(LuatXepHang::Khop({"A1", "A2", "A3", "B1", "B2", "X"}, luat, &khop));
  std::ostringstream ra;
  trang::GhiTrangHtml(tep, khop, ra);
  const std::string trang = ra.str();
  const std::size_t dau = trang.find("<h2>Bảng xếp hạng</h2>");
  const std::size_t het = trang.find("<h2>Các trận đấu</h2>");
  ASSERT_NE(std::string::npos, het);
  const auto so = [](const char* x) { return std::string("<td class=\"so\">") + x + "</td>"; };
  const std::string cot =
      "<thead><tr><th class=\"so\">Hạng</th><th>Đội bóng</th><th class=\"so\">Trận</th>"
      "<th class=\"so\">Thắng</th><th class=\"so\">Hòa</th><th class=\"so\">Thua</th>"
      "<th class=\"so\">Bàn thắng</th><th class=\"so\">Bàn thua</th>"
      "<th class=\"so\">Hiệu số</th><th class=\"so\">Điểm</th>";
  const auto hangA = [&](const char* ten) {
    return "<tr>" + so("1") + "<td>" + ten + "</td>" + so("2") + so("1") + so("0") + so("1") +
           so("1") + so("1") + so("0") + so("3") + "</tr>\n";
  };
  EXPECT_EQ(
      "<h2>Bảng xếp hạng</h2>\n"
      "<p class=\"ghi-chu\">Thắng 3 điểm, hòa 1 điểm. Xếp theo điểm, rồi đối đầu (điểm, hiệu số, "
      "bàn thắng trong các trận giữa các đội bằng điểm, xét lại giữa các đội còn bằng nhau), rồi "
      "hiệu số, rồi số bàn thắng; các đội bằng nhau sau mọi chỉ số cùng hạng.</p>\n"
      "<h3>Bảng A</h3>\n"
      "<div class=\"khung\"><table>\n" +
          cot + "</tr></thead>\n<tbody>\n" + hangA("A1") + hangA("A2") + hangA("A3") +
          "</tbody>\n</table></div>\n"
          "<p class=\"ghi-chu\">Các đội bằng điểm (xếp theo đối đầu, rồi hiệu số, bàn thắng):</p>\n"
          "<ul class=\"ghi-chu\">\n"
          "<li>A1, A2, A3 (3 điểm): bằng nhau sau mọi chỉ số: bốc thăm hoặc theo điều lệ</li>\n"
          "</ul>\n"
          "<h3>Bảng B</h3>\n"
          "<div class=\"khung\"><table>\n" +
          cot + "<th>Trừ điểm</th></tr></thead>\n<tbody>\n<tr>" + so("1") + "<td>B1</td>" +
          so("1") + so("1") + so("0") + so("0") + so("2") + so("0") + so("+2") + so("0") +
          "<td>trừ 3 điểm: sai &lt;luật&gt;</td></tr>\n<tr>" + so("2") + "<td>B2</td>" + so("1") +
          so("0") + so("0") + so("1") + so("0") + so("2") + so("-2") + so("0") +
          "<td></td></tr>\n"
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
