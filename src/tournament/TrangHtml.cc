#include "tournament/TrangHtml.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tournament/BangXepHang.h"
#include "tournament/NhomTheoNgay.h"
#include "tournament/TiLe.h"
#include "tournament/TinhDiem.h"
#include "tournament/TrangViet.h"
#include "tournament/TrangXepHang.h"
#include "tournament/XepHangTheoBang.h"

// Markup is written only from the literals below and TrangXepHang's; every value from the file
// goes through Trang::GiaTri (TrangViet), which escapes it.

namespace trang {
namespace {

// On a phone, body text wraps anywhere rather than widen the page, and a table keeps its cells
// on one line and scrolls inside its box. On paper, tables wrap to the page's width instead, and
// each repeats its header row on every page it spans.
//
// On a narrow screen the standings keep rank, team, played, goal difference and points, with
// short headings and a legend, and a long team name wraps, so that nothing of them scrolls; a
// result is a line of text that wraps like any other. Print is not a screen: A4 keeps every
// column.
constexpr std::string_view kDau =
    "<!DOCTYPE html>\n"
    "<html lang=\"vi\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
    "<meta name=\"generator\" content=\"giaidau\">\n"
    "<title>";
constexpr std::string_view kKieu =
    "</title>\n"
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
    ".ngan,.chu-giai{display:none}\n"
    ".ket-qua{list-style:none;padding:0;margin:0.25rem 0 1rem}\n"
    ".ket-qua li{padding:0.25rem 0;border-bottom:1px solid #ddd}\n"
    ".ti-so{font-weight:bold;white-space:nowrap;margin:0 0.35em}\n"
    ".san,.khong-tinh{font-size:0.9rem;color:#444}\n"
    ".san{display:inline-block}\n"
    ".khong-tinh{color:#a00}\n"
    "@media screen and (max-width:40rem){\n"
    ".xep-hang{width:100%}\n"
    ".xep-hang .phu,.xep-hang .dai{display:none}\n"
    ".xep-hang .ngan{display:inline}\n"
    ".xep-hang .ten,.xep-hang .tru{white-space:normal;overflow-wrap:anywhere}\n"
    ".chu-giai{display:block}\n"
    "}\n"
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
    "<h1>";
constexpr std::string_view kCuoi = "</body>\n</html>\n";

// Only when one of the three clubs is listed: a school's own tournament has no use for it.
void GhiDiemCauLacBo(const TepGiaiDau& tep, Trang& t) {
  bool coCauLacBo = false;
  for (std::size_t i = 0; i < tep.SoDoiBong() && !coCauLacBo; ++i) {
    coCauLacBo = diem::LaCauLacBo(tep.DoiThu(i).ten);
  }
  if (!coCauLacBo) return;
  diem::BangDiem bangDiem{};
  for (std::size_t k = 0; k < tep.SoTranDau(); ++k) {
    const TepGiaiDau::Tran tran = tep.TranThu(k);
    diem::CongDiem(tran.doi1, tran.doi2, tran.ban1, tran.ban2, &bangDiem);
  }
  t.Chu(
      "<h2>Điểm của ba câu lạc bộ</h2>\n"
      "<p class=\"ghi-chu\">Chỉ tính các trận giữa hai trong ba đội này, với tên đội viết đúng "
      "như dưới đây.</p>\n");
  t.MoBang({{"STT", true}, {"Đội bóng", false}, {"Điểm", true}});
  for (std::size_t i = 0; i < diem::kCauLacBo.size(); ++i) {
    t.Chu("<tr>");
    t.O(static_cast<std::int64_t>(i + 1));
    t.O(diem::kCauLacBo[i]);
    t.O(bangDiem[i]);
    t.Chu("</tr>\n");
  }
  t.KhepBang();
}

// The results, a group a day, the latest first (NhomTheoNgay), each match a line of text:
// "10A1 2 – 1 10A2 (San A)", and why a match the standings leave out is not counted.
void GhiKetQua(const TepGiaiDau& tep, const NhomTheoNgay& nhom, const XepHangTheoBang& xepHang,
               Trang& t) {
  t.Chu("<h2>Kết quả các trận đấu</h2>\n");
  if (tep.SoTranDau() == 0) {
    t.Chu("<p>Chưa có trận đấu nào.</p>\n");
    return;
  }
  std::vector<bool> khongTinh(tep.SoTranDau(), false);
  for (const BangXepHang::TranKhongTinh& k : xepHang.CacTranKhongTinh()) khongTinh[k.tran] = true;
  for (const NhomTheoNgay::Nhom& ngay : nhom.CacNhom()) {
    t.Chu("<h3>Ngày ");
    t.GiaTri(ngay.Ten());
    t.Chu("</h3>\n<ul class=\"ket-qua\">\n");
    for (const std::size_t k : ngay.tran) {
      const TepGiaiDau::Tran tran = tep.TranThu(k);
      t.Chu("<li><span class=\"doi\">");
      t.GiaTri(tran.doi1);
      t.Chu("</span> <span class=\"ti-so\">");
      t.So(tran.ban1);
      t.Chu(" – ");
      t.So(tran.ban2);
      t.Chu("</span> <span class=\"doi\">");
      t.GiaTri(tran.doi2);
      t.Chu("</span> <span class=\"san\">(");
      t.GiaTri(tran.san);
      t.Chu(")</span>");
      if (khongTinh[k]) t.Chu(" <span class=\"khong-tinh\">không tính vào bảng xếp hạng</span>");
      t.Chu("</li>\n");
    }
    t.Chu("</ul>\n");
  }
}

// As choice 3 counts.
void GhiTiLe(const TepGiaiDau& tep, Trang& t) {
  tile::DemCanNang dem;
  for (std::size_t k = 0; k < tep.SoCauThu(); ++k) dem.Them(tep.CauThuThu(k).canNang);
  t.Chu("<h2>Cầu thủ nặng trên 70 kg</h2>\n<p>");
  if (dem.tong == 0) {
    t.Chu("Chưa có cầu thủ nào.</p>\n");
    return;
  }
  t.So(dem.tren70kg);
  t.Chu(" trên ");
  t.So(dem.tong);
  t.Chu(" cầu thủ, tỉ lệ ");
  t.Chu(dem.TiLe());
  t.Chu(" %.</p>\n");
}

// Each team with its squad: every player's name and position, or, with `dayDu`, every field.
void GhiDoiBong(const TepGiaiDau& tep, bool dayDu, Trang& t) {
  t.Chu("<h2>Các đội bóng</h2>\n");
  if (tep.SoDoiBong() == 0) t.Chu("<p>Chưa có đội bóng nào.</p>\n");
  for (std::size_t i = 0; i < tep.SoDoiBong(); ++i) {
    const TepGiaiDau::Doi doi = tep.DoiThu(i);
    t.Chu("<h3>");
    t.So(static_cast<std::int64_t>(i + 1));
    t.Chu(". ");
    t.GiaTri(doi.ten);
    t.Chu("</h3>\n<p>Địa phương: ");
    t.GiaTri(doi.diaPhuong);
    t.Chu(". Huấn luyện viên: ");
    t.GiaTri(doi.huanLuyenVien);
    t.Chu(".</p>\n");
    if (doi.soCauThu == 0) {
      t.Chu("<p>Chưa có cầu thủ nào.</p>\n");
      continue;
    }
    if (dayDu) {
      t.MoBang({{"STT", true},
                {"Họ và tên", false},
                {"Số chứng minh", false},
                {"Quốc tịch", false},
                {"Ngày sinh", false},
                {"Chiều cao", false},
                {"Vị trí", false},
                {"Cân nặng (kg)", true}});
    } else {
      t.MoBang({{"STT", true}, {"Họ và tên", false}, {"Vị trí", false}});
    }
    for (std::int32_t j = 0; j < doi.soCauThu; ++j) {
      const TepGiaiDau::CauThu ct = tep.CauThuCua(i, j);
      t.Chu("<tr>");
      t.O(j + 1);
      if (dayDu) {
        for (const std::string_view truong :
             {ct.hoVaTen, ct.soChungMinh, ct.quocTich, ct.ngaySinh, ct.chieuCao, ct.viTri}) {
          t.O(truong);
        }
        t.O(ct.canNang);
      } else {
        t.O(ct.hoVaTen);
        t.O(ct.viTri);
      }
      t.Chu("</tr>\n");
    }
    t.KhepBang();
  }
}

}  // namespace

void GhiTrangHtml(const TepGiaiDau& tep, const XepHangTheoBang& xepHang, const TuyChon& tuyChon,
                  std::ostream& ra) {
  const NhomTheoNgay nhom = NhomTheoNgay::TuTep(tep);

  Trang t(ra);
  t.Chu(kDau);
  t.GiaTri(tuyChon.tenGiai);
  t.Chu(kKieu);
  t.GiaTri(tuyChon.tenGiai);
  t.Chu("</h1>\n<p>");
  if (nhom.CacNhom().empty()) {
    t.Chu("Chưa có trận đấu nào.");
  } else {
    // The latest day by value: the page says the same whatever the order of the lines.
    t.Chu("Cập nhật sau các trận đến ngày ");
    t.GiaTri(nhom.CacNhom()[0].Ten());
    t.Chu(".");
  }
  t.Chu("</p>\n<p>");
  t.So(static_cast<std::int64_t>(tep.SoDoiBong()));
  t.Chu(" đội bóng, ");
  t.So(static_cast<std::int64_t>(tep.SoCauThu()));
  t.Chu(" cầu thủ, ");
  t.So(static_cast<std::int64_t>(tep.SoTranDau()));
  t.Chu(" trận đấu.</p>\n");
  GhiXepHang(xepHang, t);
  GhiDiemCauLacBo(tep, t);
  GhiKetQua(tep, nhom, xepHang, t);
  GhiTiLe(tep, t);
  GhiDoiBong(tep, tuyChon.dayDu, t);
  t.Chu(kCuoi);
  t.Gui();
}

bool LaTrangDaViet(std::string_view dau) {
  // What no other page has: the opening that names this program; before the page had the
  // tournament's name for its title, the opening and the title every version wrote.
  static_assert(kSoByteNhanDien > 200, "the opening must fit");
  const std::string_view truoc = kDau.substr(0, kDau.find("<meta name=\"generator\""));
  constexpr std::string_view kTieuDeCu = "<title>Báo cáo giải đấu</title>\n";
  return dau.substr(0, kDau.size()) == kDau ||
         (dau.substr(0, truoc.size()) == truoc &&
          dau.substr(truoc.size(), kTieuDeCu.size()) == kTieuDeCu);
}

}  // namespace trang
