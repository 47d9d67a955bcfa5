#pragma once
// The calculations' access to the main window: the controls by their names ("edVS", "laDiode").
// An edit box gives and takes its text, a label its caption.

#include <string>
#include <string_view>

#include "circuits/window_access.h"

class QWidget;

class WindowBoxes : public circuits::WindowAccess {
  public:
    explicit WindowBoxes(QWidget* window) : window_(window) {}

    std::string Text(std::string_view name) const override;
    void SetText(std::string_view name, std::string_view text) override;
    void SetFocus(std::string_view name) override;

  private:
    // Throws std::logic_error for a name that is no control of the window.
    QWidget* control(std::string_view name) const;

    QWidget* window_;
};
