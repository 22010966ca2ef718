#include "tournament/TrangHtml.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "records/CauThu.h"
#include "table/GhiChu.h"
#include "text/ThoatHtml.h"
#include "tournament/BangXepHang.h"
#include "tournament/TiLe.h"
#include "tournament/TinhDiem.h"

// Markup is written only from the literals below; every value from the file goes through
// Trang::GiaTri, which escapes it.

namespace trang {
namespace {

// On a phone, body text wraps anywhere rather than widen the page, and a table keeps its cells
// on one line and scrolls inside its box. On paper, tables wrap to the page's width instead, and
// each repeats its header row on every page it spans.
constexpr std::string_view kDau =
    "<!DOCTYPE html>\n"
    "<html lang=\"vi\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
    "<title>Báo cáo giải đấu</title>\n"
    "<style>\n"
    "*{box-sizing:border-box}\n"
    "body{margin:0 auto;max-width:64rem;padding:0.75rem;color:#111;background:#fff;"
    "font-family:\"Noto Sans\",\"DejaVu Sans\",\"Segoe UI\",Roboto,Arial,sans-serif;"
    "line-height:1.4;overflow-wrap:anywhere}\n"
    "h1{font-size:1.5rem;margin:0.5rem 0}\n"
    "h2{font-size:1.25rem;margin:1.75rem 0 0.5rem;border-bottom:2px solid #356}\n"
    "h3{font-size:1.05rem;margin:1.25rem 0 0.25rem}\n"
    "p{margin:0.25rem 0 0.5rem}\n"
    ".ghi-chu{color:#444;font-size:0.9rem}\n"
    ".khung{overflow-x:auto;max-width:100%;margin:0.25rem 0 1rem}\n"
    "table{border-collapse:collapse;font-size:0.9rem}\n"
    "th,td{border:1px solid #999;padding:0.2rem 0.45rem;text-align:left;vertical-align:top;"
    "white-space:nowrap;overflow-wrap:normal}\n"
    "th{background:#e8eef3}\n"
    "tbody tr:nth-child(even){background:#f6f6f6}\n"
    ".so{text-align:right}\n"
    "@media print{\n"
    "@page{size:A4;margin:12mm}\n"
    "body{max-width:none;padding:0;font-size:10pt}\n"
    ".khung{overflow:visible}\n"
    "table{width:100%;font-size:9pt}\n"
    "th,td{white-space:normal}\n"
    "td{overflow-wrap:anywhere}\n"
    "thead{display:table-header-group}\n"
    "tr{break-inside:avoid}\n"
    "h2,h3{break-after:avoid}\n"
    "}\n"
    "</style>\n"
    "</head>\n"
    "<body>\n"
    "<h1>Báo cáo giải đấu</h1>\n";
constexpr std::string_view kCuoi = "</body>\n</html>\n";

// A header cell: its title, and whether the column holds numbers.
struct TieuDe {
  std::string_view chu;
  bool so;
};

// The page as it is written: markup and escaped values gather in a buffer that goes to the
// stream a block at a time, so memory stays that of a block whatever the tournament's size.
// Every write makes its own room first: a comparison, where a string's append costs a call.
class Trang {
 public:
  explicit Trang(std::ostream& ra) : ra_(ra), luu_(2 * kKhoi, '\0'), con_(luu_.data()) {}

  // Markup, from the literals of this file only.
  void Chu(std::string_view maDanh) {
    DanhCho(maDanh.size());
    std::memcpy(con_, maDanh.data(), maDanh.size());
    con_ += maDanh.size();
  }
  // A value from the file, escaped.
  void GiaTri(std::string_view giaTri) {
    DanhCho(html::kToiDaMoiByte * giaTri.size());
    con_ = html::GhiVanBan(giaTri, con_);
  }
  void So(std::int64_t so) {
    DanhCho(kChuSoToiDa);
    con_ = std::to_chars(con_, con_ + kChuSoToiDa, so).ptr;
  }

  void O(std::string_view giaTri) {
    Chu("<td>");
    GiaTri(giaTri);
    Chu("</td>");
  }
  void O(std::int64_t so) {
    Chu("<td class=\"so\">");
    So(so);
    Chu("</td>");
  }

  // The opening of a table in its scrolling box, with its header row.
  void MoBang(std::initializer_list<TieuDe> cot) {
    Chu("<div class=\"khung\"><table>\n<thead><tr>");
    for (const TieuDe& tieuDe : cot) {
      Chu(tieuDe.so ? "<th class=\"so\">" : "<th>");
      Chu(tieuDe.chu);
      Chu("</th>");
    }
    Chu("</tr></thead>\n<tbody>\n");
  }
  void DongBang() { Chu("</tbody>\n</table></div>\n"); }

  // Hands what has gathered to the stream once it makes a block.
  void GuiNeuDay() {
    if (DaDung() >= kKhoi) Gui();
  }
  void Gui() {
    GhiChu(ra_, std::string_view(luu_.data(), DaDung()));
    con_ = luu_.data();
  }

