// The warnings about a file that loads but will mislead: one kind of mistake a row, each made
// in a file that otherwise draws none, with the warning lines expected.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <variant>

#include "records/TepGiaiDau.h"
#include "tournament/CanhBao.h"

namespace {

// `chu` with every line ending in CR LF.
std::string VoiCrLf(const std::string& chu) {
  // Puts a CR before each LF, so the input must have bare line feeds: one that already had CR LF
  // would get CR CR LF.
  std::string ra;
  for (const char c : chu) {
    if (c == '\n') ra += '\r';
    ra += c;
  }
  return ra;
}

// The limits handed to the loader. The largest texts here hold three teams, four players and five
// matches, far under the smallest of the three numbers, so no text is turned down for its size and
// a failure to load points at the text itself.
constexpr SucChua kSucChua{100, 200, 100};

// Three teams, the three clubs, and two matches between them: no warning. Line numbers:
// 1 team count, 2 HAGL, 4-5 its players, 6 Ha Noi FC, 8 its player, 9 Hai Phong FC,
// 11 match count, 12-13 matches.
const std::string kGoc =
    "3\n"
    "Hoang Anh Gia Lai#Gia Lai#HLV A\n"
    "2\n"
    "An#001#Viet Nam#01/02/03#1m70#Thu mon#65\n"
    "Binh#002#Viet Nam#04/05/06#1m80#Tien dao#72\n"
    "Ha Noi FC#Ha Noi#HLV B\n"
    "1\n"
    "Cuong#003#Viet Nam#01/01/01#1m75#Hau ve#70\n"
    "Hai Phong FC#Hai Phong#HLV C\n"
    "0\n"
    "2\n"
    "07/08/23#San A#Hoang Anh Gia Lai#Ha Noi FC#3#1\n"
    "14/08/23#San B#Ha Noi FC#Hai Phong FC#0#0\n";

// `goc` with its first `tu` replaced by `thanh`.
std::string Sua(const std::string& tu, const std::string& thanh, const std::string& goc = kGoc) {
  std::string noiDung = goc;
  const std::size_t o = noiDung.find(tu);
  // EXPECT rather than ASSERT, which needs a function returning void. A search text gone from goc
  // fails the test here by name; without this the text would go on unedited, and a case expecting
  // no warning could pass without testing its point.
  EXPECT_NE(std::string::npos, o) << tu;
  if (o != std::string::npos) noiDung.replace(o, tu.size(), thanh);
  return noiDung;
}

// `so` acute accents, U+0301.
std::string DauSac(int so) {
  // Counts marks, not bytes: U+0301 takes two bytes in UTF-8, so 31 marks are 62 bytes. The case
  // that uses it puts 31 marks on a letter, one over the 30 that are tolerated and shown.
  std::string ra;
  for (int i = 0; i < so; ++i) ra += "\u0301";
  return ra;
}

canhbao::KetQua KiemTra(const std::string& noiDung) {
  // The result holds either the loaded file or something else, and get_if gives null for the
  // latter. A text that does not load fails the test here and gives an empty result, because an
  // ASSERT cannot be used in a function that returns a value. tep points into the local kiemTra,
  // so it is valid only until the function returns.
  const auto kiemTra = TepGiaiDau::KiemTra(noiDung, kSucChua);
  const TepGiaiDau* tep = std::get_if<TepGiaiDau>(&kiemTra);
  EXPECT_NE(nullptr, tep);
  if (tep == nullptr) return {};
  return canhbao::TimCanhBao(*tep);
}

// Every warning of `noiDung`, as the check lists them.
std::string TatCaCanhBao(const std::string& noiDung) {
  std::ostringstream ra;
  // SIZE_MAX as the limit keeps GhiCanhBao from cutting the list and adding its line on how many
  // more there are. The warnings come back as one string, so the tests below fail on a missing,
  // extra or reordered warning as well as on a wrong word.
  canhbao::GhiCanhBao(KiemTra(noiDung), SIZE_MAX, ra);
  return ra.str();
}

// Many of these texts sit just beside one that is warned about. Weights 15 and 250 pass where 14
// and 251 do not; 07/08/24 is a year to the day after 07/08/23 and passes where 08/08/24 does not;
// the same two teams a day later are a return match, where the same day would be a repeat. A bound
// made stricter by one step fails here, and one made looser fails in the tests that expect
// warnings.
TEST(CanhBao, FilesWithoutMistakesGetNone) {
  // Dates are judged against the other matches: "Vong 1" and "Vong 2" are accepted because no
  // match has a date, and so are two blank ones, while free text or a blank beside a real date is
  // warned about in MatchDateThatDoesNotRead. In the same way an identity number may repeat across
  // teams but not inside one, and blank numbers do not count as repeats.
  const std::string cases[] = {
      kGoc,
      // One person in two teams; identity numbers left empty; weights at the bounds.
      Sua("Cuong#003", "Cuong#001"),
      Sua("Binh#002#", "Binh##", Sua("An#001#", "An##")),
      Sua("Binh#002#", "Binh# #", Sua("An#001#", "An# #")),
      Sua("#72\n", "#250\n"),
      Sua("#65\n", "#15 kg\n"),
      // Blank lines and no final line break after the last match; a count with a note.
      kGoc + "\n  \t\n\r\n",
      kGoc.substr(0, kGoc.size() - 1),
      Sua("\n2\n07/08/23", "\n2 tran\n07/08/23"),
      // Names with diacritics, in UTF-8, and a team name inside another.
      Sua("Binh#", "Bình Nguyễn#"),
      Sua("HLV C", "Hai Phong FC B"),
      // A name all in Cyrillic, Đ where it belongs, one space between words; a return match.
      Sua("Binh#", "Иван#"),
      Sua("Cuong#", "Đỗ Văn Đức#"),
      Sua("\n2\n07/08/23", "\n3\n07/08/23") + "08/08/23#San C#Ha Noi FC#Hoang Anh Gia Lai#1#1\n",
      // 29 February of a leap year (2000 too); all match dates in the one other style; a name
      // with Icelandic eth inside a word; a number of words that is no swap (the name has some).
      Sua("01/01/01", "29/02/00"),
      Sua("14/08/23", "14/8/2023", Sua("07/08/23", "7/8/2023")),
      Sua("Binh#", "G. Sigur\xC3\xB0sson#"),
      Sua("Cuong#003#", "Cuong 3#abc#"),
      // Rounds instead of dates, or no dates at all, in every match; a year apart to the day.
      Sua("14/08/23", "Vong 2", Sua("07/08/23", "Vong 1")),
      Sua("14/08/23", "", Sua("07/08/23", " ")),
      Sua("14/08/23", "07/08/24"),
      // Blanks after the second goal count, and lines ending in CR LF.
      Sua("#0#0\n", "#0#0 \t\n"),
      VoiCrLf(kGoc),
  };
  for (const std::string& noiDung : cases) {
    // The whole text goes in the trace, as these cases have no description of their own.
    SCOPED_TRACE(noiDung);
    EXPECT_EQ("", TatCaCanhBao(noiDung));
  }
}

// Where a text draws several warnings they come in the order of their lines. On one line, a team
// name too like a club's is reported before what is wrong in the name itself, and a match date in
// another style before a repeated match. The warning about the three clubs has no line and comes
// last. The expected texts keep this order, so a new check must fit into it.
TEST(CanhBao, EachKindOfMistake) {
  // The warning about no match between two of the clubs needs both matches of kGoc lost, since Ha
  // Noi FC plays in each. Spelling it with a Cyrillic letter in the list and in both matches draws
  // the warning. Changing the list alone does not, because the matches still hold the exact names
  // the points go by, and changing one match leaves the other to count. It also takes a club, or a
  // name close to one, in the team list, as the two school cases near the end show.
  struct {
    const char* moTa;
    std::string noiDung;
    // A weight is judged by the number it starts with: "1m70" reads as 1 kg and "0x48" as 0 kg,
    // both outside 15..250, which is how a value in the wrong column comes to light, while "15 kg"
    // among the files without mistakes reads as 15. In quoted text an unseen character shows as
    // <U+200B> and a control as its bytes, \xC2\x9B.
    std::string canhBao;
  } cases[] = {
      {"match team name with a space at its end", Sua("#Ha Noi FC#Hai", "#Ha Noi FC #Hai"),
       "Canh bao: dong 13: tran dau 2: doi \"Ha Noi FC \" khong co trong danh sach doi bong (co "
       "dau cach o cuoi; co phai \"Ha Noi FC\"?)\n"},
      {"match team name with a tab at its start", Sua("#Ha Noi FC#Hai", "#\tHa Noi FC#Hai"),
       "Canh bao: dong 13: tran dau 2: doi \"\\tHa Noi FC\" khong co trong danh sach doi bong "
       "(co dau tab o dau; co phai \"Ha Noi FC\"?)\n"},
      {"match team name with diacritics", Sua("Lai#Ha Noi FC#3", "Lai#Hà Nội FC#3"),
       "Canh bao: dong 12: tran dau 1: doi \"Hà Nội FC\" khong co trong danh sach doi bong (khac "
       "dau; co phai \"Ha Noi FC\"?)\n"},
      // A look-alike letter is named by its code point, beside the listed name it resembles.
      {"a match team with a Cyrillic letter", Sua("#Ha Noi FC#Hai", "#H\u0430 Noi FC#Hai"),
       "Canh bao: dong 13: tran dau 2: doi \"H\u0430 Noi FC\" khong co trong danh sach doi bong "
       "(co chu Kirin U+0430 giong chu Latin; co phai \"Ha Noi FC\"?)\n"},
      {"a match team with an eth for D with a stroke",
       Sua("#Hai Phong FC#0", "#\u00D0\u00E0 N\u1EB5ng#0",
           Sua("Hai Phong FC#Hai Phong", "\u0110\u00E0 N\u1EB5ng#Hai Phong")),
       "Canh bao: dong 13: tran dau 2: doi \"\u00D0\u00E0 N\u1EB5ng\" khong co trong danh sach doi "
       "bong (co chu U+00D0 (eth), khong phai chu D gach U+0110; co phai \"\u0110\u00E0 "
       "N\u1EB5ng\"?)\n"},
      {"a club listed, and played, with a Cyrillic letter",
       Sua("Lai#Ha Noi FC#3", "Lai#H\u0430 Noi FC#3",
           Sua("#Ha Noi FC#Hai", "#H\u0430 Noi FC#Hai",
               Sua("Ha Noi FC#Ha Noi", "H\u0430 Noi FC#Ha Noi"))),
       "Canh bao: dong 6: doi bong 2: ten \"H\u0430 Noi FC\" gan giong ten \"Ha Noi FC\" (co chu "
       "Kirin U+0430 giong chu Latin): bang diem (chuc nang 5) chi tinh ten viet dung tung chu "
       "\"Ha Noi FC\"; co nen go lai khong?\n"
       "Canh bao: dong 6: doi bong 2: ten \"H\u0430 Noi FC\" co chu Kirin U+0430 giong chu Latin; "
       "co go nham khong?\n"
       "Canh bao: dong 12: tran dau 1: doi 2 \"H\u0430 Noi FC\" co chu Kirin U+0430 giong chu "
       "Latin; co go nham khong?\n"
       "Canh bao: dong 13: tran dau 2: doi 1 \"H\u0430 Noi FC\" co chu Kirin U+0430 giong chu "
       "Latin; co go nham khong?\n"
       "Canh bao: khong co tran dau nao giua hai trong ba doi Hoang Anh Gia Lai, Ha Noi FC va Hai "
       "Phong FC: bang diem (chuc nang 5) se toan so 0\n"},
      {"a club listed, and played, with diacritics",
       Sua("Lai#Ha Noi FC#3", "Lai#H\u00E0 N\u1ED9i FC#3",
           Sua("#Ha Noi FC#Hai", "#H\u00E0 N\u1ED9i FC#Hai",
               Sua("Ha Noi FC#Ha Noi", "H\u00E0 N\u1ED9i FC#Ha Noi"))),
       "Canh bao: dong 6: doi bong 2: ten \"H\u00E0 N\u1ED9i FC\" gan giong ten \"Ha Noi FC\" "
       "(khac dau): bang diem (chuc nang 5) chi tinh ten viet dung tung chu \"Ha Noi FC\"; co "
       "nen go lai khong?\n"
       "Canh bao: khong co tran dau nao giua hai trong ba doi Hoang Anh Gia Lai, Ha Noi FC va Hai "
       "Phong FC: bang diem (chuc nang 5) se toan so 0\n"},
      {"a match team like a club, nearer a listed name that is not one",
       Sua("Lai#Ha Noi FC#3", "Lai#HA NOI FC#3",
           Sua("#Ha Noi FC#Hai", "#Ha noi FC#Hai", Sua("Ha Noi FC#Ha Noi", "Ha noi FC#Ha Noi"))),
       "Canh bao: dong 6: doi bong 2: ten \"Ha noi FC\" gan giong ten \"Ha Noi FC\" (khac chu "
       "hoa): bang diem (chuc nang 5) chi tinh ten viet dung tung chu \"Ha Noi FC\"; co nen go "
       "lai khong?\n"
       "Canh bao: dong 12: tran dau 1: doi \"HA NOI FC\" khong co trong danh sach doi bong (khac "
       "chu hoa; co phai \"Ha noi FC\"?); bang diem (chuc nang 5) chi tinh ten viet dung tung chu "
       "\"Ha Noi FC\"\n"
       "Canh bao: khong co tran dau nao giua hai trong ba doi Hoang Anh Gia Lai, Ha Noi FC va Hai "
       "Phong FC: bang diem (chuc nang 5) se toan so 0\n"},
      {"match team name in another case", Sua("Lai#Ha Noi FC#3", "Lai#HA NOI FC#3"),
       "Canh bao: dong 12: tran dau 1: doi \"HA NOI FC\" khong co trong danh sach doi bong (khac "
       "chu hoa; co phai \"Ha Noi FC\"?)\n"},
      {"match team name with the tone mark on the other vowel",
       Sua("Lai#Ha Noi FC#3", "Lai#Hoà Bình FC#3", Sua("Ha Noi FC#Ha Noi", "Hòa Bình FC#Ha Noi")),
       "Canh bao: dong 12: tran dau 1: doi \"Hoà Bình FC\" khong co trong danh sach doi bong "
       "(khac vi tri dau thanh; co phai \"Hòa Bình FC\"?)\n"
       "Canh bao: dong 13: tran dau 2: doi \"Ha Noi FC\" khong co trong danh sach doi bong (go "
       "sai ten, hay thieu doi trong danh sach?)\n"},
      {"match team name with a zero-width space", Sua("Lai#Ha Noi FC#3", "Lai#Ha Noi\u200B FC#3"),
       "Canh bao: dong 12: tran dau 1: doi \"Ha Noi<U+200B> FC\" khong co trong danh sach doi bong "
       "(co ky tu khong nhin thay <U+200B>; co phai \"Ha Noi FC\"?)\n"},
      {"match team name that is part of a listed one", Sua("#Ha Noi FC#Hai", "#Ha Noi#Hai"),
       "Canh bao: dong 13: tran dau 2: doi \"Ha Noi\" khong co trong danh sach doi bong (trung "
       "mot phan ten; co phai \"Ha Noi FC\"?)\n"},
      {"match team that is not listed", Sua("#Ha Noi FC#Hai", "#Doi Khach#Hai"),
       "Canh bao: dong 13: tran dau 2: doi \"Doi Khach\" khong co trong danh sach doi bong (go "
       "sai ten, hay thieu doi trong danh sach?)\n"},
      {"team name with a space at its end, which its matches do not have",
       Sua("Ha Noi FC#Ha Noi", "Ha Noi FC #Ha Noi"),
       "Canh bao: dong 6: doi bong 2: ten \"Ha Noi FC \" gan giong ten \"Ha Noi FC\" (co dau cach "
       "o cuoi): bang diem "
       "(chuc nang 5) chi tinh ten viet dung tung chu \"Ha Noi FC\"; co nen go lai khong?\n"
       "Canh bao: dong 6: doi bong 2: ten \"Ha Noi FC \" co dau cach o cuoi; co nen xoa khong?\n"
       "Canh bao: dong 12: tran dau 1: doi \"Ha Noi FC\" khong co trong danh sach doi bong (khac "
       "dau cach; co phai \"Ha Noi FC \"?)\n"
       "Canh bao: dong 13: tran dau 2: doi \"Ha Noi FC\" khong co trong danh sach doi bong (khac "
       "dau cach; co phai \"Ha Noi FC \"?)\n"},
      {"team name with a space at its start, which its match does not have",
       Sua("Hai Phong FC#Hai Phong", " Hai Phong FC#Hai Phong"),
       "Canh bao: dong 9: doi bong 3: ten \" Hai Phong FC\" gan giong ten \"Hai Phong FC\" (co dau "
       "cach o dau): bang diem "
       "(chuc nang 5) chi tinh ten viet dung tung chu \"Hai Phong FC\"; co nen go lai khong?\n"
       "Canh bao: dong 9: doi bong 3: ten \" Hai Phong FC\" co dau cach o dau; co nen xoa "
       "khong?\n"
       "Canh bao: dong 13: tran dau 2: doi \"Hai Phong FC\" khong co trong danh sach doi bong "
       "(khac dau cach; co phai \" Hai Phong FC\"?)\n"},
      // The match names the listed team exactly, so it counts, but the space is still worth a
      // word.
      {"team name and match team name both with a space at the start",
       Sua("#Hai Phong FC#0", "# Hai Phong FC#0",
           Sua("Hai Phong FC#Hai Phong", " Hai Phong FC#Hai Phong")),
       "Canh bao: dong 9: doi bong 3: ten \" Hai Phong FC\" gan giong ten \"Hai Phong FC\" (co dau "
       "cach o dau): bang diem "
       "(chuc nang 5) chi tinh ten viet dung tung chu \"Hai Phong FC\"; co nen go lai khong?\n"
       "Canh bao: dong 9: doi bong 3: ten \" Hai Phong FC\" co dau cach o dau; co nen xoa "
       "khong?\n"
       "Canh bao: dong 13: tran dau 2: doi 2 \" Hai Phong FC\" co dau cach o dau; co nen xoa "
       "khong?\n"},
      {"player name with spaces at both ends", Sua("An#", " An #"),
       "Canh bao: dong 4: cau thu 1 cua doi Hoang Anh Gia Lai (dong 2): ten \" An \" co dau cach "
       "o dau va dau cach o cuoi; co nen xoa khong?\n"},
      {"two teams of one name", Sua("Hai Phong FC#Hai Phong", "Ha Noi FC#Hai Phong"),
       "Canh bao: dong 9: doi bong 3: ten \"Ha Noi FC\" trung voi doi bong 2 o dong 6; co go "
       "nham khong?\n"
       "Canh bao: dong 13: tran dau 2: doi \"Hai Phong FC\" khong co trong danh sach doi bong (go "
       "sai ten, hay thieu doi trong danh sach?)\n"},
      {"a team playing itself", Sua("Ha Noi FC#Hai Phong FC#0", "Ha Noi FC#Ha Noi FC#0"),
       "Canh bao: dong 13: tran dau 2: doi 1 va doi 2 cung la \"Ha Noi FC\"; co go nham khong?\n"},
      // Named once as not listed, once as playing itself.
      {"a team that is not listed playing itself",
       Sua("Ha Noi FC#Hai Phong FC#0", "Doi Khach#Doi Khach#0"),
       "Canh bao: dong 13: tran dau 2: doi \"Doi Khach\" khong co trong danh sach doi bong (go "
       "sai ten, hay thieu doi trong danh sach?)\n"
       "Canh bao: dong 13: tran dau 2: doi 1 va doi 2 cung la \"Doi Khach\"; co go nham khong?\n"},
      {"two players of one team with one identity number", Sua("Binh#002", "Binh#001"),
       "Canh bao: dong 5: cau thu 2 cua doi Hoang Anh Gia Lai (dong 2): so chung minh \"001\" "
       "trung voi cau thu 1 o dong 4; co go nham khong?\n"},
      // Each repeat is named once, by the first player who had the number.
      {"three players of one team with one identity number",
       Sua("2\nAn#001", "3\nAn#001",
           Sua("Binh#002#Viet Nam#04/05/06#1m80#Tien dao#72\n",
               "Binh#001#Viet Nam#04/05/06#1m80#Tien dao#72\n"
               "Chau#001#Viet Nam#07/08/09#1m77#Hau ve#68\n")),
       "Canh bao: dong 5: cau thu 2 cua doi Hoang Anh Gia Lai (dong 2): so chung minh \"001\" "
       "trung voi cau thu 1 o dong 4; co go nham khong?\n"
       "Canh bao: dong 6: cau thu 3 cua doi Hoang Anh Gia Lai (dong 2): so chung minh \"001\" "
       "trung voi cau thu 1 o dong 4; co go nham khong?\n"},
      {"a height in the weight column", Sua("#72\n", "#1m70\n"),
       "Canh bao: dong 5: cau thu 2 cua doi Hoang Anh Gia Lai (dong 2): can nang \"1m70\" doc la "
       "1 kg, ngoai khoang 15..250 kg; cot can nang co dung khong?\n"},
      {"a code in the weight column", Sua("#70\n", "#0x48\n"),
       "Canh bao: dong 8: cau thu 1 cua doi Ha Noi FC (dong 6): can nang \"0x48\" doc la 0 kg, "
       "ngoai khoang 15..250 kg; cot can nang co dung khong?\n"},
      {"a weight below the range", Sua("#65\n", "#14\n"),
       "Canh bao: dong 4: cau thu 1 cua doi Hoang Anh Gia Lai (dong 2): can nang \"14\" doc la "
       "14 kg, ngoai khoang 15..250 kg; cot can nang co dung khong?\n"},
      {"a weight above the range", Sua("#72\n", "#251\n"),
       "Canh bao: dong 5: cau thu 2 cua doi Hoang Anh Gia Lai (dong 2): can nang \"251\" doc la "
       "251 kg, ngoai khoang 15..250 kg; cot can nang co dung khong?\n"},
      {"negative goal counts", Sua("#3#1\n", "#-3# -1 ban\n"),
       "Canh bao: dong 12: tran dau 1: ti so doi 1 \"-3\" la so am; co go nham khong?\n"
       "Canh bao: dong 12: tran dau 1: ti so doi 2 \" -1 ban\" la so am; co go nham khong?\n"},
      {"only the second goal count negative", Sua("#0#0\n", "#0#-2\n"),
       "Canh bao: dong 13: tran dau 2: ti so doi 2 \"-2\" la so am; co go nham khong?\n"},
      {"a match after the last one the count declares",
       kGoc + "\n21/08/23#San Van Dong Thong Nhat#Ha Noi FC#Hoang Anh Gia Lai#1#1\n",
       "Canh bao: dong 15: sau tran dau cuoi cung con chu khong duoc doc: \"21/08/23#San Van Dong "
       "Thong Nhat#Ha Noi FC#Hoang Anh Gia Lai...\"; so tran dau o dong 11 co dung khong?\n"},
      // A warning goes to a terminal: no C1 or bidi control reaches it raw, whatever the line.
      {"Unicode controls after the last match", kGoc + "abc\xC2\x9B[31m\xE2\x80\xAEred\n",
       "Canh bao: dong 14: sau tran dau cuoi cung con chu khong duoc doc: "
       "\"abc\\xC2\\x9B[31m\\xE2\\x80\\xAEred\"; so tran dau o dong 11 co dung khong?\n"},
      // A legacy code page: one warning for the file, at its first such line; a byte 0x80-0x9F
      // alone is such text.
      {"a file in a legacy code page",
       Sua("San B", "S\xE2n B", Sua("Cuong", "C\xF9ong", Sua("Binh#", "B\xECnh#"))),
       "Canh bao: dong 5: file co 3 dong khong phai UTF-8 (luu theo bang ma cu?), dong dau tien "
       "la dong nay: \"B\\xECnh#002#Viet Nam#04/05/06#1m80#Tien dao#72\"; hay luu lai file "
       "duoi dang UTF-8 (Save As, Encoding: UTF-8)\n"},
      {"one legacy byte 0x80-0x9F", Sua("Cuong", "Cu\x92ong"),
       "Canh bao: dong 8: file co 1 dong khong phai UTF-8 (luu theo bang ma cu?), dong dau tien "
       "la dong nay: \"Cu\\x92ong#003#Viet Nam#01/01/01#1m75#Hau ve#70\"; hay luu lai file "
       "duoi dang UTF-8 (Save As, Encoding: UTF-8)\n"},
      // Characters no one can see, shown by their code point.
      {"a player name with a zero-width space", Sua("An#", "An\xE2\x80\x8B#"),
       "Canh bao: dong 4: cau thu 1 cua doi Hoang Anh Gia Lai (dong 2): ten \"An<U+200B>\" co "
       "ky tu khong nhin thay <U+200B>; co nen xoa khong?\n"},
      {"a team and its match team with a no-break space",
       Sua("#Hai Phong FC#0", "#Hai\xC2\xA0Phong FC#0",
           Sua("Hai Phong FC#Hai Phong", "Hai\xC2\xA0Phong FC#Hai Phong")),
       "Canh bao: dong 9: doi bong 3: ten \"Hai<U+00A0>Phong FC\" gan giong ten \"Hai Phong FC\" "
       "(co ky tu khong nhin thay <U+00A0>, khac dau cach): bang diem "
       "(chuc nang 5) chi tinh ten viet dung tung chu \"Hai Phong FC\"; co nen go lai khong?\n"
       "Canh bao: dong 9: doi bong 3: ten \"Hai<U+00A0>Phong FC\" co ky tu khong nhin thay "
       "<U+00A0>; co nen xoa khong?\n"
       "Canh bao: dong 13: tran dau 2: doi 2 \"Hai<U+00A0>Phong FC\" co ky tu khong nhin thay "
       "<U+00A0>; co nen xoa khong?\n"},
      // What loads but misleads.
      {"an empty player name", Sua("An#", "#"),
       "Canh bao: dong 4: cau thu 1 cua doi Hoang Anh Gia Lai (dong 2): ten de trong; co go "
       "thieu khong?\n"},
      {"an empty team name, and a match with an empty team, credited to it",
       Sua("#Hai Phong FC#0", "##0", Sua("Hai Phong FC#Hai Phong", "#Hai Phong")),
       "Canh bao: dong 9: doi bong 3: ten de trong; co go thieu khong?\n"
       "Canh bao: dong 13: tran dau 2: doi 2 de trong; co go thieu khong?\n"},
      {"two spaces in a row inside a name", Sua("Binh#", "Binh  Minh#"),
       "Canh bao: dong 5: cau thu 2 cua doi Hoang Anh Gia Lai (dong 2): ten \"Binh  Minh\" co "
       "hai dau cach lien nhau; co go thua khong?\n"},
      {"an eth for D with a stroke", Sua("Cuong#", "\xC3\x90o Cuong#"),
       "Canh bao: dong 8: cau thu 1 cua doi Ha Noi FC (dong 6): ten \"\xC3\x90o Cuong\" co chu "
       "U+00D0 (eth), khong phai chu D gach U+0110; co go nham khong?\n"},
      {"a Cyrillic i in a Latin name", Sua("Binh#", "B\xD1\x96nh#"),
       "Canh bao: dong 5: cau thu 2 cua doi Hoang Anh Gia Lai (dong 2): ten \"B\xD1\x96nh\" co chu "
       "Kirin U+0456 giong chu Latin; co go nham khong?\n"},
      {"two teams of one name in two Unicode forms",
       "2\nH\xC3\xA0 N\xE1\xBB\x99i#a#b\n0\nHa\xCC\x80 No\xCC\xA3\xCC\x82i#a#b\n0\n1\n"
       "01/09/23#San#H\xC3\xA0 N\xE1\xBB\x99i#Ha\xCC\x80 No\xCC\xA3\xCC\x82i#1#0\n",
       "Canh bao: dong 4: doi bong 2: ten \"Ha\xCC\x80 No\xCC\xA3\xCC\x82i\" giong ten doi bong 1 "
       "o dong 2 khi tim kiem (cung chu, khac dang Unicode); co go nham khong?\n"},
      // The same match typed again another day: the date by its value, the teams as the
      // standings take them (in any Unicode form, either order).
      {"the same match twice, its date written another way",
       Sua("\n2\n07/08/23", "\n3\n07/08/23") + "7/8/2023#San C#Ha Noi FC#Hoang Anh Gia Lai#1#1\n",
       "Canh bao: dong 14: tran dau 3: ngay \"7/8/2023\" viet kieu d/m/yyyy, cac tran khac viet "
       "kieu dd/mm/yy; co nen viet giong nhau khong?\n"
       "Canh bao: dong 14: tran dau 3: trung voi tran dau 1 o dong 12 (cung ngay, cung hai doi); "
       "co nhap hai lan khong?\n"},
      {"a match date not on the calendar", Sua("14/08/23", "31/09/23"),
       "Canh bao: dong 13: tran dau 2: ngay \"31/09/23\" khong co tren lich (ngay/thang/nam); co "
       "go nham khong?\n"},
      {"a birth date not on the calendar", Sua("01/01/01", "29/02/25"),
       "Canh bao: dong 8: cau thu 1 cua doi Ha Noi FC (dong 6): ngay sinh \"29/02/25\" khong co "
       "tren lich (ngay/thang/nam); co go nham khong?\n"},
      {"a tab inside a name", Sua("Binh#", "Binh\tAn#"),
       "Canh bao: dong 5: cau thu 2 cua doi Hoang Anh Gia Lai (dong 2): ten \"Binh\\tAn\" co dau "
       "tab o giua; co nen thay bang dau cach khong?\n"},
      // Shown with its first 30 marks; nothing else is looked for in it (the unseen U+200B).
      {"a letter with more marks than any real one", Sua("Binh#", "B" + DauSac(31) + "\u200B#"),
       "Canh bao: dong 5: cau thu 2 cua doi Hoang Anh Gia Lai (dong 2): ten \"B" + DauSac(30) +
           "...\" co chu mang hon 30 dau lien nhau; co go nham khong?\n"},
      {"a space that is not U+0020", Sua("Binh#", "Binh\xE2\x80\x82Le#"),
       "Canh bao: dong 5: cau thu 2 cua doi Hoang Anh Gia Lai (dong 2): ten \"Binh<U+2002>Le\" co "
       "dau cach la <U+2002>, khong phai dau cach thuong; co nen thay khong?\n"},
      // Cut at 60 columns both would look the same: the part where they differ is shown.
      {"a match team that differs from a listed one past the cut",
       Sua("Hai Phong FC#Hai Phong#",
           "Hai Phong FC - Cau lac bo bong da thanh pho Hai Phong, Viet Nam 1952#Hai Phong#",
           Sua("#Ha Noi FC#Hai Phong FC#",
               "#Ha Noi FC#Hai Phong FC - Cau lac bo bong da thanh pho Hai Phong, Viet Nam  "
               "1952#")),
       "Canh bao: dong 13: tran dau 2: doi \"... Viet Nam  1952\" khong co trong danh sach doi "
       "bong (khac dau cach; co phai \"... Viet Nam 1952\"?)\n"},
      {"a birth month 13", Sua("04/05/06", "04/13/06"),
       "Canh bao: dong 5: cau thu 2 cua doi Hoang Anh Gia Lai (dong 2): ngay sinh \"04/13/06\" "
       "khong co tren lich (ngay/thang/nam); co go nham khong?\n"},
      {"name and identity number in each other's column", Sua("Cuong#003#", "003#Cuong#"),
       "Canh bao: dong 8: cau thu 1 cua doi Ha Noi FC (dong 6): ten \"003\" la so, so chung minh "
       "\"Cuong\" la chu; hai cot nay co bi doi cho khong?\n"},
      {"the same match twice, its teams the other way round",
       Sua("\n2\n07/08/23", "\n3\n07/08/23") + "07/08/23#San C#Ha Noi FC#Hoang Anh Gia Lai#1#1\n",
       "Canh bao: dong 14: tran dau 3: trung voi tran dau 1 o dong 12 (cung ngay, cung hai doi); "
       "co nhap hai lan khong?\n"},
      // Each later copy names the first, though between them another match of that day.
      {"the same match three times, another match between them",
       Sua("\n2\n07/08/23", "\n5\n07/08/23") + "07/08/23#San C#Ha Noi FC#Hoang Anh Gia Lai#1#1\n"
                                               "07/08/23#San C#Ha Noi FC#Hai Phong FC#2#2\n"
                                               "07/08/23#San D#Hoang Anh Gia Lai#Ha Noi FC#0#0\n",
       "Canh bao: dong 14: tran dau 3: trung voi tran dau 1 o dong 12 (cung ngay, cung hai doi); "
       "co nhap hai lan khong?\n"
       "Canh bao: dong 16: tran dau 5: trung voi tran dau 1 o dong 12 (cung ngay, cung hai doi); "
       "co nhap hai lan khong?\n"},
      // A school's own tournament lists none of the three clubs: no word on their points.
      {"no match between two of the clubs, none of them listed",
       "1\nLop 10A#Truong Le Loi#Co Lan\n0\n1\n01/09/23#San truong#Lop 10A#Lop 10B#2#2\n",
       "Canh bao: dong 5: tran dau 1: doi \"Lop 10B\" khong co trong danh sach doi bong (go sai "
       "ten, hay thieu doi trong danh sach?)\n"},
      {"no match between two of the clubs, one of them listed",
       "2\nLop 10A#Truong Le Loi#Co Lan\n0\nHa Noi FC#Ha Noi#HLV\n0\n1\n"
       "01/09/23#San truong#Lop 10A#Ha Noi FC#2#2\n",
       "Canh bao: khong co tran dau nao giua hai trong ba doi Hoang Anh Gia Lai, Ha Noi FC va "
       "Hai Phong FC: bang diem (chuc nang 5) se toan so 0\n"},
      // "Hà Nội" listed precomposed, typed in a match with its marks apart.
      {"match team name in another Unicode form",
       "1\nH\xC3\xA0 N\xE1\xBB\x99i#Ha Noi#Co Lan\n0\n1\n"
       "01/09/23#San#Ha\xCC\x80 No\xCC\xA3\xCC\x82i#H\xC3\xA0 N\xE1\xBB\x99i#1#0\n",
       "Canh bao: dong 5: tran dau 1: doi \"Ha\xCC\x80 No\xCC\xA3\xCC\x82i\" chi khac ten doi "
       "bong 1 \"H\xC3\xA0 N\xE1\xBB\x99i\" o dong 2 ve dang Unicode: bang diem (chuc nang 5) "
       "khong tinh tran nay cho doi do, bang xep hang va tim kiem thi co; co nen go lai cho giong "
       "het khong?\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moTa);
    EXPECT_EQ(c.canhBao, TatCaCanhBao(c.noiDung));
  }
}

// A match date the reader cannot take among dates it can: the page and the latest day would
// put that match after every day, in silence.
TEST(CanhBao, MatchDateThatDoesNotRead) {
  for (const char* ngay : {"15-09-23", "05/09/202", "05//09/23", "05/09/2023.", "05/09", "O5/09/23",
                           "2023-09-05", "05.09.23", "Chu nhat"}) {
    SCOPED_TRACE(ngay);
    // Match 1 keeps its 07/08/23, hence the model 05/09/23 in the message, with two digits for
    // day, month and year.
    EXPECT_EQ(std::string("Canh bao: dong 13: tran dau 2: ngay \"") + ngay +
                  "\" khong doc duoc (can viet ngay/thang/nam, vi du 05/09/23); co go nham "
                  "khong?\n",
              TatCaCanhBao(Sua("14/08/23", ngay)));
  }
  // The model follows the file's own style.
  EXPECT_EQ(
      "Canh bao: dong 13: tran dau 2: ngay \"14-8-2023\" khong doc duoc (can viet "
      "ngay/thang/nam, vi du 5/9/2023); co go nham khong?\n",
      TatCaCanhBao(Sua("14/08/23", "14-8-2023", Sua("07/08/23", "7/8/2023"))));
  // A date left blank beside a dated match has its own wording, as there is no text to quote; with
  // the dates of both matches blank nothing is said, as FilesWithoutMistakesGetNone checks.
  EXPECT_EQ("Canh bao: dong 13: tran dau 2: ngay de trong; co go thieu khong?\n",
            TatCaCanhBao(Sua("14/08/23", " ")));
}

// A year typed wrong ("62" for "26") made the latest day; year 0 is no day.
TEST(CanhBao, MatchDateFarFromTheOthers) {
  // The measure is the middle date of the matches. With two dates the earlier one serves, so
  // 14/08/62, read as 2062, is the odd one out beside 07/08/2023. With three, 14/08/2003,
  // 14/08/2023 and 21/08/2023, the middle one is 14/08/2023 and match 1 is the one named. The
  // middle holds where an average would be drawn towards the wrong year.
  const struct {
    const char* moTa;
    // The distance must be more than one year: 08/08/24 against 07/08/23 is the first day past the
    // bound, as 07/08/24 draws no warning among the files without mistakes.
    std::string noiDung;
    // A date both in another style and far away gets two warnings, style first. One that is not on
    // the calendar, such as year 0, gets that warning alone and no word on its distance from the
    // others.
    std::string canhBao;
  } cases[] = {
      {"two dates: the later one, against the earlier", Sua("14/08/23", "14/08/62"),
       "Canh bao: dong 13: tran dau 2: ngay \"14/08/62\" la 14/08/2062, cach ngay giua cua cac "
       "tran (07/08/2023) hon mot nam; co go nham nam khong?\n"},
      {"a year and a day", Sua("14/08/23", "08/08/24"),
       "Canh bao: dong 13: tran dau 2: ngay \"08/08/24\" la 08/08/2024, cach ngay giua cua cac "
       "tran (07/08/2023) hon mot nam; co go nham nam khong?\n"},
      {"the earliest of three, against the middle one",
       Sua("\n2\n07/08/23", "\n3\n14/08/03") + "21/08/23#San C#Ha Noi FC#Hai Phong FC#1#1\n",
       "Canh bao: dong 12: tran dau 1: ngay \"14/08/03\" la 14/08/2003, cach ngay giua cua cac "
       "tran (14/08/2023) hon mot nam; co go nham nam khong?\n"},
      {"another style too", Sua("14/08/23", "14/8/2062"),
       "Canh bao: dong 13: tran dau 2: ngay \"14/8/2062\" viet kieu d/m/yyyy, cac tran khac viet "
       "kieu dd/mm/yy; co nen viet giong nhau khong?\n"
       "Canh bao: dong 13: tran dau 2: ngay \"14/8/2062\" la 14/08/2062, cach ngay giua cua cac "
       "tran (07/08/2023) hon mot nam; co go nham nam khong?\n"},
      {"year 0", Sua("14/08/23", "01/01/0000"),
       "Canh bao: dong 13: tran dau 2: ngay \"01/01/0000\" khong co tren lich (ngay/thang/nam); "
       "co go nham khong?\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moTa);
    EXPECT_EQ(c.canhBao, TatCaCanhBao(c.noiDung));
  }
}

// The load reads the second goal count and leaves what follows: "2-1" there loads as 2.
TEST(CanhBao, TextAfterTheSecondGoalCount) {
  // What follows the number decides the hint. A dash or colon with another number looks like a
  // whole score typed in one field, so "2-1" and " 2 : 1" are told that '#' goes between the two
  // counts; "2 (pen)" and "2#1" get the general question. Blanks alone after the number draw
  // nothing, as the files without mistakes check.
  const struct {
    // Put in the last field of match 2, whose first count stays 0. For "2#1" the line ends
    // "#0#2#1": the field runs to the end of the line, so the extra '#' is part of it rather than
    // a new separator.
    const char* truong;
    // The part after the line and match number, which are the same in all four cases.
    const char* canhBao;
  } cases[] = {
      {"2-1",
       "ti so doi 2 \"2-1\" co chu sau so, chi doc duoc 2; hai ti so cach nhau bang dau "
       "#, vi du 2#1"},
      {" 2 : 1",
       "ti so doi 2 \" 2 : 1\" co chu sau so, chi doc duoc 2; hai ti so cach nhau "
       "bang dau #, vi du 2#1"},
      {"2 (pen)", "ti so doi 2 \"2 (pen)\" co chu sau so, chi doc duoc 2; co go nham khong?"},
      {"2#1", "ti so doi 2 \"2#1\" co chu sau so, chi doc duoc 2; co go nham khong?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.truong);
    EXPECT_EQ(std::string("Canh bao: dong 13: tran dau 2: ") + c.canhBao + "\n",
              TatCaCanhBao(Sua("#0#0\n", std::string("#0#") + c.truong + "\n")));
  }
}

TEST(CanhBao, AtMostTheLimitThenHowManyMore) {
  // As many lines as kSoCanhBaoToiDa lets through; changing that limit means changing this text
  // and the counts left over.
  const std::string muoiDong =
      "Canh bao: dong 1: x\n"
      "Canh bao: dong 2: x\n"
      "Canh bao: dong 3: x\n"
      "Canh bao: dong 4: x\n"
      "Canh bao: dong 5: x\n"
      "Canh bao: dong 6: x\n"
      "Canh bao: dong 7: x\n"
      "Canh bao: dong 8: x\n"
      "Canh bao: dong 9: x\n"
      "Canh bao: dong 10: x\n";
  struct {
    // One more warning than this is made, the one without a line, so 12 gives 13 in total: ten are
    // printed and 13 - 10 = 3 are counted in the closing line.
    std::uint32_t soCoDong;  // warnings of lines 1, 2, ...; then one of no line
    // The closing line comes as soon as the total passes this: 11 warnings against 10 print ten
    // and count one. In the last case 2 warnings meet a limit of 2 and are printed in full without
    // it.
    std::size_t toiDa;
    std::string ra;
  } cases[] = {
      {12, canhbao::kSoCanhBaoToiDa,
       muoiDong + "Canh bao: con 3 canh bao nua; liet ke tat ca: giaidau --check\n"},
      // One over the limit: still counted.
      {10, canhbao::kSoCanhBaoToiDa,
       muoiDong + "Canh bao: con 1 canh bao nua; liet ke tat ca: giaidau --check\n"},
      // Exactly as many as the limit: no count; the warning of no line shows no number.
      {1, 2,
       "Canh bao: dong 1: x\n"
       "Canh bao: y\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.soCoDong);
    // Filled by hand, not by TimCanhBao, so that the test depends on how GhiCanhBao cuts and
    // prints and not on which mistakes are found.
    canhbao::KetQua ketQua;
    for (std::uint32_t dong = 1; dong <= c.soCoDong; ++dong) ketQua.canhBao.push_back({dong, "x"});
    ketQua.canhBao.push_back({0, "y"});
    std::ostringstream ra;
    canhbao::GhiCanhBao(ketQua, c.toiDa, ra);
    EXPECT_EQ(c.ra, ra.str());
  }
}

TEST(CanhBao, SummaryCountsTheClubsMatches) {
  std::ostringstream ra;
  // Match 2 now has a team outside the three clubs, so 2 matches are counted but 1 is between
  // clubs. The players are 2 + 1 + 0 = 3. That Doi Khach is not in the team list changes none of
  // these totals, and the summary carries no warning text about it.
  canhbao::GhiTomTat(KiemTra(Sua("Ha Noi FC#Hai Phong FC#0", "Ha Noi FC#Doi Khach#0")),
                     "giai/GiaiDau.txt", ra);
  EXPECT_EQ(
      "Doc file giai/GiaiDau.txt thanh cong: 3 doi bong, 3 cau thu, 2 tran dau, trong do 1 tran "
      "giua Hoang Anh Gia Lai, Ha Noi FC va Hai Phong FC\n",
      ra.str());
}

}  // namespace
