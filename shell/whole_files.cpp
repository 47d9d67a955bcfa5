#include "shell/whole_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace quorvane {

namespace {

using Outcome = FileWrite::Outcome;

// In Qt's words, which are English for the common failures whatever the language.
QString SystemReason(int error) {
    return qt_error_string(error);
}

// The temporary file as a device for the writers. Its own buffer is written in large blocks with
// every write checked; the first failure sticks, so that nothing a writer does afterwards can
// hide it. (A file device's buffered last bytes are written only when it closes, where a failure
// may go unreported.)
class TemporaryFile final : public QIODevice {
  public:
    explicit TemporaryFile(int descriptor) : descriptor_(descriptor) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    ~TemporaryFile() override {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Failure() const { return failure_; }

    // Writes what is left, makes it durable and closes the file; false with Failure() set when
    // any of it failed.
    bool Finish() {
        QIODevice::close();
        if (drain() && ::fsync(descriptor_) != 0) {
            failure_ = errno;
        }
        if (::close(descriptor_) != 0 && failure_ == 0) {
            failure_ = errno;
        }
        descriptor_ = -1;
        return failure_ == 0;
    }

    bool seek(qint64 position) override {
        if (!drain() || ::lseek(descriptor_, position, SEEK_SET) < 0) {
            failure_ = failure_ != 0 ? failure_ : errno;
            return false;
        }
        return QIODevice::seek(position);
    }

  protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override {
        if (failure_ != 0) {
            return -1;
        }
        buffer_.append(data, size);
        if (buffer_.size() >= kBlock && !drain()) {
            return -1;
        }
        return size;
    }

  private:
    static constexpr qsizetype kBlock = 64 * 1024;

    bool drain() {
        const char* next = buffer_.constData();
        qsizetype left = buffer_.size();
        while (left > 0 && failure_ == 0) {
            const ssize_t written = ::write(descriptor_, next, static_cast<size_t>(left));
            if (written > 0) {
                next += written;
                left -= written;
            } else if (written == 0) {
                failure_ = EIO;
            } else if (errno != EINTR) {
                failure_ = errno;
            }
        }
        buffer_.clear();
        return failure_ == 0;
    }

    int descriptor_;
    int failure_ = 0;
    QByteArray buffer_;
};

const char* FileTypeName(mode_t mode) {
    switch (mode & S_IFMT) {
        case S_IFDIR:
            return "directory";
        case S_IFCHR:
            return "character device";
        case S_IFBLK:
            return "block device";
        case S_IFIFO:
            return "FIFO";
        case S_IFSOCK:
            return "socket";
        default:
            return "special file";
    }
}

// Write permission as the mode bits give it. The system lets root write any file, but a file
// nobody may write is meant to stay as it is, also when root runs the program.
bool MayWrite(const QByteArray& path, const struct stat& status) {
    if (::geteuid() == 0) {
        return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    }
    return ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0;
}

// Where a file of the group goes, once its name has been checked.
struct Target {
    QByteArray path;  // the regular file to replace or create, its folder resolved
    bool exists = false;
    struct stat status {};
};

bool SameFile(const Target& one, const Target& other) {
    return one.path == other.path ||
           (one.exists && other.exists && one.status.st_dev == other.status.st_dev &&
            one.status.st_ino == other.status.st_ino);
}

QByteArray ResolvedPath(const QByteArray& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) != nullptr ? QByteArray(resolved) : QByteArray();
}

// The target of a name, or the reason it is refused.
QString FindTarget(const QString& fileName, Target& target) {
    QByteArray path = QFile::encodeName(fileName);
    if (fileName.isEmpty() || QFile::decodeName(path) != fileName || path.contains('\0')) {
        return QStringLiteral("The name cannot be written in the file system's encoding");
    }
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0) {
        if (S_ISLNK(status.st_mode)) {
            path = ResolvedPath(path);
            if (path.isEmpty() || ::stat(path.constData(), &status) != 0) {
                return QStringLiteral("It is a symbolic link to no file");
            }
        }
        if (!S_ISREG(status.st_mode)) {
            return QStringLiteral("It is a %1, not a regular file")
                .arg(QLatin1String(FileTypeName(status.st_mode)));
        }
        if (!MayWrite(path, status)) {
            return SystemReason(EACCES);
        }
        target.exists = true;
        target.status = status;
    } else if (errno != ENOENT) {
        return SystemReason(errno);
    }
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray base = path.mid(slash + 1);
    if (base.isEmpty()) {
        return SystemReason(EISDIR);
    }
    const QByteArray folder = ResolvedPath(slash < 0 ? QByteArray(".") : path.left(slash + 1));
    if (folder.isEmpty()) {
        return SystemReason(errno);
    }
    target.path = (folder == "/" ? folder : folder + '/') + base;
    return {};
}

