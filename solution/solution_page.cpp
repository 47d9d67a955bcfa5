/*
 * Builds the HTML of the page shown in the solution window's text view, as one string.
 * SolutionPageHtml picks the parts: with a problem, its title, the table of answers if it carries
 * them and the worked solution; without one, a hint. The run's score ends the page in both cases.
 * Formulas and sentences arrive from the core as tokens and pass through Html and TokenHtml, while
 * names and units go through Escaped, and the tags are put around them here. The helpers share no
 * state, so every call builds the page anew from its arguments.
 */
#include "solution/solution_page.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "circuits/circuit_problem.h"
#include "circuits/formula_text.h"
#include "circuits/marks.h"
#include "circuits/number_text.h"
#include "circuits/slips.h"
#include "circuits/solution.h"
#include "circuits/value_ranges.h"
#include "shell/utf8.h"

namespace {

using circuits::Token;
using circuits::TokenKind;
using circuits::Tokens;

// Core texts are UTF-8 and may hold characters that HTML reads as markup: "a<b" becomes "a&lt;b".
// Apply it once and before any tag is added; a second pass would put "&amp;lt;" into the page.
QString Escaped(std::string_view text) {
    return quorvane::FromUtf8(text).toHtmlEscaped();
}

// Which fields count depends on the kind: a symbol's subscript and a number's unit are used, the
// other kinds give their text alone.
QString TokenHtml(const Token& token) {
    switch (token.kind) {
        case TokenKind::Symbol:
            return QStringLiteral("<i>%1</i>").arg(Escaped(token.text)) +
                   (token.subscript.empty()
                        ? QString()
                        : QStringLiteral("<sub>%1</sub>").arg(Escaped(token.subscript)));
        case TokenKind::Number:
            // A number and its unit are never split over two lines.
            return Escaped(token.text) + (token.unit.empty()
                                              ? QString()
                                              : QStringLiteral("&nbsp;") + Escaped(token.unit));
        // Both leave the switch for the plain escaped text below, as would a kind added later
        // without a case of its own.
        case TokenKind::Text:
        case TokenKind::Operator:
            break;
    }
    return Escaped(token.text);
}

// The blanks between the tokens are the core's own: two tokens stand apart exactly where their
// plain text puts a blank between them.
bool BlankBetween(const Token& before, const Token& after) {
    // Compares lengths: if the pair prints in 5 characters and the two tokens alone in 2 and 2, 5
    // > 4 means a blank between them. The pair has to be printed together, since the blank depends
    // on both neighbours.
    return circuits::PlainText(Tokens{before, after}).size() >
           circuits::PlainText(before).size() + circuits::PlainText(after).size();
}

// Joins the tokens' markup, with the blank outside their tags. No tokens give an empty string.
QString Html(const Tokens& tokens) {
    QString html;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (i > 0 && BlankBetween(tokens[i - 1], tokens[i])) {
            html += u' ';
        }
        html += TokenHtml(tokens[i]);
    }
    return html;
}

// "current through R" starts a line as "Current through R".
Tokens Capitalised(Tokens tokens) {
    // Only a leading Text token changes; a symbol keeps its case. The test for a to z also leaves
    // the bytes of a multi-byte UTF-8 character alone. The list was taken by value, so the
    // caller's stays as it was.
    if (!tokens.empty() && tokens.front().kind == TokenKind::Text && !tokens.front().text.empty()) {
        char& first = tokens.front().text.front();
        if (first >= 'a' && first <= 'z') {
            first = static_cast<char>(first - 'a' + 'A');
        }
    }
    return tokens;
}

// The same unbreakable blank as in TokenHtml, for values that come as plain strings instead of
// tokens. Without a unit no blank trails the number.
QString WithUnit(const std::string& number, std::string_view unit) {
    return Escaped(number) + (unit.empty() ? QString() : QStringLiteral("&nbsp;") + Escaped(unit));
}

QString Heading(const QString& text) {
    return QStringLiteral("<h3>%1</h3>").arg(text);
}

// The result is the tail of the model sentence in ProblemTitle, hence the leading comma; any other
// diode gives nothing and the sentence ends after "diode model".
QString MaterialName(std::string_view diode) {
    if (diode == circuits::kSilicon) {
        return QStringLiteral(", silicon diode");
    }
    if (diode == circuits::kGermanium) {
        return QStringLiteral(", germanium diode");
    }
    return QString();
}

