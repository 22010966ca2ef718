// Reading a whole file and replacing a report, in a fresh folder per test: what is read or
// refused, and that a failed or refused write leaves the old report and no other file behind.
#include "platform/Tep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "he_thong_tep_bo_nho.h"

namespace {

namespace fs = std::filesystem;
HeThongTep& gMay = HeThongTep::CuaMay();

// The machine's file system, with what a test needs to happen in the middle of a write.
class HeThongTepXen : public HeThongTep {
 public:
  std::function<void()> khiGhi;  // before each write into the temporary file
  bool hongDoiTen = false;       // the new report cannot take the old one's place
  int soTepTam = 0;              // temporary files made

  LoaiDuongDan XemLoai(const std::string& d) override { return gMay.XemLoai(d); }
  std::string DuongDanThuc(const std::string& d) override { return gMay.DuongDanThuc(d); }
  std::unique_ptr<TepDoc> MoDeDoc(const std::string& d, std::uint64_t* k) override {
    return gMay.MoDeDoc(d, k);
  }
  bool DuocGhi(const std::string& d) override { return gMay.DuocGhi(d); }
  std::unique_ptr<TepGhi> TaoTepTam(const std::string& dich, std::string* ten) override {
    ++soTepTam;
    std::unique_ptr<TepGhi> tep = gMay.TaoTepTam(dich, ten);
    if (!tep) return nullptr;
    return std::make_unique<TepGhiXen>(std::move(tep), this);
  }
  bool DoiTen(const std::string& tu, const std::string& den) override {
    return !hongDoiTen && gMay.DoiTen(tu, den);
  }
  std::vector<std::string> CanhBen(const std::string& d) override { return gMay.CanhBen(d); }
  std::string ThuMucHienTai() override { return gMay.ThuMucHienTai(); }
  LoiHeThong LoiVuaGap() override { return gMay.LoiVuaGap(); }
  void Xoa(const std::string& d) override { gMay.Xoa(d); }
  std::unique_ptr<HoanDung> HoanLenhDung() override { return gMay.HoanLenhDung(); }
  KetQuaKhoa KhoaThuMucCua(const std::string& d, std::chrono::milliseconds cho,
                           std::unique_ptr<KhoaThuMuc>* khoa) override {
    return gMay.KhoaThuMucCua(d, cho, khoa);
  }

 private:
  class TepGhiXen : public TepGhi {
   public:
    TepGhiXen(std::unique_ptr<TepGhi> tep, HeThongTepXen* xen) : tep_(std::move(tep)), xen_(xen) {}
    bool GhiHet(const char* du, std::size_t n) override {
      if (xen_->khiGhi) xen_->khiGhi();
      return tep_->GhiHet(du, n);
    }
    bool ChepQuyenTu(const std::string& d) override { return tep_->ChepQuyenTu(d); }
    bool DayXuongDia() override { return tep_->DayXuongDia(); }
    bool Khep() override { return tep_->Khep(); }

   private:
    std::unique_ptr<TepGhi> tep_;
    HeThongTepXen* xen_;
  };
};

// Sets the environment variable `ten` to `giaTri`, or removes it for null.
void DatBien(const char* ten, const char* giaTri) {
#ifdef _WIN32
  ::_putenv_s(ten, giaTri ? giaTri : "");
#else
  if (giaTri) {
    ::setenv(ten, giaTri, 1);
  } else {
    ::unsetenv(ten);
  }
#endif
}

class TepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device ngauNhien;
    thuMuc_ = fs::temp_directory_path() / ("giaidau-tep-" + std::to_string(ngauNhien()));
    ASSERT_TRUE(fs::create_directory(thuMuc_));
    baoCao_ = (thuMuc_ / "output.TXT").string();
  }
  void TearDown() override {
    std::error_code loi;
    fs::remove_all(thuMuc_, loi);
  }

  std::string DuongDan(const char* ten) const { return (thuMuc_ / ten).string(); }

  static void Viet(const std::string& duongDan, const std::string& noiDung) {
    std::ofstream(duongDan, std::ios::binary) << noiDung;
  }
  static std::string Doc(const std::string& duongDan) {
    std::ifstream vao(duongDan, std::ios::binary);
    std::ostringstream noiDung;
    noiDung << vao.rdbuf();
    return noiDung.str();
  }
  // The names in a folder (the test's own by default), so a temporary file left behind shows.
  std::vector<std::string> Ten(const char* thuMucCon = ".") const {
    std::vector<std::string> ten;
    for (const auto& muc : fs::directory_iterator(thuMuc_ / thuMucCon)) {
      ten.push_back(muc.path().filename().string());
    }
    std::sort(ten.begin(), ten.end());
    return ten;
  }
  // Writes `noiDung` as a report in the given mode; why it failed in `lyDo_`.
  bool Ghi(const std::string& noiDung, CheDoGhi cheDo = CheDoGhi::kThayMoi,
           HeThongTep& heThong = gMay) {
    return GhiBaoCao(heThong, baoCao_, cheDo, noiDung, nullptr, &lyDo_);
  }

  fs::path thuMuc_;
  std::string baoCao_;
  LyDoGhiHong lyDo_ = LyDoGhiHong::kKhongRo;
};

