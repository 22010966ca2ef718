// Microbenchmarks of the load and of one listing on the full-capacity file, each beside a floor
// measured in the same run, and each reported as a ratio to its floor; and of the two searches.
//
// Load floor: one pass over the same bytes that only finds the '#' and the line breaks.
// Listing floor: copying as many bytes as the listing writes into a buffer.
// Searches: on the generated file (ASCII names), and on the same file with its names written
// with Vietnamese letters, searched for by a name typed in the other Unicode form; and player
// searches that find nothing, with the near names they list.
// Crafted names, each case at most 1 s: a player search over 20,000 names made of combining
// marks, and the hints of a load whose long team names share a prefix.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TaoGiaiDau.h"
#include "platform/HeThongTep.h"
#include "text/KhacBietTen.h"
#include "text/SoSanhTen.h"
#include "tournament/GoiYTimKiem.h"
#include "tournament/QuanLyGiai.h"

namespace {

const std::string& NoiDung() {
  static const std::string noiDung = bench::TaoNoiDungGiaiDau();
  return noiDung;
}

// A stream buffer over a fixed block, emptied between iterations: writing into it is one copy
// per write, the same copy the floor makes, with no growth and no system call.
class BoDemCoDinh : public std::streambuf {
 public:
  explicit BoDemCoDinh(std::size_t dungLuong) : khoi_(dungLuong) { LamTrong(); }
  void LamTrong() { setp(khoi_.data(), khoi_.data() + khoi_.size()); }
  std::size_t DaGhi() const { return static_cast<std::size_t>(pptr() - pbase()); }
  std::string_view Chu() const { return std::string_view(khoi_.data(), DaGhi()); }

 private:
  std::vector<char> khoi_;
};

std::unique_ptr<QuanLyGiai> GiaiDaNap() {
  auto giai = std::make_unique<QuanLyGiai>(HeThongTep::CuaMay(), "GiaiDau.txt", "output.TXT");
  if (giai->NapNoiDung(NoiDung())) return nullptr;
  return giai;
}

// The console listing of the loaded file, once, to size the buffers and fill the floor's source.
const std::string& DanhSach() {
  static const std::string danhSach = [] {
    std::ostringstream ra;
    if (auto giai = GiaiDaNap()) giai->XuatDanhSachCacDoiBongVaTranDau(ra);
    return ra.str();
  }();
  return danhSach;
}

// Counts the fields and lines, as a loader must find them at the least.
std::size_t DemPhanCach(std::string_view chu) {
  std::size_t dem = 0;
  const char* p = chu.data();
  const char* const het = p + chu.size();
  while (p < het) {
    const char* xuong = static_cast<const char*>(std::memchr(p, '\n', het - p));
    const char* cuoiDong = xuong ? xuong : het;
    for (const char* q = p;
         (q = static_cast<const char*>(std::memchr(q, '#', cuoiDong - q))) != nullptr; ++q) {
      ++dem;
    }
    ++dem;
    p = cuoiDong + 1;
  }
  return dem;
}

void BM_NapSan(benchmark::State& st) {
  const std::string& noiDung = NoiDung();
  for (auto _ : st) benchmark::DoNotOptimize(DemPhanCach(noiDung));
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * noiDung.size()));
}

// What choice 1 does: a load into records never used, as in the program's one load of a run.
void BM_Nap(benchmark::State& st) {
  const std::string& noiDung = NoiDung();
  for (auto _ : st) {
    st.PauseTiming();
    auto giai = std::make_unique<QuanLyGiai>(HeThongTep::CuaMay(), "GiaiDau.txt", "output.TXT");
    st.ResumeTiming();
    if (giai->NapNoiDung(noiDung)) {
      st.SkipWithError("the generated file was refused");
      break;
    }
    benchmark::DoNotOptimize(giai.get());
    st.PauseTiming();
    giai.reset();
    st.ResumeTiming();
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * noiDung.size()));
}

