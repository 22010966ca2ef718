#include "tournament/TomTat.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "table/GhiChu.h"
#include "tournament/BangXepHang.h"
#include "tournament/NhomTheoNgay.h"
#include "tournament/XepHang.h"

namespace tomtat {
namespace {

std::string CoDau(std::int64_t so) { return (so > 0 ? "+" : "") + std::to_string(so); }

constexpr std::string_view kCapNhat = "Cập nhật sau các trận đến ngày ";
constexpr std::string_view kChuaCoTran = "Chưa có trận đấu nào.\n";

// A team a line, a deduction and its reason after the team's figures; then, as the console and
// the page have notes on ties only under an order other than the default, the teams that share
// a rank there, which no rule parted.
void GhiMotBang(const BangXepHang& xepHang, std::string& chu) {
  if (xepHang.CacHang().empty()) chu += "Chưa có đội bóng nào.\n";
  for (const BangXepHang::Hang& h : xepHang.CacHang()) {
    chu += std::to_string(h.hang) + ". ";
    chu += xepHang.TenDoi(h.doi);
    chu += ": " + std::to_string(h.diem) + " điểm, " + std::to_string(h.soTran) + " trận (" +
           std::to_string(h.thang) + " thắng, " + std::to_string(h.hoa) + " hòa, " +
           std::to_string(h.thua) + " thua), hiệu số " + CoDau(h.HieuSo());
    if (h.truDiem != 0) {
      chu += " (" + xepHang.GhiChuTruDiem(h.doi, BangXepHang::KieuChu::kCoDau) + ")";
    }
    chu += '\n';
  }
  if (xepHang.ThuTu() == xephang::ThuTu::kHieuSo) return;
  const std::vector<BangXepHang::Hang>& hang = xepHang.CacHang();
  for (std::size_t i = 0; i < hang.size();) {
    std::size_t j = i + 1;
    while (j < hang.size() && hang[j].hang == hang[i].hang) ++j;
    if (j - i >= 2) {
      for (std::size_t k = i; k < j; ++k) {
        chu += xepHang.TenDoi(hang[k].doi);
        chu += k + 1 < j ? ", " : " ";
      }
      chu += "bằng nhau sau mọi chỉ số: bốc thăm hoặc theo điều lệ.\n";
    }
    i = j;
  }
}

}  // namespace

void GhiTomTat(std::string_view tenGiai, const TepGiaiDau& tep, const XepHangTheoBang& xepHang,
               std::ostream& ra) {
  const NhomTheoNgay nhom = NhomTheoNgay::TuTep(tep);

  std::string chu(tenGiai);
  chu += '\n';
  if (nhom.CacNhom().empty()) {
    chu += kChuaCoTran;
  } else {
    chu += kCapNhat;
    chu += nhom.CacNhom()[0].Ten() + ".\n";
  }
  chu += '\n';
  const std::vector<std::string_view>& tenBang = xepHang.TenBang();
  if (tenBang.empty()) chu += "Bảng xếp hạng:\n";
  for (std::size_t b = 0; b < xepHang.CacBang().size(); ++b) {
    // Groups one after another without a blank line: the text stays short in a chat.
    if (!tenBang.empty()) {
      chu += "Bảng ";
      chu += tenBang[b];
      chu += ":\n";
    }
    GhiMotBang(xepHang.CacBang()[b], chu);
  }
  if (!nhom.CacNhom().empty()) {
    const NhomTheoNgay::Nhom& moiNhat = nhom.CacNhom()[0];
    // Which matches of that day no table counts, and say so beside them.
    std::vector<std::string_view> khongTinh(tep.SoTranDau());
    for (const XepHangTheoBang::TranGiuaBang& g : xepHang.CacTranGiuaBang()) {
      khongTinh[g.tran] = "không tính vào bảng nào";
    }
    for (const BangXepHang::TranKhongTinh& k : xepHang.CacTranKhongTinh()) {
      khongTinh[k.tran] = "không tính vào bảng xếp hạng";
    }
    chu += "\nKết quả ngày " + moiNhat.Ten() + ":\n";
    for (const std::size_t k : moiNhat.tran) {
      const TepGiaiDau::Tran tran = tep.TranThu(k);
      chu += tran.doi1;
      chu += "  " + std::to_string(tran.ban1) + " – " + std::to_string(tran.ban2) + "  ";
      chu += tran.doi2;
      chu += " (";
      chu += tran.san;
      chu += ")";
      if (!khongTinh[k].empty()) (chu += ", ") += khongTinh[k];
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