QString ProblemTitle(const circuits::SolvedProblem& problem) {
    QString title =
        QStringLiteral("<h2>%1</h2>")
            .arg(Escaped(circuits::aCircuitTitles.at(static_cast<std::size_t>(problem.circuit))));
    if (circuits::DependsOnModel(problem.circuit)) {
        QString model = Escaped(circuits::aModelNames.at(static_cast<std::size_t>(problem.model)));
        // Changes the first character in place, so the model's name must not be empty.
        model[0] = model[0].toUpper();
        title += QStringLiteral("<p>%1 diode model%2.</p>").arg(model, MaterialName(problem.diode));
    }
    // The designed ranges go without saying, as they always have.
    if (!problem.valueSet.empty() && problem.valueSet != circuits::DesignedRanges().name) {
        title += QStringLiteral("<p>Drawn from the exercise values: %1.</p>")
                     .arg(Escaped(problem.valueSet));
    }
    return title;
}

// An answer left blank gets no unit, which would otherwise stand alone in the cell.
QString TypedText(const circuits::AnswerReview& answer) {
    return answer.typed.empty() ? QStringLiteral("(empty)")
                                : WithUnit(answer.typed, answer.entry.unit);
}

// The notes under one answer, each headed by its symbol: "IT₁: follows from your R = …".
QString AnswerNotes(const circuits::AnswerReview& answer, const QString& symbol) {
    QString notes;
    // The full stop after a note is added here, so the note's tokens should bring none. A slip's
    // sentence below runs straight on into "That gives", so it has to bring its own.
    for (const Tokens& note : circuits::ReviewNotes(answer)) {
        notes += QStringLiteral("<li>%1: %2.</li>").arg(symbol, Html(note));
    }
    for (const circuits::SlipDiagnosis& slip : answer.slips) {
        notes += QStringLiteral("<li>%1: %2 That gives %3.</li>")
                     .arg(symbol, Html(circuits::SlipSentence(*slip.slip)),
                          WithUnit(slip.slippedText, answer.entry.unit));
    }
    return notes;
}

// One row per answer: the symbol, what was typed, the correct value and the mark; below the table,
// the rule they were marked by, then what the review says of them.
QString AnswerTable(const std::vector<circuits::AnswerReview>& answers) {
    int right = 0;
    QString rows;
    QString notes;
    for (const circuits::AnswerReview& answer : answers) {
        right += answer.right ? 1 : 0;
        // Made once per answer, so that the table row and the notes below it show the same symbol.
        const QString symbol = Html({circuits::SymbolToken(answer.entry.quantity)});
        rows += QStringLiteral(
                    "<tr><td>%1</td><td align=\"right\">%2</td>"
                    "<td align=\"right\">%3</td><td>%4</td></tr>")
                    .arg(symbol, TypedText(answer), WithUnit(answer.correct, answer.entry.unit),
                         answer.right ? QStringLiteral("✓ right") : QStringLiteral("✗ wrong"));
        notes += AnswerNotes(answer, symbol);
    }
    // One rule is printed for the whole table, taken from the first answer, so the answers of one
    // problem must share it. An empty list has no first answer and falls back to Designed.
    const circuits::MarkingRule rule =
        answers.empty() ? circuits::MarkingRule::Designed : answers.front().rule;
    return Heading(QStringLiteral("Your answers")) +
           QStringLiteral("<p>%1 of %2 right.</p>").arg(right).arg(answers.size()) +
           QStringLiteral(
               "<table cellpadding=\"3\"><tr><th align=\"left\">Quantity</th>"
               "<th>Your answer</th><th>Correct</th><th align=\"left\">Mark</th></tr>") +
           rows + QStringLiteral("</table>") +
           QStringLiteral("<p>Marked by the rule \u201c%1\u201d.</p>")
               .arg(Escaped(circuits::MarkingRuleCaption(rule))) +
           (notes.isEmpty() ? QString()
                            : QStringLiteral("<p>About your answers:</p><ul>%1</ul>").arg(notes));
}

QString GivenValues(const std::vector<circuits::GivenValue>& given) {
    QString items;
    for (const circuits::GivenValue& value : given) {
        items += QStringLiteral("<li>%1: %2 = %3</li>")
                     .arg(Html(Capitalised(value.what)), Html({value.symbol}),
                          WithUnit(value.text, value.unit));
    }
    return Heading(QStringLiteral("Given")) + QStringLiteral("<ul>%1</ul>").arg(items);
}

