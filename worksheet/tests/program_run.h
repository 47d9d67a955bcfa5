#pragma once
// The program run from the command line as a teacher's script runs it, with its exit status and
// what it printed. QUORVANE_PROGRAM is the program's path, given by the test's build.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline ProgramRun RunProgram(
    const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    const QString& workingDirectory = QString(),
    const QString& executable = QStringLiteral(QUORVANE_PROGRAM)) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(workingDirectory);
    program.start(executable, arguments);
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "the program did not end normally";
        program.kill();
        program.waitForFinished();
    }
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}
