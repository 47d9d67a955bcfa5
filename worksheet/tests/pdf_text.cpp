/*
 * Runs pdftotext on a PDF, splits what it prints into pages at the form feeds, and checks a page
 * for texts in a given order.
 */
#include "worksheet/tests/pdf_text.h"

#include <gtest/gtest.h>

#include <QProcess>

QStringList PdfPages(const QString& fileName) {
    QProcess pdftotext;
    // The "-" in place of an output file makes pdftotext print to standard output.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                  fileName, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << fileName.toStdString() << ": "
                      << pdftotext.readAllStandardError().toStdString();
        return {};
    }
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    // pdftotext ends every page with a form feed, the last one included.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

bool ContainsInOrder(const QString& page, const QStringList& texts) {
    qsizetype from = 0;
    for (const QString& text : texts) {
        from = page.indexOf(text, from);
        if (from < 0) {
            return false;
        }
        // The next search starts behind this match, so a text listed twice must occur twice.
        from += text.size();
    }
    return true;
}
