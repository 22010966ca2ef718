// Room for one large block of bytes, written once and read once: choice 2's listing, held whole
// so that the console has it all before the report is touched (megabytes at full capacity).
//
// Where the system offers them (Linux's transparent huge pages), the room is asked for in pages
// of 2 MiB: its megabytes then cost a few page faults rather than one for every 4 KiB, which
// were a fifth of choice 2's CPU time (bench/README.md, "History"). Elsewhere, and for less than
// one such page, it is plain heap memory.
#ifndef GIAIDAU_PLATFORM_VUNGNHOLON_H_
#define GIAIDAU_PLATFORM_VUNGNHOLON_H_

#include <cstddef>
#include <memory>

class VungNhoLon {
 public:
  // At least `n` bytes, not zero-filled. Throws std::bad_alloc when they cannot be had.
  explicit VungNhoLon(std::size_t n);
  ~VungNhoLon();
  VungNhoLon(const VungNhoLon&) = delete;
  VungNhoLon& operator=(const VungNhoLon&) = delete;

  char* Dau() const { return dau_; }
  std::size_t CoDinh() const { return co_; }

 private:
  std::unique_ptr<char[]> heap_;  // when the room is not mapped by pages of its own
  char* dau_ = nullptr;
  std::size_t co_ = 0;
  void* anhXa_ = nullptr;  // the mapping, whole, when there is one
  std::size_t coAnhXa_ = 0;
};

#endif  // GIAIDAU_PLATFORM_VUNGNHOLON_H_
