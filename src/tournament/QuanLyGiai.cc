#include "tournament/QuanLyGiai.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <new>
#include <streambuf>
#include <string>
#include <utility>
#include <variant>

#include "platform/Tep.h"
#include "table/Bang.h"
#include "table/GhiChu.h"
#include "table/KhoiBang.h"
#include "text/SoSanhTen.h"
#include "tournament/ChanDoanMoTep.h"
#include "tournament/GoiYTimKiem.h"
#include "tournament/TiLe.h"
#include "tournament/TinhDiem.h"

namespace {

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

constexpr std::string_view kDangCho = "Dang cho chuong trinh khac ghi xong file output.txt\n";
constexpr std::string_view kBiGiu =
    "Mot chuong trinh giaidau khac dang ghi bao cao trong thu muc nay; hay thu lai sau\n";
constexpr std::string_view kChuaDocTep =
    "Cac bang deu trong vi chua doc duoc file nao (chuc nang 1 chua thanh cong)\n";

// The console's copy of a listing made by LapDanhSach: it differs in its first line only.
void GhiDanhSachManHinh(std::string_view danhSach, std::ostream& ra) {
  GhiChu(ra, kTieuDeDoiBongManHinh);
  GhiChu(ra, danhSach.substr(kTieuDeDoiBongTep.size()));
}

// After a report's write, on `chanDoan` once `ra` is flushed: why it failed when another copy
// held the folder past the wait, and why the tables are empty when no file is loaded.
void BaoSauKhiGhi(bool biGiu, bool coDuLieu, std::ostream& ra, std::ostream& chanDoan) {
  if (!biGiu && coDuLieu) return;
  ra.flush();
  if (biGiu) GhiChu(chanDoan, kBiGiu);
  if (!coDuLieu) GhiChu(chanDoan, kChuaDocTep);
  chanDoan.flush();
}

// What a report's write calls before it waits for another program's: says so on `chanDoan`,
// after what is on the console `ra`.
std::function<void()> BaoDangCho(std::ostream& ra, std::ostream& chanDoan) {
  return [&ra, &chanDoan] {
    ra.flush();
    GhiChu(chanDoan, kDangCho);
    chanDoan.flush();
  };
}

// Takes the bytes of `bo` up to and including the next line feed, and appends those before it to
// `dong` when one is given. Returns false at the end of input.
bool QuaDong(std::streambuf& bo, std::string* dong) {
  for (;;) {
    const int c = bo.sbumpc();
    if (c == std::char_traits<char>::eof()) return false;
    if (c == '\n') return true;
    if (dong != nullptr) dong->push_back(static_cast<char>(c));
  }
}

// Reads the searched name: the rest of the menu line is dropped, the next whole line is the
// name, without the CR of a CR LF line end. At the end of input the name stays empty.
// The bytes come straight from the stream's buffer: a stream would turn running out of memory
// into a failed read and cut the name without a word.
std::string DocTen(std::istream& vao, std::ostream& ra, std::string_view loiNhac) {
  GhiChu(ra, loiNhac);
  ra.flush();
  std::string ten;
  if (!vao.good()) return ten;
  std::streambuf& bo = *vao.rdbuf();
  bool conDong = false;
  try {
    conDong = QuaDong(bo, nullptr) && QuaDong(bo, &ten);
  } catch (const std::bad_alloc&) {
    // The rest of the name must not be read as the next choice.
    QuaDong(bo, nullptr);
    throw;
  }
  if (!conDong) vao.setstate(std::ios::eofbit);
  if (!ten.empty() && ten.back() == '\r') ten.pop_back();
  return ten;
}

// The names near one a search did not find, on `goiY`, after the not-found line on `ra`.
void GhiGoiY(const GoiYTimKiem& ganGiong, std::ostream& ra, std::ostream& goiY) {
  // Two streams to one console: the not-found line must show first.
  ra.flush();
  ganGiong.Ghi(goiY);
  goiY.flush();
}

}  // namespace

QuanLyGiai::QuanLyGiai(HeThongTep& heThongTep, std::string tenTepGiaiDau, std::string tenTepBaoCao)
    : heThongTep(&heThongTep),
      tenTepGiaiDau(std::move(tenTepGiaiDau)),
      tenTepBaoCao(std::move(tenTepBaoCao)) {}

