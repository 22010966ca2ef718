// A match's date: read as typed, only if on the calendar, and written in the file's style.
#include <gtest/gtest.h>

#include <string>

#include "tournament/NgayThiDau.h"

namespace {

// Two-digit years land in the 2000s: 29.2.00 is accepted because 2000 is a leap year. The
// two-digit style drops the century, so 31/12/1999 comes out as 31/12/99.
TEST(NgayThiDau, ATypedDateIsReadAndWrittenInEitherStyle) {
  const struct {
    const char* go;
    const char* haiSo;
    const char* bonSo;
  } cases[] = {
      {"05/03/24", "05/03/24", "05/03/2024"},      {"5/3/2024", "05/03/24", "05/03/2024"},
      {" 29-02-2024\t", "29/02/24", "29/02/2024"}, {"29.2.00", "29/02/00", "29/02/2000"},
      {"31/12/1999", "31/12/99", "31/12/1999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.go);
    Ngay ngay{};
    // The result is the reason for a refusal, so an empty text means the date was accepted.
    ASSERT_EQ("", ngaythidau::Doc(c.go, &ngay));
    EXPECT_EQ(c.haiSo, ngaythidau::Viet(ngay, ngaythidau::KieuNam::kHaiSo));
    EXPECT_EQ(c.bonSo, ngaythidau::Viet(ngay, ngaythidau::KieuNam::kBonSo));
  }
}

// The form is told apart from the calendar: 05/03-24 mixes two separators and gets the form's
// reason, while 29/02/1900 is well formed but 1900 was no leap year.
TEST(NgayThiDau, ADateNotWrittenSoOrNotOnTheCalendarIsRefusedWithTheReason) {
  const std::string dang = "can viet ngay/thang/nam, vi du 05/03/24 hoac 05/03/2024";
  const std::string lich = "khong co ngay nay tren lich";
  const struct {
    const char* go;
    // A reference to one of the two strings above, which outlive the table.
    const std::string& lyDo;
  } cases[] = {
      {"", dang},           {"hom nay", dang},    {"05/03", dang},     {"05/03/2024/1", dang},
      {"05/03-24", dang},   {"05 03 24", dang},   {"005/03/24", dang}, {"05/03/024", dang},
      {"05/03/", dang},     {"/03/24", dang},     {"30/02/24", lich},  {"29/02/23", lich},
      {"29/02/1900", lich}, {"31/04/2024", lich}, {"00/01/24", lich},  {"12/13/24", lich},
      {"1/0/24", lich},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.go);
    // A year that no row types, so a refusal that wrote its year to the output would show below.
    Ngay ngay{1, 1, 2000};
    EXPECT_EQ(c.lyDo, ngaythidau::Doc(c.go, &ngay));
    EXPECT_EQ(2000, ngay.nam);
  }
}

// Text that is no date, or no text at all, falls back to two digits.
TEST(NgayThiDau, TheStyleIsTheLastMatchsFourDigitsOrTwo) {
  EXPECT_EQ(ngaythidau::KieuNam::kBonSo, ngaythidau::KieuCua("05/03/2024"));
  EXPECT_EQ(ngaythidau::KieuNam::kBonSo, ngaythidau::KieuCua(" 5/3/2024 "));
  EXPECT_EQ(ngaythidau::KieuNam::kHaiSo, ngaythidau::KieuCua("05/03/24"));
  EXPECT_EQ(ngaythidau::KieuNam::kHaiSo, ngaythidau::KieuCua("thu bay"));
  EXPECT_EQ(ngaythidau::KieuNam::kHaiSo, ngaythidau::KieuCua(""));
}

}  // namespace
