#include "diodes/controls.h"

#include <QHash>
#include <QLabel>
#include <QVariant>

namespace {

// The box a unit label stands beside. Qt knows a label's buddy, but not a unit's box.
constexpr char kUnitOf[] = "quorvaneUnitOf";

// Read out as written, the unit captions would be letters and symbols: "Ω" is read as "omega".
QString SpokenUnit(const QString& unit) {
    static const QHash<QString, QString> words = {
        {QStringLiteral("V"), QStringLiteral("volts")},
        {QStringLiteral("Ω"), QStringLiteral("ohms")},
        {QStringLiteral("A"), QStringLiteral("amperes")},
        {QStringLiteral("mA"), QStringLiteral("milliamperes")},
        {QStringLiteral("µA"), QStringLiteral("microamperes")},
        {QStringLiteral("W"), QStringLiteral("watts")},
    };
    return words.value(unit, unit);
}

void TellScreenReaders(const QLabel* label) {
    if (QWidget* box = label->buddy()) {
        box->setAccessibleName(label->text());
    }
    if (auto* box = qobject_cast<QWidget*>(label->property(kUnitOf).value<QObject*>())) {
        box->setAccessibleDescription(SpokenUnit(label->text()));
    }
}

}  // namespace

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SetCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    label->adjustSize();
    TellScreenReaders(label);
}

void SetBold(QLabel* label, bool bold) {
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    label->adjustSize();
}

void LabelBox(QLabel* label, QWidget* box, QLabel* unit) {
    label->setBuddy(box);
    unit->setProperty(kUnitOf, QVariant::fromValue(static_cast<QObject*>(box)));
    TellScreenReaders(label);
    TellScreenReaders(unit);
}
