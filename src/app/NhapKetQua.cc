/*
 * Asks for one match, shows what it would change and adds it to the tournament file only after a
 * yes. NhapKetQua loads the file, HoiTran asks for the teams, date, ground and goals in turn, and
 * ThemTranDau builds the new content in memory, which is parsed again and ranked against the old.
 * The file is written only by the last call, LuuTepGiai, so leaving earlier changes nothing. The
 * end of the input travels up as an empty optional from each question to NhapKetQua. The
 * conversation refers to the loaded file, which must outlive it.
 */
#include "app/NhapKetQua.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/HoiDap.h"
#include "app/LuuTepGiai.h"
#include "records/LoiDoc.h"
#include "records/TepGiaiDau.h"
#include "table/GhiChu.h"
#include "text/HienThi.h"
#include "text/KhacBietTen.h"
#include "text/Utf8.h"
#include "text/VoHinh.h"
#include "tournament/BangXepHang.h"
#include "tournament/CaiDat.h"
#include "tournament/ChanDoanMoTep.h"
#include "tournament/CungDoi.h"
#include "tournament/DemLai.h"
#include "tournament/LuatXepHang.h"
#include "tournament/NapTepGiaiDau.h"
#include "tournament/NgayThiDau.h"
#include "tournament/ThemTranDau.h"
#include "tournament/XepHangTheoBang.h"

namespace {

// A name as the conversation shows it, in quotes.
std::string Ten(std::string_view ten) { return "\"" + hienthi::GiaTri(ten) + "\""; }

// Why the typed text `chu` cannot be a field of a match line, `tenTruong` naming the field; ""
// when it can.
std::string LoiTruong(std::string_view chu, std::string_view tenTruong) {
  // Each reason opens with the field's name, as in "Ten san khong duoc de trong"; the first check
  // that fails gives the only reason.
  const std::string dau = std::string(tenTruong) + " ";
  if (chu.empty()) return dau + "khong duoc de trong";
  if (chu.find('#') != std::string_view::npos) return dau + "khong duoc co dau #";
  for (const char c : chu) {
    if (utf8::LaByteDieuKhien(c)) return dau + "co ky tu dieu khien " + hienthi::GiaTri({&c, 1});
  }
  // Piped from a file in a legacy code page, it would be the only such text in a UTF-8 file.
  for (std::size_t i = 0; i < chu.size();) {
    char32_t kyTu = 0;
    // A length of 0 means that no character decodes at `i`. In Latin-1 an accented e is the single
    // byte E9, which in UTF-8 opens a sequence of three, so with a plain letter after it the
    // decoding fails and that one byte is shown.
    const std::size_t n = utf8::GiaiMa(chu, i, &kyTu);
    if (n == 0) {
      return dau + "co byte " + hienthi::GiaTri(chu.substr(i, 1)) +
             " khong phai UTF-8 (bang ma cu?); hay go lai";
    }
    i += n;
  }
  // This looks at whole characters, where the first loop saw single bytes, and runs once the text
  // is known to decode.
  const std::string_view dieuKhien = utf8::TimKyTu(chu, utf8::LaDieuKhien);
  if (!dieuKhien.empty()) return dau + "co ky tu dieu khien " + hienthi::GiaTri(dieuKhien);
  // A result of 0 means none was found. The character is named by its code, since printing it
  // would show nothing.
  if (const char32_t voHinh = vohinh::TimVoHinh(chu)) {
    return dau + "co ky tu khong nhin thay <" + hienthi::MaSo(voHinh) + ">";
  }
  return "";
}

// The conversation over one loaded file.
class HoiTran {
 public:
  // `hoiDap` must not be null. A place in `tenDoi_` is the team's place in the file, counted from
  // 0, and is what TimDoi and ChonDoi return.
  HoiTran(HoiDap* hoiDap, const TepGiaiDau& tep, const Ngay& homNay)
      : hoiDap_(*hoiDap), tep_(tep), homNay_(homNay) {
    for (std::size_t i = 0; i < tep.SoDoiBong(); ++i) tenDoi_.push_back(tep.DoiThu(i).ten);
  }

