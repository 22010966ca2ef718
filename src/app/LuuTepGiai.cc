/*
 * Hands the replacement to GhiLaiTepDuLieu and turns its result into one message for the user. A
 * write that succeeds is reported on `ra` and returns at once; other results choose a reason in
 * the switch and share the closing message on `loi`. A changed file and a busy folder have fixed
 * reasons, while the rest prefer the cause left in `vi` and fall back to a likely one.
 */
#include "app/LuuTepGiai.h"

#include "platform/Tep.h"
#include "table/GhiChu.h"
#include "text/HienThi.h"
#include "tournament/LoiGhi.h"

bool LuuTepGiai(HeThongTep& heThong, const std::string& duongDan, std::string_view daDoc,
                std::string_view noiDungMoi, std::ostream& ra, std::ostream& loi) {
  const std::string ten = hienthi::GiaTri(duongDan);
  // Flushing `ra` first keeps earlier output ahead of this line on a shared console; flushing
  // `loi` shows it while the wait lasts, not after.
  const auto khiCho = [&] {
    ra.flush();
    GhiChu(loi, "Dang cho chuong trinh khac ghi xong trong thu muc cua file " + ten + "\n");
    loi.flush();
  };
  // The call may change this path, so it is read only afterwards; the views taken from it below
  // need it to stay unchanged.
  std::string duongDanBanTruoc = TenBanTruoc(duongDan);
  LyDoGhiHong vi = LyDoGhiHong::kKhongRo;
  const KetQuaGhiLai ketQua =
      GhiLaiTepDuLieu(heThong, duongDan, daDoc, noiDungMoi, khiCho, &duongDanBanTruoc, &vi);
  // Beside the file as the user named it, its name says where it is; beside a link's target,
  // elsewhere, the path must.
  const auto phanThuMuc = [](std::string_view p) {
    // Cuts the name off the end: "giai/A.txt" with the name "A.txt" leaves "giai/", and a bare
    // name leaves "".
    return p.substr(0, p.size() - TenTrongThuMuc(p).size());
  };
  const std::string_view tenBanTruoc = TenTrongThuMuc(duongDanBanTruoc);
  // The folders are compared as text, so one folder spelled in two ways counts as elsewhere and
  // the full path is shown.
  const bool canhTep = phanThuMuc(duongDanBanTruoc) == phanThuMuc(duongDan);
  const std::string banTruoc =
      "\"" + (canhTep ? hienthi::GiaTri(tenBanTruoc) : hienthi::DuongDan(duongDanBanTruoc)) + "\"";
  if (ketQua == KetQuaGhiLai::kDaGhi) {
    GhiChu(ra, "Da ghi file " + ten + "; ban truoc do duoc giu trong file " + banTruoc +
                   (canhTep ? " cung thu muc\n" : "\n"));
    return true;
  }
  std::string lyDo;
  // There is no default, so a compiler can warn when a new result has no reason here.
  switch (ketQua) {
    case KetQuaGhiLai::kDaGhi:
      break;
    case KetQuaGhiLai::kDaThayDoi:
      lyDo =
          "file da bi sua hoac xoa tu luc doc (co the do mot chuong trinh khac luu); "
          "hay chay lai de lam tren noi dung moi";
      break;
    case KetQuaGhiLai::kBiGiu:
      lyDo = "mot chuong trinh giaidau khac dang ghi trong thu muc nay; hay thu lai sau";
      break;
    case KetQuaGhiLai::kKhongDuocGhi:
      lyDo = vi != LyDoGhiHong::kKhongRo
                 ? loighi::MoTa(vi)
                 : "khong co quyen ghi file, hoac do khong phai la file thuong";
      break;
    case KetQuaGhiLai::kLoiBanTruoc:
      lyDo = "khong giu duoc ban truoc vao file " + banTruoc +
             (vi != LyDoGhiHong::kKhongRo
                  ? ": " + loighi::MoTa(vi)
                  : " (o dia day, khong co quyen ghi thu muc, hoac ten do la mot thu muc?)");
      break;
    case KetQuaGhiLai::kLoiGhi:
      lyDo = "khong ghi het duoc noi dung moi" +
             (vi != LyDoGhiHong::kKhongRo
                  ? ": " + loighi::MoTa(vi)
                  : std::string(" (o dia day hoac khong co quyen ghi thu muc?)"));
      break;
    case KetQuaGhiLai::kLoiDoiTen:
      lyDo =
          "khong thay duoc file cu bang file moi" +
          (vi != LyDoGhiHong::kKhongRo ? ": " + loighi::MoTa(vi)
                                       : std::string(" (file dang mo trong chuong trinh khac?)"));
      break;
  }
  // What was said on `ra` must come out before the failure.
  ra.flush();
  // Changed by another, the file holds that one's work: this one has not touched it.
  const std::string conLai = ketQua == KetQuaGhiLai::kDaThayDoi
                                 ? "chua ghi gi"
                                 : "file " + ten + " van giu nguyen nhu truoc";
  GhiChu(loi, "Khong ghi duoc file " + ten + ": " + lyDo + "; " + conLai + "\n");
  loi.flush();
  return false;
}
