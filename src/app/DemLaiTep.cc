/*
 * Recounts a tournament file in one pass: read it whole, let DemLai::Tinh work out new text in
 * memory, show the changes, ask, then save. Each refusal returns before LuuTepGiai, the one call
 * here that writes the file, so stopping early leaves it as it was.
 */
#include "app/DemLaiTep.h"

#include "app/HoiDap.h"
#include "app/LuuTepGiai.h"
#include "platform/Tep.h"
#include "records/KiemTraGiaiDau.h"
#include "table/GhiChu.h"
#include "text/HienThi.h"
#include "tournament/ChanDoanMoTep.h"
#include "tournament/DemLai.h"
#include "tournament/NapTepGiaiDau.h"

namespace {

// The line of a problem `loi`, after `dau`: "<dau>: dong 4: ...".
void GhiLoi(std::ostream& ra, const std::string& dau, const LoiDoc& loi) {
  GhiChu(ra, dau + ": dong " + std::to_string(loi.dong) + ": " + loi.lyDo + "\n");
}

}  // namespace

int DemLaiTep(HeThongTep& heThong, const std::string& duongDan, std::istream& vao, std::ostream& ra,
              std::ostream& loi, bool chiXem) {
  const std::string ten = hienthi::GiaTri(duongDan);
  const std::string khongSua = "Khong sua gi file " + ten + "\n";
  NoiDungTep noiDung;
  switch (DocCaTep(heThong, duongDan, KiemTraGiaiDau::kKichThuocToiDa, &noiDung)) {
    case KetQuaDoc::kDaDoc:
      break;
    case KetQuaDoc::kKhongMoDuoc: {
      // A result made by hand, with no load run, so that GhiTuChoi words this refusal as it does a
      // load's.
      NapTepGiaiDau::KetQua khongMo;
      khongMo.moDuoc = false;
      NapTepGiaiDau::GhiTuChoi(khongMo, ten, ra);
      // Flushed first so that the refusal on `ra` comes out ahead of the diagnosis on `loi`.
      ra.flush();
      chandoanmotep::Ghi(heThong, duongDan, loi);
      return 1;
    }
    case KetQuaDoc::kQuaLon:
      GhiLoi(ra, "Doc file " + ten + " khong thanh cong", LoiDoc::QuaLon());
      return 1;
  }
  const DemLai::KetQua ketQua = DemLai::Tinh(noiDung.Xem());
  switch (ketQua.trangThai) {
    case DemLai::TrangThai::kDaDung:
      GhiChu(ra, "Cac dong so dem cua file " + ten + " da dung. " + khongSua);
      // The same state gives opposite statuses: with `chiXem`, 1 says there is no change to offer;
      // without it, 0 says the counts are right.
      if (!ketQua.loi) return chiXem ? 1 : 0;
      GhiLoi(ra, "File van khong doc duoc vi loi khac", *ketQua.loi);
      return 1;
    case DemLai::TrangThai::kKhongRo:
      GhiLoi(ra, "Khong dem lai duoc file " + ten, *ketQua.loi);
      GhiChu(ra, khongSua);
      return 1;
    case DemLai::TrangThai::kVanLoi:
    case DemLai::TrangThai::kSua:
      break;
  }
  GhiChu(ra, "Dem lai cac dong so dem cua file " + ten + ":\n");
  for (const std::string& thayDoi : ketQua.thayDoi) GhiChu(ra, thayDoi + "\n");
  // Tested after the changes are listed, so the user sees what was tried, and before `chiXem`, so
  // a preview gives 0 only for kSua.
  if (ketQua.trangThai == DemLai::TrangThai::kVanLoi) {
    GhiLoi(ra, "Sau khi dem lai, file van khong doc duoc", *ketQua.loi);
    GhiChu(ra, khongSua);
    return 1;
  }
  if (chiXem) return 0;
  HoiDap hoiDap(vao, ra);
  const std::optional<bool> dongY = hoiDap.XacNhan("Ghi cac thay doi tren vao file " + ten + "?");
  if (!dongY) {
    GhiChu(ra, "\nHet du lieu vao truoc khi xac nhan. " + khongSua);
    return 1;
  }
  if (!*dongY) {
    GhiChu(ra, khongSua);
    return 1;
  }
  return LuuTepGiai(heThong, duongDan, noiDung.Xem(), ketQua.noiDungMoi, ra, loi) ? 0 : 1;
}
