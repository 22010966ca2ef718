#include "tournament/XepHang.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace xephang {
namespace {

constexpr std::size_t kKhongCo = SIZE_MAX;

// Up to three figures of a team, compared in turn, the greater first.
using Khoa = std::array<std::int64_t, 3>;

// The places [dau, cuoi) of the order, teams that no rule so far has parted.
struct Doan {
  std::size_t dau;
  std::size_t cuoi;
};

// The rules `thuTu` may use, in the order it uses them.
std::vector<TieuChi> TieuChiTheoThuTu(ThuTu thuTu) {
  switch (thuTu) {
    case ThuTu::kHieuSo:
      break;
    case ThuTu::kHieuSoRoiDoiDau:
      return {TieuChi::kHieuSo, TieuChi::kBanThang, TieuChi::kDiemDoiDau, TieuChi::kHieuSoDoiDau,
              TieuChi::kBanThangDoiDau};
    case ThuTu::kDoiDau:
      return {TieuChi::kDiemDoiDau, TieuChi::kHieuSoDoiDau, TieuChi::kBanThangDoiDau,
              TieuChi::kHieuSo, TieuChi::kBanThang};
  }
  return {TieuChi::kHieuSo, TieuChi::kBanThang};
}

// One ranking: the order, and what each rule did to it.
class BoXep {
 public:
  BoXep(const std::vector<ChiSo>& doi, ThuTu thuTu)
      : doi_(doi), thuTu_(thuTu), khoa_(doi.size()), doan_(doi.size(), kKhongCo) {
    ketQua_.thuTu.resize(doi.size());
    for (std::size_t i = 0; i < doi.size(); ++i) ketQua_.thuTu[i] = i;
    bangTruoc_.assign(doi.size(), false);
  }

  KetQua Xep(const std::vector<TranTinh>& tran) {
    for (std::size_t i = 0; i < doi_.size(); ++i) khoa_[i] = {doi_[i].diem, 0, 0};
    const Doan tatCa{0, doi_.size()};
    const std::vector<Doan> bangDiem = SapXep(tatCa, 1, nullptr);
    const std::vector<std::vector<TranTinh>> tranCua = ChiaTran(tran, tatCa, bangDiem);
    for (std::size_t k = 0; k < bangDiem.size(); ++k) {
      NhomBangDiem nhom;
      nhom.dau = bangDiem[k].dau;
      nhom.soDoi = bangDiem[k].cuoi - bangDiem[k].dau;
      nhom_ = &nhom;
      XepNhom(bangDiem[k], tranCua[k]);
      const std::vector<TieuChi> theoThuTu = TieuChiTheoThuTu(thuTu_);
      std::sort(nhom.tach.begin(), nhom.tach.end(), [&theoThuTu](TieuChi a, TieuChi b) {
        return std::find(theoThuTu.begin(), theoThuTu.end(), a) <
               std::find(theoThuTu.begin(), theoThuTu.end(), b);
      });
      ketQua_.nhom.push_back(std::move(nhom));
    }
    ketQua_.hang.resize(doi_.size());
    for (std::size_t i = 0; i < doi_.size(); ++i) {
      ketQua_.hang[i] =
          i > 0 && bangTruoc_[i] ? ketQua_.hang[i - 1] : static_cast<std::int32_t>(i + 1);
    }
    return std::move(ketQua_);
  }

 private:
  // Orders the teams `doan`, equal on points and playing `tran` among themselves.
  void XepNhom(const Doan& doan, const std::vector<TranTinh>& tran) {
    switch (thuTu_) {
      case ThuTu::kHieuSo:
        for (const Doan& con : XepTong(doan)) DanhDauBangNhau(con);
        return;
      case ThuTu::kHieuSoRoiDoiDau: {
        const std::vector<Doan> bang = XepTong(doan);
        const std::vector<std::vector<TranTinh>> tranCua = ChiaTran(tran, doan, bang);
        for (std::size_t k = 0; k < bang.size(); ++k) {
          for (const Doan& con : XepDoiDau(bang[k], tranCua[k])) DanhDauBangNhau(con);
        }
        return;
      }
      case ThuTu::kDoiDau:
        DoiDau(doan, tran);
        return;
    }
  }

  // The head-to-head rules on `doan`, again on each smaller set they leave equal; the overall
  // figures on a set they do not part at all.
  void DoiDau(const Doan& doan, const std::vector<TranTinh>& tran) {
    const std::vector<Doan> bang = XepDoiDau(doan, tran);
    if (bang.size() == 1 && bang[0].dau == doan.dau && bang[0].cuoi == doan.cuoi) {
      for (const Doan& con : XepTong(doan)) DanhDauBangNhau(con);
      return;
    }
    const std::vector<std::vector<TranTinh>> tranCua = ChiaTran(tran, doan, bang);
    for (std::size_t k = 0; k < bang.size(); ++k) DoiDau(bang[k], tranCua[k]);
  }

