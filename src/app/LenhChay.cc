#include "app/LenhChay.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "tournament/CaiDat.h"

namespace {

// Where the whole documentation is: Windows has no man, and its zip carries the guide.
#ifdef _WIN32
#define GIAIDAU_TAI_LIEU \
  "Huong dan day du: file HUONG-DAN.txt canh giaidau.exe (mo bang Notepad).\n"
#else
#define GIAIDAU_TAI_LIEU "Huong dan day du: trang huong dan \"man giaidau\".\n"
#endif

// A mode: the argument that asks for it, and whether it reads a tournament file.
struct CheDoBiet {
  std::string_view ten;
  CheDo cheDo;
  bool coTep;
};

constexpr CheDoBiet kCacCheDo[] = {
    {"--version", CheDo::kPhienBan, false},
    {"--help", CheDo::kHuongDan, false},
    {"--check", CheDo::kKiemTra, true},
    {"--standings", CheDo::kXepHang, true},
    {"--html", CheDo::kHtml, true},
    {"--summary", CheDo::kTomTat, true},
    {"--latest-date", CheDo::kNgayMoiNhat, true},
    {"--add-match", CheDo::kNhapKetQua, true},
    {"--recount", CheDo::kDemLai, true},
};

// The modes an option is for, a bit each.
constexpr unsigned Bit(CheDo cheDo) { return 1u << static_cast<unsigned>(cheDo); }

// The tie-break orders by the names --tiebreak takes.
struct ThuTuBiet {
  std::string_view ten;
  xephang::ThuTu thuTu;
};

constexpr ThuTuBiet kCacThuTu[] = {
    {"gd", xephang::ThuTu::kHieuSo},
    {"gd-h2h", xephang::ThuTu::kHieuSoRoiDoiDau},
    {"h2h", xephang::ThuTu::kDoiDau},
};

const ThuTuBiet* TimThuTu(std::string_view ten) {
  for (const ThuTuBiet& t : kCacThuTu) {
    if (t.ten == ten) return &t;
  }
  return nullptr;
}

// What is wrong with the value of --tiebreak.
std::optional<std::string> LoiThuTu(std::string_view ten) {
  if (TimThuTu(ten) != nullptr) return std::nullopt;
  return std::string("thu tu xep hang sau \"--tiebreak\" la gd, gd-h2h hoac h2h");
}

// What is wrong with the value of --title, as the settings' name is checked.
std::optional<std::string> LoiTieuDe(std::string_view tieuDe) {
  const std::optional<std::string> loi = CaiDat::LoiTenGiai(tieuDe);
  if (!loi) return std::nullopt;
  return "ten giai " + *loi;
}

// An option followed by its value, which may not be empty and starts with anything; given once.
// For an output file, a value of "-" is standard output, as for most programs that take one: the
// field stays empty.
struct TuyChonBiet {
  std::string_view ten;
  unsigned cheDo;                                // the modes it is for
  std::optional<std::string> LenhChay::*giaTri;  // where its value goes
  std::string_view loiRong;                      // the reason given for an empty value
  bool laTepRa;                                  // whether it names an output file
  // What is wrong with a value that is not empty; null when any will do.
  std::optional<std::string> (*kiemTra)(std::string_view);
  // Whether a value refused is named itself (a word from a list) rather than the option (free
  // text, which may hold anything).
  bool neuGiaTri;
};

constexpr TuyChonBiet kCacTuyChon[] = {
    {"-o", Bit(CheDo::kHtml), &LenhChay::ra, "ten trang sau \"-o\" de trong", true, nullptr, false},
    {"-o", Bit(CheDo::kTomTat), &LenhChay::ra, "ten file sau \"-o\" de trong", true, nullptr,
     false},
    {"--title", Bit(CheDo::kHtml) | Bit(CheDo::kTomTat), &LenhChay::tieuDe,
     "ten giai sau \"--title\" de trong", false, LoiTieuDe, false},
    {"--tiebreak", Bit(CheDo::kXepHang) | Bit(CheDo::kHtml) | Bit(CheDo::kTomTat), &LenhChay::thuTu,
     "thu tu xep hang sau \"--tiebreak\" de trong", false, LoiThuTu, true},
};

// An option alone, that sets a flag; given once.
struct CoBiet {
  std::string_view ten;
  unsigned cheDo;      // the modes it is for
  bool LenhChay::*co;  // the flag it sets
};

constexpr CoBiet kCacCo[] = {
    {"--full", Bit(CheDo::kHtml), &LenhChay::dayDu},
    {"-n", Bit(CheDo::kDemLai), &LenhChay::chiXem},
    {"--dry-run", Bit(CheDo::kDemLai), &LenhChay::chiXem},
};

const CoBiet* TimCo(std::string_view ten, CheDo cheDo) {
  for (const CoBiet& c : kCacCo) {
    if (c.ten == ten && (c.cheDo & Bit(cheDo)) != 0) return &c;
  }
  return nullptr;
}

const CheDoBiet* TimCheDo(std::string_view ten) {
  for (const CheDoBiet& c : kCacCheDo) {
    if (c.ten == ten) return &c;
  }
  return nullptr;
}

const TuyChonBiet* TimTuyChon(std::string_view ten, CheDo cheDo) {
  for (const TuyChonBiet& t : kCacTuyChon) {
    if (t.ten == ten && (t.cheDo & Bit(cheDo)) != 0) return &t;
  }
  return nullptr;
}

}  // namespace

