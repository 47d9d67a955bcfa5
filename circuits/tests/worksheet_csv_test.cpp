/*
 * Checks the answer key as CSV text, from the quoting of one field to complete rows. A field is
 * quoted only if it holds a comma, a quote or a line break, and rows end with a carriage return
 * and a line feed. The header and the rows come from separate functions, so a caller has to write
 * the header itself.
 */
#include "circuits/worksheet_csv.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/table_rows.h"

namespace {

using test_support::PrintTo;

struct FieldCase {
    const char* name;
    std::string text;
    std::string field;
};

class CsvFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldTest, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(circuits::CsvField(GetParam().text), GetParam().field);
}

// Quotes inside a field are doubled and the whole is then enclosed, so a single quote becomes
// four. A decimal comma forces quoting as well, while apostrophes and non-Latin letters do not.
INSTANTIATE_TEST_SUITE_P(
    Texts, CsvFieldTest,
    testing::Values(FieldCase{"Plain", "Ada Lovelace", "Ada Lovelace"}, FieldCase{"Empty", "", ""},
                    FieldCase{"Comma", "Lovelace, Ada", "\"Lovelace, Ada\""},
                    FieldCase{"DecimalComma", "4,300", "\"4,300\""},
                    FieldCase{"Quote", "Doe \"JJ\"", "\"Doe \"\"JJ\"\"\""},
                    FieldCase{"OnlyAQuote", "\"", "\"\"\"\""},
                    FieldCase{"LineFeed", "a\nb", "\"a\nb\""},
                    FieldCase{"CarriageReturn", "a\rb", "\"a\rb\""},
                    FieldCase{"Apostrophe", "O'Brien", "O'Brien"},
                    FieldCase{"NonLatin", "Анна Петрова", "Анна Петрова"},
                    FieldCase{"Subscript", "Resistance voltage VR₁", "Resistance voltage VR₁"}),
    test_support::RowName());

TEST(KeyCsv, HeaderNamesTheColumns) {
    EXPECT_EQ(circuits::KeyCsvHeader(), "student,variant,exercise,circuit,quantity,unit,value\r\n");
}

TEST(KeyCsv, OneRowPerAskedQuantityWithTheStudentAndExercise) {
    circuits::WorksheetExercise first;
    first.number = 1;
    first.circuit = 2;
    // The order here is quantity, value, unit, but the columns are quantity, unit, value; the
    // expected rows below show the swap. \"0,700\" comes out quoted and 12.345 does not.
    first.asked = {{"Diode voltage VD", "0,700", "V"}, {"Diode current ID", "12.345", "mA"}};
    circuits::WorksheetExercise second;
    second.number = 2;
    second.circuit = 5;
    second.asked = {{"Min. resistance R", "125.000", "Ω"}};
    // The name holds both a comma and quotes, so one field needs both rules, and it is repeated on
    // every row of the student.
    const circuits::WorksheetStudent student{"Doe, \"JJ\"", 7};
    EXPECT_EQ(circuits::KeyCsvRows(&student, {first, second}),
              "\"Doe, \"\"JJ\"\"\",7,1,2,Diode voltage VD,V,\"0,700\"\r\n"
              "\"Doe, \"\"JJ\"\"\",7,1,2,Diode current ID,mA,12.345\r\n"
              "\"Doe, \"\"JJ\"\"\",7,2,5,Min. resistance R,Ω,125.000\r\n");
    // The one sheet without a student is variant 1 and has no name.
    EXPECT_EQ(circuits::KeyCsvRows(nullptr, {second}), ",1,2,5,Min. resistance R,Ω,125.000\r\n");
    // A student without exercises gives no text at all, not even an empty row.
    EXPECT_EQ(circuits::KeyCsvRows(&student, {}), "");
}

}  // namespace
