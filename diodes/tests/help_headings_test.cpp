// The headings of the help texts: a heading line underlined by a line of "=" or "-" as long as it.
// An underline of another length, or one under an empty line, is a heading broken in editing or a
// merge, which the help window would show as a stray row of signs.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <string>
#include <vector>

#include "help/help_file.h"
#include "tests/support/table_rows.h"

namespace diodes_test {

namespace {

using test_support::PrintTo;

struct HelpFileRow {
    std::string name;
    QString fileName;
};

const std::vector<HelpFileRow> kHelpFiles = {{"ElectronicsHelp", QStringLiteral("help1.txt")},
                                             {"ProgramHelp", QStringLiteral("help2.txt")}};

bool IsUnderline(const QString& line) {
    static const QRegularExpression underline(QStringLiteral("^(=+|-+)$"));
    return line.size() >= 3 && underline.match(line).hasMatch();
}

class HelpHeadingTest : public testing::TestWithParam<HelpFileRow> {};

TEST_P(HelpHeadingTest, EveryUnderlineIsAsLongAsItsHeading) {
    const QStringList lines = quorvane::ReadHelpLines(GetParam().fileName);
    qsizetype headings = 0;
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (!IsUnderline(lines[line])) {
            continue;
        }
        ++headings;
        const QString heading = line > 0 ? lines[line - 1] : QString();
        EXPECT_FALSE(heading.trimmed().isEmpty() || IsUnderline(heading))
            << "line " << line + 1 << " underlines no heading";
        EXPECT_EQ(heading.size(), lines[line].size())
            << "line " << line + 1 << " underlines \"" << heading.toStdString() << "\"";
    }
    EXPECT_GT(headings, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, HelpHeadingTest, testing::ValuesIn(kHelpFiles),
                         test_support::RowName());

}  // namespace

}  // namespace diodes_test
