#pragma once
// Chooses a menu item as the user does with the mouse: a click on its menu in the menu bar, a click
// on each submenu on the way and a click on the item. A clicked submenu would open only after the
// hover delay; the Right key opens it at once, as it does for the user.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <utility>
#include <vector>

namespace diodes_test {

inline void CloseOpenMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

// False when the item could not be chosen (it or a menu on the way is disabled); the menus that
// were opened are closed again.
inline bool ClickMenuItem(QMenuBar* bar, QAction* item) {
    std::vector<std::pair<QMenu*, QAction*>> steps;  // from the bar down: a menu, what to click
    QAction* action = item;
    for (auto* menu = qobject_cast<QMenu*>(item->parent()); menu != nullptr;
         menu = qobject_cast<QMenu*>(menu->parent())) {
        steps.insert(steps.begin(), {menu, action});
        action = menu->menuAction();
    }
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    for (const auto& [menu, next] : steps) {
        if (QApplication::activePopupWidget() != menu) {
            CloseOpenMenus();
            return false;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(next).center());
        if (next->menu() != nullptr) {
            QTest::keyClick(menu, Qt::Key_Right);
        }
    }
    const bool chosen = QApplication::activePopupWidget() == nullptr;
    CloseOpenMenus();
    return chosen;
}

}  // namespace diodes_test