// Writes one step in either of two forms. With a reason: "I = 0: reason". Otherwise the chain
// formula, inserted values, result, as in "I = U / R = 10 V / 2 Ω = 5 A".
QString StepHtml(const circuits::SolutionStep& step) {
    QString html = Html(Capitalised(step.what)) + QStringLiteral(": ") + Html({step.symbol}) +
                   QStringLiteral(" = ");
    // A reason takes precedence: the formula, the inserted values and the result's unit are then
    // not printed.
    if (!step.reason.empty()) {
        html += Escaped(step.result) + QStringLiteral(": ") + Html(step.reason);
    } else {
        html += Html(step.formula);
        // Skipped when there is nothing to insert, or the chain would show two equals signs in a
        // row.
        if (!step.substituted.empty()) {
            html += QStringLiteral(" = ") + Html(step.substituted);
        }
        html += QStringLiteral(" = ") + WithUnit(step.result, step.unit);
    }
    if (step.shown) {
        html +=
            QStringLiteral(" (shown as <b>%1</b>)").arg(WithUnit(step.shownResult, step.shownUnit));
    }
    return html;
}

// Serves the main solution and the steps inside a note; each call opens its own list, so the
// numbering starts again at 1.
QString Steps(const std::vector<circuits::SolutionStep>& steps) {
    QString items;
    for (const circuits::SolutionStep& step : steps) {
        items += QStringLiteral("<li>%1</li>").arg(StepHtml(step));
    }
    return QStringLiteral("<ol>%1</ol>").arg(items);
}

QString Deviations(const std::vector<circuits::Deviation>& deviations) {
    if (deviations.empty()) {
        return QString();
    }
    QString rows;
    // Each figure comes with its own unit, since the two-pass value, the exact one and their
    // difference may be given in different ones. A missing percentage leaves its cell empty but
    // present, which keeps the row at five columns.
    for (const circuits::Deviation& deviation : deviations) {
        rows += QStringLiteral(
                    "<tr><td>%1</td><td align=\"right\">%2</td>"
                    "<td align=\"right\">%3</td><td align=\"right\">%4</td>"
                    "<td align=\"right\">%5</td></tr>")
                    .arg(Html({deviation.symbol}), WithUnit(deviation.twoPass, deviation.unit),
                         WithUnit(deviation.exact, deviation.exactUnit),
                         WithUnit(deviation.difference, deviation.differenceUnit),
                         deviation.percent.empty() ? QString() : WithUnit(deviation.percent, "%"));
    }
    return QStringLiteral(
               "<table cellpadding=\"3\"><tr><th align=\"left\">Quantity</th>"
               "<th>Two passes</th><th>Exact</th><th>Difference</th>"
               "<th>Relative</th></tr>") +
           rows + QStringLiteral("</table>");
}

QString Notes(const std::vector<circuits::SolutionNote>& notes) {
    if (notes.empty()) {
        return QString();
    }
    QString html = Heading(QStringLiteral("Notes"));
    for (const circuits::SolutionNote& note : notes) {
        html += QStringLiteral("<p>%1</p>").arg(Html(note.text));
        // Checked here because Steps writes its list tags even for no steps; Deviations makes that
        // check itself.
        if (!note.steps.empty()) {
            html += Steps(note.steps);
        }
        html += Deviations(note.deviations);
        if (!note.summary.empty()) {
            html += QStringLiteral("<p>%1</p>").arg(Html(note.summary));
        }
    }
    return html;
}

// The solution is worked out again from the problem's circuit, model, diode and values each time a
// page is built; the problem itself carries no finished steps to this function.
QString WorkedSolution(const circuits::SolvedProblem& problem) {
    const circuits::Solution solution =
        circuits::BuildSolution(problem.circuit, problem.model, problem.diode, problem.values);
    return GivenValues(solution.given) + Heading(QStringLiteral("Solution")) +
           QStringLiteral("<p>%1</p><p>%2</p>")
               .arg(Html(solution.rounding), Html(solution.assumption)) +
           Steps(solution.steps) + Notes(solution.notes);
}

// Two cells in the order of the headings "Answered" and "Right"; every table that uses it must
// keep those columns side by side.
QString TallyText(const circuits::Tally& tally) {
    return QStringLiteral("<td align=\"right\">%1</td><td align=\"right\">%2</td>")
        .arg(tally.answered)
        .arg(tally.right);
}

