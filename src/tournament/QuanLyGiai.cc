#include "tournament/QuanLyGiai.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>

#include "platform/Tep.h"
#include "records/Bang.h"
#include "tournament/TiLe.h"
#include "tournament/TinhDiem.h"

namespace {

constexpr char kTepGiaiDau[] = "GiaiDau.txt";
constexpr char kTepBaoCao[] = "output.TXT";

constexpr std::string_view kTieuDeDoiBongManHinh =
    "===================================================== THONG TIN DANH SACH DOI BONG "
    "======================================================\n";
constexpr std::string_view kTieuDeDoiBongTep =
    "=================================================== THONG TIN DANH SACH DOI BONG "
    "========================================================\n";
constexpr std::string_view kTieuDeTranDau =
    "=========================== THONG TIN DANH SACH TRAN DAU ==========================\n";
constexpr char kQuaLon[] = "file qua lon";
constexpr std::string_view kLoiGhiTep =
    "Ghi file output.txt khong thanh cong. Vui long kiem tra lai quyen ghi\n";

void Ghi(std::ostream& ra, std::string_view chu) {
  ra.write(chu.data(), static_cast<std::streamsize>(chu.size()));
}

// Offsets into the text are kept in 32 bits; no tournament file comes near that size.
constexpr std::size_t kCoTepToiDa = UINT32_MAX - 1;

// A larger GiaiDau.txt is refused before it is read.
constexpr std::size_t kCoGiaiDauToiDa = std::size_t{64} << 20;
constexpr char kLonHonGioiHan[] = "file lon hon 64 MiB";
constexpr char kHetBoNhoKhiDoc[] = "khong du bo nho de doc file";

// Reads the searched name: the rest of the menu line is dropped, the next whole line is the
// name. At the end of input the name stays empty.
std::string DocTen(std::istream& vao, std::ostream& ra, std::string_view loiNhac) {
  Ghi(ra, loiNhac);
  ra.flush();
  vao.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  std::string ten;
  std::getline(vao, ten);
  return ten;
}

}  // namespace

void QuanLyGiai::DocTatCa(NguonDong& nguon) {
  std::int32_t soDoi = 0;
  if (!nguon.DocSoLuong("so doi bong", kSoDoiBongToiDa, &soDoi)) return;
  for (std::int32_t i = 0; i < soDoi && nguon.Tot(); ++i) dsDoiBong[i].NhapDoiBongTuFile(nguon);
  std::int32_t soTran = 0;
  if (!nguon.DocSoLuong("so tran dau", kSoTranDauToiDa, &soTran)) return;
  for (std::int32_t i = 0; i < soTran && nguon.Tot(); ++i) dsTranDau[i].NhapTranDauTuFile(nguon);
  if (nguon.Tot() && nguon.DangGhi()) {
    soDoiBong = soDoi;
    soTranDau = soTran;
  }
}

std::optional<LoiDoc> QuanLyGiai::NapNoiDung(std::string_view noiDung) {
  if (noiDung.size() > kCoTepToiDa) return LoiDoc{1, kQuaLon};
  // With no team and no match in use, a refused file has nothing to spoil: the records it
  // fills stay out of use, as the counts are set only at the end. One pass does then.
  const bool trong = soDoiBong <= 0 && soTranDau <= 0;
  NguonDong nguon(noiDung, trong);
  DocTatCa(nguon);
  if (nguon.Loi()) return nguon.Loi();
  if (!trong) {
    nguon.GhiLai();
    DocTatCa(nguon);
  }
  return std::nullopt;
}

void QuanLyGiai::NhapDanhSachDoiBongVaTranDauTuFile(std::ostream& ra) {
  nentang::NoiDungTep noiDung;
  std::optional<LoiDoc> loi;
  switch (nentang::DocCaTep(kTepGiaiDau, kCoGiaiDauToiDa, &noiDung)) {
    case nentang::KetQuaDoc::kKhongMoDuoc:
      Ghi(ra, "Mo file GiaiDau.txt khong thanh cong. Vui long kiem tra lai duong dan\n");
      return;
    case nentang::KetQuaDoc::kQuaLon:
      loi = LoiDoc{1, kLonHonGioiHan};
      break;
    case nentang::KetQuaDoc::kHetBoNho:
      loi = LoiDoc{1, kHetBoNhoKhiDoc};
      break;
    case nentang::KetQuaDoc::kDaDoc:
      loi = NapNoiDung(noiDung.Xem());
      break;
  }
  if (loi) {
    ra << "Doc file GiaiDau.txt khong thanh cong: dong " << loi->dong << ": " << loi->lyDo << '\n';
    return;
  }
  Ghi(ra, "Da thuc hien doc thong tin doi bong va tran dau tu file GiaiDau.txt thanh cong\n");
}

void QuanLyGiai::NhapDanhSachDoiBongVaTranDauTuFile() {
  NhapDanhSachDoiBongVaTranDauTuFile(std::cout);
}

