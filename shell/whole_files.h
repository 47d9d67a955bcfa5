#pragma once
// Files written whole or not at all, one file or a group of files that belong together (a sheet
// and its key). Each file's contents go to a temporary file beside it; every write, the flush and
// the sync are checked; only when every file of the group is complete do they replace their
// targets, together. Any failure or a cancel leaves no new file and every existing one byte for
// byte as it was, and says why in the system's words ("No space left on device").
//
// Only regular files are replaced: an existing device, FIFO, socket or directory is refused and
// never touched, and so is a file without write permission, also for root, whom the system would
// let through. A symbolic link is followed and the file it points to is replaced. A replaced file
// keeps its permissions (and, for root, its owner).

#include <QString>
#include <functional>
#include <vector>

class QIODevice;

namespace quorvane {

struct FileWrite {
    enum class Outcome { Written, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    QString reason;    // why it failed
    QString fileName;  // the file of the group that failed, as it was handed in
};

// Writes a file's contents into the device and returns Written, Cancelled, or Failed with its
// reason; a failed write to the device needs no reason of its own, the system's is taken.
using FileContents = std::function<FileWrite(QIODevice& device)>;

struct FileToWrite {
    QString fileName;
    FileContents contents;
};

// The files are written in their order and replace their targets only if all were written.
FileWrite WriteFiles(const std::vector<FileToWrite>& files);
FileWrite WriteFile(const QString& fileName, const FileContents& contents);

}  // namespace quorvane
