// The comparison plugin's root object, the one entry that the plugin exports.

#include <QObject>

#include "compare/compare_module.h"
#include "compare/fcompare.h"

class TfCompareFactory : public QObject, public CompareWindowFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVANE_COMPARE_WINDOW_FACTORY_IID)
    Q_INTERFACES(CompareWindowFactory)

  public:
    CompareWindow* CreateCompareWindow(QWidget* parent) override { return new TfCompare(parent); }
};

#include "module.moc"
