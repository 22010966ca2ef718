#include "tournament/ChanDoanMoTep.h"

#include <new>
#include <string_view>
#include <vector>

#include "platform/Tep.h"
#include "table/GhiChu.h"
#include "text/HienThi.h"
#include "tournament/TenTepGan.h"
#include "tournament/TrangHtml.h"

namespace chandoanmotep {
namespace {

// Where the file was looked for, as the lines below say it.
std::string TrongThuMuc(const std::string& thuMuc) {
  if (thuMuc.empty()) return "trong thu muc dang lam viec";
  return "trong thu muc \"" + hienthi::DuongDan(thuMuc) + '"';
}

// The files beside the missing one at `duongDan`, which is `phanThuMuc` then `tenCan`, whose
// names are near `tenCan`, and what to do about them; `ten` is `tenCan` as a message shows it.
void ThemTenGan(HeThongTep& heThong, const std::string& duongDan, const std::string& phanThuMuc,
                std::string_view tenCan, const std::string& ten, std::string* ra) {
  // Each entry is the folder part of `duongDan` followed by the entry's name.
  std::vector<std::string> tenBen;
  for (const std::string& muc : heThong.CanhBen(duongDan)) {
    if (muc.size() > phanThuMuc.size()) tenBen.push_back(muc.substr(phanThuMuc.size()));
  }
  const std::vector<tentepgan::TenGan> gan = tentepgan::XepTenGan(tenCan, tenBen);
  std::size_t soDaGhi = 0;
  const std::string* themDuoi = nullptr;
  for (const tentepgan::TenGan& g : gan) {
    if (soDaGhi == kSoToiDa) break;
    // A folder named so is not the file that was meant, nor a page this program wrote.
    if (heThong.XemLoai(phanThuMuc + g.ten) != LoaiDuongDan::kTepThuong) continue;
    const auto dau = DocPhanDau(heThong, phanThuMuc + g.ten, trang::kSoByteNhanDien);
    if (dau && trang::LaTrangDaViet(*dau)) continue;
    *ra += "Co file ten gan giong: \"" + hienthi::GiaTri(g.ten) + "\"\n";
    ++soDaGhi;
    if (g.doGan == tentepgan::DoGan::kThemDuoi && themDuoi == nullptr) themDuoi = &g.ten;
  }
  if (soDaGhi == 0) {
    *ra += "Khong co file nao ten gan giong trong thu muc do\n";
  } else if (themDuoi != nullptr) {
    const std::string hienThi = hienthi::GiaTri(*themDuoi);
    *ra += "Windows thuong an phan mo rong cua ten file: \"" + hienThi + "\" hien ra la \"" +
           hienthi::GiaTri(themDuoi->substr(0, themDuoi->rfind('.'))) + "\"\n";
    // Renamed while the extension stays hidden, it would keep the one too many.
    *ra += "De thay phan mo rong, bat \"File name extensions\" trong muc View cua File Explorer\n";
    *ra += "Sau do doi ten file \"" + hienThi + "\" thanh " + ten + '\n';
  } else {
    *ra += soDaGhi == 1 ? "Neu file tren" : "Neu mot trong cac file tren";
    *ra += " la file giai dau, hay doi ten no thanh " + ten + '\n';
  }
}

void ThemChanDoan(HeThongTep& heThong, const std::string& duongDan, std::string* ra) {
  const std::string_view tenCan = TenTrongThuMuc(duongDan);
  // A path that ends in a separator has no name of its own.
  const std::string ten = hienthi::GiaTri(tenCan.empty() ? std::string_view(duongDan) : tenCan);
  const std::string thuMuc = ThuMucChua(duongDan, heThong.ThuMucHienTai());
  // First: Windows finds "something" at a path whose folder is missing.
  const std::string phanThuMuc = duongDan.substr(0, duongDan.size() - tenCan.size());
  if (!phanThuMuc.empty() && heThong.XemLoai(phanThuMuc) == LoaiDuongDan::kKhongCo) {
    *ra += "Khong co thu muc \"" + hienthi::DuongDan(thuMuc) + "\"\n";
    return;
  }
  switch (heThong.XemLoai(duongDan)) {
    case LoaiDuongDan::kTepThuong:
      *ra += "Co file " + ten + ' ' + TrongThuMuc(thuMuc) + " nhung khong co quyen doc file do\n";
      return;
    case LoaiDuongDan::kThuMuc:
      *ra += ten + ' ' + TrongThuMuc(thuMuc) + " la mot thu muc, khong phai file\n";
      return;
    case LoaiDuongDan::kFifo:
      *ra += ten + ' ' + TrongThuMuc(thuMuc) +
             " la mot FIFO (ong dan co ten), khong phai file; chuong trinh khong doc tu no\n";
      return;
    case LoaiDuongDan::kLienKetHong:
      *ra += ten + ' ' + TrongThuMuc(thuMuc) +
             " la mot loi tat (lien ket) hong: file no tro toi khong con\n";
      return;
    case LoaiDuongDan::kKhac:
      // All the system says is that something other than a file was found: a device, a link
      // loop, or a folder this user may not look into.
      *ra += ten + ' ' + TrongThuMuc(thuMuc) +
             " khong phai la file doc duoc (co the la mot thiet bi, mot loi tat vong, hoac khong "
             "co quyen vao thu muc)\n";
      return;
    case LoaiDuongDan::kKhongCo:
      break;
  }
  *ra += "Khong co file " + ten + ' ' + TrongThuMuc(thuMuc) + '\n';
  ThemTenGan(heThong, duongDan, phanThuMuc, tenCan, ten, ra);
}

}  // namespace

void Ghi(HeThongTep& heThong, const std::string& duongDan, std::ostream& ra) {
  std::string chu;
  try {
    ThemChanDoan(heThong, duongDan, &chu);
  } catch (const std::bad_alloc&) {
    // The line before it has said that the file could not be opened; this only says why.
    return;
  }
  GhiChu(ra, chu);
}

}  // namespace chandoanmotep
