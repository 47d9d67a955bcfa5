#pragma once
// Data files that a test writes into the working directory, as a user or a broken installation
// would leave them.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Writes the bytes as the whole file; a failure fails the test.
void WriteFile(const QString& name, const QByteArray& bytes);

// A fresh, empty working directory for as long as it lives; the one before comes back after it.
class ScratchWorkingDirectory {
  public:
    ScratchWorkingDirectory();
    ~ScratchWorkingDirectory();
    ScratchWorkingDirectory(const ScratchWorkingDirectory&) = delete;
    ScratchWorkingDirectory& operator=(const ScratchWorkingDirectory&) = delete;

    // Whether the directory was made and is now the working directory.
    bool entered() const { return entered_; }

  private:
    QString previous_;
    QTemporaryDir directory_;
    bool entered_ = false;
};
