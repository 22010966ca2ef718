// A file system held in memory for the unit tests: files and other things by path (a folder
// also by the paths below it), links of one step, a current folder, and faults a test can turn
// on (a write that fails, a full disk, no file or one file that cannot be replaced, a lock another
// program holds, a folder where no lock can be had, a link changed while the lock is taken).
#ifndef GIAIDAU_TESTS_UNIT_HE_THONG_TEP_BO_NHO_H_
#define GIAIDAU_TESTS_UNIT_HE_THONG_TEP_BO_NHO_H_

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/HeThongTep.h"
#include "tournament/QuanLyGiai.h"

class HeThongTepBoNho : public HeThongTep {
 public:
  struct Muc {
    bool laTep = true;  // false: a folder (the usual thing that is not a file)
    std::string noiDung;
    unsigned quyen = 0644;
    bool chiDoc = false;  // this user may not write it
    // The size the file system reports, where that is not the size of `noiDung`.
    std::optional<std::uint64_t> kichThuocBao;
  };

  std::map<std::string, Muc> muc;
  // Links, by path, to the path of what they lead to (which is no link).
  std::map<std::string, std::string> lienKet;
  // The current folder, which the paths without one are in; empty: it cannot be had.
  std::string thuMucHienTai = "/lop/10A1";

  // Faults.
  bool hongGhi = false;  // every write fails, for the reason `loiGhi`
  LoiHeThong loiGhi = LoiHeThong::kKhac;
  std::uint64_t conTrong = UINT64_MAX;  // bytes the disk still takes; a write past them fails
  bool hongDayXuongDia = false;         // the bytes do not reach the disk
  bool hongDoiTen = false;              // no file can be renamed over another
  std::set<std::string> khongThayDuoc;  // files no rename may replace (open in another program)
  bool khoaBiGiu = false;               // another program holds the folder's lock
  bool khongCoKhoa = false;             // the folder's lock cannot be had at all
  // Called as each lock is asked for, before it is taken: another program's moment.
  std::function<void()> khiKhoa;

  // What the lock saw.
  bool dangKhoa = false;
  bool doiTenKhiKhongKhoa = false;                 // a rename happened while the lock was not held
  std::vector<std::string> khoaCua;                // the path of each lock asked for, in order
  std::vector<std::chrono::milliseconds> choKhoa;  // and how long each was to wait

  // What the holding back of stops saw.
  bool dangHoan = false;
  bool tamKhiKhongHoan = false;  // a temporary file made, renamed or removed while not held back

  LoaiDuongDan XemLoai(const std::string& duongDan) override {
    const auto lien = lienKet.find(duongDan);
    const auto it = muc.find(lien != lienKet.end() ? lien->second : duongDan);
    if (it == muc.end() && lien != lienKet.end()) return LoaiDuongDan::kLienKetHong;
    if (it == muc.end()) return LaThuMuc(duongDan) ? LoaiDuongDan::kThuMuc : LoaiDuongDan::kKhongCo;
    return it->second.laTep ? LoaiDuongDan::kTepThuong : LoaiDuongDan::kThuMuc;
  }

  std::string DuongDanThuc(const std::string& duongDan) override {
    const auto lien = lienKet.find(duongDan);
    const std::string& thuc = lien != lienKet.end() ? lien->second : duongDan;
    return muc.count(thuc) != 0 ? thuc : std::string();
  }

  std::unique_ptr<TepDoc> MoDeDoc(const std::string& duongDan, std::uint64_t* kichThuoc) override {
    // Opened through a link, as a system opens a file.
    const auto lien = lienKet.find(duongDan);
    const auto it = muc.find(lien != lienKet.end() ? lien->second : duongDan);
    if (it == muc.end() || !it->second.laTep) return nullptr;
    *kichThuoc = it->second.kichThuocBao.value_or(it->second.noiDung.size());
    return std::make_unique<TepDocBoNho>(it->second.noiDung);
  }

  bool DuocGhi(const std::string& duongDan) override {
    const auto it = muc.find(duongDan);
    loi_ = LoiHeThong::kKhongCoQuyen;
    return it != muc.end() && !it->second.chiDoc;
  }

  std::unique_ptr<TepGhi> TaoTepTam(const std::string& dich, std::string* ten) override {
    if (!dangHoan) tamKhiKhongHoan = true;
    const std::string so = std::to_string(++soTepTam_);
    *ten = dich + std::string(kDuoiTepTam) + std::string(6 - so.size(), '0') + so;
    muc[*ten] = Muc();
    return std::make_unique<TepGhiBoNho>(this, *ten);
  }

  std::vector<std::string> CanhBen(const std::string& duongDan) override {
    const std::size_t cheo = duongDan.rfind('/');
    const std::string dau = cheo == std::string::npos ? "" : duongDan.substr(0, cheo + 1);
    std::vector<std::string> ra;
    for (const auto& m : muc) {
      if (m.first.compare(0, dau.size(), dau) == 0 &&
          m.first.find('/', dau.size()) == std::string::npos) {
        ra.push_back(m.first);
      }
    }
    return ra;
  }

