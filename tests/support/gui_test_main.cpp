// Test main for the GUI tests: a real QApplication on the offscreen platform unless another one
// was chosen, with the regional settings read as the program reads them at start-up.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "shell/regional_settings.h"

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    quorvane::ApplyRegionalSeparators();
    return RUN_ALL_TESTS();
}
