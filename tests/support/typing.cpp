/*
 * Sends a QLineEdit the mouse and key events of a user, in the order that Typing chooses. The old
 * text is selected and deleted, or the cursor moved to its end, before new text arrives; empty
 * text with replace therefore just clears the box.
 */
#include "tests/support/typing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

void EnterText(QLineEdit* box, const QString& text, Typing how) {
    if (how.click) {
        QTest::mouseClick(box, Qt::LeftButton);
    }
    if (how.replace) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
    } else {
        QTest::keyClick(box, Qt::Key_End);
    }
    if (text.isEmpty()) {
        return;
    }
    if (how.paste) {
        // This overwrites whatever the clipboard held.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, static_cast<char>(c.unicode()));
        } else {
            // A key of another keyboard layout: no key code Qt knows, only its text.
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}
