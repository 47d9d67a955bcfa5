/*
 * Passes whole class lists as byte strings to ReadClassList and checks both outcomes: the names in
 * their order, or a refusal whose text tells the reason and, where one line is to blame, its
 * number. The caller's vector is filled beforehand, so the table also shows that a list read
 * replaces the old names and a refused one leaves them alone. A separate test covers the largest
 * list allowed.
 */
#include "circuits/class_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/table_rows.h"

namespace {

using test_support::PrintTo;

struct ListCase {
    const char* name;
    std::string content;
    std::vector<std::string> names;  // read; empty when refused
    std::string reason;              // empty when read
};

class ClassListTest : public testing::TestWithParam<ListCase> {};

TEST_P(ClassListTest, ReadsOrRefusesWithTheLine) {
    const ListCase& c = GetParam();
    // The old name makes both outcomes visible: after a success it must be gone, so appending to
    // the vector would fail, and after a refusal it must still be there.
    const std::vector<std::string> before = {"kept"};
    std::vector<std::string> names = before;
    EXPECT_EQ(circuits::ReadClassList(c.content, names), c.reason);
    EXPECT_EQ(names, c.reason.empty() ? c.names : before) << "a refused list leaves the names";
}

// Makes count distinct numbered names, one a line, so that their order can be checked as well as
// their number.
std::string Lines(int count) {
    std::string content;
    for (int i = 1; i <= count; ++i) {
        content += "Name " + std::to_string(i) + "\n";
    }
    return content;
}

INSTANTIATE_TEST_SUITE_P(
    Contents, ClassListTest,
    testing::Values(
        ListCase{
            "OneNameALine", "Ada Lovelace\nAlan Turing\n", {"Ada Lovelace", "Alan Turing"}, ""},
        ListCase{"NoFinalLineEnd", "Ada\nAlan", {"Ada", "Alan"}, ""},
        ListCase{"BlankLinesIgnored", "\n\nAda\n   \n\t\nAlan\n\n", {"Ada", "Alan"}, ""},
        ListCase{"BlanksAroundDropped", "  Ada  \n\tAlan\t\n", {"Ada", "Alan"}, ""},
        ListCase{"WindowsLineEnds", "Ada\r\nAlan\r\n", {"Ada", "Alan"}, ""},
        ListCase{"ByteOrderMark",
                 "\xEF\xBB\xBF"
                 "Ada\n",
                 {"Ada"},
                 ""},
        ListCase{"CommaAndQuoteKept",
                 "O'Brien, Seán\nDoe \"JJ\" John\n",
                 {"O'Brien, Seán", "Doe \"JJ\" John"},
                 ""},
        ListCase{"NonLatin",
                 "Ελένη Παπαδοπούλου\nАнна Петрова\n王小明\n",
                 {"Ελένη Παπαδοπούλου", "Анна Петрова", "王小明"},
                 ""},
        ListCase{
            "SixtyCharacters", std::string(58, 'a') + "éé\n", {std::string(58, 'a') + "éé"}, ""},
        ListCase{"Empty", "", {}, "The class list holds no name."},
        ListCase{"OnlyBlankLines", "\n  \n\r\n", {}, "The class list holds no name."},
        ListCase{"StrayContinuationByte",
                 "Ada\nAl\x80n\n",
                 {},
                 "Line 2 of the class list is not UTF-8 text."},
        ListCase{
            "Latin1Accent", "Ada\n\nJos\xE9\n", {}, "Line 3 of the class list is not UTF-8 text."},
        ListCase{
            "TruncatedSequence", "Ada\xE2\x82", {}, "Line 1 of the class list is not UTF-8 text."},
        ListCase{"OverlongForm", "A\xC0\xAF", {}, "Line 1 of the class list is not UTF-8 text."},
        ListCase{
            "Surrogate", "Ada\n\xED\xA0\x80\n", {}, "Line 2 of the class list is not UTF-8 text."},
        ListCase{"ControlCharacter",
                 "Ada\nAl\x01n\n",
                 {},
                 "Line 2 of the class list holds a control character."},
        ListCase{"TabInsideName",
                 "Ada\tLovelace\n",
                 {},
                 "Line 1 of the class list holds a control character."},
        ListCase{"SixtyOneCharacters",
                 "Ada\n" + std::string(61, 'b') + "\n",
                 {},
                 "Line 2 of the class list is longer than 60 characters."},
        ListCase{"FiveHundredAndOneNames",
                 "\n" + Lines(501),
                 {},
                 "Line 502 of the class list is a name past the 500 a class list may hold."}),
    test_support::RowName());

// The accepted side of the limit, next to the row with 501 names. The size is asserted first
// because front and back need a vector that is not empty.
TEST(ClassList, FiveHundredNamesInTheirOrder) {
    std::vector<std::string> names;
    ASSERT_EQ(circuits::ReadClassList(Lines(500), names), "");
    ASSERT_EQ(names.size(), 500u);
    EXPECT_EQ(names.front(), "Name 1");
    EXPECT_EQ(names.back(), "Name 500");
}

}  // namespace
