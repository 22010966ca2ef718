#include "tournament/NapTepGiaiDau.h"

#include <new>
#include <utility>
#include <variant>

#include "platform/Tep.h"
#include "records/KiemTraGiaiDau.h"
#include "table/GhiChu.h"

NapTepGiaiDau::KetQua NapTepGiaiDau::Nap(HeThongTep& heThongTep, const std::string& duongDan) {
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
        std::variant<TepGiaiDau, LoiDoc> kiemTra =
            TepGiaiDau::KiemTra(std::move(noiDung.vung), noiDung.soByteDoc, kSucChua);
        if (auto* loi = std::get_if<LoiDoc>(&kiemTra)) {
          ketQua.loi = std::move(*loi);
        } else {
          ketQua.tep.emplace(std::move(std::get<TepGiaiDau>(kiemTra)));
        }
        break;
      }
    }
  } catch (const std::bad_alloc&) {
    ketQua.tep.reset();
    ketQua.loi.reset();
    ketQua.hetBoNho = true;
  }
  return ketQua;
}

bool NapTepGiaiDau::GhiTuChoi(const KetQua& ketQua, std::string_view tenTep, std::ostream& ra,
                              std::string_view duoi) {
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
    ra << ketQua.loi->dong << ": " << ketQua.loi->lyDo;
  }
  GhiChu(ra, duoi);
  GhiChu(ra, "\n");
  return true;
}
