#pragma once
// Which shared libraries the test process has loaded.

#include <QByteArray>
#include <QFile>

// Whether the process has mapped a shared library whose path holds the text.
inline bool Loaded(const QByteArray& name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}
