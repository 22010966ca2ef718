/*
 * Runs NguonDong::DocSo over two tables: texts that begin with a signed 32-bit number, where both
 * the value and the unread rest must match, and texts it must refuse.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "records/NguonDong.h"

TEST(DocSo, TakesSignedDecimalAfterBlanksAndReturnsTheRest) {
  struct {
    const char* chu;
    std::int32_t so;
    const char* conLai;
  } cases[] = {
      {"72", 72, ""},  {"72 kg", 72, " kg"},           {"  \t-5", -5, ""},
      {"+3x", 3, "x"}, {"2147483647", 2147483647, ""}, {"-2147483648", INT32_MIN, ""},
      {"007", 7, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chu);
    // No row expects 99, so a call that returned true without storing a number would fail.
    std::int32_t so = 99;
    std::string_view conLai;
    ASSERT_TRUE(NguonDong::DocSo(c.chu, &so, &conLai));
    EXPECT_EQ(c.so, so);
    EXPECT_EQ(c.conLai, conLai);
  }
}

TEST(DocSo, RefusesNoDigitsAndValuesBeyond32Bits) {
  const char* refused[] = {
      "", "   ", "hai", "-", "+", "- 5", "2147483648", "-2147483649", "99999999999999999999999"};
  for (const char* chu : refused) {
    SCOPED_TRACE(chu);
    // Must still be 99 afterwards: a refusal leaves the caller's number alone, even when digits
    // were read before the overflow.
    std::int32_t so = 99;
    std::string_view conLai;
    EXPECT_FALSE(NguonDong::DocSo(chu, &so, &conLai));
    EXPECT_EQ(99, so);
  }
}