void QuanLyGiai::ApDungTep(const TepGiaiDau& tep) {
  soDoiBong = 0;
  soTranDau = 0;
  coDuLieuDaNap = false;
  const std::string_view noiDung = tep.NoiDung();
  const KeHoachNap& keHoach = tep.KeHoach();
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
  coDuLieuDaNap = true;
}

std::optional<LoiDoc> QuanLyGiai::NapNoiDung(std::string_view noiDung, canhbao::KetQua* canhBao) {
  std::variant<TepGiaiDau, LoiDoc> kiemTra = TepGiaiDau::KiemTra(noiDung, NapTepGiaiDau::kSucChua);
  if (auto* loi = std::get_if<LoiDoc>(&kiemTra)) return std::move(*loi);
  const TepGiaiDau& tep = std::get<TepGiaiDau>(kiemTra);
  ApDungTep(tep);
  if (canhBao) *canhBao = canhbao::TimCanhBao(tep);
  return std::nullopt;
}

// Where choice 1 meets running out of memory in storing: the file's load has met it in reading
// and checking, which changed nothing; storing leaves the tournament empty.
QuanLyGiai::KetQuaNap QuanLyGiai::NapTep(const std::string& duongDan) {
  KetQuaNap ketQua;
  ketQua.coDuLieuCu = coDuLieuDaNap;
  ketQua.tep = NapTepGiaiDau::Nap(*heThongTep, duongDan);
  if (ketQua.tep.DaNap()) {
    try {
      ApDungTep(*ketQua.tep.tep);
    } catch (const std::bad_alloc&) {
      ketQua.hetBoNhoKhiLuu = true;
    }
  }
  ketQua.duLieuCuConNguyen = !ketQua.DaNap() && coDuLieuDaNap;
  return ketQua;
}

bool QuanLyGiai::GhiLoiNap(const KetQuaNap& ketQua, std::string_view tenTep, std::ostream& ra) {
  // A refusal that emptied the tournament says so; any other left the data as it was.
  const std::string_view giuNguyen =
      ketQua.duLieuCuConNguyen ? "; du lieu dang dung van giu nguyen" : "";
  if (NapTepGiaiDau::GhiTuChoi(ketQua.tep, tenTep, ra, giuNguyen)) return true;
  if (!ketQua.hetBoNhoKhiLuu) return false;
  ra << "Doc file " << tenTep << " khong thanh cong: dong ";
  // Fixed texts: there may be no memory to build one.
  GhiChu(ra, ketQua.coDuLieuCu ? "1: khong du bo nho de luu du lieu; du lieu cu da bi xoa\n"
                               : "1: khong du bo nho de luu du lieu; chua co du lieu nao de mat\n");
  return true;
}

void QuanLyGiai::NhapDanhSachDoiBongVaTranDauTuFile(std::ostream& ra, std::ostream& canhBao) {
  const KetQuaNap ketQua = NapTep(tenTepGiaiDau);
  if (GhiLoiNap(ketQua, "GiaiDau.txt", ra)) {
    if (ketQua.tep.moDuoc) return;
    // Two streams to one console: the failure line must show first.
    ra.flush();
    chandoanmotep::Ghi(*heThongTep, tenTepGiaiDau, canhBao);
    canhBao.flush();
    return;
  }
  GhiChu(ra, "Da thuc hien doc thong tin doi bong va tran dau tu file GiaiDau.txt thanh cong\n");
  // Made only now: should memory run out, the load stands and has been said to.
  const canhbao::KetQua xet = ketQua.TimCanhBao();
  if (xet.KhongCanhBao()) return;
  // Two streams to one console: the success line must show first.
  ra.flush();
  canhbao::GhiCanhBao(xet, canhbao::kSoCanhBaoToiDa, canhBao);
  canhBao.flush();
}

void QuanLyGiai::NhapDanhSachDoiBongVaTranDauTuFile() {
  NhapDanhSachDoiBongVaTranDauTuFile(std::cout, std::cerr);
}

