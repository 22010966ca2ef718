#include "tournament/TomTat.h"

#include <string>
#include <vector>

#include "table/GhiChu.h"
#include "tournament/BangXepHang.h"
#include "tournament/NhomTheoNgay.h"

namespace tomtat {
namespace {

std::string CoDau(std::int64_t so) { return (so > 0 ? "+" : "") + std::to_string(so); }

constexpr std::string_view kCapNhat = "Cập nhật sau các trận đến ngày ";
constexpr std::string_view kChuaCoTran = "Chưa có trận đấu nào.\n";

}  // namespace

void GhiTomTat(std::string_view tenGiai, const TepGiaiDau& tep, std::ostream& ra) {
  const BangXepHang xepHang = BangXepHang::TuTep(tep);
  const NhomTheoNgay nhom = NhomTheoNgay::TuTep(tep);

  std::string chu(tenGiai);
  chu += '\n';
  if (nhom.CacNhom().empty()) {
    chu += kChuaCoTran;
  } else {
    chu += kCapNhat;
    chu += nhom.CacNhom()[0].Ten() + ".\n";
  }
  chu += "\nBảng xếp hạng:\n";
  if (xepHang.CacHang().empty()) chu += "Chưa có đội bóng nào.\n";
  for (const BangXepHang::Hang& h : xepHang.CacHang()) {
    chu += std::to_string(h.hang) + ". ";
    chu += xepHang.TenDoi(h.doi);
    chu += ": " + std::to_string(h.diem) + " điểm, " + std::to_string(h.soTran) + " trận (" +
           std::to_string(h.thang) + " thắng, " + std::to_string(h.hoa) + " hòa, " +
           std::to_string(h.thua) + " thua), hiệu số " + CoDau(h.HieuSo()) + "\n";
  }
  if (!nhom.CacNhom().empty()) {
    const NhomTheoNgay::Nhom& moiNhat = nhom.CacNhom()[0];
    // Which matches of that day the standings leave out, and say so beside them.
    std::vector<bool> khongTinh(tep.SoTranDau(), false);
    for (const BangXepHang::TranKhongTinh& k : xepHang.CacTranKhongTinh()) khongTinh[k.tran] = true;
    chu += "\nKết quả ngày " + moiNhat.Ten() + ":\n";
    for (const std::size_t k : moiNhat.tran) {
      const TepGiaiDau::Tran tran = tep.TranThu(k);
      chu += tran.doi1;
      chu += "  " + std::to_string(tran.ban1) + " – " + std::to_string(tran.ban2) + "  ";
      chu += tran.doi2;
      chu += " (";
      chu += tran.san;
      chu += ")";
      if (khongTinh[k]) chu += ", không tính vào bảng xếp hạng";
      chu += '\n';
    }
  }
  GhiChu(ra, chu);
}

bool LaTomTatDaViet(std::string_view dau) {
  if (dau.substr(0, kDauTep.size()) != kDauTep) return false;
  const std::size_t xuong = dau.find('\n');
  if (xuong == std::string_view::npos) return false;
  const std::string_view sau = dau.substr(xuong + 1);
  return sau.substr(0, kCapNhat.size()) == kCapNhat ||
         sau.substr(0, kChuaCoTran.size()) == kChuaCoTran;
}

}  // namespace tomtat
