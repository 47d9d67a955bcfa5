#pragma once
// The diodes the selection dialog offers: the items of its three lists, and what a catalogue type
// fixes, its material and its breakdown voltage (an item of the PIV list).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace circuits {

// Item indexes of the type list and of the material list.
inline constexpr std::int32_t kCustomTypeItem = 0;
inline constexpr std::int32_t kSiliconItem = 0;
inline constexpr std::int32_t kGermaniumItem = 1;

inline constexpr std::string_view kSiliconName = "Silicon";
inline constexpr std::string_view kGermaniumName = "Germanium";

inline constexpr std::array<std::string_view, 11> aDiodeTypes = {
    "Custom", "1N4001", "1N4002", "1N4003", "1N4004", "1N4005",
    "1N60",   "1N34A",  "1N100A", "1N270",  "1N277",
};
inline constexpr std::array<std::string_view, 2> aDiodeMaterials = {kSiliconName, kGermaniumName};
// The two empty items at the end are never selected.
inline constexpr std::array<std::string_view, 10> aDiodePIVs = {
    "  50 V", "  60 V", "  80 V", "100 V", "120 V", "200 V", "400 V", "600 V", "", "",
};

// Types up to 1N4005 are silicon diodes, the later ones germanium; "Custom" starts as silicon.
std::int32_t MaterialOfType(std::int32_t typeIndex);

// The PIV item of a catalogue type, 1 to 10.
std::int32_t PIVItemOfType(std::int32_t typeIndex);

// The material as the main window keeps it, its first two letters: "Silicon" gives "Si",
// "Germanium" "Ge".
std::string DiodeOfMaterial(std::string_view material);

}  // namespace circuits