// In the order of the menus and the dialog: circuit 5 before circuit 4.
constexpr int kCircuitsAsListed[] = {1, 2, 3, 5, 4};

// Only once an exercise was drawn from other ranges than the designed ones.
QString ValueSetScore(const circuits::ScoreSheet& score) {
    // True for an empty list as well, so a run without answers shows no table. One other set is
    // enough to list them all: with 5 answers from the designed ranges and 2 from a file, both
    // rows appear.
    const bool designedOnly =
        std::all_of(score.valueSets.begin(), score.valueSets.end(),
                    [](const auto& set) { return set.first == circuits::DesignedRanges().name; });
    if (designedOnly) {
        return {};
    }
    QString rows;
    for (const auto& [name, tally] : score.valueSets) {
        // Both texts go in through one arg call, so a "%2" within a set's name stays as it is and
        // is not taken for the second place.
        rows += QStringLiteral("<tr><td>%1</td>%2</tr>").arg(Escaped(name), TallyText(tally));
    }
    return QStringLiteral(
               "<table cellpadding=\"3\"><tr><th align=\"left\">Exercise values</th>"
               "<th>Answered</th><th>Right</th></tr>") +
           rows + QStringLiteral("</table>");
}

QString Score(const circuits::RunScore& score) {
    const circuits::ScoreSheet& sheet = score.InForce();
    const circuits::ScoreSheet& apart = score.otherModel;
    // Decides on the fourth column everywhere: the heading, each circuit's row, the own exercises
    // and the total must all follow it, or the rows would differ in length.
    const bool anyApart = apart.total.answered > 0;
    const auto otherModelCell = [anyApart](const circuits::Tally& tally) {
        return anyApart ? QStringLiteral("<td align=\"right\">%1</td>").arg(tally.answered)
                        : QString();
    };
    QString rows;
    // The circuit's number is used directly as the index, without subtracting 1, so the titles and
    // both sheets' tallies need an entry at index 5.
    for (const int circuit : kCircuitsAsListed) {
        const auto slot = static_cast<std::size_t>(circuit);
        rows +=
            QStringLiteral("<tr><td>%1</td>%2%3</tr>")
                .arg(Escaped(circuits::aCircuitTitles.at(slot)), TallyText(sheet.circuits.at(slot)),
                     otherModelCell(apart.circuits.at(slot)));
    }
    rows += QStringLiteral("<tr><td>Own exercises</td>%1%2</tr>")
                .arg(TallyText(sheet.own), otherModelCell(apart.own));
    return Heading(QStringLiteral("Score of this run")) +
           QStringLiteral("<p>%1 answered, %2 of them right.</p>")
               .arg(quorvane::FromUtf8(circuits::ExerciseCount(sheet.total.answered)))
               .arg(sheet.total.right) +
           (anyApart ? QStringLiteral("<p>%1 answered under another model, counted apart.</p>")
                           .arg(quorvane::FromUtf8(circuits::ExerciseCount(apart.total.answered)))
                     : QString()) +
           QStringLiteral("<p>Marking rule in force: \u201c%1\u201d.</p>")
               .arg(Escaped(circuits::MarkingRuleCaption(score.rule))) +
           QStringLiteral(
               "<table cellpadding=\"3\"><tr><th align=\"left\">Circuit</th>"
               "<th>Answered</th><th>Right</th>%1</tr>")
               .arg(anyApart ? QStringLiteral("<th>Under another model</th>") : QString()) +
           rows +
           QStringLiteral("<tr><td><b>Total</b></td>%1%2</tr></table>")
               .arg(TallyText(sheet.total), otherModelCell(apart.total)) +
           ValueSetScore(sheet);
}

}  // namespace

// The answers are optional within the problem: a calculation without them goes from the title
// straight to the solution, while a list that is present but empty still prints its table, with "0
// of 0 right."
QString SolutionPageHtml(const std::optional<circuits::SolvedProblem>& problem,
                         const circuits::RunScore& score) {
    QString html;
    if (problem) {
        html += ProblemTitle(*problem);
        if (problem->answers) {
            html += AnswerTable(*problem->answers);
        }
        html += WorkedSolution(*problem);
    } else {
        html += QStringLiteral(
            "<p>The worked solution appears here after \u201cAnswer\u201d in an exercise and "
            "after a successful \u201cCalculation\u201d.</p>");
    }
    return html + Score(score);
}
