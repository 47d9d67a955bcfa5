#pragma once
// Putting text into an edit box as the user does, with real key events.

#include <QString>

class QLineEdit;

struct Typing {
    // A click into the box first, which moves the focus there; without it the keys go to the
    // box and the focus stays where it was.
    bool click = true;
    // The whole text replaced (Ctrl+A, Delete), or the text added at its end.
    bool replace = true;
    // Pasted from the clipboard (Ctrl+V) rather than typed key by key.
    bool paste = false;
};

void EnterText(QLineEdit* box, const QString& text, Typing how = {});