const std::string_view kCachDung =
    "Cach dung: giaidau [--help | --version | --add-match [FILE] | --recount [FILE] [-n] |\n"
    "                    --check [FILE] | --standings [FILE] [--tiebreak ORDER] |\n"
    "                    --html [FILE] [-o PAGE] [--title TEXT] [--full] [--tiebreak ORDER] |\n"
    "                    --summary [FILE] [-o TXT] [--title TEXT] [--tiebreak ORDER] |\n"
    "                    --latest-date [FILE]]\n"
    "Quan ly mot giai bong da qua menu tren man hinh. Chuc nang 1 doc file GiaiDau.txt trong\n"
    "thu muc dang lam viec; chuc nang 2 ghi danh sach doi bong va tran dau ra file output.TXT\n"
    "trong thu muc do, chuc nang 5 ghi them bang diem vao cuoi file.\n"
    "Menu: 0 thoat, 1 doc GiaiDau.txt, 2 xuat danh sach, 3 thong ke can nang tren 70 kg,\n"
    "4 tim doi bong, 5 tinh diem, 6 tim cau thu.\n"
    "Tim khong thay (4, 6): loi chuan (stderr) goi y toi da 5 ten gan giong.\n"
    "Doc xong (1, --check): loi chuan canh bao dieu de lam sai ket qua: dau cach thua, ky tu\n"
    "khong nhin thay (in la <U+200B>), chu trong giong chu Viet (U+00D0, chu Nga, Hy Lap), doi\n"
    "hoac tran dau lap lai, ten rong, doi khong co trong danh sach, file khong phai UTF-8.\n"
    "Doc khong duoc: in dong va cot sai (toi da 60 cot, dau tab in la \\t).\n"
    "Khong mo duoc FILE: loi chuan noi thu muc da tim va cac file ten gan giong.\n"
    "Nhap ket qua: --add-match hoi tung muc roi ghi tran dau vao FILE va tang so tran dau;\n"
    "--recount dat lai cac dong so dem. Khong can sua file bang tay; ban truoc giu trong\n"
    "file \"GiaiDau (ban truoc).txt\" canh FILE.\n"
    "Che do:\n"
    "  (khong doi so)           menu tren man hinh\n"
    "  --add-match [FILE]       them mot tran dau vao FILE (mac dinh GiaiDau.txt): hoi doi 1, doi "
    "2,\n"
    "                           ngay, san, ti so, hien dong se them roi hoi c/k\n"
    "  --recount [FILE] [-n]    dem lai so doi bong, so cau thu, so tran dau trong FILE, hien "
    "tung\n"
    "                           thay doi roi hoi c/k; -n (--dry-run): chi hien, khong ghi\n"
    "  --check [FILE]           kiem tra FILE (mac dinh GiaiDau.txt) va CaiDat.txt canh no: ket\n"
    "                           qua doc va moi canh bao\n"
    "  --standings [FILE]       in bang xep hang moi doi bong trong FILE (mac dinh GiaiDau.txt)\n"
    "  --html [FILE] [-o PAGE]  trang HTML cua giai de in, gui di: ra man hinh, hoac vao PAGE\n"
    "  --summary [FILE] [-o TXT]\n"
    "                           vai dong co dau de dan vao nhom chat: ten giai, bang xep hang,\n"
    "                           ket qua ngay thi dau moi nhat; ra man hinh, hoac vao TXT\n"
    "  --latest-date [FILE]     ngay cua tran dau moi nhat, dang YYYY-MM-DD (rong neu khong doc\n"
    "                           duoc ngay nao), de dat ten file\n"
    "  --help                   in huong dan nay\n"
    "  --version                in phien ban\n"
    "Tuy chon:\n"
    "  --title TEXT             (--html, --summary) ten giai, thay cho ten trong CaiDat.txt\n"
    "  --full                   (--html) moi thong tin cau thu; mac dinh chi ho ten va vi tri\n"
    "  --tiebreak ORDER         (--standings, --html, --summary) xep cac doi bang diem: gd theo\n"
    "                           hieu so roi ban thang (mac dinh); gd-h2h roi doi dau; h2h doi\n"
    "                           dau truoc; thay cho \"xep hang\" trong CaiDat.txt\n"
    "File CaiDat.txt canh FILE (neu co; menu khong doc): moi dong \"khoa: gia tri\", dong\n"
    "bat dau bang # la ghi chu. Khoa: \"ten giai: ...\", \"du lieu ca nhan: an\" hoac \"hien\"\n"
    "(nhu --full), \"xep hang: hieu so\" (gd), \"hieu so roi doi dau\" (gd-h2h) hoac \"doi dau\"\n"
    "(h2h), \"bang A: 10A1#10A2#10A3\" (moi bang mot bang xep hang, tran giua hai bang khong\n"
    "tinh), \"tru diem: 10A1#3#ly do\". Dong sai, hoac doi khong co trong danh sach doi bong:\n"
    "cac che do in dong va ly do, ma thoat 1.\n"
    "Doi so bat dau bang \"-\" la tuy chon; sau \"--\" moi doi so la ten file\n"
    "(\"--check -- -a.txt\" kiem tra file -a.txt).\n"
    "Ma thoat cua --check: 0 khong co canh bao, 1 co canh bao hoac file khong doc duoc,\n"
    "2 doi so sai. --add-match, --recount: 0 da ghi (hoac khong can sua), 1 khong ghi "
    "gi.\n" GIAIDAU_TAI_LIEU;