using DanhSach = std::vector<std::string>;

// Bytes a text mode would change or stop at: NUL, CR LF, ^Z, a byte above 0x7F.
const std::string kByteLa(
    "a\0b\r\n\x1a"
    "c\xff\n",
    9);

TEST_F(TepTest, DocCaTepReadsEveryByte) {
  Viet(DuongDan("GiaiDau.txt"), kByteLa);
  NoiDungTep noiDung;
  EXPECT_EQ(KetQuaDoc::kDaDoc, DocCaTep(gMay, DuongDan("GiaiDau.txt").c_str(), 64, &noiDung));
  EXPECT_EQ(kByteLa, noiDung.Xem());

  Viet(DuongDan("rong.txt"), "");
  EXPECT_EQ(KetQuaDoc::kDaDoc, DocCaTep(gMay, DuongDan("rong.txt").c_str(), 64, &noiDung));
  EXPECT_EQ("", noiDung.Xem());
}

TEST_F(TepTest, DocCaTepTakesUpToTheLimitAndRefusesOneByteMore) {
  Viet(DuongDan("vua.txt"), std::string(1000, 'x'));
  Viet(DuongDan("thua.txt"), std::string(1001, 'x'));
  NoiDungTep noiDung;
  EXPECT_EQ(KetQuaDoc::kDaDoc, DocCaTep(gMay, DuongDan("vua.txt").c_str(), 1000, &noiDung));
  EXPECT_EQ(1000u, noiDung.Xem().size());
  EXPECT_EQ(KetQuaDoc::kQuaLon, DocCaTep(gMay, DuongDan("thua.txt").c_str(), 1000, &noiDung));
  EXPECT_EQ("", noiDung.Xem());
  EXPECT_EQ(0u, noiDung.sucChua);
}

TEST_F(TepTest, DocCaTepRefusesAHugeSparseFileWithoutReadingIt) {
  const std::string duongDan = DuongDan("GiaiDau.txt");
  Viet(duongDan, "");
  std::error_code loi;
  fs::resize_file(duongDan, std::uintmax_t{2} << 30, loi);
  if (loi) GTEST_SKIP() << "this file system cannot make a 2 GiB file: " << loi.message();
  NoiDungTep noiDung;
  const auto batDau = std::chrono::steady_clock::now();
  EXPECT_EQ(KetQuaDoc::kQuaLon, DocCaTep(gMay, duongDan.c_str(), 64 << 20, &noiDung));
  EXPECT_LT(std::chrono::steady_clock::now() - batDau, std::chrono::seconds(1));
  EXPECT_EQ(0u, noiDung.sucChua);
}

TEST_F(TepTest, DocCaTepCannotOpenWhatIsNotARegularFile) {
  fs::create_directory(thuMuc_ / "thu-muc");
  std::vector<std::string> duongDan = {DuongDan("khong-co.txt"), DuongDan("thu-muc")};
#ifndef _WIN32
  ASSERT_EQ(0, ::mkfifo(DuongDan("fifo").c_str(), 0600));  // opening it must not wait
  ASSERT_EQ(0, ::symlink("khong-co.txt", DuongDan("treo").c_str()));
  ASSERT_EQ(0, ::symlink("vong", DuongDan("vong").c_str()));
  duongDan.insert(duongDan.end(),
                  {DuongDan("fifo"), DuongDan("treo"), DuongDan("vong"), "/dev/zero"});
#else
  duongDan.push_back("NUL");
#endif
  for (const std::string& d : duongDan) {
    SCOPED_TRACE(d);
    NoiDungTep noiDung;
    EXPECT_EQ(KetQuaDoc::kKhongMoDuoc, DocCaTep(gMay, d.c_str(), 64 << 20, &noiDung));
    EXPECT_EQ(0u, noiDung.sucChua);
  }
}

#ifdef __linux__
TEST(DocCaTep, ASizeKnownOnlyByReadingIsReadWholeAndStillLimited) {
  // /proc files say they hold nothing; this one holds the test program's command line.
  NoiDungTep noiDung;
  ASSERT_EQ(KetQuaDoc::kDaDoc, DocCaTep(gMay, "/proc/self/cmdline", 1 << 20, &noiDung));
  EXPECT_NE(std::string::npos, noiDung.Xem().find("giaidau_unit_tests"));
  const std::size_t dai = noiDung.Xem().size();
  EXPECT_EQ(KetQuaDoc::kQuaLon, DocCaTep(gMay, "/proc/self/cmdline", dai - 1, &noiDung));
}
#endif

TEST_F(TepTest, ReplaceWritesTheNewReportAndNothingElse) {
  EXPECT_TRUE(Ghi("moi\n"));
  EXPECT_EQ("moi\n", Doc(baoCao_));
  Viet(baoCao_, std::string(100000, 'c'));
  EXPECT_TRUE(Ghi(kByteLa));
  EXPECT_EQ(kByteLa, Doc(baoCao_));
  EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
}