  const std::vector<std::string_view>& TenDoi() const { return tenDoi_; }

  // Asks every question; nothing at the end of the input.
  std::optional<TranMoi> Hoi() {
    // Team 1 is asked first so that the second question can refuse it, and both names are set
    // before the goals because those questions show them. An end of input at any question drops
    // the partly filled match.
    TranMoi tran;
    const std::optional<std::size_t> doi1 = ChonDoi("Doi 1 (so thu tu hoac ten): ", std::nullopt);
    if (!doi1) return std::nullopt;
    const std::optional<std::size_t> doi2 = ChonDoi("Doi 2 (so thu tu hoac ten): ", doi1);
    if (!doi2) return std::nullopt;
    // The names come from the list, not from the typed answer, so a number or another Unicode form
    // still gives the file's own spelling.
    tran.doi1 = std::string(tenDoi_[*doi1]);
    tran.doi2 = std::string(tenDoi_[*doi2]);
    std::optional<std::string> ngay = HoiNgay();
    if (!ngay) return std::nullopt;
    tran.ngay = std::move(*ngay);
    std::optional<std::string> san = HoiSan();
    if (!san) return std::nullopt;
    tran.san = std::move(*san);
    const std::optional<std::int32_t> ban1 = HoiBan(tran.doi1);
    if (!ban1) return std::nullopt;
    const std::optional<std::int32_t> ban2 = HoiBan(tran.doi2);
    if (!ban2) return std::nullopt;
    tran.ban1 = *ban1;
    tran.ban2 = *ban2;
    return tran;
  }

 private:
  // The place of the team the answer `chu` names, when it names one plainly: its number, its
  // name byte for byte, or its name in another Unicode form. `*goiY` gets the nearest listed
  // name's place otherwise, if one is near.
  std::optional<std::size_t> TimDoi(std::string_view chu, std::optional<std::size_t>* goiY,
                                    std::string* lyDo) const {
    // Digits alone are read as a number, so a team whose name is all digits is chosen by its
    // number. An empty answer would pass this test too; ChonDoi turns it away before calling.
    const bool laSo = chu.find_first_not_of("0123456789") == std::string_view::npos;
    if (laSo) {
      // Longer text becomes SIZE_MAX, which fails the range check, so std::stoul never meets a
      // number it would throw on. With 8 teams, "3" gives place 2, while "0" and "9" are refused.
      const std::size_t n = chu.size() > 4 ? SIZE_MAX : std::stoul(std::string(chu));
      if (n >= 1 && n <= tenDoi_.size()) return n - 1;
      *lyDo = "Khong co doi so " + std::string(chu) + "; go so tu 1 den " +
              std::to_string(tenDoi_.size()) + "\n";
      return std::nullopt;
    }
    // The exact match goes first: if two listed names count as the same team, the one spelled as
    // typed is taken.
    for (std::size_t i = 0; i < tenDoi_.size(); ++i) {
      if (tenDoi_[i] == chu) return i;
    }
    for (std::size_t i = 0; i < tenDoi_.size(); ++i) {
      if (cungdoi::TheoTen(tenDoi_[i], chu)) return i;
    }
    // The candidates keep the order of `tenDoi_`, so the place found among them is a place in that
    // list. The reason is set even with a suggestion; ChonDoi decides whether to show it.
    std::vector<KhacBietTen> ungVien;
    ungVien.reserve(tenDoi_.size());
    for (const std::string_view ten : tenDoi_) ungVien.emplace_back(ten);
    if (const auto gan = KhacBietTen(chu).TimTrong(ungVien)) *goiY = gan->thu;
    *lyDo = "Khong co doi nao ten " + Ten(chu) +
            " trong danh sach; go so thu tu hoac ten nhu trong danh sach\n";
    return std::nullopt;
  }

