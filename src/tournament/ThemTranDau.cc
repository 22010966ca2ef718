#include "tournament/ThemTranDau.h"

#include "tournament/DemLai.h"

std::string TranMoi::Dong() const {
  return ngay + "#" + san + "#" + doi1 + "#" + doi2 + "#" + std::to_string(ban1) + "#" +
         std::to_string(ban2);
}

namespace {

// Where the line numbered `so` (from 1) starts in `noiDung`.
std::size_t DauDong(std::string_view noiDung, std::uint32_t so) {
  std::size_t p = 0;
  for (std::uint32_t i = 1; i < so; ++i) p = noiDung.find('\n', p) + 1;
  return p;
}

}  // namespace

std::string ThemTranDau(std::string_view noiDung, const KeHoachNap& keHoach, const TranMoi& tran) {
  const std::string_view xuongDong = DemLai::XuongDong(noiDung);
  // The match count: its digits give way to the new number.
  // Never the first line, which the team count holds: no byte order mark before it.
  const std::size_t dauSo = DauDong(noiDung, keHoach.dongSoTranDau);
  const std::size_t cuoiSo = noiDung.find('\n', dauSo);
  const auto [tu, dai] = DemLai::ViTriSo(noiDung.substr(dauSo, cuoiSo - dauSo));
  const std::size_t viTri = keHoach.viTriDocXong;
  std::string moi;
  moi.reserve(noiDung.size() + 128);
  moi.append(noiDung.substr(0, dauSo + tu));
  moi += std::to_string(keHoach.tranDau.size() + 1);
  moi.append(noiDung.substr(dauSo + tu + dai, viTri - (dauSo + tu + dai)));
  if (viTri > 0 && noiDung[viTri - 1] != '\n') moi += xuongDong;
  moi += tran.Dong();
  moi += xuongDong;
  moi.append(noiDung.substr(viTri));
  return moi;
}