  // Orders `doan` by overall goal difference, then goals for; the sets still equal.
  std::vector<Doan> XepTong(const Doan& doan) {
    for (std::size_t i = doan.dau; i < doan.cuoi; ++i) {
      const ChiSo& c = doi_[ketQua_.thuTu[i]];
      khoa_[ketQua_.thuTu[i]] = {c.banThang - c.banThua, c.banThang, 0};
    }
    static constexpr TieuChi kTieuChi[] = {TieuChi::kHieuSo, TieuChi::kBanThang};
    return SapXep(doan, 2, kTieuChi);
  }

  // Orders `doan` by points, goal difference and goals for in the matches `tran` between its
  // teams; the sets still equal.
  std::vector<Doan> XepDoiDau(const Doan& doan, const std::vector<TranTinh>& tran) {
    for (std::size_t i = doan.dau; i < doan.cuoi; ++i) khoa_[ketQua_.thuTu[i]] = {0, 0, 0};
    for (const TranTinh& t : tran) {
      Khoa& k1 = khoa_[t.doi1];
      Khoa& k2 = khoa_[t.doi2];
      k1[0] += t.diem1;
      k2[0] += t.diem2;
      k1[1] += std::int64_t{t.ban1} - t.ban2;
      k2[1] += std::int64_t{t.ban2} - t.ban1;
      k1[2] += t.ban1;
      k2[2] += t.ban2;
    }
    static constexpr TieuChi kTieuChi[] = {TieuChi::kDiemDoiDau, TieuChi::kHieuSoDoiDau,
                                           TieuChi::kBanThangDoiDau};
    return SapXep(doan, 3, kTieuChi);
  }

  // Sorts `doan` stably by the first `soKhoa` figures of each team's key, greater first, notes
  // the rule `tieuChi` that parts each two neighbours (none when it is null), and returns the
  // sets of two teams or more still equal.
  std::vector<Doan> SapXep(const Doan& doan, std::size_t soKhoa, const TieuChi* tieuChi) {
    const auto dau = ketQua_.thuTu.begin() + static_cast<std::ptrdiff_t>(doan.dau);
    const auto cuoi = ketQua_.thuTu.begin() + static_cast<std::ptrdiff_t>(doan.cuoi);
    std::stable_sort(dau, cuoi, [this, soKhoa](std::size_t a, std::size_t b) {
      for (std::size_t k = 0; k < soKhoa; ++k) {
        if (khoa_[a][k] != khoa_[b][k]) return khoa_[a][k] > khoa_[b][k];
      }
      return false;
    });
    std::vector<Doan> bang;
    std::size_t batDau = doan.dau;
    for (std::size_t i = doan.dau + 1; i <= doan.cuoi; ++i) {
      std::size_t khac = soKhoa;
      if (i < doan.cuoi) {
        const Khoa& truoc = khoa_[ketQua_.thuTu[i - 1]];
        const Khoa& nay = khoa_[ketQua_.thuTu[i]];
        khac = 0;
        while (khac < soKhoa && truoc[khac] == nay[khac]) ++khac;
        if (khac == soKhoa) continue;
        if (tieuChi != nullptr) GhiTach(tieuChi[khac]);
      }
      if (i - batDau >= 2) bang.push_back({batDau, i});
      batDau = i;
    }
    return bang;
  }

  // The matches of `tran` (between teams of `cha`) between two teams of one set of `bang`, by
  // set.
  std::vector<std::vector<TranTinh>> ChiaTran(const std::vector<TranTinh>& tran, const Doan& cha,
                                              const std::vector<Doan>& bang) {
    for (std::size_t i = cha.dau; i < cha.cuoi; ++i) doan_[ketQua_.thuTu[i]] = kKhongCo;
    for (std::size_t k = 0; k < bang.size(); ++k) {
      for (std::size_t i = bang[k].dau; i < bang[k].cuoi; ++i) doan_[ketQua_.thuTu[i]] = k;
    }
    std::vector<std::vector<TranTinh>> tranCua(bang.size());
    for (const TranTinh& t : tran) {
      const std::size_t k = doan_[t.doi1];
      if (k != kKhongCo && k == doan_[t.doi2]) tranCua[k].push_back(t);
    }
    return tranCua;
  }

  void GhiTach(TieuChi tieuChi) {
    std::vector<TieuChi>& tach = nhom_->tach;
    if (std::find(tach.begin(), tach.end(), tieuChi) == tach.end()) tach.push_back(tieuChi);
  }

  // `doan` stays equal after every rule: one rank.
  void DanhDauBangNhau(const Doan& doan) {
    for (std::size_t i = doan.dau + 1; i < doan.cuoi; ++i) bangTruoc_[i] = true;
    nhom_->conBangNhau = true;
  }

  const std::vector<ChiSo>& doi_;
  const ThuTu thuTu_;
  std::vector<Khoa> khoa_;         // by team: the figures of the sort under way
  std::vector<std::size_t> doan_;  // by team: its set, while matches are shared out
  std::vector<bool> bangTruoc_;    // by place: equal to the one before after every rule
  NhomBangDiem* nhom_ = nullptr;   // the teams equal on points being ordered
  KetQua ketQua_;
};

}  // namespace

KetQua Xep(const std::vector<ChiSo>& doi, const std::vector<TranTinh>& tran, ThuTu thuTu) {
  return BoXep(doi, thuTu).Xep(tran);
}

}  // namespace xephang