  // `khac` is the team already chosen for the other side, or nothing for the first question. The
  // loop ends only with an acceptable team or the end of the input.
  std::optional<std::size_t> ChonDoi(std::string_view cauHoi, std::optional<std::size_t> khac) {
    for (;;) {
      const std::optional<std::string> traLoi = hoiDap_.Hoi(cauHoi);
      if (!traLoi) return std::nullopt;
      const std::string_view chu = KhacBietTen::BoKhoangTrangBien(*traLoi);
      if (chu.empty()) {
        hoiDap_.Noi("Vui long go so thu tu hoac ten doi\n");
        continue;
      }
      std::optional<std::size_t> goiY;
      std::string lyDo;
      std::optional<std::size_t> doi = TimDoi(chu, &goiY, &lyDo);
      if (!doi && goiY) {
        // A near name is never taken without a yes, since a wrong guess would credit the match to
        // another team.
        const std::optional<bool> dung = hoiDap_.XacNhan(
            "Khong co doi " + Ten(chu) + ". Co phai doi " + Ten(tenDoi_[*goiY]) + "?");
        if (!dung) return std::nullopt;
        if (*dung) {
          // An accepted suggestion goes on to the same test against `khac` as a team that was
          // named plainly.
          doi = goiY;
        } else {
          lyDo = "Vui long go lai so thu tu hoac ten doi\n";
        }
      }
      if (!doi) {
        hoiDap_.Noi(lyDo);
        continue;
      }
      // A name listed twice is one team, as the standings count it.
      if (khac && cungdoi::TheoTen(tenDoi_[*doi], tenDoi_[*khac])) {
        hoiDap_.Noi("Doi 2 phai khac doi 1 (" + Ten(tenDoi_[*khac]) + ")\n");
        continue;
      }
      // Repeating the name lets the user notice a mistyped number before going on.
      hoiDap_.Noi("  -> " + Ten(tenDoi_[*doi]) + "\n");
      return doi;
    }
  }

  std::optional<std::string> HoiNgay() {
    // The year is written as in the last match, to keep the file in one style. The test for no
    // matches must come first, as SoTranDau() - 1 would wrap around at 0.
    const ngaythidau::KieuNam kieu =
        tep_.SoTranDau() == 0 ? ngaythidau::KieuNam::kHaiSo
                              : ngaythidau::KieuCua(tep_.TranThu(tep_.SoTranDau() - 1).ngay);
    const std::string homNay = ngaythidau::Viet(homNay_, kieu);
    for (;;) {
      const std::optional<std::string> traLoi =
          hoiDap_.Hoi("Ngay thi dau (Enter: hom nay, " + homNay + "): ");
      if (!traLoi) return std::nullopt;
      if (KhacBietTen::BoKhoangTrangBien(*traLoi).empty()) return homNay;
      Ngay ngay{};
      // An empty reason means the date was read. It is written anew from its parsed value, so the
      // typed form does not reach the file.
      const std::string lyDo = ngaythidau::Doc(*traLoi, &ngay);
      if (lyDo.empty()) return ngaythidau::Viet(ngay, kieu);
      hoiDap_.Noi("Ngay " + Ten(*traLoi) + " khong dung: " + lyDo + "\n");
    }
  }

  std::optional<std::string> HoiSan() {
    const std::optional<std::string_view> sanCu =
        tep_.SoTranDau() == 0
            ? std::nullopt
            : std::optional<std::string_view>(tep_.TranThu(tep_.SoTranDau() - 1).san);
    const std::string cauHoi =
        sanCu ? "San thi dau (Enter: " + hienthi::GiaTri(*sanCu) + "): " : "San thi dau: ";
    for (;;) {
      const std::optional<std::string> traLoi = hoiDap_.Hoi(cauHoi);
      if (!traLoi) return std::nullopt;
      const std::string_view chu = KhacBietTen::BoKhoangTrangBien(*traLoi);
      // The ground of the last match is taken as the loaded file has it, without LoiTruong. With
      // no earlier match, an empty answer goes on to LoiTruong and is refused there.
      if (chu.empty() && sanCu) return std::string(*sanCu);
      const std::string lyDo = LoiTruong(chu, "Ten san");
      if (lyDo.empty()) return std::string(chu);
      hoiDap_.Noi(lyDo + "\n");
    }
  }