// A new file of a name of its own in the target's folder, created with the permissions a new
// file gets; or -1 with errno set.
int CreateBeside(const QByteArray& target, QByteArray& name) {
    const QByteArray folder = target.left(target.lastIndexOf('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + ".quorvane-" +
               QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        const int descriptor =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
    return -1;
}

// One file of the group on its way: the temporary file with its contents, and, while the group
// replaces its targets, the old file kept aside to be put back.
struct Pending {
    Target target;
    QByteArray temporary;
    QByteArray kept;
    bool keptByMoving = false;  // the file system has no hard links: moved aside at commit
    bool replaced = false;
};

// The files of a group on their way; whatever is left of them when the write ends, also by an
// exception from a writer, goes.
struct PendingFiles {
    explicit PendingFiles(std::size_t count) : files(count) {}
    ~PendingFiles() {
        for (const Pending& file : files) {
            if (!file.temporary.isEmpty() && !file.replaced) {
                ::unlink(file.temporary.constData());
            }
            if (!file.kept.isEmpty()) {
                ::unlink(file.kept.constData());
            }
        }
    }
    PendingFiles(const PendingFiles&) = delete;
    PendingFiles& operator=(const PendingFiles&) = delete;

    std::vector<Pending> files;
};

// The temporary file of a file of the group, with its contents, flushed and synced.
FileWrite WriteTemporary(const FileToWrite& file, Pending& pending) {
    const int descriptor = CreateBeside(pending.target.path, pending.temporary);
    if (descriptor < 0) {
        const int error = errno;
        pending.temporary.clear();
        return {Outcome::Failed, SystemReason(error), file.fileName};
    }
    TemporaryFile device(descriptor);
    const struct stat& old = pending.target.status;
    // Only what differs is changed: a file system without owners and modes of its own (FAT)
    // refuses any change, even to what it shows already.
    struct stat created {};
    if (pending.target.exists) {
        if (::fstat(descriptor, &created) != 0) {
            return {Outcome::Failed, SystemReason(errno), file.fileName};
        }
        if (::geteuid() == 0 && (created.st_uid != old.st_uid || created.st_gid != old.st_gid) &&
            ::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
            return {Outcome::Failed, SystemReason(errno), file.fileName};
        }
        if ((created.st_mode & 07777) != (old.st_mode & 07777) &&
            ::fchmod(descriptor, old.st_mode & 07777) != 0) {
            return {Outcome::Failed, SystemReason(errno), file.fileName};
        }
    }
    FileWrite written = file.contents(device);
    written.fileName = file.fileName;
    if (written.outcome == Outcome::Cancelled) {
        return written;
    }
    if (device.Failure() != 0) {
        return {Outcome::Failed, SystemReason(device.Failure()), file.fileName};
    }
    if (written.outcome != Outcome::Written) {
        return written;
    }
    if (!device.Finish()) {
        return {Outcome::Failed, SystemReason(device.Failure()), file.fileName};
    }
    return written;
}

// A second name for each existing target of a group, so that a failure while the group replaces
// its targets can put the old files back. On a failure, failedAt is the file it concerns.
QString KeepOldFiles(std::vector<Pending>& pending, std::size_t& failedAt) {
    for (failedAt = 0; failedAt < pending.size(); ++failedAt) {
        Pending& file = pending[failedAt];
        if (!file.target.exists) {
            continue;
        }
        const int placeholder = CreateBeside(file.target.path, file.kept);
        if (placeholder < 0) {
            const int error = errno;
            file.kept.clear();
            return SystemReason(error);
        }
        ::close(placeholder);
        ::unlink(file.kept.constData());
        if (::link(file.target.path.constData(), file.kept.constData()) == 0) {
            continue;
        }
        const int error = errno;
        if (error != EPERM && error != EOPNOTSUPP && error != EMLINK && error != ENOSYS) {
            file.kept.clear();
            return SystemReason(error);
        }
        // No hard links here (FAT): the old file is moved aside just before it is replaced, to
        // the name reserved by an empty file until then.
        const int reserved =
            ::open(file.kept.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (reserved < 0) {
            const int error = errno;
            file.kept.clear();
            return SystemReason(error);
        }
        ::close(reserved);
        file.keptByMoving = true;
    }
    return {};
}

void PutBack(std::vector<Pending>& pending) {
    for (Pending& file : pending) {
        if (!file.replaced) {
            continue;
        }
        if (file.target.exists) {
            ::rename(file.kept.constData(), file.target.path.constData());
            file.kept.clear();
        } else {
            ::unlink(file.target.path.constData());
        }
        file.replaced = false;
    }
}

// Every temporary file takes the place of its target, or none does.
FileWrite ReplaceTargets(const std::vector<FileToWrite>& files, std::vector<Pending>& pending) {
    if (pending.size() > 1) {
        std::size_t failedAt = 0;
        if (const QString reason = KeepOldFiles(pending, failedAt); !reason.isEmpty()) {
            return {Outcome::Failed, reason, files[failedAt].fileName};
        }
    }
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Pending& file = pending[i];
        if (file.keptByMoving &&
            ::rename(file.target.path.constData(), file.kept.constData()) != 0) {
            const FileWrite failed{Outcome::Failed, SystemReason(errno), files[i].fileName};
            PutBack(pending);
            return failed;
        }
        if (::rename(file.temporary.constData(), file.target.path.constData()) != 0) {
            const FileWrite failed{Outcome::Failed, SystemReason(errno), files[i].fileName};
            if (file.keptByMoving) {
                ::rename(file.kept.constData(), file.target.path.constData());
                file.kept.clear();
            }
            PutBack(pending);
            return failed;
        }
        file.replaced = true;
    }
    return {Outcome::Written, {}, {}};
}

}  // namespace

FileWrite WriteFiles(const std::vector<FileToWrite>& files) {
    PendingFiles group(files.size());
    std::vector<Pending>& pending = group.files;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (const QString reason = FindTarget(files[i].fileName, pending[i].target);
            !reason.isEmpty()) {
            return {Outcome::Failed, reason, files[i].fileName};
        }
        for (std::size_t earlier = 0; earlier < i; ++earlier) {
            if (SameFile(pending[earlier].target, pending[i].target)) {
                return {Outcome::Failed, QStringLiteral("The same file is named twice"),
                        files[i].fileName};
            }
        }
    }
    FileWrite result{Outcome::Written, {}, {}};
    for (std::size_t i = 0; i < files.size() && result.outcome == Outcome::Written; ++i) {
        result = WriteTemporary(files[i], pending[i]);
    }
    if (result.outcome == Outcome::Written) {
        result = ReplaceTargets(files, pending);
    }
    return result;
}

FileWrite WriteFile(const QString& fileName, const FileContents& contents) {
    return WriteFiles({FileToWrite{fileName, contents}});
}

}  // namespace quorvane
