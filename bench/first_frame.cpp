#include "bench/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

QuitOnFirstFrame::QuitOnFirstFrame() {
    QCoreApplication::instance()->installEventFilter(this);
}

bool QuitOnFirstFrame::eventFilter(QObject* watched, QEvent* event) {
    if (!exposed && event->type() == QEvent::Expose) {
        auto* window = qobject_cast<QWindow*>(watched);
        if (window != nullptr && window->isExposed()) {
            exposed = true;
            // The window paints while this expose event is delivered; the queued quit runs once
            // that frame has been drawn and flushed.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}
