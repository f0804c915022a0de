#pragma once
// The one conversion of a double to an int in the pen pipeline's arithmetic. A plain cast of NaN
// or of a value beyond the int range is undefined behaviour, and settings from a file (a tiny
// calibration factor, an extreme rectangle) can produce either.

#include <cmath>
#include <limits>

// The value rounded towards zero; values beyond the int range give the nearest int, NaN gives 0.
inline int truncatedToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}