// On this system's folders: what a killed write left goes, a name only like it stays, and the new
// report's own temporary file is of the pattern that is removed.
TEST_F(TepTest, AKilledWritesLeftoversGoAndOtherFilesStay) {
  Viet(DuongDan("output.TXT.giaidau-tmp-Ab3xY9"), "cat do\n");
  Viet(DuongDan("trang.html.giaidau-tmp-000001"), "cat do\n");
  Viet(DuongDan("output.TXT.giaidau-tmp-Ab3x"), "giu\n");
  EXPECT_TRUE(Ghi("moi\n"));
  EXPECT_EQ((DanhSach{"output.TXT", "output.TXT.giaidau-tmp-Ab3x"}), Ten());
  std::string ten;
  const std::unique_ptr<TepGhi> tam = gMay.TaoTepTam(baoCao_, &ten);
  ASSERT_TRUE(tam);
  tam->Khep();
  EXPECT_TRUE(LaTepTam(ten)) << ten;
  gMay.Xoa(ten);
}

TEST_F(TepTest, AppendKeepsEveryOldByte) {
  EXPECT_TRUE(Ghi("dau\n", CheDoGhi::kNoiThem));  // no file yet: it is made
  // Longer than the write buffer, so the copy goes in several pieces.
  std::string cu = kByteLa;
  for (int i = 0; cu.size() < 200000; ++i) cu += std::to_string(i) + '\n';
  Viet(baoCao_, cu);
  EXPECT_TRUE(Ghi("moi\n", CheDoGhi::kNoiThem));
  EXPECT_EQ(cu + "moi\n", Doc(baoCao_));
  EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
}

TEST_F(TepTest, LongReportArrivesWhole) {
  std::string mong;
  for (int i = 0; mong.size() < 3500000; ++i) mong += "|" + std::to_string(i);
  ASSERT_TRUE(Ghi(mong));
  EXPECT_EQ(mong, Doc(baoCao_));
  Viet(baoCao_, "cu\n");
  ASSERT_TRUE(Ghi(mong, CheDoGhi::kNoiThem));
  EXPECT_EQ("cu\n" + mong, Doc(baoCao_));
}

TEST_F(TepTest, ExceptionDuringTheWriteLeavesTheOldReport) {
  HeThongTepXen xen;
  xen.khiGhi = [] { throw std::bad_alloc(); };
  for (CheDoGhi cheDo : {CheDoGhi::kThayMoi, CheDoGhi::kNoiThem}) {
    Viet(baoCao_, "cu\n");
    EXPECT_THROW(Ghi(std::string(200000, 'x'), cheDo, xen), std::bad_alloc);
    EXPECT_EQ("cu\n", Doc(baoCao_));
    EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
  }
}

TEST(ChoKhoaToiDa, TenSecondsUnlessTheEnvironmentSaysOtherwise) {
  struct {
    const char* bien;
    long long ms;
  } cases[] = {
      {nullptr, 10000},   {"250", 250},  {"0", 0},       {"3600000", 3600000},
      {"3600001", 10000}, {"", 10000},   {"-5", 10000},  {"+5", 10000},
      {"12x", 10000},     {" 7", 10000}, {"abc", 10000}, {"99999999999999999999999", 10000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bien ? c.bien : "(unset)");
    DatBien("GIAIDAU_CHO_KHOA_MS", c.bien);
    EXPECT_EQ(c.ms, ChoKhoaToiDa().count());
  }
  DatBien("GIAIDAU_CHO_KHOA_MS", nullptr);
}

// Two holders of the lock of one folder: the second waits, whoever it is.
TEST_F(TepTest, TheFoldersLockHasOneHolderAtATime) {
  Viet(baoCao_, "cu\n");
  std::unique_ptr<KhoaThuMuc> khoa;
  ASSERT_EQ(KetQuaKhoa::kDaKhoa,
            gMay.KhoaThuMucCua(DuongDan("khac.txt"), std::chrono::milliseconds(0), &khoa));
  int soLanBao = 0;
  // On another thread: a Windows mutex lets the thread that holds it take it again.
  std::thread([&] {
    std::unique_ptr<KhoaThuMuc> khoa2;
    EXPECT_EQ(KetQuaKhoa::kBiGiu,
              gMay.KhoaThuMucCua(baoCao_, std::chrono::milliseconds(0), &khoa2));
    EXPECT_EQ(nullptr, khoa2);
    // A report's write waits for it as long as it is told, says so once, and gives up.
    DatBien("GIAIDAU_CHO_KHOA_MS", "100");
    const auto batDau = std::chrono::steady_clock::now();
    EXPECT_FALSE(
        GhiBaoCao(gMay, baoCao_, CheDoGhi::kNoiThem, "moi\n", [&soLanBao] { ++soLanBao; }));
    EXPECT_GE(std::chrono::steady_clock::now() - batDau, std::chrono::milliseconds(100));
    DatBien("GIAIDAU_CHO_KHOA_MS", nullptr);
  }).join();
  EXPECT_EQ(1, soLanBao);
  EXPECT_EQ("cu\n", Doc(baoCao_));
  EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
  khoa.reset();
  EXPECT_TRUE(GhiBaoCao(gMay, baoCao_, CheDoGhi::kNoiThem, "moi\n", [&soLanBao] { ++soLanBao; }));
  EXPECT_EQ(1, soLanBao);
  EXPECT_EQ("cu\nmoi\n", Doc(baoCao_));
}

