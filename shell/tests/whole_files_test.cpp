// The writer of whole files: a group of files is written whole or leaves every file as it was,
// whatever fails (the contents, a cancel, a target that is no regular file, the file system's
// space, the replacement itself), with no temporary file left behind.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>

#include "shell/whole_files.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/small_file_system.h"
#include "tests/support/table_rows.h"

namespace {

using quorvane::FileContents;
using quorvane::FileToWrite;
using quorvane::FileWrite;
using Outcome = FileWrite::Outcome;
using test_support::PrintTo;

mode_t Mode(const QString& fileName) {
    struct stat status {};
    return ::lstat(QFile::encodeName(fileName).constData(), &status) == 0 ? status.st_mode : 0;
}

// The permissions a new file gets from this process.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

FileContents Bytes(const QByteArray& bytes) {
    return [bytes](QIODevice& device) -> FileWrite {
        device.write(bytes);
        return {Outcome::Written, {}, {}};
    };
}

void Put(const QString& fileName, const QByteArray& bytes, QFile::Permissions permissions = {}) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    if (permissions) {
        ASSERT_TRUE(file.setPermissions(permissions));
    }
}

QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

TEST(WholeFiles, GroupReplacesAndCreatesItsFilesKeepingPermissions) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString old = dir.filePath(QStringLiteral("sheet.pdf"));
    const QString fresh = dir.filePath(QStringLiteral("key.pdf"));
    Put(old, "last year's sheet", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const FileWrite written =
        quorvane::WriteFiles({{old, Bytes("this year's sheet")}, {fresh, Bytes("its key")}});
    EXPECT_EQ(written.outcome, Outcome::Written) << written.reason.toStdString();
    EXPECT_EQ(FileBytes(old), "this year's sheet");
    EXPECT_EQ(FileBytes(fresh), "its key");
    EXPECT_EQ(Mode(old), S_IFREG | 0640);
    EXPECT_EQ(Mode(fresh), S_IFREG | NewFileMode());
    EXPECT_EQ(Listing(dir.path()),
              (QStringList{QStringLiteral("key.pdf"), QStringLiteral("sheet.pdf")}));
}

// Root replacing a pupil's file leaves it the pupil's.
TEST(WholeFiles, FileReplacedByRootKeepsItsOwner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
    Put(sheet, "last year's sheet");
    const QByteArray path = QFile::encodeName(sheet);
    ASSERT_EQ(::chown(path.constData(), 4321, 4322), 0);
    ASSERT_EQ(::chmod(path.constData(), 0664), 0);
    const FileWrite written = quorvane::WriteFile(sheet, Bytes("this year's sheet"));
    EXPECT_EQ(written.outcome, Outcome::Written) << written.reason.toStdString();
    struct stat status {};
    ASSERT_EQ(::stat(path.constData(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321U);
    EXPECT_EQ(status.st_gid, 4322U);
    EXPECT_EQ(status.st_mode, S_IFREG | 0664);
    EXPECT_EQ(FileBytes(sheet), "this year's sheet");
}

// A group of three: an existing file, a new one, and the third, which fails in the row's way.
struct GroupFailure {
    const char* name;
    // Makes the third file's target and returns its name and contents.
    std::function<FileToWrite(const QDir& dir)> third;
    QString reason;
    Outcome outcome = Outcome::Failed;
    bool contentsWritten = true;  // whether the first two files got as far as their contents
    bool needsRoot = false;
};

class WholeFilesGroup : public testing::TestWithParam<GroupFailure> {};

TEST_P(WholeFilesGroup, LeavesEveryFileAsItWas) {
    const GroupFailure& c = GetParam();
    if (c.needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "only root can make a file immutable";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString old = dir.filePath(QStringLiteral("sheet.pdf"));
    Put(old, "last year's sheet", QFile::ReadOwner | QFile::WriteOwner);
    const FileToWrite third = c.third(QDir(dir.path()));
    const QStringList before = Listing(dir.path());
    // A FIFO is not read: that would wait for a writer.
    const auto contents = [](const QString& fileName) {
        return S_ISREG(Mode(fileName)) ? FileBytes(fileName) : QByteArray("not a regular file");
    };
    const QByteArray thirdBefore = contents(third.fileName);
    const mode_t thirdMode = Mode(third.fileName);
    int contentsCalls = 0;
    const auto counted = [&contentsCalls](const QByteArray& bytes) -> FileContents {
        return [&contentsCalls, bytes](QIODevice& device) -> FileWrite {
            ++contentsCalls;
            device.write(bytes);
            return {Outcome::Written, {}, {}};
        };
    };
    const FileWrite written =
        quorvane::WriteFiles({{old, counted("this year's sheet")},
                              {dir.filePath(QStringLiteral("key.pdf")), counted("its key")},
                              third});
    if (c.needsRoot) {
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), third.fileName});
    }
    EXPECT_EQ(written.outcome, c.outcome);
    EXPECT_EQ(written.reason, c.reason);
    EXPECT_EQ(written.fileName, third.fileName);
    EXPECT_EQ(contentsCalls, c.contentsWritten ? 2 : 0);
    EXPECT_EQ(FileBytes(old), "last year's sheet");
    EXPECT_EQ(Mode(old), S_IFREG | 0600);
    EXPECT_EQ(contents(third.fileName), thirdBefore);
    EXPECT_EQ(Mode(third.fileName), thirdMode);
    EXPECT_EQ(Listing(dir.path()), before) << "no new file and no temporary one";
}

