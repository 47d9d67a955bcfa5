#pragma once
// The ranges an exercise draws its given values from: for each circuit and given quantity the
// list of values one draw picks among, and the rules a drawn exercise must meet. "As designed"
// is made of the circuits' definitions and is in force at start; "Realistic parts" and a teacher's
// file (range_file.h) replace some or all of its ranges. The draw (exercise.h) reads whichever set
// it is handed.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace circuits {

struct CircuitDefinition;

// One given quantity's values, in the order a draw indexes them. material is "Si" or "Ge" for
// the two breakdown voltage tables of circuit 5 and empty for every other quantity.
struct QuantityRange {
    int circuit = 0;
    std::string quantity;  // the symbol of the given-value sheet: "VS", "R1", "IZ1", "PIV"
    std::string material;
    std::vector<double> values;
};

struct RangeSet {
    // What a sheet or a score names the set by: "as designed", "realistic parts",
    // "bench.toml (3f2a91c0)".
    std::string name;
    std::vector<QuantityRange> ranges;  // every given quantity of every circuit
    // A circuit's divisor step (circuit 2's) draws one of these and divides its quantities (R1
    // and R2) by it; none: no such draw.
    std::vector<double> parallelDivisors;
    // Rules a set may add to the designed ones, for the circuits whose definitions say they
    // concern them; an exercise breaking one is drawn again.
    bool redrawDiodeOff = false;          // ID at or below 0 (circuits 1 and 2)
    std::optional<double> maxZenerPower;  // PZ in watts (circuit 4)
    std::vector<double> zenerResistors;   // R one of these; none: any R (circuit 4)

    // The values of a quantity; the material only for circuit 5's breakdown voltage. Throws
    // std::logic_error for a quantity the set does not hold.
    std::span<const double> Values(int circuit, std::string_view quantity,
                                   std::string_view material = {}) const;
    QuantityRange* Find(int circuit, std::string_view quantity, std::string_view material = {});
    bool IsDesigned() const;
};

// The ranges of one circuit of a set, as the rules of its draw read them.
struct CircuitRanges {
    const RangeSet& set;
    int circuit = 0;
    std::span<const double> Values(std::string_view quantity,
                                   std::string_view material = {}) const {
        return set.Values(circuit, quantity, material);
    }
};

// Largest number of values one quantity may have, and the largest value: a given value must be
// greater than 0, as validation asks, and small enough that no result overflows.
inline constexpr std::size_t kMaxRangeValues = 1000;
inline constexpr double kMaxGivenValue = 1e9;

// The sets built in. "As designed" is made of the circuits' definitions.
const RangeSet& DesignedRanges();
// The designed ranges of a circuit's given quantities, filed under the number circuit.
std::vector<QuantityRange> DesignedRangesOf(const CircuitDefinition& definition, int circuit);

// The smallest and the largest of values that are not empty.
double Smallest(std::span<const double> values);
double Largest(std::span<const double> values);
const RangeSet& RealisticRanges();

// The mantissas of the E series, from 1.0 to below 10 ("E6", "E12", "E24"); empty for any other
// name.
std::span<const double> SeriesMantissas(std::string_view series);

// from, from + step, ... up to to, each value the double nearest to its decimal; the reason in
// reason when the range is refused (to below from, a step of 0 or below, too many values).
std::vector<double> SteppedValues(double from, double to, double step, std::string& reason);

// The values of an E series between from and to, both included.
std::vector<double> SeriesValues(std::span<const double> mantissas, double from, double to);

// "circuit 5, PIV (Ge)": the range as a message names it.
std::string RangeName(const QuantityRange& range);

// Empty when every value of the range is one validation accepts, else the reason.
std::string CheckRangeValues(const QuantityRange& range);

// Why a set cannot be used: the circuit concerned (0 for none) and the reason.
struct RangeSetFault {
    int circuit = 0;
    std::string reason;  // empty: the set can be used
};

// Whether every circuit can draw an exercise from the set: a value that validation refuses, a
// rule no values meet, or no exercise meeting the set's own rules in a long run of attempts is a
// fault.
RangeSetFault CheckRangeSet(const RangeSet& set);
// The same for one circuit, its ranges filed under the number circuit.
RangeSetFault CheckCircuitRanges(const CircuitDefinition& definition, int circuit,
                                 const RangeSet& set);

}  // namespace circuits
