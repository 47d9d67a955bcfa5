#pragma once
// A file system of its own for a test, small enough to fill: a tmpfs with a size limit, mounted
// on a fresh folder for as long as the object lives. Mounting needs root (as CI runs); a test
// skips with the reason when it cannot be made.

#include <QString>
#include <QTemporaryDir>

class SmallFileSystem {
  public:
    explicit SmallFileSystem(qint64 bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Empty when mounted; otherwise why not.
    const QString& unavailable() const { return unavailable_; }
    QString path(const QString& name) const;
    // Takes up space with a file of its own (not among files()) so that `bytes` are left free,
    // to the file system's block; false when that much is not free.
    bool leaveFree(qint64 bytes);
    qint64 freeBytes() const;
    // The names in the folder, hidden ones too, without the filler.
    QStringList files() const;

  private:
    QTemporaryDir folder_;
    QString unavailable_;
    bool mounted_ = false;
};

// Whether the bytes are a PDF that poppler's pdfinfo reads whole, with at least one page.
bool IsReadablePdf(const QString& fileName);
// Whether the file is well-formed XML with an <svg> root.
bool IsWellFormedSvg(const QString& fileName);

QByteArray FileBytes(const QString& fileName);
