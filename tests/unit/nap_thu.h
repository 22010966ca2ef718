// Records loaded the way the program loads them, through a checked plan, for the tests of the
// records' queries and printers.
#ifndef GIAIDAU_TESTS_UNIT_NAP_THU_H_
#define GIAIDAU_TESTS_UNIT_NAP_THU_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "records/DoiBong.h"
#include "records/KiemTraGiaiDau.h"
#include "records/TranDau.h"

namespace nap_thu {

inline constexpr SucChua kSucChua{100, DoiBong::kSoCauThuToiDa, 100};

// `doi` (a team line, its squad count and its players) as the one team of a checked file.
inline std::unique_ptr<DoiBong> DocDoi(const std::string& doi) {
  const std::string noiDung = "1\n" + doi + "0\n";
  KeHoachNap keHoach;
  EXPECT_FALSE(KiemTraGiaiDau::LapKeHoach(noiDung, kSucChua, &keHoach).has_value());
  auto ket = std::make_unique<DoiBong>();
  if (keHoach.doiBong.size() == 1) {
    ket->NhapDoiBongTuFile(noiDung, keHoach.doiBong[0], keHoach.cauThu.data());
  }
  return ket;
}

// `dong` as the one match line of a checked file.
inline std::unique_ptr<TranDau> DocTran(const std::string& dong) {
  const std::string noiDung = "0\n1\n" + dong;
  KeHoachNap keHoach;
  EXPECT_FALSE(KiemTraGiaiDau::LapKeHoach(noiDung, kSucChua, &keHoach).has_value());
  auto ket = std::make_unique<TranDau>();
  if (keHoach.tranDau.size() == 1) ket->NhapTranDauTuFile(noiDung, keHoach.tranDau[0]);
  return ket;
}

}  // namespace nap_thu

#endif  // GIAIDAU_TESTS_UNIT_NAP_THU_H_
