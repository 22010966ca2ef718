// Room for a large block: every byte asked for can be written and read back, below one large
// page (heap memory) and across several (mapped, where the system has them).
#include <gtest/gtest.h>

#include <cstddef>

#include "platform/VungNhoLon.h"

namespace {

TEST(VungNhoLon, EveryByteAskedForHoldsWhatIsWritten) {
  for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{4097},
                        (std::size_t{2} << 20) + 1, std::size_t{3} << 20}) {
    VungNhoLon vung(n);
    ASSERT_GE(vung.CoDinh(), n);
    for (std::size_t i = 0; i < n; ++i) vung.Dau()[i] = static_cast<char>(i * 7 + 1);
    std::size_t sai = 0;
    for (std::size_t i = 0; i < n; ++i) sai += vung.Dau()[i] != static_cast<char>(i * 7 + 1);
    EXPECT_EQ(0u, sai) << n << " bytes";
  }
}

}  // namespace
