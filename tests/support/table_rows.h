#pragma once
// Rows of the table-driven tests carry their own name: it names the test case and is what a
// failure prints for the row.
//
//   INSTANTIATE_TEST_SUITE_P(Cases, SomeTest, testing::ValuesIn(kRows), test_support::RowName());
//
// GoogleTest finds a printer by argument-dependent lookup in the namespace of the row, so that
// namespace says `using test_support::PrintTo;` (in a test file's unnamed namespace, or once in a
// fixture header's namespace). Being constrained, the printer is preferred to GoogleTest's byte
// dump.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace test_support {

template <typename Row>
concept NamedRow = requires(const Row& row) {
    std::string_view(row.name);
};

struct RowName {
    template <NamedRow Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return std::string(info.param.name);
    }
};

template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

}  // namespace test_support
