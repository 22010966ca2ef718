// Comparing names across Unicode forms, for the searches and the load's hints.
//
// PROVISIONAL: a stand-in with the final interface, so that the load warnings can be built
// before the real comparison lands. CungTen compares bytes only; BoDau knows the precomposed
// Vietnamese letters and the combining marks U+0300-U+036F, nothing more.
#ifndef GIAIDAU_RECORDS_SOSANHTEN_H_
#define GIAIDAU_RECORDS_SOSANHTEN_H_

#include <string>
#include <string_view>

namespace sosanh {

// True for the same bytes, or both valid UTF-8 and canonically equivalent.
bool CungTen(std::string_view a, std::string_view b);

// `s` decomposed, its combining marks removed, đ/Đ as d/D; text that is not valid UTF-8 comes
// back unchanged.
std::string BoDau(std::string_view s);

}  // namespace sosanh

#endif  // GIAIDAU_RECORDS_SOSANHTEN_H_
