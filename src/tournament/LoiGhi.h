// Why a report or a page could not be written, in words, and which existing files `-o` may
// replace: only what holds nothing of the user's (nothing, an empty file, a page this program
// wrote), never the tournament file or any other of the user's files.
#ifndef GIAIDAU_TOURNAMENT_LOIGHI_H_
#define GIAIDAU_TOURNAMENT_LOIGHI_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/HeThongTep.h"
#include "platform/Tep.h"

namespace loighi {

// `lyDo` as it follows "Ghi file X khong thanh cong: ", without a line end: "o dia khong con cho
// trong". For a reason the system did not give, the old advice to check the right to write.
std::string MoTa(LyDoGhiHong lyDo);

// What `-o` writes: the page, or the chat text.
enum class LoaiBan { kTrang, kTomTat };

// Why `loai` may not be written at `trang`, as a whole line for standard error, or nothing
// when it may: nothing there, not a regular file (the write says why), an empty file, or one of
// its kind this program wrote (trang::LaTrangDaViet, tomtat::LaTomTatDaViet). A file holding the
// bytes `noiDungGiai` of the tournament file at `duongDanGiai` is named as such, and the
// settings file's name (CaiDat) is refused whether or not it is there: written, it would be read
// as the settings; so is a link to it. Throws std::bad_alloc.
std::optional<std::string> TuChoiGhiTrang(HeThongTep& heThong, const std::string& trang,
                                          const std::string& duongDanGiai,
                                          std::string_view noiDungGiai,
                                          LoaiBan loai = LoaiBan::kTrang);

}  // namespace loighi

#endif  // GIAIDAU_TOURNAMENT_LOIGHI_H_