#ifndef _WIN32

TEST_F(TepTest, FileSizeLimitIsAFailedWriteThatChangesNothing) {
  Viet(baoCao_, "cu\n");
  rlimit cu;
  ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &cu));
  rlimit chat = cu;
  chat.rlim_cur = 8192;
  ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &chat));
  // Past the limit the program would end by a signal, were it not turned into an error.
  const bool thay = Ghi(std::string(100000, 'x'));
  const LyDoGhiHong lyDoThay = lyDo_;
  const bool noi = Ghi(std::string(100000, 'x'), CheDoGhi::kNoiThem);
  ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &cu));
  EXPECT_FALSE(thay);
  EXPECT_FALSE(noi);
  EXPECT_EQ(LyDoGhiHong::kQuaGioiHan, lyDoThay);
  EXPECT_EQ(LyDoGhiHong::kQuaGioiHan, lyDo_);
  EXPECT_EQ("cu\n", Doc(baoCao_));
  EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
}

#endif  // _WIN32

// The re-check after the lock, and what the write asks of the file system, on one in memory.
class GhiBaoCaoBoNhoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    heThong_.muc["a/bao-cao"].noiDung = "a cu\n";
    heThong_.muc["b/bao-cao"].noiDung = "b cu\n";
    heThong_.lienKet["output.TXT"] = "a/bao-cao";
  }
  bool Ghi(CheDoGhi cheDo = CheDoGhi::kNoiThem) {
    return GhiBaoCao(heThong_, "output.TXT", cheDo, "moi\n", [this] { ++soLanBao_; });
  }
  std::vector<std::string> Ten() const {
    std::vector<std::string> ten;
    for (const auto& m : heThong_.muc) ten.push_back(m.first);
    return ten;
  }

  HeThongTepBoNho heThong_;
  int soLanBao_ = 0;
};

TEST_F(GhiBaoCaoBoNhoTest, ALinkChangedWhileTheLockIsTakenIsFollowedUnderTheNewFoldersLock) {
  // Another program points the link elsewhere between the look and the lock.
  heThong_.khiKhoa = [this] {
    heThong_.lienKet["output.TXT"] = "b/bao-cao";
    heThong_.khiKhoa = nullptr;
  };
  EXPECT_TRUE(Ghi());
  EXPECT_EQ((DanhSach{"a/bao-cao", "b/bao-cao"}), heThong_.khoaCua);
  EXPECT_EQ("a cu\n", heThong_.muc["a/bao-cao"].noiDung);
  EXPECT_EQ("b cu\nmoi\n", heThong_.muc["b/bao-cao"].noiDung);
  EXPECT_FALSE(heThong_.doiTenKhiKhongKhoa);
  EXPECT_EQ((DanhSach{"a/bao-cao", "b/bao-cao"}), Ten());
}

TEST_F(GhiBaoCaoBoNhoTest, ALinkThatKeepsChangingIsGivenUpAfterThreeLocks) {
  for (CheDoGhi cheDo : {CheDoGhi::kThayMoi, CheDoGhi::kNoiThem}) {
    heThong_.khoaCua.clear();
    heThong_.khiKhoa = [this] {
      std::string& dich = heThong_.lienKet["output.TXT"];
      dich = dich == "a/bao-cao" ? "b/bao-cao" : "a/bao-cao";
    };
    EXPECT_FALSE(Ghi(cheDo));
    EXPECT_EQ(3u, heThong_.khoaCua.size());
    EXPECT_EQ("a cu\n", heThong_.muc["a/bao-cao"].noiDung);
    EXPECT_EQ("b cu\n", heThong_.muc["b/bao-cao"].noiDung);
    EXPECT_EQ((DanhSach{"a/bao-cao", "b/bao-cao"}), Ten());
    EXPECT_FALSE(heThong_.dangKhoa);
  }
}

TEST_F(GhiBaoCaoBoNhoTest, AHeldLockIsWaitedForAsLongAsToldAndSaidOnce) {
  EXPECT_TRUE(Ghi());
  EXPECT_EQ(0, soLanBao_);
  EXPECT_EQ(std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(0)}, heThong_.choKhoa);
  heThong_.choKhoa.clear();
  heThong_.khoaBiGiu = true;
  EXPECT_FALSE(Ghi());
  EXPECT_EQ(1, soLanBao_);
  EXPECT_EQ((std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(0), ChoKhoaToiDa()}),
            heThong_.choKhoa);
  EXPECT_EQ("a cu\nmoi\n", heThong_.muc["a/bao-cao"].noiDung);
}

