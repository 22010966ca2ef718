/*
 * Turns a path into a checked tournament value or one recorded reason for refusal, and words that
 * refusal. Nap folds open failures, oversize files, bad text and exhausted memory into a KetQua,
 * which GhiTuChoi then reads in a fixed order. QuaSucChuaMenu tests an already loaded file against
 * the smaller limits.
 */
#include "tournament/NapTepGiaiDau.h"

#include <new>
#include <utility>
#include <variant>

#include "platform/Tep.h"
#include "records/KiemTraGiaiDau.h"
#include "table/GhiChu.h"

NapTepGiaiDau::KetQua NapTepGiaiDau::Nap(HeThongTep& heThongTep, const std::string& duongDan,
                                         const SucChua& sucChua) {
  KetQua ketQua;
  try {
    NoiDungTep noiDung;
    switch (DocCaTep(heThongTep, duongDan, KiemTraGiaiDau::kKichThuocToiDa, &noiDung)) {
      case KetQuaDoc::kKhongMoDuoc:
        ketQua.moDuoc = false;
        break;
      case KetQuaDoc::kQuaLon:
        ketQua.loi = LoiDoc::QuaLon();
        break;
      case KetQuaDoc::kDaDoc: {
        // The buffer is moved into the check, so a large file is not held twice; noiDung.vung must
        // not be used after this.
        std::variant<TepGiaiDau, LoiDoc> kiemTra =
            TepGiaiDau::KiemTra(std::move(noiDung.vung), noiDung.soByteDoc, sucChua);
        if (auto* loi = std::get_if<LoiDoc>(&kiemTra)) {
          ketQua.loi = std::move(*loi);
        } else {
          ketQua.tep.emplace(std::move(std::get<TepGiaiDau>(kiemTra)));
        }
        break;
      }
    }
  } catch (const std::bad_alloc&) {
    // Clears whatever was set before the throw, so that hetBoNho stands as the only reason.
    ketQua.tep.reset();
    ketQua.loi.reset();
    ketQua.hetBoNho = true;
  }
  return ketQua;
}

std::optional<LoiDoc> NapTepGiaiDau::QuaSucChuaMenu(const TepGiaiDau& tep) {
  // Counting is cheap, so a file that fits is accepted without being parsed again. Only one that
  // exceeds a limit pays for the second check below.
  bool vua = tep.SoDoiBong() <= static_cast<std::size_t>(kSucChua.soDoiBong) &&
             tep.SoTranDau() <= static_cast<std::size_t>(kSucChua.soTranDau);
  for (std::size_t i = 0; vua && i < tep.SoDoiBong(); ++i) {
    vua = tep.DoiThu(i).soCauThu <= kSucChua.soCauThu;
  }
  if (vua) return std::nullopt;
  // The check again, for the line and the words choice 1 would give.
  std::variant<TepGiaiDau, LoiDoc> kiemTra = TepGiaiDau::KiemTra(tep.NoiDung(), kSucChua);
  if (auto* loi = std::get_if<LoiDoc>(&kiemTra)) return std::move(*loi);
  return std::nullopt;
}

bool NapTepGiaiDau::GhiTuChoi(const KetQua& ketQua, std::string_view tenTep, std::ostream& ra,
                              std::string_view duoi) {
  // Must come first: a file that did not open has no LoiDoc, and its message carries neither a
  // line number nor duoi.
  if (!ketQua.moDuoc) {
    ra << "Mo file " << tenTep << " khong thanh cong. Vui long kiem tra lai duong dan\n";
    return true;
  }
  if (ketQua.DaNap()) return false;
  ra << "Doc file " << tenTep << " khong thanh cong: dong ";
  if (ketQua.hetBoNho) {
    // A fixed text: there may be no memory to build one.
    GhiChu(ra, "1: khong du bo nho de doc file");
  } else {
    // Dereferencing loi relies on the tests above: an opened file that neither loaded nor ran out
    // of memory has its reason set by Nap.
    ra << ketQua.loi->dong << ": " << ketQua.loi->lyDo;
  }
  GhiChu(ra, duoi);
  GhiChu(ra, "\n");
  return true;
}
