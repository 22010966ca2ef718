#include "tournament/QuanLyGiai.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <iostream>
#include <limits>
#include <new>
#include <string>

#include "platform/Tep.h"
#include "records/Bang.h"
#include "records/Ghi.h"
#include "records/KhoiBang.h"
#include "records/KiemTraGiaiDau.h"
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
constexpr std::string_view kDaGhiDanhSach =
    "Ghi danh sach doi bong va tran dau vao file output.txt thanh cong\n";
constexpr std::string_view kLoiGhiTep =
    "Ghi file output.txt khong thanh cong. Vui long kiem tra lai quyen ghi\n";

// Reads the searched name: the rest of the menu line is dropped, the next whole line is the
// name, without the CR of a CR LF line end. At the end of input the name stays empty.
std::string DocTen(std::istream& vao, std::ostream& ra, std::string_view loiNhac) {
  Ghi(ra, loiNhac);
  ra.flush();
  std::string ten;
  if (!vao.good()) return ten;
  // A stream turns an exception of its buffer or of `ten` into badbit. Out of memory, the name
  // would be cut without a word; with the mask the std::bad_alloc goes on to the menu.
  const std::ios::iostate mask = vao.exceptions();
  vao.exceptions(std::ios::badbit);
  try {
    vao.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    std::getline(vao, ten);
  } catch (const std::bad_alloc&) {
    // The rest of the name must not be read as the next choice.
    vao.clear(vao.rdstate() & ~std::ios::badbit);
    vao.exceptions(mask);
    vao.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    throw;
  } catch (const std::exception&) {
    // A read error: badbit is set, and the name is what was read, as without the mask.
  }
  vao.exceptions(mask);
  if (!ten.empty() && ten.back() == '\r') ten.pop_back();
  return ten;
}

}  // namespace

void QuanLyGiai::ApDungKeHoach(std::string_view noiDung, const KeHoachNap& keHoach) {
  const DongCauThu* cauThu = keHoach.cauThu.data();
  for (std::size_t i = 0; i < keHoach.doiBong.size(); ++i) {
    dsDoiBong[i].NhapDoiBongTuFile(noiDung, keHoach.doiBong[i], cauThu);
    cauThu += keHoach.doiBong[i].soCauThu;
  }
  for (std::size_t i = 0; i < keHoach.tranDau.size(); ++i) {
    dsTranDau[i].NhapTranDauTuFile(noiDung, keHoach.tranDau[i]);
  }
  soDoiBong = static_cast<std::int32_t>(keHoach.doiBong.size());
  soTranDau = static_cast<std::int32_t>(keHoach.tranDau.size());
}

std::optional<LoiDoc> QuanLyGiai::NapNoiDung(std::string_view noiDung) {
  bool dangLuu = false;
  try {
    KeHoachNap keHoach;
    const SucChua sucChua{kSoDoiBongToiDa, DoiBong::kSoCauThuToiDa, kSoTranDauToiDa};
    if (auto loi = KiemTraGiaiDau::LapKeHoach(noiDung, sucChua, &keHoach)) return loi;
    dangLuu = true;
    ApDungKeHoach(noiDung, keHoach);
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    if (!dangLuu) return LoiDoc::HetBoNhoKhiKiemTra();
    // Some records may hold the new file and some the old: none may stay in use.
    soDoiBong = 0;
    soTranDau = 0;
    return LoiDoc::HetBoNhoKhiLuu();
  }
}

