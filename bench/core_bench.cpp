// The core's number texts against the standard library's conversions of the same values, which
// are their floor, and the solver of each circuit. Every figure is the median of repetitions.

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "bench/targets.h"
#include "circuits/circuit_problem.h"
#include "circuits/exercise.h"
#include "circuits/number_text.h"
#include "circuits/random_draw.h"
#include "circuits/solver.h"

namespace {

// Texts as students type them: whole numbers, decimals, signs, exponents, surrounding blanks.
constexpr std::array<std::string_view, 16> kTypedTexts = {
    "10",     "1000",   "0.7",    "4.7",      "-15.25", "0.0093", "220",     "1E3",
    "4.7E-3", " 12.5 ", "100000", "0.000001", "-0.3",   "2.5e2",  "9999.99", "0"};

// Results and values as the program writes them: currents in amperes and milliamperes, voltages,
// resistances, a negative current, a zero.
constexpr std::array<double, 16> kValues = {9.3,    0.0093,  0.7,   4.3, -0.000002, 1000,
                                            2.2e3,  0.45,    12.25, 0,   123456.5,  1e-6,
                                            15.001, 0.00043, 47000, 3.3};

// The floor reads the same texts with '.' as the separator and without the blanks, which is
// what ParseNumber hands to std::from_chars after its checks.
std::array<std::string, kTypedTexts.size()> TrimmedTexts() {
    std::array<std::string, kTypedTexts.size()> trimmed;
    for (std::size_t i = 0; i < kTypedTexts.size(); ++i) {
        std::string_view text = kTypedTexts[i];
        text.remove_prefix(text.find_first_not_of(' '));
        text.remove_suffix(text.size() - 1 - text.find_last_not_of(' '));
        trimmed[i] = std::string(text);
    }
    return trimmed;
}

void BM_ParseNumber(benchmark::State& state) {
    for (auto _ : state) {
        for (std::string_view text : kTypedTexts) {
            benchmark::DoNotOptimize(circuits::ParseNumber(text));
        }
    }
}
BENCHMARK(BM_ParseNumber);

// The same texts as a German user types them: decimal comma, '.' groups thousands.
void BM_ParseNumberDecimalComma(benchmark::State& state) {
    std::array<std::string, kTypedTexts.size()> texts;
    for (std::size_t i = 0; i < kTypedTexts.size(); ++i) {
        texts[i] = std::string(kTypedTexts[i]);
        std::replace(texts[i].begin(), texts[i].end(), '.', ',');
    }
    circuits::SetSeparators({",", "."});
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(circuits::ParseNumber(text));
        }
    }
    circuits::SetSeparators({});
}
BENCHMARK(BM_ParseNumberDecimalComma);

void BM_FromChars(benchmark::State& state) {
    const auto texts = TrimmedTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
}
BENCHMARK(BM_FromChars);

void BM_ResultToText(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : kValues) {
            benchmark::DoNotOptimize(circuits::ResultToText(value));
        }
    }
}
BENCHMARK(BM_ResultToText);

// A result's floor: fixed notation with three decimals straight into a buffer.
void BM_ToCharsFixed3(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : kValues) {
            char buffer[400];
            const auto result =
                std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
            benchmark::DoNotOptimize(result.ptr);
            benchmark::ClobberMemory();
        }
    }
}
BENCHMARK(BM_ToCharsFixed3);

void BM_ValueToText(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : kValues) {
            benchmark::DoNotOptimize(circuits::ValueToText(value));
        }
    }
}
BENCHMARK(BM_ValueToText);

// A value's floor: general notation with 15 significant digits straight into a buffer.
void BM_ToCharsGeneral15(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : kValues) {
            char buffer[64];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                              std::chars_format::general, 15);
            benchmark::DoNotOptimize(result.ptr);
            benchmark::ClobberMemory();
        }
    }
}
BENCHMARK(BM_ToCharsGeneral15);

// Given values of the circuit drawn as an exercise of the complete model, which gives every
// value a model may use; the seed fixes them from run to run.
circuits::TCircuitValues GivenValues(int circuit) {
    circuits::ExerciseCircuits only{};
    only[static_cast<std::size_t>(circuit)] = true;
    circuits::RandomDraw draw(42);
    return circuits::DrawExercise(only, circuits::kModelComplete, circuits::DesignedRanges(),
                                  std::ref(draw))
        .values;
}

void BM_CalcCircuit(benchmark::State& state) {
    const int circuit = static_cast<int>(state.range(0));
    const int model = circuits::kModelComplete;
    const circuits::TCircuitValues given = GivenValues(circuit);
    for (auto _ : state) {
        circuits::TCircuitValues values = given;
        circuits::CalcCircuit(circuit, model, circuits::kSilicon, values);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_CalcCircuit)->DenseRange(1, circuits::kCircuitCount);

}  // namespace

int main(int argc, char** argv) {
    constexpr double kFactor = 3.0;
    return bench::RunAndJudge(
        argc, argv, {"--benchmark_repetitions=15", "--benchmark_report_aggregates_only=true"},
        [](const bench::MedianReporter& r) {
            return std::vector<bench::Target>{
                bench::RatioAtMost(r, "BM_ParseNumber", "BM_FromChars", kFactor),
                bench::RatioAtMost(r, "BM_ParseNumberDecimalComma", "BM_FromChars", kFactor),
                bench::RatioAtMost(r, "BM_ResultToText", "BM_ToCharsFixed3", kFactor),
                bench::RatioAtMost(r, "BM_ValueToText", "BM_ToCharsGeneral15", kFactor),
            };
        });
}
