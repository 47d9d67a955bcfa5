#include "compare/fcompare.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "compare/chart_picture.h"
#include "compare/fcompare_chart.h"
#include "compare/fcompare_table.h"
#include "compare/marker_labels.h"
#include "shell/design_font.h"
#include "shell/designed_controls.h"
#include "shell/error_report.h"
#include "shell/message_box.h"
#include "shell/utf8.h"
#include "shell/window_flags.h"

namespace {

constexpr char kPngFilter[] = "PNG picture (*.png)";
constexpr char kSvgFilter[] = "SVG picture (*.svg)";

// The window's controls are placed by its layouts, not at designed places.
template <typename Control>
Control* CreateNamed(QWidget* parent, const char* name) {
    return quorvane::CreateControl<Control>(parent, name, QRect());
}

}  // namespace

TfCompare::TfCompare(QWidget* parent) : QWidget(parent) {
    createWindow();
    createControls();
    connectHandlers();
}

void TfCompare::createWindow() {
    setObjectName(QStringLiteral("fCompare"));
    // A window of its own beside the main window, which owns it.
    setWindowFlags(quorvane::kWindowWithoutMaximise);
    setWindowTitle(QStringLiteral("Compare models"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(quorvane::DesignFont(font()));
    resize(1240, 860);
}

void TfCompare::createControls() {
    tbCompare = CreateNamed<QTableWidget>(this, "tbCompare");
    tbCompare->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbCompare->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tbCompare->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tbCompare->setAccessibleName(QStringLiteral("Results under each diode model"));

    laNote = CreateNamed<QLabel>(this, "laNote");
    laNote->setWordWrap(true);
    laNote->setTextInteractionFlags(Qt::TextSelectableByMouse);

    chCompare = CreateNamed<QChartView>(this, "chCompare");
    // The view's own chart: another one set in its place would be released, not deleted.
    QChart* chart = chCompare->chart();
    chart->legend()->setAlignment(Qt::AlignRight);
    QFont titleFont = font();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chCompare->setRenderHint(QPainter::Antialiasing);
    chCompare->setMinimumHeight(480);
    chCompare->setAccessibleName(QStringLiteral("Chart of the diode models"));
    markerLabels = new MarkerLabels(chart);

    cbCompareWholeLine = CreateNamed<QCheckBox>(this, "cbCompareWholeLine");
    cbCompareWholeLine->setText(QStringLiteral("Whole load line"));
    cbCompareWholeLine->setAccessibleName(QStringLiteral("Whole load line"));

    btSavePicture = CreateNamed<QPushButton>(this, "btSavePicture");
    btSavePicture->setText(QStringLiteral("Save picture…"));
    btClose = CreateNamed<QPushButton>(this, "btClose");
    btClose->setText(QStringLiteral("Close"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cbCompareWholeLine);
    buttons->addStretch();
    buttons->addWidget(btSavePicture);
    buttons->addWidget(btClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbCompare);
    layout->addWidget(laNote);
    layout->addWidget(chCompare, 1);
    layout->addLayout(buttons);
}

void TfCompare::connectHandlers() {
    // toggled, not clicked: the chart follows the box however it changes.
    connect(cbCompareWholeLine, &QCheckBox::toggled, this, &TfCompare::cbCompareWholeLineClick);
    connect(btSavePicture, &QPushButton::clicked, this, &TfCompare::btSavePictureClick);
    connect(btClose, &QPushButton::clicked, this, &TfCompare::btCloseClick);
}

void TfCompare::ShowComparison(const circuits::ComparisonTable& table,
                               const circuits::ComparisonChart& chart,
                               const circuits::ComparisonChart& wholeLine) {
    FillComparisonTable(tbCompare, table);
    laNote->setText(quorvane::FromUtf8(table.note));
    aroundThePoints = chart;
    wholeLoadLine = wholeLine;
    // Circuit 4 has no load line to widen to; the box keeps its state for the next problem.
    cbCompareWholeLine->setEnabled(circuits::HasLoadLine(chart));
    drawChart();
    // Only what the window shows can be saved: with nothing to compare the chart is blank.
    btSavePicture->setEnabled(!chart.series.empty());
}

void TfCompare::drawChart() {
    const bool whole = cbCompareWholeLine->isChecked() && circuits::HasLoadLine(aroundThePoints);
    DrawComparisonChart(chCompare->chart(), *markerLabels, whole ? wholeLoadLine : aroundThePoints);
}

void TfCompare::cbCompareWholeLineClick() {
    quorvane::RunGuarded(this, [this] { drawChart(); });
}

bool TfCompare::SavePicture(const QString& fileName) {
    const QString reason = WriteChartPicture(chCompare, fileName);
    if (reason.isEmpty()) {
        return true;
    }
    quorvane::ShowMessageBox(
        this, {.title = QStringLiteral("Save picture"),
               .text = QStringLiteral("The picture could not be saved to \"%1\": %2.")
                           .arg(QDir::toNativeSeparators(fileName), reason),
               .icon = QMessageBox::Critical});
    return false;
}

// Qt's own dialog on every desktop, so that it looks and is driven the same everywhere; the
// suffix follows the chosen type when the name has none.
void TfCompare::btSavePictureClick() {
    quorvane::RunGuarded(this, [this] {
        QFileDialog dialog(this, QStringLiteral("Save picture"));
        dialog.setObjectName(QStringLiteral("dlgSavePicture"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({QString::fromLatin1(kPngFilter), QString::fromLatin1(kSvgFilter)});
        dialog.setDefaultSuffix(QStringLiteral("png"));
        connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            dialog.setDefaultSuffix(filter == QString::fromLatin1(kSvgFilter)
                                        ? QStringLiteral("svg")
                                        : QStringLiteral("png"));
        });
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            SavePicture(dialog.selectedFiles().constFirst());
        }
    });
}

// Closing only hides the window; the next "Compare models" shows it again.
void TfCompare::btCloseClick() {
    quorvane::RunGuarded(this, [this] { close(); });
}
