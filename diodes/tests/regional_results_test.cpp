// With a decimal comma in the regional settings, values are typed and results shown with it.

#include "main_window_fixture.h"

namespace diodes_test {

TEST_F(MainWindowTest, ResultsUseTheRegionalDecimalSeparator) {
    type("edVS", "10");
    type("edR1", "1000");
    pressAction();
    EXPECT_EQ(box("edVD")->text(), "0,700");
    EXPECT_EQ(box("edID")->text(), "9,300");

    layOut("calc", 4, 2, "");
    type("edVS", "20");
    type("edVS2", "40");
    type("edVLamp", "10");
    type("edILamp", "1");
    type("edIDVS1", "0,5");
    pressAction();
    EXPECT_EQ(box("edR1")->text(), "6,667");
}

}  // namespace diodes_test
