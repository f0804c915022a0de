// Linux stand-in: nothing moves a system cursor here, so the position is what a test set.
#include "service/displays/cursorposition.h"

#include <atomic>
#include <cstdint>

namespace {

std::atomic<uint64_t> standInPosition{0}; // x in the high half, y in the low half

} // namespace

bool systemCursorPosition(int &x, int &y)
{
    const uint64_t position = standInPosition.load();
    x = static_cast<int32_t>(static_cast<uint32_t>(position >> 32));
    y = static_cast<int32_t>(static_cast<uint32_t>(position));
    return true;
}

void setStandInCursorPosition(int x, int y)
{
    standInPosition = (uint64_t(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}