// Loading again over the same records, whose texts already have their room: the same check,
// then stores that seldom allocate.
void BM_NapLai(benchmark::State& st) {
  const std::string& noiDung = NoiDung();
  auto giai = std::make_unique<QuanLyGiai>(HeThongTep::CuaMay(), "GiaiDau.txt", "output.TXT");
  for (auto _ : st) {
    if (giai->NapNoiDung(noiDung)) {
      st.SkipWithError("the generated file was refused");
      break;
    }
    benchmark::DoNotOptimize(giai.get());
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * noiDung.size()));
}

void BM_DanhSachSan(benchmark::State& st) {
  const std::string& nguon = DanhSach();
  std::vector<char> dich(nguon.size());
  for (auto _ : st) {
    std::memcpy(dich.data(), nguon.data(), nguon.size());
    benchmark::DoNotOptimize(dich.data());
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * nguon.size()));
}

void BM_DanhSach(benchmark::State& st) {
  const std::string& mau = DanhSach();
  auto giai = GiaiDaNap();
  if (!giai || mau.empty()) {
    st.SkipWithError("the generated file was refused");
    return;
  }
  BoDemCoDinh dem(mau.size() + 1);
  std::ostream ra(&dem);
  for (auto _ : st) {
    dem.LamTrong();
    giai->XuatDanhSachCacDoiBongVaTranDau(ra);
    benchmark::ClobberMemory();
  }
  // Proves the timed work wrote the whole listing, not a stream that failed early.
  if (!ra || dem.Chu() != mau) st.SkipWithError("the listing differs from the one measured");
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * mau.size()));
}

// The same tournament with its names in Vietnamese letters, precomposed (as most editors save
// them): every surname but Phan has one, so nearly every name a search compares is decomposed.
std::string NoiDungCoDau() {
  static constexpr std::pair<std::string_view, std::string_view> kCoDau[] = {
      {"Nguyen", "Nguy\u1EC5n"},
      {"Tran", "Tr\u1EA7n"},
      {"Le", "L\u00EA"},
      {"Pham", "Ph\u1EA1m"},
      {"Hoang", "Ho\u00E0ng"},
      {"Huynh", "Hu\u1EF3nh"},
      {"Vu", "V\u0169"},
      {"Vo", "V\u00F5"},
      {"Dang", "\u0110\u1EB7ng"},
      {"Bui", "B\u00F9i"},
      {"Do", "\u0110\u1ED7"},
      {"Ho", "H\u1ED3"},
      {"Ngo", "Ng\u00F4"},
      {"Duong", "D\u01B0\u01A1ng"},
      {"Ly", "L\u00FD"},
      {"Van", "V\u0103n"},
      {"Duc", "\u0110\u1EE9c"},
      {"Cong", "C\u00F4ng"},
      {"Phuong", "Ph\u01B0\u1EE3ng"},
      {"Song", "S\u00F4ng"},
      {"Nghe", "Ngh\u1EC7"}};
  const auto laChu = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  std::string noiDung = NoiDung();
  for (const auto& [khong, co] : kCoDau) {
    for (std::size_t i = 0; (i = noiDung.find(khong, i)) != std::string::npos;) {
      const std::size_t sau = i + khong.size();
      if ((i > 0 && laChu(noiDung[i - 1])) || (sau < noiDung.size() && laChu(noiDung[sau]))) {
        i = sau;
        continue;
      }
      noiDung.replace(i, khong.size(), co);
      i += co.size();
    }
  }
  return noiDung;
}