#undef GIAIDAU_TAI_LIEU

LenhChay LenhChay::Doc(const std::vector<std::string>& thamSo) {
  LenhChay lenh;
  const CheDoBiet* cheDo = TimCheDo(thamSo[0]);
  if (cheDo == nullptr) {
    lenh.thamSoSai = thamSo[0];
    return lenh;
  }
  lenh.cheDo = cheDo->cheDo;
  bool daCoTep = false;
  bool hetTuyChon = false;
  std::vector<const TuyChonBiet*> daCo;  // the options given
  for (std::size_t i = 1; i < thamSo.size(); ++i) {
    const std::string& t = thamSo[i];
    const bool laTuyChon = !hetTuyChon && t.size() > 1 && t[0] == '-';
    if (laTuyChon && t == "--" && cheDo->coTep) {
      hetTuyChon = true;
      continue;
    }
    if (laTuyChon) {
      if (const CoBiet* co = TimCo(t, lenh.cheDo); co != nullptr && !(lenh.*co->co)) {
        lenh.*co->co = true;
        continue;
      }
      const TuyChonBiet* tuyChon = TimTuyChon(t, lenh.cheDo);
      const bool lanDau =
          tuyChon != nullptr && std::find(daCo.begin(), daCo.end(), tuyChon) == daCo.end();
      if (lanDau && i + 1 < thamSo.size() && thamSo[i + 1].empty()) {
        lenh.thamSoSai = t;
        lenh.lyDoSai = tuyChon->loiRong;
        return lenh;
      }
      if (lanDau && i + 1 < thamSo.size() && tuyChon->kiemTra != nullptr) {
        if (auto loi = tuyChon->kiemTra(thamSo[i + 1])) {
          lenh.thamSoSai = tuyChon->neuGiaTri ? thamSo[i + 1] : t;
          lenh.lyDoSai = std::move(*loi);
          return lenh;
        }
      }
      if (lanDau && i + 1 < thamSo.size()) {
        daCo.push_back(tuyChon);
        if (thamSo[++i] != "-" || !tuyChon->laTepRa) lenh.*tuyChon->giaTri = thamSo[i];
        continue;
      }
    } else if (cheDo->coTep && !daCoTep && !t.empty()) {
      // An empty name, as a script's unset variable gives, names no file.
      lenh.tep = t;
      daCoTep = true;
      continue;
    }
    lenh.thamSoSai = t;
    return lenh;
  }
  return lenh;
}

std::optional<xephang::ThuTu> LenhChay::ThuTuXepHang() const {
  if (!thuTu) return std::nullopt;
  return TimThuTu(*thuTu)->thuTu;
}
