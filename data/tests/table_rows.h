#pragma once
// Rows of the table-driven tests carry their own name: it names the test case and is what the
// test prints for the row.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// In the unnamed namespace of the test file that includes this, where the rows are declared, so
// that GoogleTest finds PrintTo for them by argument-dependent lookup.
namespace {

template <typename Row>
concept NamedRow = requires(const Row& row) {
    std::string(row.name);
};

template <NamedRow Row>
std::string RowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

template <NamedRow Row>
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

}  // namespace
