/*
 * Turns computed standings into the page's markup; nothing is ranked or counted here. GhiXepHang
 * writes the ranking rule and a legend, then has GhiMotBang write each table, and ends with the
 * matches between groups and those not counted, each section left out when it has no match. All of
 * it is appended to the caller's Trang in reading order, so a table opened with MoBang must be
 * closed with KhepBang before the next heading.
 */
#include "tournament/TrangXepHang.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "tournament/BangXepHang.h"
#include "tournament/LuatXepHang.h"
#include "tournament/XepHang.h"

// Markup is written only from the literals below; every value goes through Trang::GiaTri, which
// escapes it.

namespace trang {
namespace {

// A number cell of the standings left out on a narrow screen.
void OPhu(std::int64_t so, Trang& t) {
  // Trang::O has no class for hidden cells, so the cell is built here. The column's header in kCot
  // must have `phu` set too, or headers and cells stop lining up on a narrow screen.
  t.Chu("<td class=\"so phu\">");
  t.So(so);
  t.Chu("</td>");
}

// How the standings rank, as the page says it above them.
std::string_view CachXep(xephang::ThuTu thuTu) {
  switch (thuTu) {
    case xephang::ThuTu::kHieuSo:
      // The default order leaves the switch for the sentence after it, which also keeps the
      // function returning text for a value outside the enumerators.
      break;
    case xephang::ThuTu::kHieuSoRoiDoiDau:
      return "Thắng 3 điểm, hòa 1 điểm. Xếp theo điểm, rồi hiệu số, rồi số bàn thắng, rồi đối đầu "
             "(điểm, hiệu số, bàn thắng trong các trận giữa các đội còn bằng nhau); các đội bằng "
             "nhau sau mọi chỉ số cùng hạng.";
    case xephang::ThuTu::kDoiDau:
      return "Thắng 3 điểm, hòa 1 điểm. Xếp theo điểm, rồi đối đầu (điểm, hiệu số, bàn thắng "
             "trong các trận giữa các đội bằng điểm, xét lại giữa các đội còn bằng nhau), rồi "
             "hiệu số, rồi số bàn thắng; các đội bằng nhau sau mọi chỉ số cùng hạng.";
  }
  return "Thắng 3 điểm, hòa 1 điểm. Xếp theo điểm, rồi hiệu số, rồi số bàn thắng; các đội bằng "
         "nhau cả ba điều đó cùng hạng.";
}

// One table, its deductions beside the teams and, as on the console, what parted the teams
// equal on points.
void GhiMotBang(const BangXepHang& xepHang, Trang& t) {
  // Leaves before MoBang, so no table is left open.
  if (xepHang.CacHang().empty()) {
    t.Chu("<p>Chưa có đội bóng nào.</p>\n");
    return;
  }
  // One team with a deduction is enough to give every row the extra cell; header and rows both
  // follow this flag so that their cell counts agree.
  bool coTruDiem = false;
  for (const BangXepHang::Hang& h : xepHang.CacHang()) coTruDiem = coTruDiem || h.truDiem != 0;
  // The last column only when some team has a deduction; a phone keeps it, as the points it
  // explains.
  constexpr TieuDe kCot[] = {{"Hạng", true},
                             {"Đội bóng", false},
                             {"Trận", true, "Tr"},
                             {"Thắng", true, {}, true},
                             {"Hòa", true, {}, true},
                             {"Thua", true, {}, true},
                             {"Bàn thắng", true, {}, true},
                             {"Bàn thua", true, {}, true},
                             {"Hiệu số", true, "HS"},
                             {"Điểm", true, "Đ"},
                             {"Trừ điểm", false}};
  // Dropping the last column works only while the deduction stays last in kCot: 11 headers with
  // it, 10 without.
  t.MoBang(kCot, std::size(kCot) - (coTruDiem ? 0 : 1), "xep-hang");
  for (const BangXepHang::Hang& h : xepHang.CacHang()) {
    t.Chu("<tr>");
    t.O(h.hang);
    t.Chu("<td class=\"ten\">");
    t.GiaTri(xepHang.TenDoi(h.doi));
    t.Chu("</td>");
    t.O(h.soTran);
    OPhu(h.thang, t);
    OPhu(h.hoa, t);
    OPhu(h.thua, t);
    OPhu(h.banThang, t);
    OPhu(h.banThua, t);
    t.Chu("<td class=\"so\">");
    // So writes the minus sign itself but no plus: 3 shows as +3, 0 as 0, -2 as -2.
    if (h.HieuSo() > 0) t.Chu("+");
    t.So(h.HieuSo());
    t.Chu("</td><td class=\"so diem\">");
    t.So(h.diem);
    t.Chu("</td>");
    if (coTruDiem) {
      t.Chu("<td class=\"tru\">");
      t.GiaTri(xepHang.GhiChuTruDiem(h.doi, BangXepHang::KieuChu::kCoDau));
      t.Chu("</td>");
    }
    t.Chu("</tr>\n");
  }
  t.KhepBang();
  if (!xepHang.CoGhiChuNhom()) return;
  t.Chu("<p class=\"ghi-chu\">");
  t.Chu(BangXepHang::TieuDeGhiChu(xepHang.ThuTu(), BangXepHang::KieuChu::kCoDau));
  t.Chu("</p>\n<ul class=\"ghi-chu\">\n");
  for (const xephang::NhomBangDiem& nhom : xepHang.CacNhomBangDiem()) {
    t.Chu("<li>");
    t.GiaTri(xepHang.GhiChuNhom(nhom, BangXepHang::KieuChu::kCoDau));
    t.Chu("</li>\n");
  }
  t.Chu("</ul>\n");
}

}  // namespace

void GhiXepHang(const XepHangTheoBang& xepHang, Trang& t) {
  t.Chu("<h2>Bảng xếp hạng</h2>\n<p class=\"ghi-chu\">");
  // The first table's order speaks for all of them, and there must be at least one table, even if
  // it has no teams.
  t.Chu(CachXep(xepHang.CacBang()[0].ThuTu()));
  t.Chu("</p>\n");
  bool coDoi = false;
  // The legend explains the short headings, which appear only if some table has a team to show.
  for (const BangXepHang& bang : xepHang.CacBang()) coDoi = coDoi || !bang.CacHang().empty();
  if (coDoi) {
    t.Chu(
        "<p class=\"ghi-chu chu-giai\">Tr: số trận, HS: hiệu số, Đ: điểm. Số trận thắng, hòa, "
        "thua và số bàn có trên màn hình rộng và bản in.</p>\n");
  }
  const std::vector<std::string_view>& tenBang = xepHang.TenBang();
  for (std::size_t b = 0; b < xepHang.CacBang().size(); ++b) {
    // No names means no group headings; otherwise names and tables run in parallel, so name b
    // belongs to table b.
    if (!tenBang.empty()) {
      t.Chu("<h3>Bảng ");
      t.GiaTri(tenBang[b]);
      t.Chu("</h3>\n");
    }
    GhiMotBang(xepHang.CacBang()[b], t);
  }
  if (!xepHang.CacTranGiuaBang().empty()) {
    const auto bang = [&](std::size_t b) {
      // Tested before indexing, since this marker stands for a team without a group and is no
      // position in `tenBang`.
      if (b == LuatXepHang::kKhongCoBang) {
        t.Chu("(không có bảng)");
      } else {
        t.GiaTri(tenBang[b]);
      }
    };
    t.Chu("<h3>Các trận giữa các bảng (không tính vào bảng nào)</h3>\n");
    t.MoBang({{"Dòng", true},
              {"Trận", true},
              {"Đội 1", false},
              {"Đội 2", false},
              {"Tỉ số", false},
              {"Bảng", false}});
    for (const XepHangTheoBang::TranGiuaBang& g : xepHang.CacTranGiuaBang()) {
      const BangXepHang::Tran& tran = xepHang.TranDau(g.tran);
      t.Chu("<tr>");
      t.O(tran.dong);
      // `g.tran` counts from 0 and readers count from 1, so index 0 shows as match 1; TranDau
      // above takes the index unchanged.
      t.O(static_cast<std::int64_t>(g.tran + 1));
      t.O(tran.doi1);
      t.O(tran.doi2);
      t.Chu("<td>");
      t.So(tran.ban1);
      t.Chu(":");
      t.So(tran.ban2);
      t.Chu("</td><td>");
      bang(g.bang1);
      t.Chu(" - ");
      bang(g.bang2);
      t.Chu("</td></tr>\n");
    }
    t.KhepBang();
  }
  if (xepHang.CacTranKhongTinh().empty()) return;
  t.Chu("<h3>Các trận không được tính</h3>\n");
  t.MoBang({{"Dòng", true}, {"Trận", true}, {"Đội 1", false}, {"Đội 2", false}, {"Lý do", false}});
  // The same index serves for the lookup and, plus one, for the number shown; the reason takes the
  // last cell.
  for (const BangXepHang::TranKhongTinh& k : xepHang.CacTranKhongTinh()) {
    const BangXepHang::Tran& tran = xepHang.TranDau(k.tran);
    t.Chu("<tr>");
    t.O(tran.dong);
    t.O(static_cast<std::int64_t>(k.tran + 1));
    t.O(tran.doi1);
    t.O(tran.doi2);
    t.Chu("<td>");
    t.Chu(BangXepHang::MoTa(k.lyDo, BangXepHang::KieuChu::kCoDau));
    t.Chu("</td></tr>\n");
  }
  t.KhepBang();
}

}  // namespace trang