void QuanLyGiai::LapDanhSach(KhoiBang* khoi, std::unique_ptr<VungNhoLon>* phong) const {
  const bang::BoCuc& bangDoiBong = DoiBong::BoCucBang();
  const bang::BoCuc& bangTranDau = TranDau::BoCucBang();
  // Room for it at once, megabytes at full capacity: a line a player, a team's separator, a
  // match and its separator, the titles and headers, and a quarter more for letters of several
  // bytes. Room not written is never touched, so it costs no memory in use; VungNhoLon says why
  // it is room of its own.
  std::size_t soDong = 8;
  for (std::int32_t i = 0; i < soDoiBong; ++i) {
    soDong += static_cast<std::size_t>(std::max(dsDoiBong[i].TongCauThu(), 1)) + 1;
  }
  const std::size_t uocTinh =
      soDong * bangDoiBong.Vach().size() +
      (2 * static_cast<std::size_t>(soTranDau) + 4) * bangTranDau.Vach().size();
  *phong = std::make_unique<VungNhoLon>(uocTinh + uocTinh / 4);
  khoi->MuonPhong((*phong)->Dau(), (*phong)->CoDinh());
  khoi->ThemNguyenVan(kTieuDeDoiBongTep);
  bangDoiBong.ThemDinhBang(*khoi);
  for (std::int32_t i = 0; i < soDoiBong; ++i) {
    dsDoiBong[i].ThemVaoBang(*khoi, i + 1);
    khoi->ThemNguyenVan(bangDoiBong.Vach());
  }
  khoi->ThemNguyenVan("\n");
  khoi->ThemNguyenVan(kTieuDeTranDau);
  bangTranDau.ThemDinhBang(*khoi);
  for (std::int32_t i = 0; i < soTranDau; ++i) {
    dsTranDau[i].ThemVaoBang(*khoi, i + 1);
    khoi->ThemNguyenVan(bangTranDau.Vach());
  }
}

void QuanLyGiai::GhiBaoCaoDanhSach(std::ostream* manHinh, std::ostream& ra,
                                   std::ostream& chanDoan) const {
  std::unique_ptr<VungNhoLon> phong;
  KhoiBang khoi;
  LapDanhSach(&khoi, &phong);
  // All of it before the file is touched: a console that stalls holds nothing of the report.
  if (manHinh != nullptr) {
    GhiDanhSachManHinh(khoi.Xem(), *manHinh);
    manHinh->flush();
  }
  bool biGiu = false;
  const bool daGhi = GhiBaoCao(*heThongTep, tenTepBaoCao, CheDoGhi::kThayMoi, khoi.Xem(),
                               BaoDangCho(ra, chanDoan), &biGiu);
  GhiChu(ra, daGhi ? kDaGhiDanhSach : kLoiGhiTep);
  BaoSauKhiGhi(biGiu, coDuLieuDaNap, ra, chanDoan);
}

void QuanLyGiai::XuatDanhSachCacDoiBongVaTranDau(std::ostream& ra) const {
  std::unique_ptr<VungNhoLon> phong;
  KhoiBang khoi;
  LapDanhSach(&khoi, &phong);
  GhiDanhSachManHinh(khoi.Xem(), ra);
}

void QuanLyGiai::XuatDanhSachCacDoiBongVaTranDau() const {
  XuatDanhSachCacDoiBongVaTranDau(std::cout);
}

void QuanLyGiai::XuatDanhSachCacDoiBongVaTranDauVaoFile(std::ostream& tep) const {
  std::unique_ptr<VungNhoLon> phong;
  KhoiBang khoi;
  LapDanhSach(&khoi, &phong);
  khoi.GhiRa(tep);
}

void QuanLyGiai::GhiDanhSachCacDoiBongVaTranDauVaoFile(std::ostream& ra,
                                                       std::ostream& chanDoan) const {
  GhiBaoCaoDanhSach(nullptr, ra, chanDoan);
}

void QuanLyGiai::GhiDanhSachCacDoiBongVaTranDauVaoFile() const {
  GhiDanhSachCacDoiBongVaTranDauVaoFile(std::cout, std::cerr);
}

void QuanLyGiai::XuatVaGhiDanhSachCacDoiBongVaTranDau(std::ostream& ra,
                                                      std::ostream& chanDoan) const {
  GhiBaoCaoDanhSach(&ra, ra, chanDoan);
}

void QuanLyGiai::ThongKeTheoCanNangTren70kg(std::ostream& ra) const {
  tile::DemCanNang dem;
  for (std::int32_t i = 0; i < soDoiBong; ++i) {
    const DoiBong& doi = dsDoiBong[i];
    const std::int32_t soCauThu = doi.TongCauThu();
    for (std::int32_t j = 0; j < soCauThu; ++j) dem.Them(doi.CanNangCauThu(j));
  }
  dem.Ghi(ra);
}

void QuanLyGiai::ThongKeTheoCanNangTren70kg() const { ThongKeTheoCanNangTren70kg(std::cout); }

