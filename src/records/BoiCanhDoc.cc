#include "records/BoiCanhDoc.h"

#include <algorithm>
#include <cstddef>

#include "text/HienThi.h"

namespace {

// True for a line that holds a number and no '#', as a count line does.
bool GiongSoLuong(std::string_view dong) {
  if (dong.find('#') != std::string_view::npos) return false;
  std::size_t i = dong.find_first_not_of(" \t");
  if (i != std::string_view::npos && (dong[i] == '+' || dong[i] == '-')) ++i;
  return i < dong.size() && dong[i] >= '0' && dong[i] <= '9';
}

}  // namespace

bool BoiCanhDoc::LaTiSoGop(std::string_view truong) {
  std::size_t i = truong.find_first_not_of(" \t");
  const auto docChuSo = [&truong, &i] {
    const std::size_t dau = i;
    while (i < truong.size() && truong[i] >= '0' && truong[i] <= '9') ++i;
    return i > dau;
  };
  const auto boCach = [&truong, &i] {
    while (i < truong.size() && (truong[i] == ' ' || truong[i] == '\t')) ++i;
  };
  if (i == std::string_view::npos || !docChuSo()) return false;
  boCach();
  if (i == truong.size() || (truong[i] != '-' && truong[i] != ':')) return false;
  ++i;
  boCach();
  if (!docChuSo()) return false;
  boCach();
  return i == truong.size();
}

LoiDoc BoiCanhDoc::LoiDong(const std::optional<Dong>& dong, DangDoc dangDoc, int soYeuCau,
                           std::uint32_t soDongDaQua) const {
  if (!dong) {
    // The records of a count ran out: the count may be too large.
    const std::string nhac = LaSoLuong(dangDoc.loai) ? ""
                                                     : LoiDoc::HoiSo(CuaLoai(dangDoc.loai).tenSo,
                                                                     DongSoCua(dangDoc.loai));
    return LoiDoc::HetFile(soDongDaQua + 1, MoTa(dangDoc), nhac);
  }
  if (!dong->dieuKhien.empty()) {
    // The field that holds it: in a whole line cut to fit, it could be out of sight.
    const std::size_t viTri = static_cast<std::size_t>(dong->dieuKhien.data() - dong->chu.data());
    const std::size_t phanCachTruoc = dong->chu.rfind('#', viTri);
    const std::size_t tu = phanCachTruoc == std::string_view::npos ? 0 : phanCachTruoc + 1;
    const std::string_view truong = dong->chu.substr(tu, dong->chu.find('#', viTri) - tu);
    return Loi(*dong, dangDoc, LoiDoc::KyTuDieuKhien(dong->dieuKhien), truong);
  }
  return LoiThieuPhanCach(*dong, dangDoc, soYeuCau);
}

LoiDoc BoiCanhDoc::LoiThieuPhanCach(const Dong& dong, DangDoc dangDoc, int soYeuCau) const {
  const std::string vanDe = LoiDoc::ThieuPhanCach(dong.phanCach.so, soYeuCau);
  // A row pasted from a spreadsheet: its tabs stand where the '#' belong.
  const auto soTab = std::count(dong.chu.begin(), dong.chu.end(), '\t');
  if (soTab > 0 && dong.phanCach.so + soTab >= soYeuCau) {
    return LoiDoc::TaiDong(dong.so, MoTa(dangDoc), vanDe, dong.chu, LoiDoc::HoiTab());
  }
  // Both goal counts in the last field, as a score is written on paper.
  if (dangDoc.loai == Loai::kTranDau && LaTiSoGop(dong.chu.substr(dong.chu.rfind('#') + 1))) {
    return LoiDoc::TaiDong(dong.so, MoTa(dangDoc), vanDe, dong.chu, LoiDoc::HoiHaiTiSo());
  }
  return Loi(dong, dangDoc, vanDe, dong.chu);
}

