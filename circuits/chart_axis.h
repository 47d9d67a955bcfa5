#pragma once
// An axis of the comparison chart: a range that holds every value it must show with a margin,
// widened to round tick steps (1, 2, 2.5 or 5 times a power of ten) so that the tick labels read
// as plain numbers.

#include <span>
#include <string>

namespace circuits {

struct ChartAxis {
    std::string title;  // quantity and unit: "Diode voltage VD (V)"
    double min = 0;
    double max = 1;
    double step = 1;   // between two ticks; min and max are whole multiples of it
    int ticks = 2;     // tick marks, both ends included
    int decimals = 0;  // decimals a tick label needs for its step
};

// The axis for the values given; with includeZero the range also holds 0. Throws the overflow
// fault when the values are infinite or too large for a range to be formed, the invalid operation
// for a value that is not a number.
ChartAxis FitAxis(std::string title, std::span<const double> values, bool includeZero);

}  // namespace circuits