// A failed write says why: what the system said at the step that failed, the old report kept.
TEST_F(GhiBaoCaoBoNhoTest, AFailureSaysWhy) {
  struct {
    const char* ten;
    void (*hong)(HeThongTepBoNho* h);
    LyDoGhiHong lyDo;
  } cases[] = {
      {"full disk", [](HeThongTepBoNho* h) { h->conTrong = 2; }, LyDoGhiHong::kHetCho},
      {"size limit",
       [](HeThongTepBoNho* h) {
         h->hongGhi = true;
         h->loiGhi = LoiHeThong::kQuaGioiHan;
       },
       LyDoGhiHong::kQuaGioiHan},
      {"write refused, no reason", [](HeThongTepBoNho* h) { h->hongGhi = true; },
       LyDoGhiHong::kKhongRo},
      {"read-only report", [](HeThongTepBoNho* h) { h->muc["a/bao-cao"].chiDoc = true; },
       LyDoGhiHong::kKhongCoQuyen},
      {"a folder at the name",
       [](HeThongTepBoNho* h) {
         h->lienKet.erase("output.TXT");
         h->muc["output.TXT/x"] = HeThongTepBoNho::Muc{};
       },
       LyDoGhiHong::kThuMuc},
      {"a dangling link", [](HeThongTepBoNho* h) { h->muc.erase("a/bao-cao"); },
       LyDoGhiHong::kLienKetHong},
      {"another program's lock", [](HeThongTepBoNho* h) { h->khoaBiGiu = true; },
       LyDoGhiHong::kBiGiu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ten);
    HeThongTepBoNho heThong;
    heThong.muc["a/bao-cao"].noiDung = "a cu\n";
    heThong.lienKet["output.TXT"] = "a/bao-cao";
    c.hong(&heThong);
    const auto truoc = heThong.muc;
    for (CheDoGhi cheDo : {CheDoGhi::kThayMoi, CheDoGhi::kNoiThem}) {
      LyDoGhiHong lyDo = LyDoGhiHong::kKhongRo;
      EXPECT_FALSE(GhiBaoCao(heThong, "output.TXT", cheDo, "moi\n", nullptr, &lyDo));
      EXPECT_EQ(c.lyDo, lyDo);
      EXPECT_EQ(truoc.size(), heThong.muc.size());
      if (heThong.muc.count("a/bao-cao") != 0) {
        EXPECT_EQ("a cu\n", heThong.muc["a/bao-cao"].noiDung);
      }
    }
  }
}

// An old report too large to be this program's is not copied, even when its size is not known
// before reading; one of the largest size is.
TEST_F(GhiBaoCaoBoNhoTest, AnOldReportPast64MiBIsNotAppendedTo) {
  LyDoGhiHong lyDo = LyDoGhiHong::kKhongRo;
  heThong_.muc["a/bao-cao"].kichThuocBao = (std::uint64_t{2} << 30);
  EXPECT_FALSE(GhiBaoCao(heThong_, "output.TXT", CheDoGhi::kNoiThem, "moi\n", nullptr, &lyDo));
  EXPECT_EQ(LyDoGhiHong::kBaoCaoCuQuaLon, lyDo);
  EXPECT_EQ("a cu\n", heThong_.muc["a/bao-cao"].noiDung);
  // Replacing it copies nothing and is not refused.
  EXPECT_TRUE(GhiBaoCao(heThong_, "output.TXT", CheDoGhi::kThayMoi, "moi\n"));

  heThong_.muc["a/bao-cao"].noiDung.assign(kBaoCaoCuToiDa + 1, 'x');
  heThong_.muc["a/bao-cao"].kichThuocBao = 0;
  EXPECT_FALSE(GhiBaoCao(heThong_, "output.TXT", CheDoGhi::kNoiThem, "moi\n", nullptr, &lyDo));
  EXPECT_EQ(LyDoGhiHong::kBaoCaoCuQuaLon, lyDo);
  EXPECT_EQ(kBaoCaoCuToiDa + 1, heThong_.muc["a/bao-cao"].noiDung.size());
  EXPECT_EQ((DanhSach{"a/bao-cao", "b/bao-cao"}), Ten());

  heThong_.muc["a/bao-cao"].noiDung = "cu\n";
  heThong_.muc["a/bao-cao"].kichThuocBao = kBaoCaoCuToiDa;
  EXPECT_TRUE(GhiBaoCao(heThong_, "output.TXT", CheDoGhi::kNoiThem, "moi\n"));
}

TEST(LaTepTam, OnlyAReportNameTheMarkAndSixLettersOrDigits) {
  for (const char* ten : {"output.TXT.giaidau-tmp-Ab3xY9", "a/b/output.TXT.giaidau-tmp-000001",
                          "a\\trang.html.giaidau-tmp-zzzzzz"}) {
    EXPECT_TRUE(LaTepTam(ten)) << ten;
  }
  for (const char* ten :
       {"output.TXT.giaidau-tmp-Ab3xY", "output.TXT.giaidau-tmp-Ab3xY9z", ".giaidau-tmp-Ab3xY9",
        "output.TXT.giaidau-tmp-Ab3x-9", "output.TXT.Ab3xY9", "a.giaidau-tmp-Ab3xY9/output.TXT",
        "output.TXT.giaidau-tmp-\xC3\xA1"
        "bcde"}) {
    EXPECT_FALSE(LaTepTam(ten)) << ten;
  }
}

