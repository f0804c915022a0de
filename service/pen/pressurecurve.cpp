/*
 * Samples a quadratic curve into a lookup table, so that each packet costs an array read instead
 * of the arithmetic.
 */
#include "service/pen/pressurecurve.h"

#include <algorithm>

#include "service/base/checkedconversion.h"

void buildPressureCurve(double point1Y, double point2Y, PressureTable &table)
{
    const double a = point1Y;
    const double b = point2Y;
    for (int i = 0; i < kPressureTableSize; ++i) {
        const double t = double(i) / double(kPressureMaximum);
        const double c = 2.0 * a * (1.0 - t) * t + (1.0 - t) * (1.0 - t) + (1.0 - b) * t * t;
        const double d = std::clamp(c, 0.0, 1.0);
        int entry = truncatedToInt((1.0 - d) * double(kPressureMaximum));
        // The floor of 1 keeps a light touch from becoming 0, which processing treats as hover.
        entry = std::clamp(entry, 1, int(kPressureMaximum));
        table[static_cast<size_t>(i)] = static_cast<uint16_t>(entry);
    }
}

const PressureTable &basePressureTable()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const PressureTable table = [] {
        PressureTable built{};
        buildPressureCurve(0.7, 1.0, built);
        return built;
    }();
    return table;
}
