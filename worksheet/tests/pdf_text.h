#pragma once
// A PDF read back as a reader would: its text page by page through pdftotext, in UTF-8.

#include <QString>
#include <QStringList>

// The text of each page; empty when pdftotext could not read the file (the failure is recorded).
QStringList PdfPages(const QString& fileName);

// Whether the texts occur in the page in this order.
bool ContainsInOrder(const QString& page, const QStringList& texts);
