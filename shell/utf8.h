#pragma once
// The program's texts are UTF-8: the core's texts become Qt's through this one conversion.

#include <QString>
#include <string_view>

namespace quorvane {

QString FromUtf8(std::string_view text);

}  // namespace quorvane
