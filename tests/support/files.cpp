/*
 * Puts bytes on disk unchanged and switches the process-wide working directory for the length of a
 * test.
 */
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

ScratchWorkingDirectory::ScratchWorkingDirectory() : previous_(QDir::currentPath()) {
    entered_ = directory_.isValid() && QDir::setCurrent(directory_.path());
}

ScratchWorkingDirectory::~ScratchWorkingDirectory() {
    // Members are destroyed after this body, so the process leaves the directory before its
    // removal.
    QDir::setCurrent(previous_);
}
