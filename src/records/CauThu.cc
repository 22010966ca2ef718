#include "records/CauThu.h"

#include <string_view>

#include "records/Bang.h"
#include "records/DoiBong.h"
#include "records/GanTruong.h"

void CauThu::NhapCauThuTuFile(std::string_view noiDung, const DongCauThu& dong) {
  GanTruong(&hoVaTen, dong.truong.Truong(noiDung, 0));
  GanTruong(&soChungMinh, dong.truong.Truong(noiDung, 1));
  GanTruong(&quocTich, dong.truong.Truong(noiDung, 2));
  GanTruong(&ngaySinh, dong.truong.Truong(noiDung, 3));
  GanTruong(&chieuCao, dong.truong.Truong(noiDung, 4));
  GanTruong(&viTriThiDau, dong.truong.Truong(noiDung, 5));
  canNang = dong.canNang;
}

void CauThu::GhiThongTinCauThu(KhoiBang& khoi, std::int32_t soThuTu) const {
  bang::ThemHang<kBangDoiBong, kDauCotCauThu>(khoi, [&](auto cot) {
    constexpr CotDoiBong ten = decltype(cot)::value;
    if constexpr (ten == CotDoiBong::kSttCauThu) {
      return soThuTu;
    } else if constexpr (ten == CotDoiBong::kHoVaTen) {
      return std::string_view(hoVaTen);
    } else if constexpr (ten == CotDoiBong::kSoChungMinh) {
      return std::string_view(soChungMinh);
    } else if constexpr (ten == CotDoiBong::kQuocTich) {
      return std::string_view(quocTich);
    } else if constexpr (ten == CotDoiBong::kNgaySinh) {
      return std::string_view(ngaySinh);
    } else if constexpr (ten == CotDoiBong::kChieuCao) {
      return std::string_view(chieuCao);
    } else if constexpr (ten == CotDoiBong::kViTriThiDau) {
      return std::string_view(viTriThiDau);
    } else {
      static_assert(ten == CotDoiBong::kCanNang, "a team column among the player's");
      return canNang;
    }
  });
}

// The row is the inner loop of every listing. Flattened, it is one stretch of code with each
// cell's width a constant; left to the compiler, some cells stay calls. Only GCC and Clang know
// the attribute; elsewhere the rows are the same bytes, a little slower.
#if defined(__GNUC__)
#define GIAIDAU_DAN_PHANG [[gnu::flatten]]
#else
#define GIAIDAU_DAN_PHANG
#endif

GIAIDAU_DAN_PHANG void CauThu::XuatThongTinCauThu(KhoiBang& khoi, std::int32_t soThuTu) const {
  GhiThongTinCauThu(khoi, soThuTu);
}

GIAIDAU_DAN_PHANG void CauThu::XuatThongTinCauThuVaoFile(KhoiBang& khoi,
                                                         std::int32_t soThuTu) const {
  GhiThongTinCauThu(khoi, soThuTu);
}

void CauThu::XuatCauThu(std::ostream& ra) const {
  ra << "Ho ten: " << hoVaTen << '\n'
     << "So chung minh: " << soChungMinh << '\n'
     << "Quoc tich: " << quocTich << '\n'
     << "Ngay sinh: " << ngaySinh << '\n'
     << "Chieu cao: " << chieuCao << '\n'
     << "Vi tri thi dau: " << viTriThiDau << '\n'
     << "Cau nang: " << canNang << " kg\n";
}
