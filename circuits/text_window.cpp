#include "circuits/text_window.h"

namespace circuits {

std::string TextWindow::Text(std::string_view name) const {
    const auto it = texts_.find(name);
    return it == texts_.end() ? std::string() : it->second;
}

void TextWindow::SetText(std::string_view name, std::string_view text) {
    texts_.insert_or_assign(std::string(name), std::string(text));
}

}  // namespace circuits