void QuanLyGiai::TiemKiemTheoTenDoiBong(std::istream& vao, std::ostream& ra,
                                        std::ostream& goiY) const {
  const std::string ten = DocTen(vao, ra, "Nhap ten doi bong can tim: ");
  int daTimThay = 0;
  KhoiBang khoi;
  const bang::BoCuc& bangDoiBong = DoiBong::BoCucBang();
  const sosanh::TenTimKiem tenTim(ten);
  for (std::int32_t i = 0; i < soDoiBong; ++i) {
    if (!dsDoiBong[i].CoTen(tenTim)) continue;
    khoi.ThemNguyenVan("\n\t\t\t\t\t\tTHONG TIN DOI BONG CO TEN ");
    khoi.ThemNguyenVan(ten);
    khoi.ThemNguyenVan(" CAN TIM\n");
    bangDoiBong.ThemDinhBang(khoi);
    // No number: the team's place in the list means nothing here.
    dsDoiBong[i].ThemVaoBang(khoi, std::nullopt);
    khoi.ThemNguyenVan(bangDoiBong.Vach());
    khoi.GhiRa(ra);
    khoi.Xoa();
    daTimThay = 1;
  }
  if (daTimThay == 0) {
    ra << "\n==>Khong co doi bong nao co ten " << ten << " can tim trong danh sach\n";
    GoiYTimKiem ganGiong(ten);
    for (std::int32_t i = 0; i < soDoiBong; ++i) ganGiong.Xet(dsDoiBong[i].Ten(), {});
    GhiGoiY(ganGiong, ra, goiY);
  }
}

void QuanLyGiai::TiemKiemTheoTenDoiBong() const {
  TiemKiemTheoTenDoiBong(std::cin, std::cout, std::cerr);
}

void QuanLyGiai::TinhDiemChoCacDoiBong(std::ostream& ra, std::ostream& chanDoan) const {
  diem::BangDiem bangDiem{};
  for (std::int32_t i = 0; i < soTranDau; ++i) {
    const TranDau& tran = dsTranDau[i];
    diem::CongDiem(tran.getTenDoiBong1(), tran.getTenDoiBong2(), tran.getTiSoDoi1(),
                   tran.getTiSoDoi2(), &bangDiem);
  }
  KhoiBang khoi;
  diem::ThemBangDiem(bangDiem, &khoi);
  khoi.GhiRa(ra);
  ra.flush();
  bool biGiu = false;
  if (!GhiBaoCao(*heThongTep, tenTepBaoCao, CheDoGhi::kNoiThem, khoi.Xem(),
                 BaoDangCho(ra, chanDoan), &biGiu)) {
    GhiChu(ra, kLoiGhiTep);
  } else {
    GhiChu(ra,
           "Ghi thong tin diem cac doi bong o thoi diem hien tai vao file output.txt thanh cong\n");
  }
  BaoSauKhiGhi(biGiu, coDuLieuDaNap, ra, chanDoan);
}

void QuanLyGiai::TinhDiemChoCacDoiBong() const { TinhDiemChoCacDoiBong(std::cout, std::cerr); }

void QuanLyGiai::TimKiemTheoTenCauThu(std::istream& vao, std::ostream& ra,
                                      std::ostream& goiY) const {
  int daTimThay = 0;
  const std::string ten = DocTen(vao, ra, "Nhap ten cau thu can tim: ");
  const sosanh::TenTimKiem tenTim(ten);
  for (std::int32_t i = 0; i < soDoiBong; ++i) dsDoiBong[i].TimTheoTenCauThu(tenTim, daTimThay, ra);
  if (daTimThay == 0) {
    ra << "\n==>Khong co cau thu nao co ten " << ten << " can tim trong danh sach\n";
    // A second pass, only for a name not found: a found one costs what it did.
    GoiYTimKiem ganGiong(ten);
    for (std::int32_t i = 0; i < soDoiBong; ++i) {
      const DoiBong& doi = dsDoiBong[i];
      for (std::int32_t j = 0; j < doi.TongCauThu(); ++j) ganGiong.Xet(doi.TenCauThu(j), doi.Ten());
    }
    GhiGoiY(ganGiong, ra, goiY);
  }
}

void QuanLyGiai::TimKiemTheoTenCauThu() const {
  TimKiemTheoTenCauThu(std::cin, std::cout, std::cerr);
}
