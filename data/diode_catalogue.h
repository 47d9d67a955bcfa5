#pragma once
// The diodes the selection dialog offers: the items of its three lists, and what a catalogue type
// fixes, its material and its breakdown voltage (an item of the PIV list).

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace diode_catalogue {

// Item indexes of the type list and of the material list.
inline constexpr std::int32_t kCustomType = 0;
inline constexpr std::int32_t kSiliconItem = 0;
inline constexpr std::int32_t kGermaniumItem = 1;

inline const QString sSilicon = QStringLiteral("Silicon");
inline const QString sGermanium = QStringLiteral("Germanium");

inline const QStringList aDiodeTypes{
    QStringLiteral("Custom"), QStringLiteral("1N4001"), QStringLiteral("1N4002"),
    QStringLiteral("1N4003"), QStringLiteral("1N4004"), QStringLiteral("1N4005"),
    QStringLiteral("1N60"),   QStringLiteral("1N34A"),  QStringLiteral("1N100A"),
    QStringLiteral("1N270"),  QStringLiteral("1N277"),
};
inline const QStringList aDiodeMaterials{sSilicon, sGermanium};
// The two empty items at the end are never selected.
inline const QStringList aDiodePIVs{
    QStringLiteral("  50 V"),
    QStringLiteral("  60 V"),
    QStringLiteral("  80 V"),
    QStringLiteral("100 V"),
    QStringLiteral("120 V"),
    QStringLiteral("200 V"),
    QStringLiteral("400 V"),
    QStringLiteral("600 V"),
    QString(),
    QString(),
};

// The PIV item of each catalogue type, types 1 to 10.
inline constexpr std::array<std::int32_t, 10> aPIVItemOfType{0, 3, 5, 6, 7, 0, 1, 2, 3, 4};

// Types up to 1N4005 are silicon diodes, the later ones germanium; "Custom" starts as silicon.
inline std::int32_t MaterialOfType(std::int32_t typeIndex) {
    return typeIndex <= 5 ? kSiliconItem : kGermaniumItem;
}

inline std::int32_t PIVItemOfType(std::int32_t typeIndex) {
    return aPIVItemOfType.at(static_cast<std::size_t>(typeIndex - 1));
}

}  // namespace diode_catalogue
