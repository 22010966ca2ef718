// Round trip: random valid tournaments, written in the GiaiDau.txt format by this test, are
// loaded and read back through the listing and the two searches. Every count and every field
// must come back byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "he_thong_tep_bo_nho.h"
#include "table/Bang.h"
#include "tournament/QuanLyGiai.h"

namespace {

struct CauThuMau {
  std::string truong[6];  // full name, identity number, nationality, birth date, height, position
  std::int32_t canNang;
};
struct DoiMau {
  std::string ten, diaPhuong, huanLuyenVien;
  std::vector<CauThuMau> cauThu;
};
struct TranMau {
  std::string truong[4];  // date, stadium, first team, second team
  std::int32_t ban1, ban2;
};
struct GiaiMau {
  std::vector<DoiMau> doi;
  std::vector<TranMau> tran;
};

// Random choices from a fixed seed. Only the engine's raw output is used: the standard
// distributions differ between libraries, and a failing case must replay everywhere.
class Sinh {
 public:
  explicit Sinh(std::uint32_t hatGiong) : may_(hatGiong) {}

  std::uint32_t Duoi(std::uint32_t n) { return may_() % n; }
  bool Co(std::uint32_t phanTram) { return Duoi(100) < phanTram; }

  // A text field: bytes 0x20-0xFF but 0x7F (a control byte refuses the file) and the last byte
  // of a C1 or bidirectional control in UTF-8 (which refuses it too), '#' only where
  // `coPhanCach` (the coach runs to the line end);
  // empty, short, long, spaces at the edges, or nothing but spaces.
  std::string Chu(bool coPhanCach = false) {
    const std::uint32_t k = Duoi(100);
    const std::size_t dai = k < 15   ? 0
                            : k < 85 ? 1 + Duoi(20)
                            : k < 97 ? 20 + Duoi(200)
                                     : 1000 + Duoi(4000);
    std::string chu;
    while (chu.size() < dai) {
      const char c = static_cast<char>(0x20 + Duoi(0xE0));
      if (c != '#' || coPhanCach) chu.push_back(c);
      if (c == '\x7f' || NoiDieuKhien(chu)) chu.pop_back();  // the file would be refused
    }
    if (Co(20)) chu.insert(0, 1 + Duoi(3), ' ');
    if (Co(20)) chu.append(1 + Duoi(3), ' ');
    if (Co(3)) chu.assign(1 + Duoi(5), ' ');
    return chu;
  }

  // Whether the last byte of `chu` ends a C1 or bidirectional control written in UTF-8.
  static bool NoiDieuKhien(const std::string& chu) {
    const auto tuCuoi = [&chu](std::size_t k) {
      return k <= chu.size() ? static_cast<unsigned char>(chu[chu.size() - k]) : 0u;
    };
    const unsigned c = tuCuoi(1);
    if (tuCuoi(2) == 0xC2 && c >= 0x80 && c <= 0x9F) return true;
    return tuCuoi(3) == 0xE2 && ((tuCuoi(2) == 0x80 && c >= 0xAA && c <= 0xAE) ||
                                 (tuCuoi(2) == 0x81 && c >= 0xA6 && c <= 0xA9));
  }

  std::int32_t So() {
    switch (Duoi(6)) {
      case 0:
        return INT32_MIN;
      case 1:
        return INT32_MAX;
      case 2:
        return static_cast<std::int32_t>(may_());
      default:
        return static_cast<std::int32_t>(Duoi(200)) - 50;
    }
  }

  // Mostly small counts, sometimes exactly the capacity.
  int SoLuong(std::uint32_t nhoHon, std::uint32_t phanTramDay, int toiDa) {
    return Co(phanTramDay) ? toiDa : static_cast<int>(Duoi(nhoHon));
  }

  GiaiMau Giai(bool day) {
    GiaiMau giai;
    giai.doi.resize(day ? 100 : SoLuong(9, 5, 100));
    for (DoiMau& doi : giai.doi) {
      doi.ten = Chu();
      doi.diaPhuong = Chu();
      doi.huanLuyenVien = Chu(true);
      doi.cauThu.resize(day ? 200 : SoLuong(13, 2, 200));
      for (CauThuMau& ct : doi.cauThu) {
        for (std::string& t : ct.truong) t = Chu();
        ct.canNang = So();
      }
    }
    giai.tran.resize(day ? 100 : SoLuong(11, 5, 100));
    for (TranMau& tran : giai.tran) {
      for (std::string& t : tran.truong) t = Chu();
      tran.ban1 = So();
      tran.ban2 = So();
    }
    return giai;
  }

