/*
 * Draws pseudo-random texts for edit boxes, from ordinary numbers to near-numbers, overlong texts
 * and unusual characters, and tells which texts hold printable characters only. RandomBoxText
 * first draws one of ten kinds, then composes a number, picks from a fixed list or strings random
 * characters together. The only state is the caller's generator, which the draws advance, so in
 * one build the same seed, separators and order of calls give the same texts again.
 */
#include "diodes/tests/hostile_texts.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace diodes_test {

namespace {

// The result runs from 0 to count - 1, so count must be at least 1, and a list given to Pick must
// not be empty.
int Draw(std::mt19937& random, int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

QString Pick(std::mt19937& random, const QStringList& texts) {
    return texts.at(Draw(random, static_cast<int>(texts.size())));
}

// A value of a plausible size for a circuit: a few digits, maybe a fraction and an exponent.
QString PlausibleNumber(std::mt19937& random, const QString& decimal) {
    QString text = QString::number(Draw(random, 2000));
    if (Draw(random, 2) == 0) {
        // The fraction gets no leading zeros: a drawn 5 is appended as ".5", not ".005".
        text += decimal + QString::number(Draw(random, 1000));
    }
    if (Draw(random, 5) == 0) {
        // The exponent lies between -3 and 3, which keeps the size below two million: at most
        // 1999.999e3.
        text += (Draw(random, 2) == 0 ? u'E' : u'e') + QString::number(Draw(random, 7) - 3);
    }
    if (Draw(random, 8) == 0) {
        text.prepend(Draw(random, 2) == 0 ? u'-' : u'+');
    }
    return text;
}

QString Repeated(const QString& part, int times) {
    return part.repeated(times);
}

QString RandomPrintable(std::mt19937& random, int length) {
    QString text;
    for (int i = 0; i < length; ++i) {
        // 95 codes from the space, 32 to 126, are the printable ASCII characters; a 96th would let
        // in the control character 127.
        text += QChar(u' ' + Draw(random, 95));
    }
    return text;
}

}  // namespace

QString RandomBoxText(std::mt19937& random, const QString& decimal) {
    const QString other =
        decimal == QStringLiteral(".") ? QStringLiteral(",") : QStringLiteral(".");
    // Two of the ten values lead to a plausible number, and the default takes only the value 9.
    switch (Draw(random, 10)) {
        case 0:
        case 1:
            return PlausibleNumber(random, decimal);
        case 2:  // the separator of the other regional setting, grouping, units
            return Pick(random, {"1" + other + "5", "2" + other + "75", "1" + other + "000",
                                 "1.000,5", "1,000.5", "1 000", "5 V", "10" + decimal + "5 mA",
                                 " 2" + decimal + "5 ", decimal + "5", "5" + decimal});
        case 3:
            return Pick(random,
                        {"",  " ", "   ", "a",    "abc", "V",   "mA",       "x",    "e",  "E",
                         "O", "l", "Inf", "-inf", "NaN", "nan", "infinity", "0x10", "1O", "١٢"});
        case 4:  // beyond the range, at its edges, and signs
            return Pick(random, {"1e308",
                                 "1e309",
                                 "-1e309",
                                 "1E-400",
                                 "-1E-400",
                                 "1e99999999999999999999",
                                 "1e-99999999999999999999",
                                 "4.9e-324",
                                 "1.7976931348623157e308",
                                 "1E300",
                                 "1E-300",
                                 "-1E300",
                                 "1e15",
                                 "999999999999999999999",
                                 "0",
                                 "-0",
                                 "-5",
                                 "+7",
                                 "0" + decimal + "000001",
                                 "-0" + decimal + "0"});
        case 5:  // syntax that is almost a number
            return Pick(random, {"+", "-", ".", ",", "e5", "1e", "1e+", "--1", "+-1", "1..2",
                                 "1,,2", ".e1", "1e5.5", "1;2", "1" + decimal + "2" + decimal + "3",
                                 "1" + decimal + "5e" + decimal + "5", "1 2"});
        case 6:  // around the length limit of a number, and long garbage
            // The zeros followed by a 1 make texts of 255 and 256 characters. The whole list is
            // built before Pick draws, so this case uses up the draws for 300 random characters
            // whichever text is chosen.
            return Pick(random,
                        {Repeated("1", 300), Repeated("0", 254) + "1", Repeated("0", 255) + "1",
                         Repeated("a", 300), "1" + Repeated(" ", 298) + "1",
                         Repeated(" ", 299) + "1", RandomPrintable(random, 300)});
        case 7:  // other scripts and symbols
            return Pick(random, {"Ω", "µA", "₁₂", "٣", "５", "😀", "1,5 €", "שלום", "𝟏", "e\u0301",
                                 "1\u00A0000", "1\u202F000", "\u00A05", "\u221E", "½"});
        case 8:  // control and invisible format characters, only pasted
            // "\x01" and "5" are separate literals because a hex escape would take in the 5 as a
            // further digit. The null character is added as a QChar because a plain literal would
            // end at it.
            return Pick(random,
                        {"\t", "\t5\t", "1\n2", "\r\n", "5\x01",
                         "\x01"
                         "5",
                         "\x7f", "\x1b", QString(QChar(u'\0')) + "1", "1" + QString(QChar(u'\0')),
                         QString(QChar(0xFEFF)) + "1", "1\u200B", "\u2028"});
        default:
            return RandomPrintable(random, 1 + Draw(random, 12));
    }
}

bool Typable(const QString& text) {
    // An empty text passes. The test sees single UTF-16 units, so a character stored as a
    // surrogate pair, such as the emoji above, counts as not typable.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

}  // namespace diodes_test
