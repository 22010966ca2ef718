#include "tournament/ThemTranDau.h"

#include <string_view>

#include "tournament/DemLai.h"

std::string TranMoi::Dong() const {
  return ngay + "#" + san + "#" + doi1 + "#" + doi2 + "#" + std::to_string(ban1) + "#" +
         std::to_string(ban2);
}

std::string ThemTranDau(const TepGiaiDau& tep, const TranMoi& tran) {
  const std::string_view noiDung = tep.NoiDung();
  const std::string_view xuongDong =
      tep.KieuXuongDong() == TepGiaiDau::XuongDong::kCRLF ? "\r\n" : "\n";
  // The match count: its digits give way to the new number. A checked file has its line.
  const TepGiaiDau::KhoangDong dongSo = *tep.KhoangCuaDong(tep.DongSoTranDau());
  const auto [tu, dai] = DemLai::ViTriSo(noiDung.substr(dongSo.tu, dongSo.het - dongSo.tu));
  const std::size_t dauSo = dongSo.tu + tu;
  const std::size_t viTri = tep.ViTriDocXong();
  std::string moi;
  moi.reserve(noiDung.size() + 128);
  moi.append(noiDung.substr(0, dauSo));
  moi += std::to_string(tep.SoTranDau() + 1);
  moi.append(noiDung.substr(dauSo + dai, viTri - (dauSo + dai)));
  // A last line that ends in a CR alone gets the line feed after it.
  if (viTri > 0 && noiDung[viTri - 1] == '\r') {
    moi += '\n';
  } else if (viTri > 0 && noiDung[viTri - 1] != '\n') {
    moi += xuongDong;
  }
  moi += tran.Dong();
  moi += xuongDong;
  moi.append(noiDung.substr(viTri));
  return moi;
}
