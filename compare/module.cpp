// The entry of the comparison module, looked up by name when the main window loads it.

#include "compare/compare_module.h"
#include "compare/fcompare.h"

extern "C" Q_DECL_EXPORT CompareWindow* QuorvaneCreateCompareWindow(QWidget* parent) {
    return new TfCompare(parent);
}
