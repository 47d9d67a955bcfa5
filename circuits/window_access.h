#pragma once
// The only way the calculations reach a window: read or write the text of a named control
// ("edVS", "laDiode") and move the keyboard focus to a named box. The main window implements it
// over its widgets; tests implement it over a plain map of texts.

#include <string>
#include <string_view>

namespace circuits {

class WindowAccess {
  public:
    virtual ~WindowAccess() = default;
    virtual std::string Text(std::string_view name) const = 0;
    virtual void SetText(std::string_view name, std::string_view text) = 0;
    virtual void SetFocus(std::string_view name) = 0;
};

}  // namespace circuits
