#pragma once
// The exercise values a teacher picks: the built-in sets by name, or a range file read when the
// user has chosen it. The main window's settings and the worksheet dialog offer the same three
// choices and read a file the same way.

#include <QString>
#include <functional>
#include <optional>

#include "circuits/value_ranges.h"

class QWidget;

namespace quorvane {

// The choices in their order, with their captions.
enum class ValuesChoice { Designed, Realistic, File };
QString ValuesChoiceCaption(ValuesChoice choice);

// Asks for a range file, the platform's dialog unless ask is set (tests hand in a name); an
// empty name means the user changed their mind.
QString AskRangeFileName(QWidget* parent, const std::function<QString()>& ask);

// The set the file describes; when it is refused, the message box says why and that inForce
// stays, and there is none.
std::optional<circuits::RangeSet> ReadChosenRangeFile(QWidget* parent, const QString& fileName,
                                                      const circuits::RangeSet& inForce);

}  // namespace quorvane
