#include "tournament/QuanLyGiai.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <new>
#include <string>

#include "records/Bang.h"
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
constexpr std::string_view kLoiGhiTep =
    "Ghi file output.txt khong thanh cong. Vui long kiem tra lai quyen ghi\n";

void Ghi(std::ostream& ra, std::string_view chu) {
  ra.write(chu.data(), static_cast<std::streamsize>(chu.size()));
}

enum class KetQuaDocTep { kDuoc, kKhongMoDuoc, kQuaLon };

// The bytes of a whole file. The room is not zero-filled first: every byte in use is read.
struct NoiDungTep {
  std::unique_ptr<char[]> du;
  std::size_t co = 0;   // room
  std::size_t dai = 0;  // bytes read
  std::string_view Xem() const { return std::string_view(du.get(), dai); }
};

// Reads the whole of a regular file. Anything else cannot be read as one: a device such as
// /dev/zero never ends, and a FIFO would block.
KetQuaDocTep DocCaTep(const char* duongDan, NoiDungTep* noiDung) {
  const int fd = ::open(duongDan, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return KetQuaDocTep::kKhongMoDuoc;
  struct stat thongTin;
  KetQuaDocTep ketQua = ::fstat(fd, &thongTin) == 0 && S_ISREG(thongTin.st_mode)
                            ? KetQuaDocTep::kDuoc
                            : KetQuaDocTep::kKhongMoDuoc;
  // One byte more than the file, so the read that finds its end needs no more room.
  std::size_t co = 0;
  if (ketQua == KetQuaDocTep::kDuoc) {
    if (static_cast<std::uint64_t>(thongTin.st_size) > kCoTepToiDa) {
      ketQua = KetQuaDocTep::kQuaLon;
    } else {
      co = static_cast<std::size_t>(thongTin.st_size) + 1;
    }
  }
  try {
    while (ketQua == KetQuaDocTep::kDuoc) {
      if (noiDung->dai == noiDung->co) {
        // First read, or the file grew while it was read.
        std::unique_ptr<char[]> moi(new char[co]);
        if (noiDung->dai > 0) std::memcpy(moi.get(), noiDung->du.get(), noiDung->dai);
        noiDung->du = std::move(moi);
        noiDung->co = co;
        co += std::max<std::size_t>(co / 2, std::size_t{1} << 16);
      }
      const ssize_t n = ::read(fd, noiDung->du.get() + noiDung->dai, noiDung->co - noiDung->dai);
      if (n > 0) {
        noiDung->dai += static_cast<std::size_t>(n);
        if (noiDung->dai > kCoTepToiDa) ketQua = KetQuaDocTep::kQuaLon;
      } else if (n == 0) {
        break;
      } else if (errno != EINTR) {
        ketQua = KetQuaDocTep::kKhongMoDuoc;
      }
    }
  } catch (const std::bad_alloc&) {
    ketQua = KetQuaDocTep::kQuaLon;  // larger than the memory there is
  }
  ::close(fd);
  if (ketQua != KetQuaDocTep::kDuoc) *noiDung = NoiDungTep();
  return ketQua;
}

// Opens output.TXT with `cheDo` (truncate or append), lets `viet` write, closes it. False when
// the file could not be opened, written or closed: that is never reported as success.
template <class Viet>
bool GhiTepBaoCao(std::ios::openmode cheDo, Viet viet) {
  std::ofstream tep(kTepBaoCao, std::ios::out | cheDo);
  if (!tep.is_open()) return false;
  viet(tep);
  tep.close();
  return !tep.fail();
}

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
  NoiDungTep noiDung;
  std::optional<LoiDoc> loi;
  switch (DocCaTep(kTepGiaiDau, &noiDung)) {
    case KetQuaDocTep::kKhongMoDuoc:
      Ghi(ra, "Mo file GiaiDau.txt khong thanh cong. Vui long kiem tra lai duong dan\n");
      return;
    case KetQuaDocTep::kQuaLon:
      loi = LoiDoc::QuaLon();
      break;
    case KetQuaDocTep::kDuoc:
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
  if (!GhiTepBaoCao(std::ios::trunc, [this](std::ostream& tep) { GhiDanhSach(tep, true); })) {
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
  if (!GhiTepBaoCao(std::ios::app,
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
