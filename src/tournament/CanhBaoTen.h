// The warnings' shared parts: what a warning list is, how a value is quoted, and the looks at a
// name that every record's names get.
#ifndef GIAIDAU_TOURNAMENT_CANHBAOTEN_H_
#define GIAIDAU_TOURNAMENT_CANHBAOTEN_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tournament/CanhBao.h"

namespace canhbao {

using DanhSach = std::vector<CanhBao>;

std::string ChuSo(std::uint64_t so);
// A value from the file in quotes, as a message shows it.
std::string TrongNgoac(std::string_view chu);
void ThemCanhBao(DanhSach* ds, std::uint32_t dong, std::string noiDung);
// For a name with a space or a tab at either end, which the caller has seen.
void ThemKhoangTrangBien(DanhSach* ds, std::uint32_t dong, const std::string& moTa,
                         std::string_view ten);
// Whether `chu` holds a byte beyond ASCII.
bool CoByteCao(std::string_view chu);
// Whether XetTen may find something in `ten`, in a text that holds bytes beyond ASCII only when
// `coByteCao`: a test that allocates nothing, as it runs for every player and most names pass it.
bool CoTheSaiTen(std::string_view ten, bool coByteCao);
// A name that looks right and is not what it seems: empty, two spaces inside, a character no one
// can see, a letter that only looks Latin. `moTa` names it, as "<record>: ten".
void XetTen(DanhSach* ds, std::uint32_t dong, const std::string& moTa, std::string_view ten);
// The one of the three clubs (its place in diem::kCauLacBo) whose name `ten` looks like
// without being it byte for byte, as the points compare (another case, spaces, marks, Unicode
// form, characters no one sees: KhacBietTen, one name being some words of the other aside), with
// how `ten` differs from it in *khacBiet; nothing for a club's own name and any other.
std::optional<std::size_t> GiongCauLacBo(std::string_view ten, std::uint32_t* khacBiet);
// The warning's end for a name that GiongCauLacBo finds like the club `thu`: what choice 5
// counts.
std::string ChiTinhCauLacBo(std::size_t thu);
// A blank field: empty, or spaces and tabs only.
bool LaTrong(std::string_view chu);

}  // namespace canhbao

#endif  // GIAIDAU_TOURNAMENT_CANHBAOTEN_H_
