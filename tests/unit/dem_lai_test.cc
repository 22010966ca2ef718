// The recount of a tournament file's count lines: each slip of a count line a teacher made by
// hand is put right, and the file then loads with the counts it should have; lines whose kind or
// place cannot be told change nothing and are named.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "records/KeHoachNap.h"
#include "records/KiemTraGiaiDau.h"
#include "tournament/DemLai.h"
#include "tournament/NapTepGiaiDau.h"

namespace {

using DanhSach = std::vector<std::string>;

// Two teams of 2 and 1 players, two matches: every count right.
constexpr char kDung[] =
    "2\n"
    "10A1#Ha Noi#Thay Binh\n"
    "2\n"
    "Nguyen An#SO-1#Viet Nam#01/02/08#1m70#Thu mon#60\n"
    "Tran Binh#SO-2#Viet Nam#03/04/08#1m72#Hau ve#72\n"
    "10A2#Hue#Co Lan\n"
    "1\n"
    "Le Cuong#SO-3#Viet Nam#05/06/08#1m65#Tien ve#65\n"
    "2\n"
    "01/09/23#San A#10A1#10A2#2#1\n"
    "08/09/23#San B#10A2#10A1#0#0\n";

// The teams' squad sizes and the matches of the text, as the load reads it.
struct SoLuong {
  std::vector<std::int32_t> cauThu;
  std::size_t tranDau;
  bool operator==(const SoLuong& o) const { return cauThu == o.cauThu && tranDau == o.tranDau; }
};

::testing::AssertionResult NapDuoc(const std::string& noiDung, const SoLuong& mongDoi) {
  KeHoachNap keHoach;
  if (auto loi = KiemTraGiaiDau::LapKeHoach(noiDung, NapTepGiaiDau::kSucChua, &keHoach)) {
    return ::testing::AssertionFailure() << "refused: dong " << loi->dong << ": " << loi->lyDo;
  }
  SoLuong co{{}, keHoach.tranDau.size()};
  for (const DongDoiBong& doi : keHoach.doiBong) co.cauThu.push_back(doi.soCauThu);
  if (co == mongDoi) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "other counts: " << co.cauThu.size() << " teams, " << co.tranDau << " matches";
}

TEST(DemLai, EachSlipOfACountLineIsPutRightAndTheFileLoads) {
  const struct {
    const char* ten;
    const char* noiDung;
    DanhSach thayDoi;
    const char* ketQua;
    SoLuong soLuong;
  } cases[] = {
      {"a player added, the squad count not raised",
       "2\n10A1#Ha Noi#Thay Binh\n2\n"
       "Nguyen An#SO-1#Viet Nam#01/02/08#1m70#Thu mon#60\n"
       "Tran Binh#SO-2#Viet Nam#03/04/08#1m72#Hau ve#72\n"
       "Do Duc#SO-4#Viet Nam#07/08/08#1m75#Hau ve#70\n"
       "10A2#Hue#Co Lan\n1\nLe Cuong#SO-3#Viet Nam#05/06/08#1m65#Tien ve#65\n"
       "2\n01/09/23#San A#10A1#10A2#2#1\n08/09/23#San B#10A2#10A1#0#0\n",
       {"dong 3: so cau thu cua doi 10A1: 2 -> 3"},
       "2\n10A1#Ha Noi#Thay Binh\n3\n"
       "Nguyen An#SO-1#Viet Nam#01/02/08#1m70#Thu mon#60\n"
       "Tran Binh#SO-2#Viet Nam#03/04/08#1m72#Hau ve#72\n"
       "Do Duc#SO-4#Viet Nam#07/08/08#1m75#Hau ve#70\n"
       "10A2#Hue#Co Lan\n1\nLe Cuong#SO-3#Viet Nam#05/06/08#1m65#Tien ve#65\n"
       "2\n01/09/23#San A#10A1#10A2#2#1\n08/09/23#San B#10A2#10A1#0#0\n",
       {{3, 1}, 2}},
      {"a player removed, the squad count not lowered",
       "2\n10A1#Ha Noi#Thay Binh\n2\n"
       "Nguyen An#SO-1#Viet Nam#01/02/08#1m70#Thu mon#60\n"
       "10A2#Hue#Co Lan\n1\nLe Cuong#SO-3#Viet Nam#05/06/08#1m65#Tien ve#65\n"
       "2\n01/09/23#San A#10A1#10A2#2#1\n08/09/23#San B#10A2#10A1#0#0\n",
       {"dong 3: so cau thu cua doi 10A1: 2 -> 1"},
       "2\n10A1#Ha Noi#Thay Binh\n1\n"
       "Nguyen An#SO-1#Viet Nam#01/02/08#1m70#Thu mon#60\n"
       "10A2#Hue#Co Lan\n1\nLe Cuong#SO-3#Viet Nam#05/06/08#1m65#Tien ve#65\n"
       "2\n01/09/23#San A#10A1#10A2#2#1\n08/09/23#San B#10A2#10A1#0#0\n",
       {{1, 1}, 2}},
      // This one loads as it is, reading one match of three.
      {"a round added, the match count not raised",
       "2\n10A1#Ha Noi#Thay Binh\n0\n10A2#Hue#Co Lan\n0\n"
       "1\n01/09/23#San A#10A1#10A2#2#1\n08/09/23#San B#10A2#10A1#0#0\n"
       "15/09/23#San A#10A1#10A2#1#3\n",
       {"dong 6: so tran dau: 1 -> 3"},
       "2\n10A1#Ha Noi#Thay Binh\n0\n10A2#Hue#Co Lan\n0\n"
       "3\n01/09/23#San A#10A1#10A2#2#1\n08/09/23#San B#10A2#10A1#0#0\n"
       "15/09/23#San A#10A1#10A2#1#3\n",
       {{0, 0}, 3}},
      {"a count raised by two, one line added",
       "2\n10A1#Ha Noi#Thay Binh\n0\n10A2#Hue#Co Lan\n0\n"
       "4\n01/09/23#San A#10A1#10A2#2#1\n08/09/23#San B#10A2#10A1#0#0\n"
       "15/09/23#San A#10A1#10A2#1#3\n",
       {"dong 6: so tran dau: 4 -> 3"},
       "2\n10A1#Ha Noi#Thay Binh\n0\n10A2#Hue#Co Lan\n0\n"
       "3\n01/09/23#San A#10A1#10A2#2#1\n08/09/23#San B#10A2#10A1#0#0\n"
       "15/09/23#San A#10A1#10A2#1#3\n",
       {{0, 0}, 3}},
      {"a team added, the team count not raised",
       "2\n10A1#Ha Noi#Thay Binh\n0\n10A2#Hue#Co Lan\n0\n10A3#Vinh#Thay Tam\n0\n"
       "1\n01/09/23#San A#10A1#10A3#2#1\n",
       {"dong 1: so doi bong: 2 -> 3"},
       "3\n10A1#Ha Noi#Thay Binh\n0\n10A2#Hue#Co Lan\n0\n10A3#Vinh#Thay Tam\n0\n"
       "1\n01/09/23#San A#10A1#10A3#2#1\n",
       {{0, 0, 0}, 1}},
      {"a squad count forgotten",
       "2\n10A1#Ha Noi#Thay Binh\n2\n"
       "Nguyen An#SO-1#Viet Nam#01/02/08#1m70#Thu mon#60\n"
       "Tran Binh#SO-2#Viet Nam#03/04/08#1m72#Hau ve#72\n"
       "10A2#Hue#Co Lan\nLe Cuong#SO-3#Viet Nam#05/06/08#1m65#Tien ve#65\n"
       "2\n01/09/23#San A#10A1#10A2#2#1\n08/09/23#San B#10A2#10A1#0#0\n",
       {"truoc dong 7: them dong so cau thu cua doi 10A2: 1"},
       kDung,
       {{2, 1}, 2}},
      {"the match count forgotten",
       "2\n10A1#Ha Noi#Thay Binh\n0\n10A2#Hue#Co Lan\n0\n"
       "01/09/23#San A#10A1#10A2#2#1\n",
       {"truoc dong 6: them dong so tran dau: 1"},
       "2\n10A1#Ha Noi#Thay Binh\n0\n10A2#Hue#Co Lan\n0\n"
       "1\n01/09/23#San A#10A1#10A2#2#1\n",
       {{0, 0}, 1}},
      {"the team count forgotten, and two slips at once",
       "10A1#Ha Noi#Thay Binh\n5\n10A2#Hue#Co Lan\n0\n"
       "3\n01/09/23#San A#10A1#10A2#2#1\n",
       {"truoc dong 1: them dong so doi bong: 2", "dong 2: so cau thu cua doi 10A1: 5 -> 0",
        "dong 5: so tran dau: 3 -> 1"},
       "2\n10A1#Ha Noi#Thay Binh\n0\n10A2#Hue#Co Lan\n0\n"
       "1\n01/09/23#San A#10A1#10A2#2#1\n",
       {{0, 0}, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ten);
    const DemLai::KetQua ketQua = DemLai::Tinh(c.noiDung);
    ASSERT_EQ(DemLai::TrangThai::kSua, ketQua.trangThai)
        << (ketQua.loi ? ketQua.loi->lyDo : std::string());
    EXPECT_EQ(c.thayDoi, ketQua.thayDoi);
    EXPECT_EQ(c.ketQua, ketQua.noiDungMoi);
    EXPECT_TRUE(NapDuoc(ketQua.noiDungMoi, c.soLuong));
  }
}

// What the lines added take from the file, and what stays of it byte for byte.
TEST(DemLai, EveryByteButTheDigitsStaysAndALineAddedTakesTheFilesLineEnd) {
  const struct {
    const char* ten;
    const char* noiDung;
    const char* ketQua;
  } cases[] = {
      {"CR LF, a byte order mark, words after a count, blank lines",
       "\xEF\xBB\xBF"
       "1 doi\r\n\r\n10A1#Ha Noi#Thay Binh\r\n  2  cau thu\r\n   \r\n"
       "Nguyen An#SO-1#Viet Nam#01/02/08#1m70#Thu mon#60\r\n"
       "01/09/23#San A#10A1#10A1#2#1\r\nGhi chu: het\r\n",
       "\xEF\xBB\xBF"
       "1 doi\r\n\r\n10A1#Ha Noi#Thay Binh\r\n  1  cau thu\r\n   \r\n"
       "Nguyen An#SO-1#Viet Nam#01/02/08#1m70#Thu mon#60\r\n"
       "1\r\n01/09/23#San A#10A1#10A1#2#1\r\nGhi chu: het\r\n"},
      {"no final line end, counts missing at the end", "1\n10A1#Ha Noi#Thay Binh",
       "1\n10A1#Ha Noi#Thay Binh\n0\n0\n"},
      {"no final line end, CR LF", "1\r\n10A1#Ha Noi#Thay Binh\r\n0",
       "1\r\n10A1#Ha Noi#Thay Binh\r\n0\r\n0\r\n"},
      // The count after the team reads as the match count; as the squad's, the text would be
      // the same.
      {"a team without players, then the matches, the count saying neither",
       "1\n10A1#Ha Noi#Thay Binh\n7\n01/09/23#San A#10A1#10A1#2#1\n",
       "1\n10A1#Ha Noi#Thay Binh\n0\n1\n01/09/23#San A#10A1#10A1#2#1\n"},
      {"a sign and leading zeros are a count's digits", "+02\n10A1#Ha Noi#Thay Binh\n0\n-1\n",
       "1\n10A1#Ha Noi#Thay Binh\n0\n0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ten);
    const DemLai::KetQua ketQua = DemLai::Tinh(c.noiDung);
    ASSERT_EQ(DemLai::TrangThai::kSua, ketQua.trangThai)
        << (ketQua.loi ? ketQua.loi->lyDo : std::string());
    EXPECT_EQ(c.ketQua, ketQua.noiDungMoi);
  }
}

TEST(DemLai, AFileWhoseCountsAreRightIsLeftAsItIs) {
  const DemLai::KetQua dung = DemLai::Tinh(kDung);
  EXPECT_EQ(DemLai::TrangThai::kDaDung, dung.trangThai);
  EXPECT_TRUE(dung.thayDoi.empty());
  EXPECT_FALSE(dung.loi);
  // A coach with a '#' makes a line no kind has; the file loads all the same.
  const DemLai::KetQua huanLuyenVien = DemLai::Tinh("1\nA#B#Thay #1\n0\n0\n");
  EXPECT_EQ(DemLai::TrangThai::kDaDung, huanLuyenVien.trangThai);
  EXPECT_FALSE(huanLuyenVien.loi);
  // A coach holding as many '#' as a match line or a player line: the file loads as one team,
  // and is not read anew as a match (which would load too) or a player.
  for (const char* nhieuThang :
       {"1\nA#x#Co#Ba#1#2\n0\n0\n", "1\nA#x#y#z#w#v#1\n0\n0\n", "1\nA#x#y#z#w#v\n0\n0\n"}) {
    SCOPED_TRACE(nhieuThang);
    const DemLai::KetQua ketQua = DemLai::Tinh(nhieuThang);
    EXPECT_EQ(DemLai::TrangThai::kDaDung, ketQua.trangThai);
    EXPECT_TRUE(ketQua.thayDoi.empty());
    EXPECT_EQ("", ketQua.noiDungMoi);
  }
  // Right counts and a wrong weight: nothing to recount, and the load's refusal said.
  const DemLai::KetQua canNang = DemLai::Tinh("1\nA#B#C\n1\nAn#1#VN#01/01/08#1m7#HV#sau muoi\n0\n");
  EXPECT_EQ(DemLai::TrangThai::kDaDung, canNang.trangThai);
  ASSERT_TRUE(canNang.loi);
  EXPECT_EQ(4, canNang.loi->dong);
}

TEST(DemLai, ALineWhoseKindOrPlaceCannotBeToldChangesNothingAndIsNamed) {
  const struct {
    const char* noiDung;
    std::int64_t dong;
    const char* lyDo;
  } cases[] = {
      {"2\n10A1#Ha Noi#Thay Binh\n1\nNguyen An#SO-1#Viet Nam#1m70#60\n0\n", 4,
       "khong biet la dong gi: co 4 dau #: \"Nguyen An#SO-1#Viet Nam#1m70#60\"; "
       "dong doi bong co 2 dau #, cau thu 6, tran dau 5; dong so dem la mot so"},
      {"Giai bong da\n1\n10A1#Ha Noi#Thay Binh\n0\n0\n", 1,
       "khong biet la dong gi: khong co dau #, khong bat dau bang so: \"Giai bong da\"; "
       "dong doi bong co 2 dau #, cau thu 6, tran dau 5; dong so dem la mot so"},
      {"1\nNguyen An#SO-1#Viet Nam#01/02/08#1m70#Thu mon#60\n0\n", 2,
       "dong cau thu: khong nam sau doi bong nao: "
       "\"Nguyen An#SO-1#Viet Nam#01/02/08#1m70#Thu mon#60\""},
      {"\n01/09/23#San A#10A1#10A2#2#1\n", 2,
       "dong tran dau: dung truoc so doi bong: \"01/09/23#San A#10A1#10A2#2#1\""},
      {" \n\t\n", 3, "so doi bong: file da het"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.noiDung);
    const DemLai::KetQua ketQua = DemLai::Tinh(c.noiDung);
    EXPECT_EQ(DemLai::TrangThai::kKhongRo, ketQua.trangThai);
    EXPECT_TRUE(ketQua.noiDungMoi.empty());
    ASSERT_TRUE(ketQua.loi);
    EXPECT_EQ(c.dong, ketQua.loi->dong);
    EXPECT_EQ(c.lyDo, ketQua.loi->lyDo);
  }
}

TEST(DemLai, ARecountAfterWhichTheFileIsStillRefusedWritesNothing) {
  // The squad count is wrong, and so is a weight.
  const DemLai::KetQua ketQua = DemLai::Tinh("1\nA#B#C\n2\nAn#1#VN#01/01/08#1m7#HV#sau muoi\n0\n");
  EXPECT_EQ(DemLai::TrangThai::kVanLoi, ketQua.trangThai);
  EXPECT_EQ(DanhSach{"dong 3: so cau thu cua doi A: 2 -> 1"}, ketQua.thayDoi);
  EXPECT_TRUE(ketQua.noiDungMoi.empty());
  ASSERT_TRUE(ketQua.loi);
  EXPECT_EQ(4, ketQua.loi->dong);
  // Over capacity: 101 matches counted, where 102 were declared.
  std::string nhieu = "1\nA#B#C\n0\n102\n";
  for (int i = 0; i < 101; ++i) nhieu += "01/09/23#San A#A#A#2#1\n";
  EXPECT_EQ(DemLai::TrangThai::kVanLoi, DemLai::Tinh(nhieu).trangThai);
  // A match whose score was typed "2-1" in one field, a '#' short, is still counted as a match,
  // whichever count is wrong besides: the load's refusal of it is what stays to be put right.
  std::string tiSo(kDung);
  tiSo.replace(tiSo.find("0#0"), 3, "0-0");
  const DemLai::KetQua dungSo = DemLai::Tinh(tiSo);
  EXPECT_EQ(DemLai::TrangThai::kDaDung, dungSo.trangThai);
  EXPECT_TRUE(dungSo.thayDoi.empty());
  ASSERT_TRUE(dungSo.loi);
  EXPECT_EQ(11, dungSo.loi->dong);
  EXPECT_NE(std::string::npos, dungSo.loi->lyDo.find("vi du 2#1")) << dungSo.loi->lyDo;
  tiSo.replace(tiSo.find("1\nLe Cuong"), 1, "3");
  const DemLai::KetQua saiSo = DemLai::Tinh(tiSo);
  EXPECT_EQ(DemLai::TrangThai::kVanLoi, saiSo.trangThai);
  EXPECT_EQ(DanhSach{"dong 7: so cau thu cua doi 10A2: 3 -> 1"}, saiSo.thayDoi);
  ASSERT_TRUE(saiSo.loi);
  EXPECT_EQ(11, saiSo.loi->dong);
  // A file that loads is left as it is when its recount would not load.
  nhieu.replace(nhieu.find("102"), 3, "1");
  EXPECT_EQ(DemLai::TrangThai::kDaDung, DemLai::Tinh(nhieu).trangThai);
}

}  // namespace

namespace {

TEST(DemLai, TheHintOnlyWhereTheRecountWouldMakeTheRefusedFileLoad) {
  const struct {
    const char* noiDung;
    const char* ra;
  } cases[] = {
      {"1\nA#B#C\n0\nAn#1#VN#01/01/08#1m7#HV#60\n0\n",
       "Goi y: chi sai o dong so dem; \"giaidau --recount GiaiDau.txt\" dem lai va sua giup (tren "
       "Windows: bam dup \"Kiem tra GiaiDau.cmd\")\n"},
      {"x\n", ""},
      {"1\nA#B#C\n1\nAn#1#VN#01/01/08#1m7#HV#sau muoi\n0\n", ""},
      // A score typed in one field: dropping the match from the count would load, and lose it.
      {"1\nA#B#C\n0\n1\n01/09/23#San A#A#A#2-1\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.noiDung);
    std::ostringstream ra;
    DemLai::GhiGoiY(c.noiDung, "GiaiDau.txt", ra);
    EXPECT_EQ(c.ra, ra.str());
  }
}

}  // namespace