TEST(ThuMucChua, TheFolderOfAPathInFullAndTheNameInIt) {
  struct {
    const char* duongDan;
    const char* thuMucHienTai;
    const char* thuMuc;
    const char* ten;
  } cases[] = {
      {"GiaiDau.txt", "/lop/10A1", "/lop/10A1", "GiaiDau.txt"},
      {"./GiaiDau.txt", "/lop/10A1", "/lop/10A1", "GiaiDau.txt"},
      {"/giai/GiaiDau.txt", "/lop/10A1", "/giai", "GiaiDau.txt"},
      {"/GiaiDau.txt", "/lop", "/", "GiaiDau.txt"},
      {"du-lieu/", "/", "/du-lieu", ""},
      {"du-lieu/GiaiDau.txt", "", "du-lieu", "GiaiDau.txt"},
      {"GiaiDau.txt", "", "", "GiaiDau.txt"},
#ifdef _WIN32
      {"du-lieu/GiaiDau.txt", "C:\\lop", "C:\\lop\\du-lieu", "GiaiDau.txt"},
      {"du-lieu\\GiaiDau.txt", "C:\\", "C:\\du-lieu", "GiaiDau.txt"},
      {"C:\\GiaiDau.txt", "D:\\lop", "C:\\", "GiaiDau.txt"},
      {"D:giai\\GiaiDau.txt", "C:\\lop", "D:giai", "GiaiDau.txt"},
      {"\\\\may\\chung\\GiaiDau.txt", "C:\\lop", "\\\\may\\chung", "GiaiDau.txt"},
#else
      {"du-lieu/GiaiDau.txt", "/lop/10A1", "/lop/10A1/du-lieu", "GiaiDau.txt"},
      {"../GiaiDau.txt", "/lop/10A1", "/lop/10A1/..", "GiaiDau.txt"},
      // A backslash is part of a name here.
      {"du-lieu\\GiaiDau.txt", "/lop", "/lop", "du-lieu\\GiaiDau.txt"},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.duongDan);
    EXPECT_EQ(c.thuMuc, ThuMucChua(c.duongDan, c.thuMucHienTai));
    EXPECT_EQ(c.ten, TenTrongThuMuc(c.duongDan));
  }
}

TEST_F(TepTest, TheCurrentFolderIsTheProcesssOwn) {
  EXPECT_EQ(fs::current_path().u8string(), gMay.ThuMucHienTai());
}

// A killed program's temporary reports in the folder go under the lock, and nothing else; with
// no lock to be had, another copy may be writing one, so they stay.
TEST_F(GhiBaoCaoBoNhoTest, LeftoversOfAKilledWriteGoUnderTheLock) {
  const DanhSach conLai{"a/bao-cao", "a/bao-cao.giaidau-tmp-12345", "a/ghi-chu.txt", "b/bao-cao",
                        "b/bao-cao.giaidau-tmp-Xy12ab"};
  for (const std::string& ten : conLai) heThong_.muc[ten].noiDung = "x\n";
  heThong_.muc["a/bao-cao.giaidau-tmp-Ab3xY9"].noiDung = "cat do\n";
  heThong_.muc["a/trang.html.giaidau-tmp-000001"].noiDung = "cat do\n";
  heThong_.khongCoKhoa = true;
  EXPECT_TRUE(Ghi());
  EXPECT_EQ(7u, Ten().size());
  heThong_.khongCoKhoa = false;
  EXPECT_TRUE(Ghi());
  EXPECT_EQ(conLai, Ten());
}

TEST_F(GhiBaoCaoBoNhoTest, StopsAreHeldBackForTheWholeLifeOfTheTemporaryFile) {
  // Made, renamed; made, removed after a failed rename; made, removed after a failed write.
  EXPECT_TRUE(Ghi(CheDoGhi::kThayMoi));
  heThong_.hongDoiTen = true;
  EXPECT_FALSE(Ghi());
  heThong_.hongDoiTen = false;
  heThong_.hongGhi = true;
  EXPECT_FALSE(Ghi());
  EXPECT_FALSE(heThong_.tamKhiKhongHoan);
  EXPECT_FALSE(heThong_.dangHoan);
  EXPECT_EQ("moi\n", heThong_.muc["a/bao-cao"].noiDung);
  EXPECT_EQ((DanhSach{"a/bao-cao", "b/bao-cao"}), Ten());
}

#ifndef _WIN32

// A report of "moi" and 600000 bytes written in a child that gets `tinHieu` in the middle of
// the write into the temporary file, taking it as `xuLy` says; its wait status. With
// `hongDoiTen` the new report cannot take the old one's place.
int GhiBiNgatGiuaChung(const std::string& baoCao, int tinHieu, void (*xuLy)(int),
                       bool hongDoiTen = false) {
  const pid_t con = ::fork();
  if (con == 0) {
    const rlimit khongCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &khongCore);
    ::signal(tinHieu, xuLy);
    HeThongTepXen xen;
    xen.hongDoiTen = hongDoiTen;
    xen.khiGhi = [tinHieu] { ::kill(::getpid(), tinHieu); };
    const bool daGhi =
        GhiBaoCao(xen, baoCao, CheDoGhi::kThayMoi, "moi\n" + std::string(600000, 'x'));
    ::_exit(daGhi ? 0 : 1);
  }
  int trangThai = 0;
  return ::waitpid(con, &trangThai, 0) == con ? trangThai : -1;
}

constexpr int kTinHieuDung[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGUSR1,
                                SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU};

