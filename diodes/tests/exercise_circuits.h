#pragma once
// The exercise circuits chosen in the settings menu, as the user clicks them.

#include <gtest/gtest.h>

#include <QAction>

#include "diodes/fdiodes.h"
#include "diodes/tests/menu_clicks.h"

namespace diodes_test {

// Clicks the items whose check mark differs, so that only `circuit` may be drawn.
inline void EnableOnlyExerciseCircuit(TfDiodes& window, int circuit) {
    QAction* const items[] = {nullptr,
                              window.mSettingsCircuits1,
                              window.mSettingsCircuits2,
                              window.mSettingsCircuits3,
                              window.mSettingsCircuits4,
                              window.mSettingsCircuits5};
    for (int n = 1; n <= 5; ++n) {
        if (items[n]->isChecked() != (n == circuit)) {
            ASSERT_TRUE(ClickMenuItem(window.mMenu, items[n])) << n;
        }
    }
}

}  // namespace diodes_test
