/*
 * Mounts a size-limited tmpfs on a temporary folder, fills it until a wanted amount of space is
 * left, and judges the files written by a test. The constructor either mounts or records a reason,
 * so unavailable() has to be read before a test relies on the limit. leaveFree measures with
 * freeBytes and takes up the surplus in one hidden file, which files() leaves out. The free
 * functions at the end work on any path and need no mount.
 */
#include "tests/support/small_file_system.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstring>

namespace {

const QString kFiller = QStringLiteral(".filler");

}  // namespace

SmallFileSystem::SmallFileSystem(qint64 bytes) {
    if (::geteuid() != 0) {
        unavailable_ = QStringLiteral("mounting a small file system needs root");
        return;
    }
    if (!folder_.isValid()) {
        unavailable_ = QStringLiteral("no folder to mount it on");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs",
                MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        unavailable_ = QStringLiteral("tmpfs cannot be mounted here: %1")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted_ = true;
}

SmallFileSystem::~SmallFileSystem() {
    // This runs before folder_ is destroyed, so QTemporaryDir finds a plain folder to remove.
    // MNT_DETACH detaches the mount even while a file in it is still open.
    if (mounted_) {
        ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
}

QString SmallFileSystem::path(const QString& name) const {
    return folder_.filePath(name);
}

qint64 SmallFileSystem::freeBytes() const {
    struct statvfs status {};
    if (::statvfs(QFile::encodeName(folder_.path()).constData(), &status) != 0) {
        return -1;
    }
    // f_bavail counts units of f_frsize bytes.
    return static_cast<qint64>(status.f_bavail) * static_cast<qint64>(status.f_frsize);
}

bool SmallFileSystem::leaveFree(qint64 bytes) {
    // The old filler goes first, so that its space counts as free again and calls can follow each
    // other with any sizes. With 1048576 bytes free and 65536 wanted, the new filler takes 983040.
    const QByteArray filler = QFile::encodeName(path(kFiller));
    ::unlink(filler.constData());
    const qint64 taken = freeBytes() - bytes;
    if (taken < 0) {
        return false;
    }
    if (taken == 0) {
        return true;
    }
    const int descriptor = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (descriptor < 0) {
        return false;
    }
    // posix_fallocate reserves real blocks, where a file merely extended to that length would be a
    // hole taking no space. It returns its error instead of setting errno.
    const bool filled = ::posix_fallocate(descriptor, 0, taken) == 0;
    ::close(descriptor);
    // The filler occupies whole blocks, so slightly less than asked may remain.
    return filled && freeBytes() <= bytes;
}

QStringList SmallFileSystem::files() const {
    QStringList names =
        QDir(folder_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(kFiller);
    return names;
}

bool IsReadablePdf(const QString& fileName) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {fileName});
    // A pdfinfo that is not installed fails here too, so the answer is then false for every file.
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitStatus() != QProcess::NormalExit ||
        pdfinfo.exitCode() != 0) {
        return false;
    }
    // pdfinfo reads a damaged file by rebuilding its table and says so on standard error.
    if (!pdfinfo.readAllStandardError().isEmpty()) {
        return false;
    }
    for (const QByteArray& line : pdfinfo.readAllStandardOutput().split('\n')) {
        if (line.startsWith("Pages:")) {
            return line.mid(6).trimmed().toInt() > 0;
        }
    }
    return false;
}

bool IsWellFormedSvg(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QXmlStreamReader xml(&file);
    bool svgRoot = false;
    while (!xml.atEnd()) {
        // Only the first element is checked for its name, but reading goes on to the end so that a
        // later error or a cut-off file is noticed.
        if (xml.readNext() == QXmlStreamReader::StartElement && !svgRoot) {
            if (xml.name() != QStringLiteral("svg")) {
                return false;
            }
            svgRoot = true;
        }
    }
    return !xml.hasError() && svgRoot;
}

QByteArray FileBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
