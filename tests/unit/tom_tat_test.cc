// The chat text: on small tournaments, its title, when it was updated, a line a team with ties
// sharing a rank, and the latest day's results only, typed out whole.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>

#include "giai_dau_mau.h"
#include "records/TepGiaiDau.h"
#include "tournament/LuatXepHang.h"
#include "tournament/TomTat.h"
#include "tournament/XepHangTheoBang.h"

namespace {

// Runs small tournament files, written as strings, through the whole path from text to chat
// summary and compares the result in full. The helper parses the file, ranks its teams by rules
// made for that many teams, and has the summary written to a string stream whose content it
// returns. The one test walks a table of cases, each with a title, a file and the text it must
// give, so a new case needs just a new row. A file that fails to parse is reported and gives an
// empty text.
std::string TomTat(const std::string& tenGiai, const std::string& noiDung) {
  const auto kiemTra = TepGiaiDau::KiemTra(noiDung, {100, 200, 100});
  // The pointer leads into kiemTra, so that variant has to stay a named local for as long as tep
  // is used.
  const TepGiaiDau* tep = std::get_if<TepGiaiDau>(&kiemTra);
  // ASSERT_NE would not compile here, because it returns without a value and this function returns
  // a string; hence the EXPECT and the return by hand.
  EXPECT_NE(nullptr, tep);
  if (tep == nullptr) return "";
  const LuatXepHang luat(tep->SoDoiBong());
  std::ostringstream ra;
  tomtat::GhiTomTat(tenGiai, *tep, XepHangTheoBang::TuTep(*tep, luat), ra);
  return ra.str();
}

TEST(TomTat, SmallTournaments) {
  const struct {
    const char* tenCase;
    const char* tenGiai;
    const char* noiDung;
    // Worked out by hand. In the case with long names, C wins twice by 1-0, so 6 points and +2,
    // while D's 5-0 over a guest not in the list adds nothing and leaves D at 0 points and -1.
    const char* tomTat;
  } cases[] = {
      {"the sample: two days, the later one listed", "Giải bóng đá khối 10", kGiaiDauMau,
       "Giải bóng đá khối 10\n"
       "Cập nhật sau các trận đến ngày 12/03/2023.\n"
       "\n"
       "Bảng xếp hạng:\n"
       "1. Doi A: 4 điểm, 2 trận (1 thắng, 1 hòa, 0 thua), hiệu số +1\n"
       "2. Doi B: 1 điểm, 2 trận (0 thắng, 1 hòa, 1 thua), hiệu số -1\n"
       "\n"
       "Kết quả ngày 12/03/2023:\n"
       "Doi B  0 – 0  Doi A (San B)\n"},
      {"no match: every team at nought, no results", "Giải mùa xuân",
       "2\nLớp 10A1#A#B\n0\nLớp 10A2#A#B\n0\n0\n",
       "Giải mùa xuân\n"
       "Chưa có trận đấu nào.\n"
       "\n"
       "Bảng xếp hạng:\n"
       "1. Lớp 10A1: 0 điểm, 0 trận (0 thắng, 0 hòa, 0 thua), hiệu số 0\n"
       "1. Lớp 10A2: 0 điểm, 0 trận (0 thắng, 0 hòa, 0 thua), hiệu số 0\n"},
      {"no team at all", "Giải", "0\n0\n",
       "Giải\n"
       "Chưa có trận đấu nào.\n"
       "\n"
       "Bảng xếp hạng:\n"
       "Chưa có đội bóng nào.\n"},
      {"ties share a rank; the latest day by value though typed first; a match that does not "
       "count says so; long names whole",
       "Giải bóng đá truyền thống chào mừng ngày Nhà giáo Việt Nam 20 tháng 11",
       "4\n"
       "Đội tuyển lớp 10 chuyên Toán – Tin học niên khóa 2026-2029#x#y\n0\n"
       "B#x#y\n0\nC#x#y\n0\nD#x#y\n0\n"
       "4\n"
       "2/11/2026#Sân trường#Đội tuyển lớp 10 chuyên Toán – Tin học niên khóa 2026-2029#B#3#3\n"
       "26/10/2026#Sân trường#C#D#1#0\n"
       "26/10/2026#Sân nhà văn hóa#B#C#0#1\n"
       "02/11/26#Sân trường#D#Khách mời#5#0\n",
       "Giải bóng đá truyền thống chào mừng ngày Nhà giáo Việt Nam 20 tháng 11\n"
       "Cập nhật sau các trận đến ngày 02/11/2026.\n"
       "\n"
       "Bảng xếp hạng:\n"
       "1. C: 6 điểm, 2 trận (2 thắng, 0 hòa, 0 thua), hiệu số +2\n"
       "2. Đội tuyển lớp 10 chuyên Toán – Tin học niên khóa 2026-2029: 1 điểm, 1 trận (0 thắng, "
       "1 hòa, 0 thua), hiệu số 0\n"
       "3. B: 1 điểm, 2 trận (0 thắng, 1 hòa, 1 thua), hiệu số -1\n"
       "4. D: 0 điểm, 1 trận (0 thắng, 0 hòa, 1 thua), hiệu số -1\n"
       "\n"
       "Kết quả ngày 02/11/2026:\n"
       "Đội tuyển lớp 10 chuyên Toán – Tin học niên khóa 2026-2029  3 – 3  B (Sân trường)\n"
       "D  5 – 0  Khách mời (Sân trường), không tính vào bảng xếp hạng\n"},
      {"equal on points, difference and goals: one rank, the list's order", "G",
       "3\nX#x#y\n0\nY#x#y\n0\nZ#x#y\n0\n"
       "2\n01/09/2026#S#Z#X#1#1\n01/09/2026#S#Y#Z#1#1\n",
       "G\n"
       "Cập nhật sau các trận đến ngày 01/09/2026.\n"
       "\n"
       "Bảng xếp hạng:\n"
       "1. Z: 2 điểm, 2 trận (0 thắng, 2 hòa, 0 thua), hiệu số 0\n"
       "2. X: 1 điểm, 1 trận (0 thắng, 1 hòa, 0 thua), hiệu số 0\n"
       "2. Y: 1 điểm, 1 trận (0 thắng, 1 hòa, 0 thua), hiệu số 0\n"
       "\n"
       "Kết quả ngày 01/09/2026:\n"
       "Z  1 – 1  X (S)\n"
       "Y  1 – 1  Z (S)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tenCase);
    // One side is a std::string, so the contents are compared and not the addresses, and a missing
    // last newline fails too.
    EXPECT_EQ(c.tomTat, TomTat(c.tenGiai, c.noiDung));
  }
}

}  // namespace
