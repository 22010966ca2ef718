// The table of texts met: for each text, the place of the first equal one met before, as a plain
// map of first places says; lists of every length up to a full squad, with the texts that hash
// alike (long texts equal in their first and last eight bytes), the empty text, and the table
// reused from list to list.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tournament/ChuDaGap.h"

TEST(ChuDaGap, FindsTheFirstEqualTextAsAPlainMapDoes) {
  const std::vector<std::string> manh = {
      "",        "1",       "001", "0012345678", "00123456789", "123456789012", "12345678X9012",
      "1234567", "12345678"};
  std::mt19937 ngauNhien(31);
  ChuDaGap daGap;
  for (int lan = 0; lan < 400; ++lan) {
    const std::size_t so = lan < 20 ? static_cast<std::size_t>(lan) : ngauNhien() % 201;
    // Few distinct texts in one list, so that many repeat, some three times and more.
    const std::size_t soKhac = 1 + ngauNhien() % 40;
    std::vector<std::string> chu;
    for (std::size_t i = 0; i < so; ++i) {
      const std::size_t k = ngauNhien() % soKhac;
      chu.push_back(manh[k % manh.size()] + (k < manh.size() ? "" : std::to_string(k)));
    }
    daGap.BatDau(so);
    std::map<std::string, std::size_t> lanDau;
    for (std::size_t i = 0; i < so; ++i) {
      SCOPED_TRACE("list " + std::to_string(lan) + ", text " + std::to_string(i) + " \"" + chu[i] +
                   "\"");
      const auto [noi, moi] = lanDau.emplace(chu[i], i);
      const std::optional<std::size_t> thay = daGap.Gap(chu[i], i);
      ASSERT_EQ(moi ? std::nullopt : std::optional<std::size_t>(noi->second), thay);
    }
  }
}
