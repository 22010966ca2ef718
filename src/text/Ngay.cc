/*
 * Checks a date field by field, ruling out a bad month before it indexes the table of lengths.
 */
#include "text/Ngay.h"

bool Ngay::CoThat() const {
  if (nam < 1 || nam > 9999 || thang < 1 || thang > 12 || ngay < 1) return false;
  static constexpr int kSoNgay[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool nhuan = (nam % 4 == 0 && nam % 100 != 0) || nam % 400 == 0;
  return ngay <= kSoNgay[thang - 1] + (thang == 2 && nhuan ? 1 : 0);
}
