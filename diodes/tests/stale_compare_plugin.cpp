// A comparison plugin of another version of the interface, as the build of an older program
// leaves it behind. The program must refuse it from its metadata alone: loading it ends the test
// process at once, and so does creating its root object.

#include <QObject>
#include <QWidget>
#include <QtPlugin>
#include <cstdlib>

namespace {

[[maybe_unused]] const bool kLoaded = (std::abort(), true);

}  // namespace

class StaleCompareWindowFactory {
  public:
    virtual ~StaleCompareWindowFactory() = default;
    virtual QWidget* CreateCompareWindow(QWidget* parent) = 0;
};

#define STALE_COMPARE_WINDOW_FACTORY_IID "org.quorvane.Quorvane.CompareWindowFactory/0"
Q_DECLARE_INTERFACE(StaleCompareWindowFactory, STALE_COMPARE_WINDOW_FACTORY_IID)

class StaleFactory : public QObject, public StaleCompareWindowFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID STALE_COMPARE_WINDOW_FACTORY_IID)
    Q_INTERFACES(StaleCompareWindowFactory)

  public:
    StaleFactory() { std::abort(); }
    QWidget* CreateCompareWindow(QWidget* /*parent*/) override { std::abort(); }
};

#include "stale_compare_plugin.moc"