TEST_F(TepTest, SignalDuringTheWriteTakesEffectOnceTheNewReportIsInPlace) {
  // Ctrl+C, kill, a closed terminal, Ctrl+\, timers and limits: never a half report, never a
  // temporary file left behind, and the program still ends as the signal says.
  for (const int tinHieu : kTinHieuDung) {
    SCOPED_TRACE(tinHieu);
    Viet(baoCao_, "cu\n");
    const int trangThai = GhiBiNgatGiuaChung(baoCao_, tinHieu, SIG_DFL);
    EXPECT_TRUE(WIFSIGNALED(trangThai) && WTERMSIG(trangThai) == tinHieu) << trangThai;
    EXPECT_EQ("moi\n" + std::string(600000, 'x'), Doc(baoCao_));
    EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
  }
}

TEST_F(TepTest, SignalDuringAWriteThatFailsTakesEffectOnceTheTemporaryFileIsGone) {
  for (const int tinHieu : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(tinHieu);
    Viet(baoCao_, "cu\n");
    const int trangThai = GhiBiNgatGiuaChung(baoCao_, tinHieu, SIG_DFL, true);
    EXPECT_TRUE(WIFSIGNALED(trangThai) && WTERMSIG(trangThai) == tinHieu) << trangThai;
    EXPECT_EQ("cu\n", Doc(baoCao_));
    EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
  }
}

TEST_F(TepTest, SignalIgnoredWhenTheProgramStartedStaysIgnoredDuringTheWrite) {
  // Started under nohup, or in the background: the write goes on to the end, and so does the
  // program.
  for (const int tinHieu : {SIGHUP, SIGINT}) {
    SCOPED_TRACE(tinHieu);
    Viet(baoCao_, "cu\n");
    const int trangThai = GhiBiNgatGiuaChung(baoCao_, tinHieu, SIG_IGN);
    EXPECT_TRUE(WIFEXITED(trangThai) && WEXITSTATUS(trangThai) == 0) << trangThai;
    EXPECT_EQ("moi\n" + std::string(600000, 'x'), Doc(baoCao_));
    EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
  }
}

mode_t Bit(const std::string& duongDan) {
  struct stat thongTin;
  return ::lstat(duongDan.c_str(), &thongTin) == 0 ? (thongTin.st_mode & 07777) : 0;
}

TEST_F(TepTest, ReplacedReportKeepsItsBitsAndANewOneFollowsTheUmask) {
  const mode_t umaskCu = ::umask(027);
  EXPECT_TRUE(Ghi("moi\n"));
  EXPECT_EQ(0640u, Bit(baoCao_));
  ::umask(umaskCu);

  for (mode_t bit : {0604, 0660, 0755}) {
    ASSERT_EQ(0, ::chmod(baoCao_.c_str(), bit));
    EXPECT_TRUE(Ghi("lan nua\n", bit == 0660 ? CheDoGhi::kNoiThem : CheDoGhi::kThayMoi));
    EXPECT_EQ(bit, Bit(baoCao_));
  }
}

TEST_F(TepTest, ReplacedReportKeepsItsSetuidSetgidAndStickyBits) {
  // In the user's own group: Linux drops setgid on a file whose group the user is not in.
  ASSERT_EQ(0, ::chown(thuMuc_.c_str(), static_cast<uid_t>(-1), ::getegid()));
  ASSERT_EQ(0, ::chmod(thuMuc_.c_str(), 0755));
  Viet(baoCao_, "cu\n");
  ASSERT_EQ(0, ::chown(baoCao_.c_str(), static_cast<uid_t>(-1), ::getegid()));
  for (mode_t bit : {04755, 02750, 01644, 07700}) {
    for (CheDoGhi cheDo : {CheDoGhi::kThayMoi, CheDoGhi::kNoiThem}) {
      SCOPED_TRACE(testing::Message() << std::oct << bit);
      ASSERT_EQ(0, ::chmod(baoCao_.c_str(), bit));
      ASSERT_EQ(bit, Bit(baoCao_));
      EXPECT_TRUE(Ghi("moi\n", cheDo));
      EXPECT_EQ(bit, Bit(baoCao_));
    }
  }
}