 private:
  std::mt19937 may_;
};

// Writes `giai` in the file format, using the freedom the format gives: CR LF or LF, blank
// lines, no final line break, blanks and a '+' before numbers, blanks after them and text after
// those that end a line.
std::string VietTep(const GiaiMau& giai, Sinh& sinh) {
  const bool crlf = sinh.Co(25);
  const bool dongTrong = sinh.Co(25);
  std::vector<std::string> dong;
  auto them = [&](std::string d) {
    if (dongTrong && sinh.Co(10)) dong.push_back(sinh.Co(50) ? "" : " \t ");
    dong.push_back(std::move(d));
  };
  auto so = [&](std::int32_t n) {
    const std::string chu = std::to_string(n);
    switch (sinh.Duoi(5)) {
      case 0:
        return " \t" + chu;
      case 1:
        return n >= 0 ? "+" + chu : chu;
      case 2:
        return chu + " kg";
      default:
        return chu;
    }
  };
  const char* giuaHaiTiSo[] = {"#", " #", "# ", " \t # "};

  them(so(static_cast<std::int32_t>(giai.doi.size())));
  for (const DoiMau& doi : giai.doi) {
    them(doi.ten + "#" + doi.diaPhuong + "#" + doi.huanLuyenVien);
    them(so(static_cast<std::int32_t>(doi.cauThu.size())));
    for (const CauThuMau& ct : doi.cauThu) {
      std::string d;
      for (const std::string& t : ct.truong) d += t + "#";
      them(d + so(ct.canNang));
    }
  }
  them(so(static_cast<std::int32_t>(giai.tran.size())));
  for (const TranMau& tran : giai.tran) {
    std::string d;
    for (const std::string& t : tran.truong) d += t + "#";
    them(d + std::to_string(tran.ban1) + giuaHaiTiSo[sinh.Duoi(4)] + so(tran.ban2));
  }
  const std::string xuongDong = crlf ? "\r\n" : "\n";
  std::string tep;
  for (const std::string& d : dong) tep += d + xuongDong;
  if (sinh.Co(20)) tep.resize(tep.size() - xuongDong.size());
  return tep;
}

// Bytes outside printable ASCII as \xNN, so a failure message shows exactly what differs; a line
// break stays one when `xuongDong`.
std::string Hien(std::string_view chu, bool xuongDong = false) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string ra;
  for (const char c : chu) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '\n' && xuongDong) {
      ra += "\\n\n";
    } else if (b >= 0x20 && b < 0x7F && b != '\\') {
      ra += c;
    } else {
      ra += {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
    }
  }
  return ra;
}

std::string Doan(std::string_view chu) { return Hien(chu.substr(0, 300)); }

// Walks the listing with the expected records in hand and stops at the first difference.
class DoiChieu {
 public:
  explicit DoiChieu(std::string_view chu) : chu_(chu) {}

  void Khop(std::string_view mongDoi) {
    if (!loi_.empty()) return;
    if (chu_.compare(viTri_, mongDoi.size(), mongDoi) == 0) {
      viTri_ += mongDoi.size();
      return;
    }
    std::ostringstream ra;
    ra << "at byte " << viTri_ << " expected \"" << Doan(mongDoi) << "\"\n   found \""
       << Doan(chu_.substr(viTri_, mongDoi.size() + 20)) << "\"\n after \""
       << Doan(chu_.substr(viTri_ < 200 ? 0 : viTri_ - 200, viTri_ < 200 ? viTri_ : 200)) << "\"";
    loi_ = ra.str();
  }

  // A cell: "|", the value whole, then spaces up to the width. The width of a value is the
  // library's own measure: what is checked here is the value, not how it is measured.
  void O(std::string_view giaTri, std::size_t rong) {
    Khop("|");
    Khop(giaTri);
    const std::size_t doRong = bang::DoRong(giaTri);
    Khop(std::string(doRong < rong ? rong - doRong : 0, ' '));
  }
  void O(std::int64_t so, std::size_t rong) { O(std::to_string(so), rong); }

  void HetDong() { Khop("|\n"); }

  void Het() {
    if (loi_.empty() && viTri_ != chu_.size()) {
      loi_ = "extra text after the listing: \"" + Doan(chu_.substr(viTri_, 200)) + "\"";
    }
  }

  const std::string& Loi() const { return loi_; }

 private:
  std::string_view chu_;
  std::size_t viTri_ = 0;
  std::string loi_;
};

constexpr char kVachDoiBong[] =
    "+---+-----------------+----------+---------------+---+-----------------+-------------+"
    "---------+----------+---------+----------+--------+\n";
constexpr char kVachTranDau[] =
    "+---+------------+------------+-------------------+-------------------+-----------+\n";
constexpr std::size_t kRongDoi[] = {3, 17, 10, 15};
constexpr std::size_t kRongCauThu[] = {3, 17, 13, 9, 10, 9, 10, 8};
constexpr std::size_t kRongTran[] = {3, 12, 12, 19, 19, 11};

