/*
 * Builds two tournament texts in memory, one that fills the capacity constants and one long
 * season, each from its own fixed seed. Both settle the distinct team names first, then write the
 * teams with their players, then the matches, which refer to teams by repeating those names. A
 * count on its own line comes before each list, fields are joined by '#' and lines end in LF. One
 * generator is passed by reference through the helpers, so adding, dropping or moving a draw, or
 * editing a word table, changes the text that follows.
 */
#include "TaoGiaiDau.h"

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "records/DoiBong.h"
#include "tournament/QuanLyGiai.h"
#include "tournament/TinhDiem.h"

namespace bench {
namespace {

// splitmix64: integer arithmetic only, so the text is the same with every compiler and library
// (the standard distributions are not).
class NgauNhien {
 public:
  explicit NgauNhien(std::uint64_t hat) : trangThai_(hat) {}

  // The state moves on by an odd constant and wraps modulo 2^64, so it passes through all 2^64
  // values before repeating. The shifts and multiplications mix only the copy `z` and leave the
  // state alone.
  std::uint64_t Tiep() {
    std::uint64_t z = (trangThai_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // A number from `thap` to `cao`, both included.
  int Trong(int thap, int cao) {
    // Needs cao >= thap. Trong(62, 94) takes the remainder by 33, which is 0 to 32, and adds 62.
    // The range is tiny beside 2^64, so the bias of the remainder does not matter here.
    return thap + static_cast<int>(Tiep() % static_cast<std::uint64_t>(cao - thap + 1));
  }

  template <std::size_t N>
  std::string_view Chon(const std::string_view (&ds)[N]) {
    return ds[Tiep() % N];
  }

 private:
  std::uint64_t trangThai_;
};

constexpr std::string_view kHo[] = {"Nguyen", "Tran", "Le",    "Pham", "Hoang", "Huynh",
                                    "Phan",   "Vu",   "Vo",    "Dang", "Bui",   "Do",
                                    "Ho",     "Ngo",  "Duong", "Ly"};
constexpr std::string_view kDem[] = {"Van",  "Duc",   "Minh", "Quang", "Thanh",
                                     "Huu",  "Xuan",  "Tien", "Hoang", "Ngoc",
                                     "Dinh", "Trong", "Anh",  "Bao",   "Hong"};
// No "Phuong": kTenCauThuTimKiem cannot come out of the draw.
constexpr std::string_view kTen[] = {"Anh",   "Binh",  "Cuong", "Dung",  "Hai",    "Hieu", "Hung",
                                     "Khoa",  "Long",  "Nam",   "Phuc",  "Quan",   "Son",  "Tai",
                                     "Thang", "Toan",  "Trung", "Tuan",  "Vinh",   "Duy",  "Khanh",
                                     "Loc",   "Phong", "Thinh", "Nghia", "Truong", "Dat",  "Kien"};
constexpr std::string_view kTinh[] = {
    "Ha Noi",     "Hai Phong",  "Nam Dinh",  "Thanh Hoa", "Nghe An",         "Ha Tinh",
    "Quang Binh", "Quang Tri",  "Hue",       "Da Nang",   "Quang Nam",       "Quang Ngai",
    "Binh Dinh",  "Phu Yen",    "Khanh Hoa", "Gia Lai",   "Kon Tum",         "Dak Lak",
    "Lam Dong",   "Binh Duong", "Dong Nai",  "Long An",   "Tien Giang",      "Can Tho",
    "An Giang",   "Kien Giang", "Ca Mau",    "Bac Ninh",  "Thai Nguyen",     "Quang Ninh",
    "Vinh Phuc",  "Phu Tho",    "Ninh Binh", "Tay Ninh",  "Ba Ria Vung Tau", "Binh Phuoc"};
constexpr std::string_view kTienTo[] = {"CLB",        "Cong An",  "Than",      "Xi Mang",
                                        "Thep",       "Becamex",  "Dong A",    "Hong Linh",
                                        "Truong Tre", "Hoc Vien", "Ngan Hang", "Dien Luc"};
constexpr std::string_view kQuocTichNgoai[] = {"Brazil",   "Nigeria",           "Han Quoc",
                                               "Nhat Ban", "Argentina",         "Cameroon",
                                               "Serbia",   "Trinidad va Tobago"};
constexpr std::string_view kViTri[] = {"Thu mon", "Hau ve",   "Trung ve",         "Hau ve canh",
                                       "Tien ve", "Tien dao", "Tien ve phong ngu"};
constexpr std::string_view kSan[] = {
    "San Hang Day", "San Lach Tray", "San Pleiku",  "San Thong Nhat", "San Thien Truong",
    "San Go Dau",   "San Vinh",      "San Cam Pha", "San Hoa Xuan",   "San Quy Nhon"};

// A name of 10 to 25 characters: surname, one or two middle names, given name.
std::string TenNguoi(NgauNhien& nn) {
  std::string ten(nn.Chon(kHo));
  // Seven of the ten equally likely values, 0 to 6, give one middle name; 7, 8 and 9 give two.
  const int soDem = nn.Trong(0, 9) < 7 ? 1 : 2;
  for (int i = 0; i < soDem; ++i) {
    ten += ' ';
    ten += nn.Chon(kDem);
  }
  ten += ' ';
  ten += nn.Chon(kTen);
  return ten;
}

std::string TenDoi(NgauNhien& nn) {
  std::string ten(nn.Chon(kTienTo));
  ten += ' ';
  ten += nn.Chon(kTinh);
  return ten;
}

void ThemNgay(std::string* ra, int ngay, int thang, int nam) {
  char chu[16];
  // Two digits for each part: 5, 3, 2006 gives "05/03/06", eight characters and the terminator,
  // well within the buffer.
  std::snprintf(chu, sizeof chu, "%02d/%02d/%02d", ngay, thang, nam % 100);
  *ra += chu;
}

void ThemCauThu(std::string* ra, std::string_view hoVaTen, NgauNhien& nn) {
  *ra += hoVaTen;
  *ra += '#';
  char so[16];
  // Zero padding keeps the field nine digits wide: 1234 becomes "000001234".
  std::snprintf(so, sizeof so, "%09d", nn.Trong(0, 999999999));
  *ra += so;
  *ra += '#';
  *ra += nn.Trong(0, 99) < 8 ? nn.Chon(kQuocTichNgoai) : std::string_view("Viet Nam");
  *ra += '#';
  // Days stop at 28 so that the date exists in any month, February included.
  ThemNgay(ra, nn.Trong(1, 28), nn.Trong(1, 12), nn.Trong(1990, 2006));
  *ra += '#';
  *ra += "1m" + std::to_string(nn.Trong(62, 94));
  *ra += '#';
  *ra += nn.Chon(kViTri);
  *ra += '#';
  *ra += std::to_string(nn.Trong(58, 88));
  *ra += '\n';
}

}  // namespace

std::string TaoNoiDungGiaiDau() {
  constexpr int kSoDoi = QuanLyGiai::kSoDoiBongToiDa;
  constexpr int kSoCauThu = DoiBong::kSoCauThuToiDa;
  constexpr int kSoTran = QuanLyGiai::kSoTranDauToiDa;
  NgauNhien nn(20240601);

  // The three clubs spread over the list, the searched team among the others, every name once.
  constexpr int kCauLacBo[3] = {0, 41, 87};
  // An empty string marks a slot still to be named. The fixed names go in first, at indexes that
  // must stay below kSoDoi.
  std::vector<std::string> tenDoi(kSoDoi);
  for (int k = 0; k < 3; ++k) tenDoi[kCauLacBo[k]] = diem::kCauLacBo[k];
  tenDoi[64] = kTenDoiTimKiem;
  // Starts with the fixed names, so a drawn name equal to one of them is refused like any other
  // duplicate.
  std::set<std::string> daDung(tenDoi.begin(), tenDoi.end());
  for (std::string& ten : tenDoi) {
    while (ten.empty()) {
      std::string moi = TenDoi(nn);
      // Drops the extremes: "CLB Hue" has 7 characters, "Truong Tre Ba Ria Vung Tau" has 26. The
      // names that pass must be at least as many as the free slots, or this loop would not end.
      if (moi.size() < 10 || moi.size() > 25) continue;
      if (daDung.insert(moi).second) ten = std::move(moi);
    }
  }

  std::string ra;
  ra.reserve(1 << 21);
  ra += std::to_string(kSoDoi) + "\n";
  for (int d = 0; d < kSoDoi; ++d) {
    ra += tenDoi[d];
    ra += '#';
    ra += nn.Chon(kTinh);
    ra += '#';
    ra += "HLV " + TenNguoi(nn);
    ra += '\n';
    ra += std::to_string(kSoCauThu) + "\n";
    for (int c = 0; c < kSoCauThu; ++c) {
      // The searched player sits late in the file, so the search walks nearly everything first.
      const bool laNguoiTim = d == 97 && c == 187;
      // The searched player's slot makes no name draw, so moving it shifts the draws of the
      // players after it.
      std::string ten = laNguoiTim ? std::string(kTenCauThuTimKiem) : TenNguoi(nn);
      ThemCauThu(&ra, ten, nn);
    }
  }

  ra += std::to_string(kSoTran) + "\n";
  // One match in four between two of the clubs (all six orders in turn), one in eight a club
  // against another team, the rest among the others.
  constexpr int kCap[6][2] = {{0, 1}, {1, 2}, {2, 0}, {1, 0}, {2, 1}, {0, 2}};
  for (int t = 0; t < kSoTran; ++t) {
    int doi1 = 0;
    int doi2 = 0;
    if (t % 4 == 0) {
      // t / 4 numbers these matches: t = 0 pairs teams 0 and 41, t = 20 pairs 0 and 87, and t = 24
      // starts the six orders again.
      doi1 = kCauLacBo[kCap[(t / 4) % 6][0]];
      doi2 = kCauLacBo[kCap[(t / 4) % 6][1]];
    } else {
      do {
        // t = 1, 9, 17 take teams 0, 41, 87, then t = 25 returns to 0. A retry picks the same club
        // again, so only the opponent changes. The other draws cover the whole list and may also
        // hit a club.
        doi1 = t % 8 == 1 ? kCauLacBo[t / 8 % 3] : nn.Trong(0, kSoDoi - 1);
        doi2 = nn.Trong(0, kSoDoi - 1);
      } while (doi1 == doi2);
      // Without the swap, the club chosen by turn would stand first in each of its matches.
      if (nn.Trong(0, 1) == 1) std::swap(doi1, doi2);
    }
    // Multiplying before dividing spreads the matches over months 1 to 12 in order; t / kSoTran
    // alone would be 0 for each t. Days are drawn freely, so dates within a month are not sorted.
    ThemNgay(&ra, nn.Trong(1, 28), 1 + t * 12 / kSoTran, 2024);
    ra += '#';
    ra += nn.Chon(kSan);
    ra += '#';
    ra += tenDoi[doi1];
    ra += '#';
    ra += tenDoi[doi2];
    ra += '#';
    ra += std::to_string(nn.Trong(0, 5));
    ra += '#';
    ra += std::to_string(nn.Trong(0, 4));
    ra += '\n';
  }
  return ra;
}

std::string TaoMuaGiaiDai() {
  NgauNhien nn(20261218);
  // 432 names from the two lists; past them, a number after the name keeps each one apart.
  std::vector<std::string> tenDoi;
  std::set<std::string> daDung;
  while (static_cast<int>(tenDoi.size()) < kSoDoiMuaDai) {
    std::string ten = TenDoi(nn);
    // A repeat gets the current list size, as in "Than Hue 500", even while unused pairs remain.
    // That size grows with each name added and the tables hold no digits, so the suffixed name is
    // new and each pass adds one team.
    if (daDung.count(ten) != 0) ten += " " + std::to_string(tenDoi.size());
    if (daDung.insert(ten).second) tenDoi.push_back(std::move(ten));
  }
  std::string ra;
  ra.reserve(3 << 19);
  ra += std::to_string(kSoDoiMuaDai) + "\n";
  for (const std::string& ten : tenDoi) {
    ra += ten;
    ra += '#';
    ra += nn.Chon(kTinh);
    ra += "#HLV " + TenNguoi(nn) + "\n";
    ra += std::to_string(kSoCauThuMuaDai) + "\n";
    // The temporary name lives until the call returns, so the view that ThemCauThu takes of it
    // stays valid.
    for (int c = 0; c < kSoCauThuMuaDai; ++c) ThemCauThu(&ra, TenNguoi(nn), nn);
  }
  ra += std::to_string(kSoTranMuaDai) + "\n";
  for (int t = 0; t < kSoTranMuaDai; ++t) {
    int doi1 = 0;
    int doi2 = 0;
    // Draws both teams again until they differ, which needs at least two teams in the season.
    do {
      doi1 = nn.Trong(0, kSoDoiMuaDai - 1);
      doi2 = nn.Trong(0, kSoDoiMuaDai - 1);
    } while (doi1 == doi2);
    // With 10000 matches, t = 833 gives 9996 / 10000 = 0, month 1; t = 834 gives month 2, and t =
    // 9999 gives month 12.
    ThemNgay(&ra, nn.Trong(1, 28), 1 + t * 12 / kSoTranMuaDai, 2026);
    ra += '#';
    ra += nn.Chon(kSan);
    ra += '#';
    ra += tenDoi[doi1];
    ra += '#';
    ra += tenDoi[doi2];
    ra += '#';
    ra += std::to_string(nn.Trong(0, 5));
    ra += '#';
    ra += std::to_string(nn.Trong(0, 4));
    ra += '\n';
  }
  return ra;
}

}  // namespace bench
