// A stream buffer that hands its bytes to a file in fixed-size pieces, so a report of any length
// is written with a constant amount of memory. The platform code says how a piece is written.
#ifndef GIAIDAU_PLATFORM_BODEMGHI_H_
#define GIAIDAU_PLATFORM_BODEMGHI_H_

#include <cstddef>
#include <memory>
#include <streambuf>

namespace nentang {

class BoDemGhi : public std::streambuf {
 public:
  BoDemGhi();
  BoDemGhi(const BoDemGhi&) = delete;
  BoDemGhi& operator=(const BoDemGhi&) = delete;

  // Writes what is still held. False if this or any earlier write failed: after a failure
  // nothing more is written and the stream that uses this buffer goes bad.
  bool DayHet();

 protected:
  // Writes all `n` bytes at `du`, or returns false.
  virtual bool GhiHet(const char* du, std::size_t n) = 0;

  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  static constexpr std::size_t kKichThuocVung = std::size_t{1} << 16;
  static constexpr std::size_t kDuDaiDiThang = kKichThuocVung / 4;

  // On the heap: a stack this size can fail to grow under an address-space limit, and that is a
  // crash, where a failed allocation is a message.
  std::unique_ptr<char[]> vung_;
  bool loi_ = false;
};

}  // namespace nentang

#endif  // GIAIDAU_PLATFORM_BODEMGHI_H_