  std::optional<std::int32_t> HoiBan(std::string_view doi) {
    for (;;) {
      const std::optional<std::string> traLoi =
          hoiDap_.Hoi("So ban thang cua doi " + Ten(doi) + ": ");
      if (!traLoi) return std::nullopt;
      const std::string_view chu = KhacBietTen::BoKhoangTrangBien(*traLoi);
      // A sign or a decimal point fails this test, so "-1" and "2.5" get the general message
      // below.
      if (!chu.empty() && chu.find_first_not_of("0123456789") == std::string_view::npos) {
        // More goals than a 32-bit count holds are a typo.
        const std::string_view so = chu.substr(std::min(chu.find_first_not_of('0'), chu.size()));
        // Leading zeros are gone, so length decides first, and ten digits compare as text just as
        // they do as numbers: "2147483648" is refused and "007" has become "7".
        if (so.size() < 10 || (so.size() == 10 && so <= "2147483647")) {
          // Nothing is left of "0" or "000", and std::stol would throw on empty text; other values
          // fit a long, which has at least 32 bits.
          return so.empty() ? 0 : static_cast<std::int32_t>(std::stol(std::string(so)));
        }
        hoiDap_.Noi("So ban thang " + Ten(chu) + " qua lon\n");
        continue;
      }
      hoiDap_.Noi("So ban thang phai la so nguyen tu 0 tro len, vi du 2\n");
    }
  }

  HoiDap& hoiDap_;
  const TepGiaiDau& tep_;
  Ngay homNay_;
  std::vector<std::string_view> tenDoi_;
};

// The line of the team named `ten` in the table of its group, or in the one table.
const BangXepHang::Hang* HangCua(const XepHangTheoBang& xepHang, std::string_view ten) {
  // The result points into the tables, so `xepHang` must outlive it. Names are matched as teams,
  // not byte for byte, and the first match is returned.
  for (const BangXepHang& bang : xepHang.CacBang()) {
    for (const BangXepHang::Hang& hang : bang.CacHang()) {
      if (cungdoi::TheoTen(bang.TenDoi(hang.doi), ten)) return &hang;
    }
  }
  return nullptr;
}

// The rules of the settings of the file at `duongDan`, as the report modes rank by them, matched
// to the teams of `tep`; when the settings cannot be used or do not fit the file, says why on
// `loi` and gives the default rules. `caiDat` keeps what the rules view.
LuatXepHang LuatTuCaiDat(HeThongTep& heThong, const std::string& duongDan, const TepGiaiDau& tep,
                         CaiDat::KetQuaTai* caiDat, std::ostream& loi) {
  // These are the default rules for this number of teams, returned when loading or matching fails.
  LuatXepHang luat(tep.SoDoiBong());
  *caiDat = CaiDat::Tai(heThong, duongDan);
  // Settings that cannot be used are not matched to the teams, so only one reason is given.
  bool dung = !CaiDat::GhiLoi(*caiDat, loi);
  if (dung) {
    std::vector<std::string_view> tenDoi;
    for (std::size_t i = 0; i < tep.SoDoiBong(); ++i) tenDoi.push_back(tep.DoiThu(i).ten);
    if (const std::optional<LoiDoc> khongKhop =
            LuatXepHang::Khop(tenDoi, caiDat->caiDat.luat, &luat)) {
      // The fault is reported against the path of the settings, not that of the tournament file.
      CaiDat::GhiDongLoi(CaiDat::DuongDan(duongDan), *khongKhop, loi);
      dung = false;
    }
  }
  // Entering the match goes on: the rules affect only the comparison shown, not the line to be
  // added.
  if (!dung) GhiChu(loi, "Xep hang truoc -> sau khi them theo luat mac dinh\n");
  return luat;
}

// For example, a rank going from 3 to 2 reads "3 -> 2".
std::string Doi(std::int64_t truoc, std::int64_t sau) {
  return std::to_string(truoc) + " -> " + std::to_string(sau);
}

// The standings of the team `ten` before and after, on one line.
std::string XepHang(const XepHangTheoBang& truoc, const XepHangTheoBang& sau,
                    std::string_view ten) {
  // A team missing from either table gives an empty string, so the comparison leaves it out
  // instead of reading through a null pointer.
  const BangXepHang::Hang* a = HangCua(truoc, ten);
  const BangXepHang::Hang* b = HangCua(sau, ten);
  if (a == nullptr || b == nullptr) return "";
  return "  " + Ten(ten) + ": hang " + Doi(a->hang, b->hang) + ", tran " +
         Doi(a->soTran, b->soTran) + ", thang " + Doi(a->thang, b->thang) + ", hoa " +
         Doi(a->hoa, b->hoa) + ", thua " + Doi(a->thua, b->thua) + ", ban thang " +
         Doi(a->banThang, b->banThang) + ", ban thua " + Doi(a->banThua, b->banThua) + ", diem " +
         Doi(a->diem, b->diem) + "\n";
}

// Whether the date fields `a` and `b` are one day: read as dates when both can be, else as text.
bool CungNgay(std::string_view a, std::string_view b) {
  Ngay x{};
  Ngay y{};
  if (ngaythidau::Doc(a, &x).empty() && ngaythidau::Doc(b, &y).empty()) {
    return x.ngay == y.ngay && x.thang == y.thang && x.nam == y.nam;
  }
  return KhacBietTen::BoKhoangTrangBien(a) == KhacBietTen::BoKhoangTrangBien(b);
}

}  // namespace

