#pragma once
// The chart as a picture file: SVG for a name ending in ".svg" (any case), PNG for any other. The
// picture goes to a temporary file beside the target, which replaces the target only once it is
// complete; a failure removes the temporary file and leaves an existing target as it was.

#include <QString>

class QChartView;

// Returns the reason of a failure, or an empty text when the picture was written.
QString WriteChartPicture(QChartView* view, const QString& fileName);
