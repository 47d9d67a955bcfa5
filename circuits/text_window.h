#pragma once
// A window made of a plain map of texts: the generator writes an exercise into it where no real
// window is, as for a worksheet, and the texts are read back as the main window would show them.

#include <map>
#include <string>
#include <string_view>

#include "circuits/window_access.h"

namespace circuits {

class TextWindow : public WindowAccess {
  public:
    std::string Text(std::string_view name) const override;
    void SetText(std::string_view name, std::string_view text) override;
    // There is no focus to move.
    void SetFocus(std::string_view) override {}

  private:
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace circuits
