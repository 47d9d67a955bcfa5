// The catalogue of the selection dialog: what each type fixes, and the material as the main window
// keeps it.

#include <gtest/gtest.h>

#include <string_view>

#include "circuits/diode_catalogue.h"
#include "circuits/tests/record_fields.h"

namespace {

struct TypeRow {
    const char* name;  // the type's item text
    int material;      // item of the material list
    const char* piv;   // text of the PIV item it selects
};

class CatalogueType : public testing::TestWithParam<TypeRow> {};

TEST_P(CatalogueType, FixesItsMaterialAndItsPIV) {
    const TypeRow& row = GetParam();
    int type = 0;
    while (circuits::aDiodeTypes.at(static_cast<std::size_t>(type)) != row.name) {
        ++type;
    }
    EXPECT_EQ(circuits::MaterialOfType(type), row.material);
    EXPECT_EQ(circuits::aDiodePIVs.at(static_cast<std::size_t>(circuits::PIVItemOfType(type))),
              row.piv);
}

INSTANTIATE_TEST_SUITE_P(
    Types, CatalogueType,
    testing::Values(TypeRow{"1N4001", 0, "  50 V"}, TypeRow{"1N4002", 0, "100 V"},
                    TypeRow{"1N4003", 0, "200 V"}, TypeRow{"1N4004", 0, "400 V"},
                    TypeRow{"1N4005", 0, "600 V"}, TypeRow{"1N60", 1, "  50 V"},
                    TypeRow{"1N34A", 1, "  60 V"}, TypeRow{"1N100A", 1, "  80 V"},
                    TypeRow{"1N270", 1, "100 V"}, TypeRow{"1N277", 1, "120 V"}),
    RowName());

TEST(Catalogue, CustomStartsAsSilicon) {
    EXPECT_EQ(circuits::aDiodeTypes[0], "Custom");
    EXPECT_EQ(circuits::MaterialOfType(0), 0);
    EXPECT_EQ(circuits::aDiodeMaterials[0], "Silicon");
    EXPECT_EQ(circuits::aDiodeMaterials[1], "Germanium");
}

TEST(Catalogue, TheMaterialIsKeptAsItsFirstTwoLetters) {
    EXPECT_EQ(circuits::DiodeOfMaterial("Silicon"), "Si");
    EXPECT_EQ(circuits::DiodeOfMaterial("Germanium"), "Ge");
}

}  // namespace
