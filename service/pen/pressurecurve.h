#pragma once
// The pressure tables of the pen pipeline: 8192 entries from pressure index to output pressure,
// both on the 0..8191 scale of the digitizer and Wintab. Pure functions.

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int kPressureTableSize = 8192;
constexpr uint16_t kPressureMaximum = 8191;

using PressureTable = std::array<uint16_t, kPressureTableSize>;

// Fills the table from the curve's control values: a = y of curve point 1, b = y of curve point 2.
// For t = i / 8191: c = 2a(1 - t)t + (1 - t)^2 + (1 - b)t^2, clamped to 0..1; entry = trunc((1 - c) * 8191),
// at least 1.
void buildPressureCurve(double point1Y, double point2Y, PressureTable &table);

// The table every pressure passes first: a = 0.7, b = 1.0, that is 8191 * (0.6t + 0.4t^2).
const PressureTable &basePressureTable();

// The entry of index p, clamped to 0..8191 (so no pressure leaves the table's scale), and at most
// the given maximum.
inline uint16_t curveLookup(const PressureTable &table, int p, uint16_t maximum)
{
    const int index = p < 0 ? 0 : (p > kPressureMaximum ? kPressureMaximum : p);
    const uint16_t value = table[static_cast<std::size_t>(index)];
    return value < maximum ? value : maximum;
}
