// The entry of the comparison module, looked up by name when the main window loads it.

#include "compare_module.h"
#include "fcompare.h"

extern "C" Q_DECL_EXPORT CompareWindow* QuorvaneCreateCompareWindow(QWidget* parent) {
    return new TfCompare(parent);
}