// One search by choice `lenh` ("4" or "6") for `ten` in the tournament of `noiDung`, into a fixed
// buffer; `canThay` must be in what it prints (what it found, or a near name it lists), or the
// search measured little.
void DoTimKiem(benchmark::State& st, std::string_view noiDung, char lenh, const std::string& ten,
               const std::string& canThay) {
  auto giai = std::make_unique<QuanLyGiai>(HeThongTep::CuaMay(), "GiaiDau.txt", "output.TXT");
  if (giai->NapNoiDung(noiDung)) {
    st.SkipWithError("the file was refused");
    return;
  }
  BoDemCoDinh dem(1 << 16);
  std::ostream ra(&dem);
  const std::string vao = "\n" + ten + "\n";
  for (auto _ : st) {
    dem.LamTrong();
    std::istringstream dongVao(vao);
    if (lenh == '4') {
      giai->TiemKiemTheoTenDoiBong(dongVao, ra, ra);
    } else {
      giai->TimKiemTheoTenCauThu(dongVao, ra, ra);
    }
    benchmark::ClobberMemory();
  }
  if (!ra || dem.Chu().find(canThay) == std::string_view::npos) {
    st.SkipWithError("the search did not print what it should");
  }
}

void BM_TimDoiBong(benchmark::State& st) {
  const std::string ten(bench::kTenDoiTimKiem);
  DoTimKiem(st, NoiDung(), '4', ten, "THONG TIN DOI BONG CO TEN " + ten);
}

void BM_TimCauThu(benchmark::State& st) {
  const std::string ten(bench::kTenCauThuTimKiem);
  DoTimKiem(st, NoiDung(), '6', ten, "Ho ten: " + ten);
}

// Stored precomposed, typed decomposed: the slowest way a name can be found.
void BM_TimDoiBongCoDau(benchmark::State& st) {
  static const std::string noiDung = NoiDungCoDau();
  const std::string ten = "So\u0302ng Lam Nghe\u0302\u0323 An";
  DoTimKiem(st, noiDung, '4', ten, "THONG TIN DOI BONG CO TEN " + ten);
}

void BM_TimCauThuCoDau(benchmark::State& st) {
  static const std::string noiDung = NoiDungCoDau();
  DoTimKiem(st, noiDung, '6', "Nguye\u0302\u0303n Co\u0302ng Phu\u031Bo\u031B\u0323ng",
            "Ho ten: Nguy\u1EC5n C\u00F4ng Ph\u01B0\u1EE3ng");
}

// Not found, so the near names are looked for among all 20,000 players: one differs in case
// only; in the file with Vietnamese letters, one in its diacritics; and a given name typed in
// lowercase, a word of some 700 names.
void BM_TimCauThuKhongThay(benchmark::State& st) {
  DoTimKiem(st, NoiDung(), '6', "nguyen cong phuong", "Goi y: \"Nguyen Cong Phuong\" (doi ");
}

void BM_TimCauThuCoDauKhongThay(benchmark::State& st) {
  static const std::string noiDung = NoiDungCoDau();
  DoTimKiem(st, noiDung, '6', "Nguyen Cong Phuong",
            "Goi y: \"Nguy\u1EC5n C\u00F4ng Ph\u01B0\u1EE3ng\" (doi ");
}

void BM_TimCauThuMotTu(benchmark::State& st) {
  DoTimKiem(st, NoiDung(), '6', "hung", "khac chu hoa, trung mot phan ten\n");
}

// 20,000 names of 300 combining marks of two classes, out of order, then a number: each must be
// put in order to be compared the plain way.
const std::vector<std::string>& TenDauKetHop() {
  static const std::vector<std::string> ten = [] {
    std::vector<std::string> ra;
    for (int i = 0; i < 20000; ++i) {
      std::string s;
      for (int k = 0; k < 150; ++k) s += "\u0301\u0323";
      ra.push_back(s + std::to_string(i));
    }
    return ra;
  }();
  return ten;
}

// What a player search that finds nothing does with every name: compares it, then looks at it
// for the near names.
void DoTimDauKetHop(benchmark::State& st, const std::string& go) {
  for (auto _ : st) {
    sosanh::TenTimKiem tim(go);
    GoiYTimKiem goiY(go);
    std::size_t thay = 0;
    for (const std::string& ten : TenDauKetHop()) {
      if (tim.Khop(ten)) ++thay;
      goiY.Xet(ten, "");
    }
    std::ostringstream ra;
    goiY.Ghi(ra);
    benchmark::DoNotOptimize(thay);
    benchmark::DoNotOptimize(ra.str());
  }
}