void QuanLyGiai::NhapDanhSachDoiBongVaTranDauTuFile(std::ostream& ra) {
  nentang::NoiDungTep noiDung;
  std::optional<LoiDoc> loi;
  switch (nentang::DocCaTep(kTepGiaiDau, kCoTepToiDa, &noiDung)) {
    case nentang::KetQuaDoc::kKhongMoDuoc:
      Ghi(ra, "Mo file GiaiDau.txt khong thanh cong. Vui long kiem tra lai duong dan\n");
      return;
    case nentang::KetQuaDoc::kQuaLon:
      loi = LoiDoc::QuaLon();
      break;
    case nentang::KetQuaDoc::kHetBoNho:
      loi = LoiDoc::HetBoNhoKhiKiemTra();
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

void QuanLyGiai::InDanhSach(std::ostream* manHinh, std::ostream* tep) const {
  if (manHinh != nullptr) Ghi(*manHinh, kTieuDeDoiBongManHinh);
  if (tep != nullptr) Ghi(*tep, kTieuDeDoiBongTep);
  // One block, a team or a match at a time, so memory stays that of one team whatever the
  // listing's size; it allocates once rather than per team.
  KhoiBang khoi;
  const auto guiKhoi = [&] {
    if (manHinh != nullptr) khoi.GhiRa(*manHinh);
    if (tep != nullptr) khoi.GhiRa(*tep);
    khoi.Xoa();
  };
  const bang::BoCuc& bangDoiBong = DoiBong::BoCucBang();
  bangDoiBong.ThemDauBang(khoi);
  for (std::int32_t i = 0; i < soDoiBong; ++i) {
    dsDoiBong[i].ThemVaoBang(khoi, i + 1);
    khoi.Them(bangDoiBong.Vach());
    guiKhoi();
  }
  khoi.Them("\n");
  khoi.Them(kTieuDeTranDau);
  const bang::BoCuc& bangTranDau = TranDau::BoCucBang();
  bangTranDau.ThemDauBang(khoi);
  for (std::int32_t i = 0; i < soTranDau; ++i) {
    dsTranDau[i].ThemVaoBang(khoi, i + 1);
    khoi.Them(bangTranDau.Vach());
    guiKhoi();
  }
  guiKhoi();
}

void QuanLyGiai::GhiBaoCaoDanhSach(std::ostream* manHinh, std::ostream& ra) const {
  bool daIn = false;
  const bool daGhi =
      nentang::GhiBaoCao(kTepBaoCao, nentang::CheDoGhi::kThayMoi, [&](std::ostream& tep) {
        daIn = true;
        InDanhSach(manHinh, &tep);
      });
  // The report may fail before its first block: the console still gets the whole listing.
  if (manHinh != nullptr && !daIn) InDanhSach(manHinh, nullptr);
  Ghi(ra, daGhi ? kDaGhiDanhSach : kLoiGhiTep);
}

void QuanLyGiai::XuatDanhSachCacDoiBongVaTranDau(std::ostream& ra) const {
  InDanhSach(&ra, nullptr);
}

void QuanLyGiai::XuatDanhSachCacDoiBongVaTranDau() const {
  XuatDanhSachCacDoiBongVaTranDau(std::cout);
}

void QuanLyGiai::XuatDanhSachCacDoiBongVaTranDauVaoFile(std::ostream& tep) const {
  InDanhSach(nullptr, &tep);
}

void QuanLyGiai::GhiDanhSachCacDoiBongVaTranDauVaoFile(std::ostream& ra) const {
  GhiBaoCaoDanhSach(nullptr, ra);
}

void QuanLyGiai::GhiDanhSachCacDoiBongVaTranDauVaoFile() const {
  GhiDanhSachCacDoiBongVaTranDauVaoFile(std::cout);
}

void QuanLyGiai::XuatVaGhiDanhSachCacDoiBongVaTranDau(std::ostream& ra) const {
  GhiBaoCaoDanhSach(&ra, ra);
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
  const bang::BoCuc& bangDoiBong = DoiBong::BoCucBang();
  for (std::int32_t i = 0; i < soDoiBong; ++i) {
    if (dsDoiBong[i].getTenDoiBong() != ten) continue;
    khoi.Them("\n\t\t\t\t\t\tTHONG TIN DOI BONG CO TEN ");
    khoi.Them(ten);
    khoi.Them(" CAN TIM\n");
    bangDoiBong.ThemDauBang(khoi);
    // No number: the team's place in the list means nothing here.
    dsDoiBong[i].ThemVaoBang(khoi, std::nullopt);
    khoi.Them(bangDoiBong.Vach());
    khoi.GhiRa(ra);
    khoi.Xoa();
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
  for (std::int32_t i = 0; i < soDoiBong; ++i) dsDoiBong[i].TimTheoTenCauThu(ten, daTimThay, ra);
  if (daTimThay == 0) {
    ra << "\n==>Khong co cau thu nao co ten " << ten << " can tim trong danh sach\n";
  }
}

void QuanLyGiai::TimKiemTheoTenCauThu() const { TimKiemTheoTenCauThu(std::cin, std::cout); }