// Empty when the console listing shows exactly `giai`, else where it first differs.
std::string SoDanhSach(const GiaiMau& giai, const std::string& danhSach) {
  DoiChieu dc(danhSach);
  dc.Khop(
      "===================================================== THONG TIN DANH SACH DOI BONG "
      "======================================================\n");
  dc.Khop(kVachDoiBong);
  dc.Khop(
      "|STT|TEN DOI BONG     |DIA PHUONG|HUAN LUYEN VIEN|STT|HO VA TEN        |SO CHUNG MINH|"
      "QUOC TICH|NGAY SINH |CHIEU CAO|VI TRI DAU|CAN NANG|\n");
  dc.Khop(kVachDoiBong);
  for (std::size_t i = 0; i < giai.doi.size(); ++i) {
    const DoiMau& doi = giai.doi[i];
    dc.O(static_cast<std::int64_t>(i + 1), kRongDoi[0]);
    dc.O(doi.ten, kRongDoi[1]);
    dc.O(doi.diaPhuong, kRongDoi[2]);
    dc.O(doi.huanLuyenVien, kRongDoi[3]);
    if (doi.cauThu.empty()) {
      for (std::size_t rong : kRongCauThu) dc.O("", rong);
      dc.HetDong();
    }
    for (std::size_t j = 0; j < doi.cauThu.size(); ++j) {
      if (j > 0) {
        for (std::size_t rong : kRongDoi) dc.O("", rong);
      }
      dc.O(static_cast<std::int64_t>(j + 1), kRongCauThu[0]);
      for (int k = 0; k < 6; ++k) dc.O(doi.cauThu[j].truong[k], kRongCauThu[k + 1]);
      dc.O(doi.cauThu[j].canNang, kRongCauThu[7]);
      dc.HetDong();
    }
    dc.Khop(kVachDoiBong);
  }
  dc.Khop("\n");
  dc.Khop("=========================== THONG TIN DANH SACH TRAN DAU ==========================\n");
  dc.Khop(kVachTranDau);
  dc.Khop("|STT|NGAY THI DAU|SAN THI DAU |TEN DOI BONG 1     |TEN DOI BONG 2     |TI SO 2 DOI|\n");
  dc.Khop(kVachTranDau);
  for (std::size_t i = 0; i < giai.tran.size(); ++i) {
    const TranMau& tran = giai.tran[i];
    dc.O(static_cast<std::int64_t>(i + 1), kRongTran[0]);
    for (int k = 0; k < 4; ++k) dc.O(tran.truong[k], kRongTran[k + 1]);
    dc.O(std::to_string(tran.ban1) + ":" + std::to_string(tran.ban2), kRongTran[5]);
    dc.HetDong();
    dc.Khop(kVachTranDau);
  }
  dc.Het();
  return dc.Loi();
}

// What the player search must print for `ten`: every player of exactly that name, unpadded.
std::string TimCauThuMongDoi(const GiaiMau& giai, const std::string& ten) {
  std::string ra = "Nhap ten cau thu can tim: ";
  bool daTimThay = false;
  for (const DoiMau& doi : giai.doi) {
    for (const CauThuMau& ct : doi.cauThu) {
      if (ct.truong[0] != ten) continue;
      if (!daTimThay) ra += "\n";
      daTimThay = true;
      ra += "=== Thong tin cau thu can tim ===\n";
      ra += "Ho ten: " + ct.truong[0] + "\n";
      ra += "So chung minh: " + ct.truong[1] + "\n";
      ra += "Quoc tich: " + ct.truong[2] + "\n";
      ra += "Ngay sinh: " + ct.truong[3] + "\n";
      ra += "Chieu cao: " + ct.truong[4] + "\n";
      ra += "Vi tri thi dau: " + ct.truong[5] + "\n";
      ra += "Cau nang: " + std::to_string(ct.canNang) + " kg\n";
    }
  }
  if (!daTimThay) ra += "\n==>Khong co cau thu nao co ten " + ten + " can tim trong danh sach\n";
  return ra;
}

std::size_t DemLan(const std::string& chu, const std::string& can) {
  std::size_t dem = 0;
  for (std::size_t i = chu.find(can); i != std::string::npos; i = chu.find(can, i + 1)) ++dem;
  return dem;
}

