/*
 * Refills the comparison table from texts that are already finished. The old items are dropped and
 * the table is resized to the headers given, new read-only items are set for headers and cells,
 * and last the heights are fitted to the rows. The table owns each item once it is set. Every
 * entry of cells needs as many texts as there are column headers, because the loops index it by
 * the header counts.
 */
#include "compare/fcompare_table.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QTableWidget>

#include "shell/utf8.h"

namespace {

// Cells can be selected and copied, never edited.
QTableWidgetItem* ReadOnlyItem(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment);
    return item;
}

void MarkInForce(QTableWidgetItem* item) {
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    item->setBackground(QBrush(QColor(255, 251, 240)));
}

}  // namespace

void FillComparisonTable(QTableWidget* table, const circuits::ComparisonTable& comparison) {
    // Deletes the header items too, which clearContents() would keep.
    table->clear();
    const auto rows = static_cast<int>(comparison.rowHeaders.size());
    const auto columns = static_cast<int>(comparison.columnHeaders.size());
    table->setRowCount(rows);
    table->setColumnCount(columns);
    for (int column = 0; column < columns; ++column) {
        auto* header =
            ReadOnlyItem(quorvane::FromUtf8(comparison.columnHeaders[column]), Qt::AlignCenter);
        // An index outside 0 to columns - 1 marks no column.
        if (column == comparison.inForceColumn) {
            MarkInForce(header);
        }
        table->setHorizontalHeaderItem(column, header);
    }
    for (int row = 0; row < rows; ++row) {
        table->setVerticalHeaderItem(row,
                                     ReadOnlyItem(quorvane::FromUtf8(comparison.rowHeaders[row]),
                                                  Qt::AlignLeft | Qt::AlignVCenter));
        for (int column = 0; column < columns; ++column) {
            auto* cell = ReadOnlyItem(quorvane::FromUtf8(comparison.cells[row][column]),
                                      Qt::AlignRight | Qt::AlignVCenter);
            if (column == comparison.inForceColumn) {
                MarkInForce(cell);
            }
            table->setItem(row, column, cell);
        }
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // One line of text a row, and the table as high as its rows, no empty room below them.
    QHeaderView* rowHeaders = table->verticalHeader();
    // The user cannot drag a row higher, so the height fixed below stays right.
    rowHeaders->setSectionResizeMode(QHeaderView::Fixed);
    rowHeaders->setDefaultSectionSize(table->fontMetrics().height() + 8);
    // No cell stands out as chosen before the user chooses one.
    table->setCurrentItem(nullptr);
    // The table's scroll bars are off, so a height too small would cut rows off. With a header of
    // 25, five rows of 25 and a frame of 1 it is 25 + 125 + 2 = 152.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          rows * rowHeaders->defaultSectionSize() + 2 * table->frameWidth());
}