  std::string ThuMucHienTai() override { return thuMucHienTai; }

  LoiHeThong LoiVuaGap() override { return loi_; }

  bool DoiTen(const std::string& tu, const std::string& den) override {
    if (!dangKhoa) doiTenKhiKhongKhoa = true;
    if (!dangHoan) tamKhiKhongHoan = true;
    loi_ = LoiHeThong::kKhac;
    if (hongDoiTen || khongThayDuoc.count(den) != 0 || muc.count(tu) == 0) return false;
    muc[den] = muc[tu];
    muc.erase(tu);
    return true;
  }

  void Xoa(const std::string& duongDan) override {
    if (!dangHoan) tamKhiKhongHoan = true;
    muc.erase(duongDan);
  }

  std::unique_ptr<HoanDung> HoanLenhDung() override { return std::make_unique<Hoan>(&dangHoan); }

  KetQuaKhoa KhoaThuMucCua(const std::string& duongDan, std::chrono::milliseconds choToiDa,
                           std::unique_ptr<KhoaThuMuc>* khoa) override {
    khoaCua.push_back(duongDan);
    choKhoa.push_back(choToiDa);
    if (khiKhoa) khiKhoa();
    if (khongCoKhoa) return KetQuaKhoa::kKhongCoKhoa;
    // Nothing else runs meanwhile, so a lock held by another is held to the end of the wait.
    if (khoaBiGiu || dangKhoa) return KetQuaKhoa::kBiGiu;
    dangKhoa = true;
    *khoa = std::make_unique<Khoa>(&dangKhoa);
    return KetQuaKhoa::kDaKhoa;
  }

 private:
  // Hands out the bytes in small pieces, as a slow device would.
  class TepDocBoNho : public TepDoc {
   public:
    explicit TepDocBoNho(std::string noiDung) : noiDung_(std::move(noiDung)) {}
    std::int64_t Doc(char* du, std::size_t n) override {
      const std::size_t k = std::min({n, noiDung_.size() - viTri_, std::size_t{4096}});
      std::memcpy(du, noiDung_.data() + viTri_, k);
      viTri_ += k;
      return static_cast<std::int64_t>(k);
    }

   private:
    std::string noiDung_;
    std::size_t viTri_ = 0;
  };

  class TepGhiBoNho : public TepGhi {
   public:
    TepGhiBoNho(HeThongTepBoNho* heThong, std::string ten)
        : heThong_(heThong), ten_(std::move(ten)) {}
    bool GhiHet(const char* du, std::size_t n) override {
      heThong_->loi_ = heThong_->hongGhi ? heThong_->loiGhi : LoiHeThong::kHetCho;
      if (heThong_->hongGhi || n > heThong_->conTrong) return false;
      heThong_->conTrong -= n;
      heThong_->muc[ten_].noiDung.append(du, n);
      return true;
    }
    bool ChepQuyenTu(const std::string& duongDan) override {
      heThong_->muc[ten_].quyen = heThong_->muc[duongDan].quyen;
      return true;
    }
    bool DayXuongDia() override {
      heThong_->loi_ = LoiHeThong::kKhac;
      return !heThong_->hongDayXuongDia;
    }
    bool Khep() override { return true; }

   private:
    HeThongTepBoNho* heThong_;
    std::string ten_;
  };

  class Khoa : public KhoaThuMuc {
   public:
    explicit Khoa(bool* dangKhoa) : dangKhoa_(dangKhoa) {}
    ~Khoa() override { *dangKhoa_ = false; }

   private:
    bool* dangKhoa_;
  };

  class Hoan : public HoanDung {
   public:
    explicit Hoan(bool* dangHoan) : dangHoan_(dangHoan) { *dangHoan_ = true; }
    ~Hoan() override { *dangHoan_ = false; }

   private:
    bool* dangHoan_;
  };

  // Whether `duongDan` is a folder that holds something: a path below it is in `muc`.
  bool LaThuMuc(std::string duongDan) const {
    if (duongDan.empty() || duongDan.back() != '/') duongDan += '/';
    const auto sau = muc.lower_bound(duongDan);
    return sau != muc.end() && sau->first.compare(0, duongDan.size(), duongDan) == 0;
  }

  int soTepTam_ = 0;
  LoiHeThong loi_ = LoiHeThong::kKhac;
};

// A new tournament for a test of what reads no file and writes none: its file system is one
// in memory that stays empty.
inline std::unique_ptr<QuanLyGiai> GiaiKhongTep() {
  static HeThongTepBoNho rong;
  return std::make_unique<QuanLyGiai>(rong, "GiaiDau.txt", "output.TXT");
}

#endif  // GIAIDAU_TESTS_UNIT_HE_THONG_TEP_BO_NHO_H_
