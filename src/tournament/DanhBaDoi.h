// The team list looked up by name, as the standings compare names (cungdoi::TheoTen): the same
// text in another Unicode form is the same name. A name listed twice is found as the first.
// Each look-up costs the length of the name, not the length of the list, so a season of
// thousands of matches between a thousand teams stays linear.
#ifndef GIAIDAU_TOURNAMENT_DANHBADOI_H_
#define GIAIDAU_TOURNAMENT_DANHBADOI_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class DanhBaDoi {
 public:
  static constexpr std::size_t kKhongCo = SIZE_MAX;

  // The list `tenDoi`, in its order; what the names view must outlive it. Throws std::bad_alloc.
  explicit DanhBaDoi(const std::vector<std::string_view>& tenDoi);

  // The place of the first listed team named `ten`, or kKhongCo.
  std::size_t Tim(std::string_view ten) const;

  // The key of the name `ten`: equal for two names exactly when cungdoi::TheoTen says they are
  // one. A name of ASCII alone is its own key; another's is made in *phanTach, which the key
  // views. Throws std::bad_alloc.
  static std::string_view Khoa(std::string_view ten, std::string* phanTach);

 private:
  // By key (Khoa); the keys of names not of ASCII alone are kept in phanTach_.
  std::unordered_map<std::string_view, std::size_t> viTri_;
  std::vector<std::unique_ptr<const std::string>> phanTach_;
};

#endif  // GIAIDAU_TOURNAMENT_DANHBADOI_H_