// Returns 0 only when the match has been written; a refusal, a no and the end of the input all
// return 1.
int NhapKetQua(HeThongTep& heThong, const std::string& duongDan, const Ngay& homNay,
               std::istream& vao, std::ostream& ra, std::ostream& loi) {
  const std::string ten = hienthi::GiaTri(duongDan);
  const NapTepGiaiDau::KetQua nap =
      NapTepGiaiDau::Nap(heThong, duongDan, NapTepGiaiDau::kSucChuaBaoCao);
  // After the refusal itself, a file that did not open gets a diagnosis of its path, and one that
  // opened but has a format error gets the recount hint. Past this block `nap.tep` can be
  // dereferenced.
  if (NapTepGiaiDau::GhiTuChoi(nap, ten, loi)) {
    if (!nap.moDuoc) {
      chandoanmotep::Ghi(heThong, duongDan, loi);
    } else if (nap.loi) {
      DemLai::GhiGoiYChoTep(heThong, duongDan, ten, loi);
    }
    return 1;
  }
  const TepGiaiDau& tep = *nap.tep;
  // A file choice 1 reads stays one it reads; a long season, already past that, grows as one.
  const SucChua& sucChua =
      NapTepGiaiDau::QuaSucChuaMenu(tep) ? NapTepGiaiDau::kSucChuaBaoCao : NapTepGiaiDau::kSucChua;
  // Checked before any question, so that nobody types a match that cannot fit. A count equal to
  // the limit already leaves no room for one more.
  if (tep.SoTranDau() >= static_cast<std::size_t>(sucChua.soTranDau)) {
    GhiChu(loi, "File " + ten + " da co " + std::to_string(tep.SoTranDau()) +
                    " tran dau, so tran toi da: khong them duoc tran nao nua\n");
    return 1;
  }
  // Declared before `luat`, which views it; it must live until both standings are computed.
  CaiDat::KetQuaTai caiDat;
  const LuatXepHang luat = LuatTuCaiDat(heThong, duongDan, tep, &caiDat, loi);
  HoiDap hoiDap(vao, ra);
  HoiTran hoiTran(&hoiDap, tep, homNay);
  // With a single team the second question could never be answered, as it refuses the first team.
  if (hoiTran.TenDoi().size() < 2) {
    GhiChu(loi, "File " + ten + " co it hon hai doi bong: chua co tran dau nao de them\n");
    return 1;
  }
  const std::string khongGhi = "Khong ghi gi vao file " + ten + "\n";
  GhiChu(ra, "Them mot tran dau vao file " + ten + ". Cac doi bong:\n");
  // The numbers start at 1, as TimDoi expects: the team shown as 3 is at place 2.
  for (std::size_t i = 0; i < hoiTran.TenDoi().size(); ++i) {
    GhiChu(ra, "  " + std::to_string(i + 1) + ". " + hienthi::GiaTri(hoiTran.TenDoi()[i]) + "\n");
  }
  const std::optional<TranMoi> tran = hoiTran.Hoi();
  if (!tran) {
    // The line break leaves the prompt that was still waiting for an answer.
    GhiChu(ra, "\nHet du lieu vao truoc khi xac nhan. " + khongGhi);
    return 1;
  }
  // `tep` keeps the old content, which is needed for the standings before and for the check when
  // saving.
  const std::string moi = ThemTranDau(tep, *tran);
  // This parses the very text that would be saved, under the limits chosen above. `tepMoi` refers
  // into this variant, so it must stay in place while the new standings are made.
  std::variant<TepGiaiDau, LoiDoc> kiemTra = TepGiaiDau::KiemTra(moi, sucChua);
  if (const LoiDoc* loiMoi = std::get_if<LoiDoc>(&kiemTra)) {
    // Every answer was checked: this would be a fault of the program, said rather than written.
    GhiChu(loi, "Tran moi lam file khong doc duoc: dong " + std::to_string(loiMoi->dong) + ": " +
                    loiMoi->lyDo + "\n" + khongGhi);
    return 1;
  }
  const TepGiaiDau& tepMoi = std::get<TepGiaiDau>(kiemTra);
  GhiChu(ra, "\nDong se them vao file " + ten + ":\n  " + hienthi::GiaTri(tran->Dong()) + "\n");
  // Both standings use the same rules, so a difference between them comes from the new match.
  const XepHangTheoBang truoc = XepHangTheoBang::TuTep(tep, luat);
  const XepHangTheoBang sau = XepHangTheoBang::TuTep(tepMoi, luat);
  GhiChu(ra, "Xep hang truoc -> sau khi them:\n" + XepHang(truoc, sau, tran->doi1) +
                 XepHang(truoc, sau, tran->doi2));
  // Earlier matches on the same day are pointed out but do not block the new one; the user decides
  // at the question below. The scan does not stop at the first.
  for (std::size_t k = 0; k < tep.SoTranDau(); ++k) {
    const TepGiaiDau::Tran cu = tep.TranThu(k);
    // The two teams may stand in either order, so A against B also matches an earlier B against A.
    const bool cungDoi =
        (cungdoi::TheoTen(cu.doi1, tran->doi1) && cungdoi::TheoTen(cu.doi2, tran->doi2)) ||
        (cungdoi::TheoTen(cu.doi1, tran->doi2) && cungdoi::TheoTen(cu.doi2, tran->doi1));
    if (cungDoi && CungNgay(cu.ngay, tran->ngay)) {
      // The line number comes from this same file, so its range exists. `het` is one past the end:
      // from 40 to 65 the line has 25 bytes.
      const TepGiaiDau::KhoangDong dong = *tep.KhoangCuaDong(cu.dong);
      GhiChu(ra, "Chu y: dong " + std::to_string(cu.dong) +
                     " da co tran cung ngay, cung hai doi: " +
                     Ten(tep.NoiDung().substr(dong.tu, dong.het - dong.tu)) + "\n");
    }
  }
  // Asked last, once the new line, the standings and any similar matches have been shown.
  const std::optional<bool> dongY = hoiDap.XacNhan("Them tran nay vao file " + ten + "?");
  if (!dongY) {
    GhiChu(ra, "\nHet du lieu vao truoc khi xac nhan. " + khongGhi);
    return 1;
  }
  if (!*dongY) {
    GhiChu(ra, khongGhi);
    return 1;
  }
  // The content as first read goes along, so a file changed by another program during the
  // questions is detected and not overwritten.
  return LuuTepGiai(heThong, duongDan, tep.NoiDung(), moi, ra, loi) ? 0 : 1;
}
