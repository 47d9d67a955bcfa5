#include "circuits/diode_catalogue.h"

namespace circuits {

namespace {

// The PIV item of each catalogue type, types 1 to 10.
constexpr std::array<std::int32_t, 10> aPIVItemOfType{0, 3, 5, 6, 7, 0, 1, 2, 3, 4};

}  // namespace

std::int32_t MaterialOfType(std::int32_t typeIndex) {
    return typeIndex <= 5 ? kSiliconItem : kGermaniumItem;
}

std::int32_t PIVItemOfType(std::int32_t typeIndex) {
    return aPIVItemOfType.at(static_cast<std::size_t>(typeIndex - 1));
}

std::string DiodeOfMaterial(std::string_view material) {
    return std::string(material.substr(0, 2));
}

}  // namespace circuits