 private:
  static constexpr std::size_t kKhoi = std::size_t{1} << 16;
  static constexpr std::size_t kChuSoToiDa = 20;  // "-9223372036854775808"

  std::size_t DaDung() const { return static_cast<std::size_t>(con_ - luu_.data()); }
  void DanhCho(std::size_t n) {
    if (luu_.size() - DaDung() < n) MoRong(n);
  }
  void MoRong(std::size_t n) {
    const std::size_t daDung = DaDung();
    luu_.resize(std::max(2 * luu_.size(), daDung + n));
    con_ = luu_.data() + daDung;
  }

  std::ostream& ra_;
  std::string luu_;
  char* con_;  // where the next byte goes
};

std::string_view MoTa(BangXepHang::LyDo lyDo) {
  switch (lyDo) {
    case BangXepHang::LyDo::kDoi1KhongCo:
      return "đội 1 không có trong danh sách đội bóng";
    case BangXepHang::LyDo::kDoi2KhongCo:
      return "đội 2 không có trong danh sách đội bóng";
    case BangXepHang::LyDo::kHaiDoiKhongCo:
      return "cả hai đội không có trong danh sách đội bóng";
    case BangXepHang::LyDo::kCungMotDoi:
      break;
  }
  return "đội 1 và đội 2 là một đội";
}

void GhiXepHang(const BangXepHang& xepHang, Trang& t) {
  t.Chu(
      "<h2>Bảng xếp hạng</h2>\n"
      "<p class=\"ghi-chu\">Thắng 3 điểm, hòa 1 điểm. Xếp theo điểm, rồi hiệu số, rồi số bàn "
      "thắng; các đội bằng nhau cả ba điều đó cùng hạng.</p>\n");
  if (xepHang.CacHang().empty()) {
    t.Chu("<p>Chưa có đội bóng nào.</p>\n");
  } else {
    t.MoBang({{"Hạng", true},
              {"Đội bóng", false},
              {"Trận", true},
              {"Thắng", true},
              {"Hòa", true},
              {"Thua", true},
              {"Bàn thắng", true},
              {"Bàn thua", true},
              {"Hiệu số", true},
              {"Điểm", true}});
    for (const BangXepHang::Hang& h : xepHang.CacHang()) {
      t.Chu("<tr>");
      t.O(h.hang);
      t.O(xepHang.TenDoi(h.doi));
      t.O(h.soTran);
      t.O(h.thang);
      t.O(h.hoa);
      t.O(h.thua);
      t.O(h.banThang);
      t.O(h.banThua);
      t.Chu("<td class=\"so\">");
      if (h.HieuSo() > 0) t.Chu("+");
      t.So(h.HieuSo());
      t.Chu("</td>");
      t.O(h.diem);
      t.Chu("</tr>\n");
    }
    t.DongBang();
  }
  if (xepHang.CacTranKhongTinh().empty()) return;
  t.Chu("<h3>Các trận không được tính</h3>\n");
  t.MoBang({{"Dòng", true}, {"Trận", true}, {"Đội 1", false}, {"Đội 2", false}, {"Lý do", false}});
  for (const BangXepHang::TranKhongTinh& k : xepHang.CacTranKhongTinh()) {
    const BangXepHang::Tran& tran = xepHang.TranDau(k.tran);
    t.Chu("<tr>");
    t.O(tran.dong);
    t.O(static_cast<std::int64_t>(k.tran + 1));
    t.O(tran.doi1);
    t.O(tran.doi2);
    t.Chu("<td>");
    t.Chu(MoTa(k.lyDo));
    t.Chu("</td></tr>\n");
  }
  t.DongBang();
}

void GhiDiemCauLacBo(std::string_view noiDung, const KeHoachNap& keHoach, Trang& t) {
  diem::BangDiem bangDiem{};
  for (const DongTranDau& tran : keHoach.tranDau) {
    diem::CongDiem(tran.truong.Truong(noiDung, 2), tran.truong.Truong(noiDung, 3),
                   tran.tiSoDoi1.giaTri, tran.tiSoDoi2.giaTri, &bangDiem);
  }
  t.Chu(
      "<h2>Điểm của ba câu lạc bộ</h2>\n"
      "<p class=\"ghi-chu\">Như chức năng 5: chỉ các trận giữa hai trong ba đội này, tên viết "
      "đúng như dưới đây.</p>\n");
  t.MoBang({{"STT", true}, {"Đội bóng", false}, {"Điểm", true}});
  for (std::size_t i = 0; i < diem::kCauLacBo.size(); ++i) {
    t.Chu("<tr>");
    t.O(static_cast<std::int64_t>(i + 1));
    t.O(diem::kCauLacBo[i]);
    t.O(bangDiem[i]);
    t.Chu("</tr>\n");
  }
  t.DongBang();
}

void GhiTranDau(std::string_view noiDung, const KeHoachNap& keHoach, Trang& t) {
  t.Chu("<h2>Các trận đấu</h2>\n");
  if (keHoach.tranDau.empty()) {
    t.Chu("<p>Chưa có trận đấu nào.</p>\n");
    return;
  }
  t.MoBang({{"STT", true},
            {"Ngày", false},
            {"Sân", false},
            {"Đội 1", false},
            {"Tỉ số", false},
            {"Đội 2", false}});
  for (std::size_t k = 0; k < keHoach.tranDau.size(); ++k) {
    const DongTranDau& tran = keHoach.tranDau[k];
    t.Chu("<tr>");
    t.O(static_cast<std::int64_t>(k + 1));
    t.O(tran.truong.Truong(noiDung, 0));
    t.O(tran.truong.Truong(noiDung, 1));
    t.O(tran.truong.Truong(noiDung, 2));
    t.Chu("<td>");
    t.So(tran.tiSoDoi1.giaTri);
    t.Chu(":");
    t.So(tran.tiSoDoi2.giaTri);
    t.Chu("</td>");
    t.O(tran.truong.Truong(noiDung, 3));
    t.Chu("</tr>\n");
  }
  t.DongBang();
}

// As choice 3 counts: players heavier than 70 kg, over all players.
void GhiTiLe(const KeHoachNap& keHoach, Trang& t) {
  int tren70kg = 0;
  for (const DongCauThu& cauThu : keHoach.cauThu) {
    if (CauThu::NangHon70kg(cauThu.canNang.giaTri)) ++tren70kg;
  }
  const int tong = static_cast<int>(keHoach.cauThu.size());
  t.Chu("<h2>Cầu thủ nặng trên 70 kg</h2>\n<p>");
  if (tong == 0) {
    t.Chu("Chưa có cầu thủ nào.</p>\n");
    return;
  }
  t.So(tren70kg);
  t.Chu(" trên ");
  t.So(tong);
  t.Chu(" cầu thủ, tỉ lệ ");
  t.Chu(tile::DinhDangTiLe(tren70kg, tong));
  t.Chu(" %.</p>\n");
}

void GhiDoiBong(std::string_view noiDung, const KeHoachNap& keHoach, Trang& t) {
  t.Chu("<h2>Các đội bóng</h2>\n");
  if (keHoach.doiBong.empty()) t.Chu("<p>Chưa có đội bóng nào.</p>\n");
  const DongCauThu* cauThu = keHoach.cauThu.data();
  for (std::size_t i = 0; i < keHoach.doiBong.size(); ++i) {
    const DongDoiBong& doi = keHoach.doiBong[i];
    t.Chu("<h3>");
    t.So(static_cast<std::int64_t>(i + 1));
    t.Chu(". ");
    t.GiaTri(doi.truong.Truong(noiDung, 0));
    t.Chu("</h3>\n<p>Địa phương: ");
    t.GiaTri(doi.truong.Truong(noiDung, 1));
    t.Chu(". Huấn luyện viên: ");
    t.GiaTri(doi.HuanLuyenVien(noiDung));
    t.Chu(".</p>\n");
    if (doi.soCauThu == 0) {
      t.Chu("<p>Chưa có cầu thủ nào.</p>\n");
      continue;
    }
    t.MoBang({{"STT", true},
              {"Họ và tên", false},
              {"Số chứng minh", false},
              {"Quốc tịch", false},
              {"Ngày sinh", false},
              {"Chiều cao", false},
              {"Vị trí", false},
              {"Cân nặng (kg)", true}});
    for (std::int32_t j = 0; j < doi.soCauThu; ++j) {
      const DongCauThu& ct = cauThu[j];
      t.Chu("<tr>");
      t.O(j + 1);
      for (std::size_t truong = 0; truong < 6; ++truong) t.O(ct.truong.Truong(noiDung, truong));
      t.O(ct.canNang.giaTri);
      t.Chu("</tr>\n");
      t.GuiNeuDay();
    }
    t.DongBang();
    cauThu += doi.soCauThu;
  }
}

}  // namespace

void GhiTrangHtml(std::string_view noiDung, const KeHoachNap& keHoach, std::ostream& ra) {
  Trang t(ra);
  t.Chu(kDau);
  t.Chu("<p>");
  t.So(static_cast<std::int64_t>(keHoach.doiBong.size()));
  t.Chu(" đội bóng, ");
  t.So(static_cast<std::int64_t>(keHoach.cauThu.size()));
  t.Chu(" cầu thủ, ");
  t.So(static_cast<std::int64_t>(keHoach.tranDau.size()));
  t.Chu(" trận đấu.</p>\n");
  GhiXepHang(BangXepHang::TuKeHoach(noiDung, keHoach), t);
  GhiDiemCauLacBo(noiDung, keHoach, t);
  GhiTranDau(noiDung, keHoach, t);
  GhiTiLe(keHoach, t);
  GhiDoiBong(noiDung, keHoach, t);
  t.Chu(kCuoi);
  t.Gui();
}

bool LaTrangDaViet(std::string_view dau) {
  // What no other page has: the opening and this program's title, which every version wrote.
  const std::string_view nhanDien = kDau.substr(0, kDau.find("</title>\n") + 9);
  static_assert(kSoByteNhanDien > 200, "the opening up to the title must fit");
  return dau.substr(0, nhanDien.size()) == nhanDien;
}

}  // namespace trang
