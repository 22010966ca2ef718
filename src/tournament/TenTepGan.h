// Which names in a folder are near the name of a file that is not there, and how near: the
// slips that leave a tournament file beside the name looked for (saved under another case, with
// one more extension that Windows hides, as a copy, with another extension). Pure: the names
// come from the caller.
#ifndef GIAIDAU_TOURNAMENT_TENTEPGAN_H_
#define GIAIDAU_TOURNAMENT_TENTEPGAN_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tentepgan {

// How near a name is, the nearest first. The stem is the name before its last '.'; stems are
// compared folded: without diacritics, in ASCII lower case, without spaces, '_' and '-'.
enum class DoGan {
  kKhacChuHoa,  // the same name in other ASCII case: "giaidau.TXT"
  kThemDuoi,    // the name and one more extension, which Windows may hide: "GiaiDau.txt.txt"
  kCungGoc,     // the same stem, another extension or none: "GiaiDau.docx", "Giai Dau.txt"
  kChuaGoc,     // the stem with something added: "GiaiDau (1).txt", "Copy of GiaiDau.txt"
  kKhongGan,    // the name itself, a temporary report (LaTepTam), the program's own files (the
                // program, its launchers, a shortcut, a page), a previous version (LaBanTruoc),
                // the settings file (CaiDat, in any ASCII case), anything else
};

// A stem that folds to fewer letters than this is near only an equal one: a short stem is found
// inside too many names.
inline constexpr std::size_t kGocNganNhat = 4;

// How near `ten` is to `tenCan`, both names without a folder. Nothing is near an empty name.
DoGan SoSanh(std::string_view tenCan, std::string_view ten);

struct TenGan {
  std::string ten;
  DoGan doGan;
};

// The names of `ten` that are near `tenCan`, the nearest first; of equally near ones, in byte
// order.
std::vector<TenGan> XepTenGan(std::string_view tenCan, const std::vector<std::string>& ten);

}  // namespace tentepgan

#endif  // GIAIDAU_TOURNAMENT_TENTEPGAN_H_
