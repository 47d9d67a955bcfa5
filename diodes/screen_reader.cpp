#include "diodes/screen_reader.h"

#include <QHash>
#include <QLabel>
#include <QString>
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

}  // namespace

void AnnounceCaption(const QLabel* label) {
    if (QWidget* box = label->buddy()) {
        box->setAccessibleName(label->text());
    }
    if (auto* box = qobject_cast<QWidget*>(label->property(kUnitOf).value<QObject*>())) {
        box->setAccessibleDescription(SpokenUnit(label->text()));
    }
}

void LabelBox(QLabel* label, QWidget* box, QLabel* unit) {
    label->setBuddy(box);
    unit->setProperty(kUnitOf, QVariant::fromValue(static_cast<QObject*>(box)));
    AnnounceCaption(label);
    AnnounceCaption(unit);
}