void QuanLyGiai::GhiDanhSach(std::ostream& ra, bool vaoFile) const {
  Ghi(ra, vaoFile ? kTieuDeDoiBongTep : kTieuDeDoiBongManHinh);
  Ghi(ra, bang::VachDoiBong());
  Ghi(ra, bang::TieuDeDoiBong());
  Ghi(ra, bang::VachDoiBong());
  // One block for all teams, so a listing allocates once rather than per team.
  KhoiBang khoi;
  for (std::int32_t i = 0; i < soDoiBong; ++i) {
    khoi.ThemO(i + 1, bang::kCotDoiBong[0].rong);
    dsDoiBong[i].ThemDoiBong(&khoi);
    khoi.Them(bang::VachDoiBong());
    khoi.GhiRa(ra);
  }
  Ghi(ra, "\n");
  Ghi(ra, kTieuDeTranDau);
  Ghi(ra, bang::VachTranDau());
  Ghi(ra, bang::TieuDeTranDau());
  Ghi(ra, bang::VachTranDau());
  for (std::int32_t i = 0; i < soTranDau; ++i) {
    khoi.ThemO(i + 1, bang::kCotTranDau[0].rong);
    dsTranDau[i].ThemTranDau(&khoi);
    khoi.Them(bang::VachTranDau());
    khoi.GhiRa(ra);
  }
}

void QuanLyGiai::XuatDanhSachCacDoiBongVaTranDau(std::ostream& ra) const { GhiDanhSach(ra, false); }

void QuanLyGiai::XuatDanhSachCacDoiBongVaTranDau() const {
  XuatDanhSachCacDoiBongVaTranDau(std::cout);
}

void QuanLyGiai::GhiDanhSachCacDoiBongVaTranDauVaoFile(std::ostream& ra) const {
  if (!nentang::GhiBaoCao(kTepBaoCao, nentang::CheDoGhi::kThayMoi,
                          [this](std::ostream& tep) { GhiDanhSach(tep, true); })) {
    Ghi(ra, kLoiGhiTep);
    return;
  }
  Ghi(ra, "Ghi danh sach doi bong va tran dau vao file output.txt thanh cong\n");
}

void QuanLyGiai::GhiDanhSachCacDoiBongVaTranDauVaoFile() const {
  GhiDanhSachCacDoiBongVaTranDauVaoFile(std::cout);
}

void QuanLyGiai::ThongKeTheoCanNangTren70kg(std::ostream& ra) const {
  int tren70kg = 0;
  int tong = 0;
  for (std::int32_t i = 0; i < soDoiBong; ++i) {
    tren70kg += dsDoiBong[i].SoCauThuTren70kg();
    tong += dsDoiBong[i].TongCauThu();
  }
  tile::GhiThongKe(tren70kg, tong, ra);
}

void QuanLyGiai::ThongKeTheoCanNangTren70kg() const { ThongKeTheoCanNangTren70kg(std::cout); }

void QuanLyGiai::TiemKiemTheoTenDoiBong(std::istream& vao, std::ostream& ra) const {
  const std::string ten = DocTen(vao, ra, "Nhap ten doi bong can tim: ");
  int daTimThay = 0;
  KhoiBang khoi;
  for (std::int32_t i = 0; i < soDoiBong; ++i) {
    if (dsDoiBong[i].getTenDoiBong() != ten) continue;
    khoi.Them("\n\t\t\t\t\t\tTHONG TIN DOI BONG CO TEN ");
    khoi.Them(ten);
    khoi.Them(" CAN TIM\n");
    khoi.Them(bang::VachDoiBong());
    khoi.Them(bang::TieuDeDoiBong());
    khoi.Them(bang::VachDoiBong());
    // The number column stays blank: the team's place in the list means nothing here.
    khoi.ThemO("  ", bang::kCotDoiBong[0].rong);
    dsDoiBong[i].ThemDoiBong(&khoi);
    khoi.Them(bang::VachDoiBong());
    khoi.GhiRa(ra);
    daTimThay = 1;
  }
  if (daTimThay == 0) {
    ra << "\n==>Khong co doi bong nao co ten " << ten << " can tim trong danh sach\n";
  }
}

void QuanLyGiai::TiemKiemTheoTenDoiBong() const { TiemKiemTheoTenDoiBong(std::cin, std::cout); }

void QuanLyGiai::TinhDiemChoCacDoiBong(std::ostream& ra) const {
  diem::BangDiem bangDiem{};
  for (std::int32_t i = 0; i < soTranDau; ++i) {
    const TranDau& tran = dsTranDau[i];
    diem::CongDiem(tran.getTenDoiBong1(), tran.getTenDoiBong2(), tran.getTiSoDoi1(),
                   tran.getTiSoDoi2(), &bangDiem);
  }
  diem::GhiBangDiem(bangDiem, ra);
  if (!nentang::GhiBaoCao(kTepBaoCao, nentang::CheDoGhi::kNoiThem,
                          [&bangDiem](std::ostream& tep) { diem::GhiBangDiem(bangDiem, tep); })) {
    Ghi(ra, kLoiGhiTep);
    return;
  }
  Ghi(ra, "Ghi thong tin diem cac doi bong o thoi diem hien tai vao file output.txt thanh cong\n");
}

void QuanLyGiai::TinhDiemChoCacDoiBong() const { TinhDiemChoCacDoiBong(std::cout); }

void QuanLyGiai::TimKiemTheoTenCauThu(std::istream& vao, std::ostream& ra) const {
  int daTimThay = 0;
  const std::string ten = DocTen(vao, ra, "Nhap ten cau thu can tim: ");
  for (std::int32_t i = 0; i < soDoiBong; ++i) dsDoiBong[i].GhiCauThuTheoTen(ten, daTimThay, ra);
  if (daTimThay == 0) {
    ra << "\n==>Khong co cau thu nao co ten " << ten << " can tim trong danh sach\n";
  }
}

void QuanLyGiai::TimKiemTheoTenCauThu() const { TimKiemTheoTenCauThu(std::cin, std::cout); }
