#pragma once
// Checks on a whole TCircuitValues record: the fields a step was meant to write hold their
// expected values and every other field is exactly as it was before.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "circuits/circuit_problem.h"
#include "tests/support/table_rows.h"

using Field = double circuits::TCircuitValues::*;
using FieldValues = std::vector<std::pair<Field, double>>;

struct NamedField {
    std::string_view name;
    Field field;
};

inline constexpr std::array<NamedField, 19> kAllFields = {{
    {"rVS", &circuits::TCircuitValues::rVS},     {"rPIV", &circuits::TCircuitValues::rPIV},
    {"rVS1", &circuits::TCircuitValues::rVS1},   {"rVS2", &circuits::TCircuitValues::rVS2},
    {"rR1", &circuits::TCircuitValues::rR1},     {"rR2", &circuits::TCircuitValues::rR2},
    {"rVL", &circuits::TCircuitValues::rVL},     {"rIL", &circuits::TCircuitValues::rIL},
    {"rRDyn", &circuits::TCircuitValues::rRDyn}, {"rIRev", &circuits::TCircuitValues::rIRev},
    {"rIZ1", &circuits::TCircuitValues::rIZ1},   {"rIZ2", &circuits::TCircuitValues::rIZ2},
    {"rVD", &circuits::TCircuitValues::rVD},     {"rVR", &circuits::TCircuitValues::rVR},
    {"rID", &circuits::TCircuitValues::rID},     {"rIR", &circuits::TCircuitValues::rIR},
    {"rPZ", &circuits::TCircuitValues::rPZ},     {"rIT1", &circuits::TCircuitValues::rIT1},
    {"rIT2", &circuits::TCircuitValues::rIT2},
}};

// Every field set to a value that no step of the program writes, so any write shows.
inline circuits::TCircuitValues SentinelRecord() {
    circuits::TCircuitValues values;
    for (const NamedField& f : kAllFields) {
        values.*f.field = -99;
    }
    return values;
}

enum class Precision { Exact, FourUlps };

// Unchanged fields are compared bit for bit.
inline void ExpectRecord(const circuits::TCircuitValues& actual,
                         const circuits::TCircuitValues& before, const FieldValues& changed,
                         Precision precision) {
    for (const NamedField& f : kAllFields) {
        SCOPED_TRACE(f.name);
        const auto it = std::find_if(changed.begin(), changed.end(),
                                     [&](const auto& entry) { return entry.first == f.field; });
        if (it == changed.end()) {
            EXPECT_EQ(std::memcmp(&(actual.*f.field), &(before.*f.field), sizeof(double)), 0)
                << "changed to " << actual.*f.field << " from " << before.*f.field;
        } else if (precision == Precision::Exact) {
            EXPECT_EQ(actual.*f.field, it->second);
        } else {
            EXPECT_DOUBLE_EQ(actual.*f.field, it->second);
        }
    }
}

// Rows of table-driven tests are named and printed by their own name field. The rows live in each
// test file's unnamed namespace, which is this one.
namespace {
using test_support::PrintTo;
}  // namespace
using test_support::RowName;