// Runs `kiemTra` as a user without extra rights: root may write any file, so rights tested as
// root prove nothing. Run as root, it gives root up in a child process first.
::testing::AssertionResult NhuNguoiThuong(const std::function<bool()>& kiemTra) {
  if (::geteuid() != 0) {
    return kiemTra() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
  }
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return ::testing::AssertionFailure() << "no user nobody";
  const uid_t uid = nobody->pw_uid;
  const gid_t gid = nobody->pw_gid;
  const pid_t con = ::fork();
  if (con == 0) {
    const bool duoc =
        ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 && kiemTra();
    ::_exit(duoc ? 0 : 1);
  }
  int trangThai = 0;
  if (con < 0 || ::waitpid(con, &trangThai, 0) != con) {
    return ::testing::AssertionFailure() << "no child process";
  }
  if (WIFEXITED(trangThai) && WEXITSTATUS(trangThai) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "as user nobody: status " << trangThai;
}

TEST_F(TepTest, ReportItsUserMayNotWriteStays) {
  Viet(baoCao_, "cu\n");
  ASSERT_EQ(0, ::chmod(baoCao_.c_str(), 0444));
  // The folder lets anyone replace the file; its own bits must still be heeded.
  ASSERT_EQ(0, ::chmod(thuMuc_.c_str(), 0777));
  EXPECT_TRUE(NhuNguoiThuong([this] {
    return !Ghi("moi\n") && !Ghi("moi\n", CheDoGhi::kNoiThem) &&
           lyDo_ == LyDoGhiHong::kKhongCoQuyen;
  }));
  EXPECT_EQ("cu\n", Doc(baoCao_));
  EXPECT_EQ(0444u, Bit(baoCao_));
  EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
}

TEST_F(TepTest, FolderThatTakesNoNewFileKeepsTheReportItHolds) {
  // The file could be written in place, but not replaced as one change.
  Viet(baoCao_, "cu\n");
  ASSERT_EQ(0, ::chmod(baoCao_.c_str(), 0666));
  ASSERT_EQ(0, ::chmod(thuMuc_.c_str(), 0555));
  EXPECT_TRUE(
      NhuNguoiThuong([this] { return !Ghi("moi\n") && lyDo_ == LyDoGhiHong::kKhongCoQuyen; }));
  ::chmod(thuMuc_.c_str(), 0755);
  EXPECT_EQ("cu\n", Doc(baoCao_));
}

TEST_F(TepTest, FolderThatCannotBeReadTakesTheReportWithoutTheLock) {
  // Writing and searching the folder is all a report needs; its lock needs to read it too.
  Viet(baoCao_, "cu\n");
  ASSERT_EQ(0, ::chmod(baoCao_.c_str(), 0666));
  ASSERT_EQ(0, ::chmod(thuMuc_.c_str(), 0333));
  EXPECT_TRUE(NhuNguoiThuong([this] { return Ghi("moi\n") && Ghi("them\n", CheDoGhi::kNoiThem); }));
  ::chmod(thuMuc_.c_str(), 0755);
  EXPECT_EQ("moi\nthem\n", Doc(baoCao_));
  EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
}

TEST_F(TepTest, LinkToARegularFileHasThatFileReplacedAndStays) {
  fs::create_directory(thuMuc_ / "noi-khac");
  const std::string dich = DuongDan("noi-khac/bao-cao.txt");
  Viet(dich, "cu\n");
  ASSERT_EQ(0, ::chmod(dich.c_str(), 0604));
  ASSERT_EQ(0, ::symlink("noi-khac/bao-cao.txt", baoCao_.c_str()));

  EXPECT_TRUE(Ghi("noi\n", CheDoGhi::kNoiThem));
  EXPECT_EQ("cu\nnoi\n", Doc(dich));
  EXPECT_TRUE(Ghi("moi\n"));
  EXPECT_EQ("moi\n", Doc(dich));
  EXPECT_EQ(0604u, Bit(dich));
  EXPECT_EQ(fs::path("noi-khac/bao-cao.txt"), fs::read_symlink(baoCao_));
  EXPECT_EQ((DanhSach{"noi-khac", "output.TXT"}), Ten());
  EXPECT_EQ(DanhSach{"bao-cao.txt"}, Ten("noi-khac"));
}

// What is not a regular file, nor a link to one, is refused before a temporary file is made,
// without waiting, and stays as it was.
TEST_F(TepTest, AnythingButARegularFileIsRefusedAtOnce) {
  struct {
    const char* ten;
    void (*tao)(const std::string& duongDan);
    LyDoGhiHong lyDo;
  } cases[] = {
      {"folder", [](const std::string& d) { fs::create_directory(d); }, LyDoGhiHong::kThuMuc},
      {"FIFO", [](const std::string& d) { ::mkfifo(d.c_str(), 0600); }, LyDoGhiHong::kFifo},
      {"dangling link", [](const std::string& d) { fs::create_symlink("khong-co", d); },
       LyDoGhiHong::kLienKetHong},
      {"link loop", [](const std::string& d) { fs::create_symlink("output.TXT", d); },
       LyDoGhiHong::kKhongPhaiTep},
      {"link to a folder", [](const std::string& d) { fs::create_directory_symlink(".", d); },
       LyDoGhiHong::kThuMuc},
      {"link to a device", [](const std::string& d) { fs::create_symlink("/dev/null", d); },
       LyDoGhiHong::kKhongPhaiTep},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ten);
    fs::remove(baoCao_);
    c.tao(baoCao_);
    const fs::file_status truoc = fs::symlink_status(baoCao_);
    for (CheDoGhi cheDo : {CheDoGhi::kThayMoi, CheDoGhi::kNoiThem}) {
      HeThongTepXen xen;
      EXPECT_FALSE(Ghi("moi\n", cheDo, xen));
      EXPECT_EQ(c.lyDo, lyDo_);
      EXPECT_EQ(0, xen.soTepTam);
    }
    EXPECT_EQ(truoc.type(), fs::symlink_status(baoCao_).type());
    EXPECT_EQ(DanhSach{"output.TXT"}, Ten());
    EXPECT_FALSE(fs::exists(DuongDan("khong-co")));
  }
}

#endif  // _WIN32

}  // namespace
