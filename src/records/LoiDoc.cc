#include "records/LoiDoc.h"

#include "records/KiemTraGiaiDau.h"
#include "text/HienThi.h"

LoiDoc LoiDoc::TaiDong(std::int64_t dong, std::string_view dangDoc, std::string_view vanDe,
                       std::string_view chu, std::string_view nhac) {
  std::string lyDo(dangDoc);
  lyDo += ": ";
  lyDo += vanDe;
  lyDo += ": \"" + hienthi::GiaTri(chu) + "\"";
  // The inner += returns lyDo itself, so the separator and the hint both land there; an empty hint
  // leaves no trailing "; ".
  if (!nhac.empty()) (lyDo += "; ") += nhac;
  return LoiDoc{dong, std::move(lyDo)};
}

LoiDoc LoiDoc::HetFile(std::int64_t dong, std::string_view dangDoc, std::string_view nhac) {
  std::string lyDo(dangDoc);
  lyDo += ": file da het";
  if (!nhac.empty()) (lyDo += "; ") += nhac;
  return LoiDoc{dong, std::move(lyDo)};
}

std::string LoiDoc::ThieuPhanCach(int soTimThay, int soYeuCau) {
  return "co " + std::to_string(soTimThay) + " dau #, can " + std::to_string(soYeuCau);
}

std::string LoiDoc::DongBanGhi() { return "can mot so, gap dong ban ghi (co dau #)"; }

// Names the number first, then appends its fault: kTiSoDoi1 with kThapPhan gives "ti so doi 1 co
// phan thap phan, can so nguyen". A count gets no name, so its text starts at the fault.
std::string LoiDoc::SoSai(SoCuaDong so, LoiSo loi, std::int32_t toiDa) {
  std::string vanDe;
  switch (so) {
    case SoCuaDong::kSoLuong:
      break;
    case SoCuaDong::kCanNang:
      vanDe = "can nang ";
      break;
    case SoCuaDong::kTiSoDoi1:
      vanDe = "ti so doi 1 ";
      break;
    case SoCuaDong::kTiSoDoi2:
      vanDe = "ti so doi 2 ";
      break;
  }
  switch (loi) {
    case LoiSo::kKhongPhaiSo:
      vanDe += "khong phai so nguyen";
      break;
    case LoiSo::kThapPhan:
      vanDe += "co phan thap phan, can so nguyen";
      break;
    case LoiSo::kAm:
      vanDe += "la so am";
      break;
    case LoiSo::kVuotQua:
      // The sole use of toiDa; weights and goals pass 0, since DocSo never returns kVuotQua.
      vanDe += "vuot qua " + std::to_string(toiDa);
      break;
    case LoiSo::kNgoaiKhoang:
      vanDe += "ngoai khoang -2147483648..2147483647";
      break;
    case LoiSo::kChuThaySo:
      vanDe += "co chu cai lien sau chu so";
      break;
    case LoiSo::kChuCai:
      vanDe += "la chu cai, khong phai chu so";
      break;
  }
  return vanDe;
}

std::string LoiDoc::KyTuDieuKhien(std::string_view kyTu) {
  return "co ky tu dieu khien " + hienthi::GiaTri(kyTu);
}

std::string LoiDoc::KyTuVoHinh(char32_t kyTu) {
  return "co ky tu khong nhin thay <" + hienthi::MaSo(kyTu) + ">";
}

std::string LoiDoc::ChuSauTiSoDoi1() { return "ti so doi 1 co chu thua truoc dau #"; }

std::string LoiDoc::HoiSo(std::string_view tenSo, std::int64_t dongSo) {
  return std::string(tenSo) + " o dong " + std::to_string(dongSo) + " co dung khong?";
}

std::string LoiDoc::HoiThieu(std::string_view tenSo) {
  return "co thieu dong " + std::string(tenSo) + " khong?";
}

std::string LoiDoc::HoiChuThaySo(char chu) {
  // Any letter but O or o maps to 1, so callers must pass only letters that DocSo takes for
  // digits.
  return std::string("chu ") + chu + " thay cho so " + (chu == 'O' || chu == 'o' ? '0' : '1') + "?";
}

std::string LoiDoc::HoiTab() { return "dau tab khong tach cac cot, hay dung dau # giua cac cot"; }

std::string LoiDoc::HoiHaiTiSo() { return "hai ti so cach nhau bang dau #, vi du 2#1"; }

LoiDoc LoiDoc::QuaLon() {
  // Shifting by 20 turns bytes into MiB: 64 << 20 prints as 64.
  return LoiDoc{1,
                "file lon hon " + std::to_string(KiemTraGiaiDau::kKichThuocToiDa >> 20) + " MiB"};
}

// A file-wide problem has no line to show, and its raw bytes would say nothing.
LoiDoc LoiDoc::BangMaKhac(std::string_view bangMa, bool sauBomUtf8) {
  // Saved twice in two encodings: the editor kept the first one's mark.
  const std::string bom = sauBomUtf8 ? "co dau BOM cua UTF-8 nhung phan sau " : "";
  return LoiDoc{1, "file " + bom + "luu o dang " + std::string(bangMa) +
                       ", can luu lai o dang UTF-8 (Save As, Encoding: UTF-8)"};
}

LoiDoc LoiDoc::ChiCR() {
  return LoiDoc{1,
                "cac dong cua file chi ket thuc bang CR, can luu lai voi xuong dong LF hoac CR LF"};
}
