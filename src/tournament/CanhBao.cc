#include "tournament/CanhBao.h"

#include <algorithm>
#include <utility>

#include "table/GhiChu.h"
#include "tournament/BangMaTep.h"
#include "tournament/CanhBaoDoiBong.h"
#include "tournament/CanhBaoTen.h"
#include "tournament/CanhBaoTranDau.h"
#include "tournament/TinhDiem.h"

// A warning reads "<which record>: <what looks wrong, with the value in quotes>; <what to
// check>", as the load's errors do. It runs after every load, so nothing here allocates per
// player unless a warning is made, and its one look at every byte, whether the text read is
// UTF-8, takes 64 ASCII bytes at a time. The records, their lines, numbers and the text they were
// read from come from the checked file (TepGiaiDau); how names differ, from text/KhacBietTen.

namespace canhbao {
namespace {

std::string BaCauLacBo() {
  return std::string(diem::kCauLacBo[0]) + ", " + std::string(diem::kCauLacBo[1]) + " va " +
         std::string(diem::kCauLacBo[2]);
}

}  // namespace

KetQua TimCanhBao(const TepGiaiDau& tep) {
  KetQua ketQua;
  ketQua.soDoiBong = tep.SoDoiBong();
  ketQua.soCauThu = tep.SoCauThu();
  ketQua.soTranDau = tep.SoTranDau();
  ThuTuTheoTen thuTuTheoTen;
  thuTuTheoTen.reserve(tep.SoDoiBong());
  DanhSach* const ds = &ketQua.canhBao;
  // The lines are looked at one by one only when the text read is not all UTF-8.
  const std::string_view daDoc = tep.NoiDung().substr(0, tep.ViTriDocXong());
  DanhSach khongUtf8;
  const BangMa bangMa = BangMaCua(daDoc);
  if (bangMa == BangMa::kKhac) XetUtf8(daDoc, &khongUtf8);
  // In an ASCII text no name holds a character beyond it: its names are not looked at for them.
  const bool coByteCao = bangMa != BangMa::kAscii;
  XetDoiBong(tep, coByteCao, &thuTuTheoTen, ds);
  ketQua.soTranCauLacBo = XetTranDau(tep, coByteCao, thuTuTheoTen, ds);
  XetPhanThua(tep, ds);
  // The file-wide warning stands at its first line, before the others of that line.
  for (CanhBao& canhBao : khongUtf8) {
    const auto truoc = std::find_if(
        ds->begin(), ds->end(), [&canhBao](const CanhBao& c) { return c.dong >= canhBao.dong; });
    ds->insert(truoc, std::move(canhBao));
  }
  if (ketQua.soTranCauLacBo == 0) {
    ThemCanhBao(&ketQua.canhBao, 0,
                "khong co tran dau nao giua hai trong ba doi " + BaCauLacBo() +
                    ": bang diem (chuc nang 5) se toan so 0");
  }
  return ketQua;
}

void GhiCanhBao(const KetQua& ketQua, std::size_t toiDa, std::ostream& ra) {
  const std::size_t soGhi = std::min(toiDa, ketQua.canhBao.size());
  for (std::size_t i = 0; i < soGhi; ++i) {
    const CanhBao& canhBao = ketQua.canhBao[i];
    GhiChu(ra, "Canh bao: ");
    if (canhBao.dong != 0) ra << "dong " << canhBao.dong << ": ";
    ra << canhBao.noiDung << '\n';
  }
  if (soGhi < ketQua.canhBao.size()) {
    ra << "Canh bao: con " << ketQua.canhBao.size() - soGhi
       << " canh bao nua; liet ke tat ca: giaidau --check\n";
  }
}

void GhiTomTat(const KetQua& ketQua, std::string_view tenTep, std::ostream& ra) {
  GhiChu(ra, "Doc file ");
  GhiChu(ra, tenTep);
  ra << " thanh cong: " << ketQua.soDoiBong << " doi bong, " << ketQua.soCauThu << " cau thu, "
     << ketQua.soTranDau << " tran dau, trong do " << ketQua.soTranCauLacBo << " tran giua "
     << BaCauLacBo() << '\n';
}

}  // namespace canhbao
