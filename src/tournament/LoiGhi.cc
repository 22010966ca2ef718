/*
 * Words the reason a write failed, and judges whether a path may be replaced by a report or
 * summary. The judgement is a chain of tests ending in either a refusal line or nullopt, which
 * allows the write. The name is tested first, then what stands at the path, then the file's
 * contents, so each later test can rely on the earlier ones. A regular file passes only if it is
 * empty or its opening bytes are recognised as output of the requested kind.
 */
#include "tournament/LoiGhi.h"

#include "text/HienThi.h"
#include "tournament/CaiDat.h"
#include "tournament/TomTat.h"
#include "tournament/TrangHtml.h"

namespace loighi {

std::string MoTa(LyDoGhiHong lyDo) {
  switch (lyDo) {
    case LyDoGhiHong::kHetCho:
      return "o dia khong con cho trong (hoac da het dung luong duoc dung)";
    case LyDoGhiHong::kQuaGioiHan:
      return "file vuot qua kich thuoc lon nhat duoc phep";
    case LyDoGhiHong::kKhongCoQuyen:
      return "khong co quyen ghi file hoac thu muc do (hoac o dia chi cho doc)";
    case LyDoGhiHong::kThuMuc:
      return "o ten do la mot thu muc, khong phai file";
    case LyDoGhiHong::kFifo:
      return "o ten do la mot FIFO (ong dan co ten), khong phai file";
    case LyDoGhiHong::kLienKetHong:
      return "o ten do la mot loi tat (lien ket) hong: file no tro toi khong con";
    case LyDoGhiHong::kKhongPhaiTep:
      return "o ten do khong phai la file thuong (co the la mot thiet bi hoac loi tat vong)";
    case LyDoGhiHong::kBiGiu:
      return "mot chuong trinh giaidau khac dang ghi bao cao trong thu muc nay; hay thu lai sau";
    case LyDoGhiHong::kBaoCaoCuQuaLon:
      return "file cu lon hon 64 MiB, qua lon de la bao cao cua chuong trinh; file duoc giu "
             "nguyen, hay doi ten hoac xoa no";
    // There is no default label, so a compiler that checks switches over enums can point out a new
    // value left without words. This case leaves the switch to share the general advice below.
    case LyDoGhiHong::kKhongRo:
      break;
  }
  return "vui long kiem tra lai quyen ghi";
}

std::optional<std::string> TuChoiGhiTrang(HeThongTep& heThong, const std::string& trang,
                                          const std::string& duongDanGiai,
                                          std::string_view noiDungGiai, LoaiBan loai) {
  const std::string_view ten = loai == LoaiBan::kTrang ? "trang bao cao" : "ban tom tat";
  const std::string dau =
      "Khong ghi " + std::string(ten) + " vao file " + hienthi::DuongDan(trang) + ": ";
  // Tested before the disk is looked at, so the name is refused even when no file has it yet.
  if (CaiDat::LaTepCaiDat(trang)) {
    return dau + "ten do danh cho file cai dat cua giai. Vui long chon ten khac\n";
  }
  // Everything below reads the file, which makes sense only for a regular one. Other kinds, and a
  // path with nothing there, are let through for the write itself to report.
  if (heThong.XemLoai(trang) != LoaiDuongDan::kTepThuong) return std::nullopt;
  // A link to the settings file: the write replaces what it points to, as the report's does.
  if (const std::string thuc = heThong.DuongDanThuc(trang); CaiDat::LaTepCaiDat(thuc)) {
    return dau + "do la loi tat (lien ket) toi file cai dat cua giai " + hienthi::DuongDan(thuc) +
           ". Vui long chon ten khac\n";
  }
  // By its name, another path or a link: the page would replace the data.
  NoiDungTep hienCo;
  // The tournament's own size is the read limit: a longer file cannot be equal, so it need not be
  // read whole. This comes before the test of kind so that a copy of the data gets the message
  // about losing it.
  if (DocCaTep(heThong, trang, noiDungGiai.size(), &hienCo) == KetQuaDoc::kDaDoc &&
      hienCo.Xem() == noiDungGiai) {
    return dau + "file do giong het file giai dau " + hienthi::DuongDan(duongDanGiai) +
           ", ghi de se mat du lieu. Vui long chon ten khac\n";
  }
  // Only as many opening bytes are read as the recogniser of this kind needs, however large the
  // file is. Failing to read them refuses the write, since the contents stay unknown.
  const std::optional<std::string> phanDau = DocPhanDau(
      heThong, trang, loai == LoaiBan::kTrang ? trang::kSoByteNhanDien : tomtat::kSoByteNhanDien);
  if (!phanDau) {
    return dau + "khong doc duoc file do de biet no co phai " + std::string(ten) +
           " cua giaidau khong. Vui long chon ten khac\n";
  }
  // The kind must match as well: a page does not pass when a summary is being written, nor the
  // other way round.
  if (phanDau->empty() || (loai == LoaiBan::kTrang ? trang::LaTrangDaViet(*phanDau)
                                                   : tomtat::LaTomTatDaViet(*phanDau))) {
    return std::nullopt;
  }
  return dau + "file do da co va khong phai " + std::string(ten) +
         " cua giaidau, ghi de se mat noi dung cua no. Vui long chon ten khac, hoac xoa file do "
         "truoc\n";
}

}  // namespace loighi
