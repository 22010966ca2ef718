/*
 * Prompts on one stream and reads answers from another; XacNhan repeats Hoi until the answer is
 * usable or input ends.
 */
#include "app/HoiDap.h"

#include "table/GhiChu.h"
#include "text/KhacBietTen.h"

std::optional<std::string> HoiDap::Hoi(std::string_view cauHoi) {
  GhiChu(ra_, cauHoi);
  ra_.flush();
  std::string traLoi;
  // A last line without a line end still counts: "c" then end of input gives "c", and the next
  // call gives nothing.
  if (!std::getline(vao_, traLoi) && traLoi.empty()) return std::nullopt;
  if (!traLoi.empty() && traLoi.back() == '\r') traLoi.pop_back();
  return traLoi;
}

std::optional<bool> HoiDap::XacNhan(std::string_view cauHoi) {
  const std::string hoi = std::string(cauHoi) + " (c/k): ";
  for (;;) {
    const std::optional<std::string> traLoi = Hoi(hoi);
    if (!traLoi) return std::nullopt;
    const std::string_view chu = KhacBietTen::BoKhoangTrangBien(*traLoi);
    if (chu == "c" || chu == "C") return true;
    if (chu == "k" || chu == "K") return false;
    Noi("Vui long go c (co) hoac k (khong)\n");
  }
}

void HoiDap::Noi(std::string_view chu) { GhiChu(ra_, chu); }
