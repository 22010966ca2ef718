#include "platform/VungNhoLon.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {
constexpr std::size_t kTrangLon = std::size_t{2} << 20;
}  // namespace

VungNhoLon::VungNhoLon(std::size_t n) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (n >= kTrangLon && n <= SIZE_MAX / 2) {
    // A large page must start on a multiple of its size: one page more is mapped, and the room
    // starts at the first such boundary in it.
    const std::size_t co = (n + kTrangLon - 1) / kTrangLon * kTrangLon;
    const std::size_t coAnhXa = co + kTrangLon;
    void* anhXa =
        ::mmap(nullptr, coAnhXa, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (anhXa == MAP_FAILED) throw std::bad_alloc();
    const auto diaChi = reinterpret_cast<std::uintptr_t>(anhXa);
    char* const dau = static_cast<char*>(anhXa) + ((kTrangLon - diaChi % kTrangLon) % kTrangLon);
    // Only a hint: without it, or where large pages are off, the room works as any other.
    (void)::madvise(dau, co, MADV_HUGEPAGE);
    anhXa_ = anhXa;
    coAnhXa_ = coAnhXa;
    dau_ = dau;
    co_ = co;
    return;
  }
#endif
  heap_.reset(new char[n > 0 ? n : 1]);
  dau_ = heap_.get();
  co_ = n;
}

VungNhoLon::~VungNhoLon() {
#if defined(__linux__)
  if (anhXa_ != nullptr) ::munmap(anhXa_, coAnhXa_);
#endif
}
