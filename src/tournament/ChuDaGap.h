// The texts of a list met one after another, each with its place: for a text, the place of the
// first equal one met before it. How the warnings find a team's repeated identity numbers; it
// runs for every player of every load, so it is a table in open addressing over the places of
// the texts met, cleared and reused from list to list (what a std::unordered_map cost instead:
// bench/README.md, "Why the fast paths"). The tests hold it to a plain map.
#ifndef GIAIDAU_TOURNAMENT_CHUDAGAP_H_
#define GIAIDAU_TOURNAMENT_CHUDAGAP_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

class ChuDaGap {
 public:
  // Forgets the texts met, and makes room for `soToiDa` more.
  void BatDau(std::size_t soToiDa);

  // The place given with the first text met since BatDau that equals `chu`; when there is none,
  // notes `chu`, which must outlive its use here, at its place `thu` and returns nothing. Each
  // place is below the `soToiDa` of BatDau and given at most once.
  std::optional<std::size_t> Gap(std::string_view chu, std::size_t thu);

 private:
  // A hash of `chu`: its first and last eight bytes (or all of it) and its length, mixed.
  static std::uint64_t Bam(std::string_view chu);

  std::vector<std::string_view> chu_;  // the texts noted, at their places
  std::vector<std::uint32_t> o_;       // a place plus 1, or 0 for none; at most half full
  int soBit_ = 0;                      // o_ holds 2^soBit_ slots in use
};

// Inline: it runs for every player of a load.
inline std::uint64_t ChuDaGap::Bam(std::string_view chu) {
  std::uint64_t dauTien = 0;
  std::uint64_t cuoi = 0;
  if (chu.size() >= sizeof dauTien) {
    std::memcpy(&dauTien, chu.data(), sizeof dauTien);
    std::memcpy(&cuoi, chu.data() + chu.size() - sizeof cuoi, sizeof cuoi);
  } else {
    for (const char c : chu) dauTien = dauTien << 8 | static_cast<unsigned char>(c);
  }
  return ((dauTien * 0x9E3779B97F4A7C15u) ^ cuoi ^ chu.size()) * 0xFF51AFD7ED558CCDu;
}

inline std::optional<std::size_t> ChuDaGap::Gap(std::string_view chu, std::size_t thu) {
  const std::size_t mat = (std::size_t{1} << soBit_) - 1;
  // The high bits of the hash are the well mixed ones.
  std::size_t o = soBit_ == 0 ? 0 : static_cast<std::size_t>(Bam(chu) >> (64 - soBit_));
  for (; o_[o] != 0; o = (o + 1) & mat) {
    const std::size_t truoc = o_[o] - 1;
    if (chu_[truoc] == chu) return truoc;
  }
  chu_[thu] = chu;
  o_[o] = static_cast<std::uint32_t>(thu + 1);
  return std::nullopt;
}

#endif  // GIAIDAU_TOURNAMENT_CHUDAGAP_H_