void BM_TimDauKetHopAscii(benchmark::State& st) { DoTimDauKetHop(st, "Nguyen Cong Phuong"); }

void BM_TimDauKetHopCoDau(benchmark::State& st) {
  DoTimDauKetHop(st, "Nguy\u1EC5n C\u00F4ng Ph\u01B0\u1EE3ng");
}

// A load's guesses for 200 match team names that no team has, among 100 team names, all of 200 KB
// and one prefix of some 30,000 words: each match name is the prefix and one word, each team
// name the prefix and two.
void BM_DoanTenDaiChungDau(benchmark::State& st) {
  std::string dau;
  while (dau.size() < 200000) dau += "Ha Noi ";
  std::vector<std::string> doi, tran;
  for (int i = 0; i < 100; ++i) doi.push_back(dau + "Doi " + std::to_string(i));
  for (int i = 0; i < 200; ++i) tran.push_back(dau + "Tran" + std::to_string(i));
  for (auto _ : st) {
    std::vector<KhacBietTen> ungVien(doi.begin(), doi.end());
    std::size_t thay = 0;
    for (const std::string& ten : tran) {
      if (KhacBietTen(ten).TimTrong(ungVien)) ++thay;
    }
    benchmark::DoNotOptimize(thay);
  }
}

BENCHMARK(BM_NapSan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Nap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NapLai)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DanhSachSan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DanhSach)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimDoiBong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimCauThu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimDoiBongCoDau)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimCauThuCoDau)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimCauThuKhongThay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimCauThuCoDauKhongThay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimCauThuMotTu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimDauKetHopAscii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimDauKetHopCoDau)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoanTenDaiChungDau)->Unit(benchmark::kMillisecond);

// The console report, plus each benchmark's CPU time per iteration (the median of its
// repetitions) for the ratios printed at the end. CPU time, because on a shared machine the real
// time also counts the time spent waiting for a core.
class BaoCaoTiLe : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so a log or a pipe gets plain text.
  BaoCaoTiLe() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string& ten = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration) {
        thoiGian_[ten].push_back(run.GetAdjustedCPUTime());
      } else if (run.aggregate_name == "median") {
        // With --benchmark_display_aggregates_only the repetitions themselves never arrive.
        trungVi_[ten] = run.GetAdjustedCPUTime();
      }
    }
  }

  // Median time of `ten`, or a negative number when it did not run.
  double TrungVi(const std::string& ten) const {
    if (const auto tv = trungVi_.find(ten); tv != trungVi_.end()) return tv->second;
    const auto it = thoiGian_.find(ten);
    if (it == thoiGian_.end() || it->second.empty()) return -1;
    std::vector<double> ds = it->second;
    std::sort(ds.begin(), ds.end());
    const std::size_t n = ds.size();
    return n % 2 ? ds[n / 2] : (ds[n / 2 - 1] + ds[n / 2]) / 2;
  }

 private:
  std::map<std::string, std::vector<double>> thoiGian_;
  std::map<std::string, double> trungVi_;
};

void InTiLe(const BaoCaoTiLe& baoCao, const char* nhan, const char* ten, const char* san) {
  const double t = baoCao.TrungVi(ten);
  const double s = baoCao.TrungVi(san);
  if (t < 0 || s <= 0) return;
  std::printf("ratio %-8s %8.1f us / floor %8.1f us = %6.2f (CPU time)\n", nhan, t, s, t / s);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  BaoCaoTiLe baoCao;
  benchmark::RunSpecifiedBenchmarks(&baoCao);
  std::fflush(stdout);
  std::printf("\n");
  InTiLe(baoCao, "load", "BM_Nap", "BM_NapSan");
  InTiLe(baoCao, "reload", "BM_NapLai", "BM_NapSan");
  InTiLe(baoCao, "listing", "BM_DanhSach", "BM_DanhSachSan");
  benchmark::Shutdown();
  return 0;
}