LoiDoc BoiCanhDoc::LoiSoSai(const Dong& dong, DangDoc dangDoc, LoiDoc::SoCuaDong so,
                            LoiDoc::LoiSo loi, std::int32_t toiDa, std::string_view truong,
                            std::string_view conLai) const {
  const std::string vanDe = LoiDoc::SoSai(so, loi, toiDa);
  if (loi != LoiDoc::LoiSo::kChuThaySo && loi != LoiDoc::LoiSo::kChuCai) {
    return Loi(dong, dangDoc, vanDe, truong);
  }
  // The letter is the fault, not a count: its hint is the one to give.
  return LoiDoc::TaiDong(dong.so, MoTa(dangDoc), vanDe, truong,
                         LoiDoc::HoiChuThaySo(conLai.front()));
}

LoiDoc BoiCanhDoc::Loi(const Dong& dong, DangDoc dangDoc, std::string_view vanDe,
                       std::string_view truong) const {
  return LoiDoc::TaiDong(dong.so, MoTa(dangDoc), vanDe, truong, Nhac(dangDoc, dong.chu));
}

std::uint32_t BoiCanhDoc::DongSoCua(Loai loai) const {
  switch (loai) {
    case Loai::kSoDoiBong:
    case Loai::kDoiBong:
      return dongSoDoiBong;
    case Loai::kSoCauThu:
    case Loai::kCauThu:
      return dongSoCauThu;
    default:
      return dongSoTranDau;
  }
}

std::string BoiCanhDoc::MoTa(DangDoc dangDoc) const {
  const std::string cuaDoi =
      "cua doi " + hienthi::GiaTri(tenDoi) + " (dong " + std::to_string(dongDoi);
  const std::string thu = "thu " + std::to_string(dangDoc.thu) + "/" + std::to_string(dangDoc.tong);
  const std::string soO = std::string(CuaLoai(dangDoc.loai).tenSo) + " o dong " +
                          std::to_string(DongSoCua(dangDoc.loai));
  switch (dangDoc.loai) {
    case Loai::kSoDoiBong:
      return "so doi bong";
    case Loai::kSoCauThu:
      return "so cau thu " + cuaDoi + ")";
    case Loai::kSoTranDau:
      return "so tran dau";
    case Loai::kDoiBong:
      return "doi bong " + thu + " (" + soO + ")";
    case Loai::kCauThu:
      return "cau thu " + thu + " " + cuaDoi + "; " + soO + ")";
    case Loai::kTranDau:
      return "tran dau " + thu + " (" + soO + ")";
  }
  return "";
}

// The squad count read last is, where a team's count was expected, the team's before.
std::string BoiCanhDoc::Nhac(DangDoc dangDoc, std::string_view chu) const {
  const auto soPhanCach = static_cast<int>(std::count(chu.begin(), chu.end(), '#'));
  switch (dangDoc.loai) {
    case Loai::kSoDoiBong:
      return "";
    case Loai::kSoCauThu:
      if (soPhanCach == 0) return "";
      // A player line where this team's count was expected: the count is missing.
      if (soPhanCach >= kPhanCachCauThu) return LoiDoc::HoiThieu("so cau thu");
      // Another line, such as the next team's: the team before read too few players.
      if (dongSoCauThu == 0) return "";
      return LoiDoc::HoiSo("so cau thu", dongSoCauThu);
    case Loai::kSoTranDau:
      if (soPhanCach == 0) return "";
      // A player line means the last team's players; a match line, that the match count is
      // missing; a team line, the teams.
      if (soPhanCach >= kPhanCachCauThu && dongSoCauThu != 0) {
        return LoiDoc::HoiSo("so cau thu", dongSoCauThu);
      }
      if (soPhanCach == kPhanCachTranDau) return LoiDoc::HoiThieu("so tran dau");
      return LoiDoc::HoiSo("so doi bong", dongSoDoiBong);
    case Loai::kCauThu:
      // The next team's line, or the match count: fewer players than the count says.
      if (soPhanCach != kPhanCachDoiBong && !GiongSoLuong(chu)) return "";
      return LoiDoc::HoiSo("so cau thu", dongSoCauThu);
    case Loai::kDoiBong:
    case Loai::kTranDau:
      if (!GiongSoLuong(chu)) return "";
      return LoiDoc::HoiSo(CuaLoai(dangDoc.loai).tenSo, DongSoCua(dangDoc.loai));
  }
  return "";
}
