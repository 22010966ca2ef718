// The team list looked up by name, as the standings compare names: the same text in another
// Unicode form is the same name (sosanh::CungTen). A name listed twice is found as the first.
// Each look-up costs the length of the name, not the length of the list, so a season of
// thousands of matches between a thousand teams stays linear.
#ifndef GIAIDAU_TOURNAMENT_DANHBADOI_H_
#define GIAIDAU_TOURNAMENT_DANHBADOI_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class DanhBaDoi {
 public:
  static constexpr std::size_t kKhongCo = SIZE_MAX;

  // The list `tenDoi`, in its order. Throws std::bad_alloc.
  explicit DanhBaDoi(const std::vector<std::string_view>& tenDoi);

  // The place of the first listed team named `ten`, or kKhongCo.
  std::size_t Tim(std::string_view ten) const;

 private:
  // One key per name, equal for two names exactly when sosanh::CungTen says they are one.
  static std::string Khoa(std::string_view ten);

  std::unordered_map<std::string, std::size_t> viTri_;
};

#endif  // GIAIDAU_TOURNAMENT_DANHBADOI_H_