FileToWrite FailingContents(const QDir& dir) {
    return {dir.filePath(QStringLiteral("solutions.pdf")), [](QIODevice& device) -> FileWrite {
                device.write("half a page");
                return {Outcome::Failed, QStringLiteral("The page could not be drawn"), {}};
            }};
}

FileToWrite CancelledContents(const QDir& dir) {
    return {dir.filePath(QStringLiteral("solutions.pdf")), [](QIODevice& device) -> FileWrite {
                device.write("half a page");
                return {Outcome::Cancelled, {}, {}};
            }};
}

FileToWrite Fifo(const QDir& dir) {
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    return {fifo, Bytes("solutions")};
}

FileToWrite SameFileOtherName(const QDir& dir) {
    EXPECT_TRUE(dir.mkdir(QStringLiteral("sub")));
    return {dir.filePath(QStringLiteral("sub/../sheet.pdf")), Bytes("solutions")};
}

// Written and checked like the others, but its target cannot be replaced: the first two are put
// back after they replaced theirs.
FileToWrite Immutable(const QDir& dir) {
    const QString fileName = dir.filePath(QStringLiteral("solutions.pdf"));
    Put(fileName, "last year's solutions");
    EXPECT_EQ(QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), fileName}), 0);
    return {fileName, Bytes("solutions")};
}

INSTANTIATE_TEST_SUITE_P(
    Failures, WholeFilesGroup,
    testing::Values(
        GroupFailure{"ContentsFail", FailingContents,
                     QStringLiteral("The page could not be drawn")},
        GroupFailure{"Cancelled", CancelledContents, QString(), Outcome::Cancelled},
        GroupFailure{"TargetIsAFifo", Fifo, QStringLiteral("It is a FIFO, not a regular file"),
                     Outcome::Failed, false},
        GroupFailure{"SameFileTwice", SameFileOtherName,
                     QStringLiteral("The same file is named twice"), Outcome::Failed, false},
        GroupFailure{"TargetCannotBeReplaced", Immutable, QStringLiteral("Operation not permitted"),
                     Outcome::Failed, true, true}),
    test_support::RowName());

// A writer that throws (a picture that cannot be read in the middle of a sheet) takes its
// temporary file and those of the files before it along.
TEST(WholeFiles, WriterThatThrowsLeavesNothingBehind) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString old = dir.filePath(QStringLiteral("sheet.pdf"));
    Put(old, "last year's sheet");
    const FileContents throwing = [](QIODevice& device) -> FileWrite {
        device.write("half a page");
        throw std::runtime_error("Unable to open file \"d1.jpg\"");
    };
    EXPECT_THROW(quorvane::WriteFiles({{old, Bytes("this year's sheet")},
                                       {dir.filePath(QStringLiteral("key.pdf")), throwing}}),
                 std::runtime_error);
    EXPECT_EQ(FileBytes(old), "last year's sheet");
    EXPECT_EQ(Listing(dir.path()), QStringList{QStringLiteral("sheet.pdf")});
}

// Free space swept through the size of the group: at every step both files are new and whole, or
// neither changed and the reason is the system's.
TEST(WholeFilesOnASmallFileSystem, GroupIsWholeOrUntouchedAtEveryFreeSpace) {
    SmallFileSystem disk(256 * 1024);
    if (!disk.unavailable().isEmpty()) {
        GTEST_SKIP() << disk.unavailable().toStdString();
    }
    const QString sheet = disk.path(QStringLiteral("sheet.pdf"));
    const QString key = disk.path(QStringLiteral("key.pdf"));
    const QByteArray oldSheet(9000, 'o');
    const QByteArray oldKey(5000, 'k');
    const QByteArray newSheet(30000, 'S');
    const QByteArray newKey(20000, 'K');
    int written = 0;
    int refused = 0;
    for (qint64 free = 0; free <= 64 * 1024; free += 4096) {
        SCOPED_TRACE(free);
        Put(sheet, oldSheet);
        Put(key, oldKey);
        ASSERT_TRUE(disk.leaveFree(free));
        const FileWrite result =
            quorvane::WriteFiles({{sheet, Bytes(newSheet)}, {key, Bytes(newKey)}});
        if (result.outcome == Outcome::Written) {
            ++written;
            EXPECT_EQ(FileBytes(sheet), newSheet);
            EXPECT_EQ(FileBytes(key), newKey);
        } else {
            ++refused;
            EXPECT_EQ(result.outcome, Outcome::Failed);
            EXPECT_EQ(result.reason, QStringLiteral("No space left on device"));
            EXPECT_EQ(FileBytes(sheet), oldSheet);
            EXPECT_EQ(FileBytes(key), oldKey);
        }
        EXPECT_EQ(disk.files(),
                  (QStringList{QStringLiteral("key.pdf"), QStringLiteral("sheet.pdf")}));
    }
    EXPECT_GT(written, 0) << "the sweep never reached enough space";
    EXPECT_GT(refused, 0) << "the sweep never ran out of space";
}

}  // namespace