// Loads `tep` into `giai` and checks it reads back as `mau`. Empty when it does.
std::string KiemTraKhuHoi(QuanLyGiai& giai, const GiaiMau& mau, const std::string& tep,
                          Sinh& sinh) {
  if (const auto loi = giai.NapNoiDung(tep)) {
    return "refused at line " + std::to_string(loi->dong) + ": " + loi->lyDo;
  }
  if (giai.getSoDoiBong() != static_cast<std::int32_t>(mau.doi.size()) ||
      giai.getSoTranDau() != static_cast<std::int32_t>(mau.tran.size())) {
    return "counts " + std::to_string(giai.getSoDoiBong()) + "/" +
           std::to_string(giai.getSoTranDau()) + ", expected " + std::to_string(mau.doi.size()) +
           "/" + std::to_string(mau.tran.size());
  }
  std::ostringstream danhSach;
  giai.XuatDanhSachCacDoiBongVaTranDau(danhSach);
  std::string loi = SoDanhSach(mau, danhSach.str());
  if (!loi.empty()) return "listing " + loi;

  // The listing pads short values, so a trailing space there could hide; the searches do not.
  // A few of each per case: every search walks the whole tournament.
  for (int lan = 0; lan < 3 && !mau.doi.empty(); ++lan) {
    const DoiMau& doi = mau.doi[sinh.Duoi(static_cast<std::uint32_t>(mau.doi.size()))];
    std::istringstream vao("\n" + doi.ten + "\n");
    std::ostringstream ra, loiChuan;
    giai.TiemKiemTheoTenDoiBong(vao, ra, loiChuan);
    std::size_t cungTen = 0;
    for (const DoiMau& d : mau.doi) cungTen += d.ten == doi.ten;
    // Field bytes never include a tab or a line break, so the title cannot occur by chance.
    if (DemLan(ra.str(), "\n\t\t\t\t\t\tTHONG TIN DOI BONG CO TEN " + doi.ten + " CAN TIM\n") !=
        cungTen) {
      return "team search for \"" + Hien(doi.ten) + "\" did not find its " +
             std::to_string(cungTen) + " team(s)";
    }
    if (doi.cauThu.empty()) continue;
    const CauThuMau& ct = doi.cauThu[sinh.Duoi(static_cast<std::uint32_t>(doi.cauThu.size()))];
    std::istringstream vaoTen("\n" + ct.truong[0] + "\n");
    std::ostringstream raTen, loiChuanTen;
    giai.TimKiemTheoTenCauThu(vaoTen, raTen, loiChuanTen);
    if (raTen.str() != TimCauThuMongDoi(mau, ct.truong[0])) {
      return "player search for \"" + Hien(ct.truong[0]) + "\" printed:\n" +
             Hien(raTen.str(), true);
    }
  }
  return "";
}

std::string DauTep(const std::string& tep) {
  if (tep.size() <= 3000) return Hien(tep, true);
  return Hien(tep.substr(0, 3000), true) + "\n[... " + std::to_string(tep.size()) +
         " bytes in all]";
}

TEST(KhuHoi, RandomValidTournamentsComeBackExactly) {
  auto giai = GiaiKhongTep();
  Sinh sinh(20240527);
  for (int ca = 0; ca < 300; ++ca) {
    // Every 100th case fills every capacity at once.
    const GiaiMau mau = sinh.Giai(ca % 100 == 7);
    const std::string tep = VietTep(mau, sinh);
    const std::string loi = KiemTraKhuHoi(*giai, mau, tep, sinh);
    ASSERT_TRUE(loi.empty()) << "case " << ca << ": " << loi << "\nfile:\n" << DauTep(tep);
  }
}

// The same road for what no random draw reaches: a 10 MB field, and fields of bytes 0x80 and
// 0xFF, which are just bytes to the loader.
TEST(KhuHoi, HugeFieldsAndHighBytesComeBackWhole) {
  auto giai = GiaiKhongTep();
  Sinh sinh(7);
  GiaiMau mau;
  std::string muoiMB(10 * 1024 * 1024, 'x');
  for (std::size_t i = 0; i < muoiMB.size(); i += 4096) muoiMB[i] = static_cast<char>('a' + i % 26);
  const std::string cao(5, '\x80');
  const std::string ff(7, '\xff');
  mau.doi.push_back({muoiMB, cao, ff + cao, {}});
  mau.doi[0].cauThu.push_back(
      {{cao + ff, ff, cao, std::string("\xff\x80\xff", 3) + cao, "", muoiMB}, -7});
  mau.doi.push_back({"Doi sau", "Tinh", "HLV", {{{"Nguoi sau", "1", "VN", "d", "h", "v"}, 71}}});
  mau.tran.push_back({{muoiMB, ff, cao, "Doi sau"}, 1, 2});
  const std::string tep = VietTep(mau, sinh);
  const std::string loi = KiemTraKhuHoi(*giai, mau, tep, sinh);
  EXPECT_TRUE(loi.empty()) << loi;
  for (const std::string& ten : {cao + ff, std::string("Nguoi sau")}) {
    std::istringstream vao("\n" + ten + "\n");
    std::ostringstream ra, loiChuan;
    giai->TimKiemTheoTenCauThu(vao, ra, loiChuan);
    EXPECT_TRUE(TimCauThuMongDoi(mau, ten) == ra.str())
        << "player search for " << ten.size() << "-byte name";
  }
}

}  // namespace
