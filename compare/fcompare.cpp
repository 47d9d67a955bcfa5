#include "fcompare.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "chart_picture.h"
#include "error_report.h"
#include "fcompare_chart.h"
#include "fcompare_table.h"
#include "marker_labels.h"

namespace {

constexpr int kFontPixels = 15;
constexpr char kPngFilter[] = "PNG picture (*.png)";
constexpr char kSvgFilter[] = "SVG picture (*.svg)";

template <typename Control, typename... Arguments>
Control* Create(const char* name, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(QString::fromLatin1(name));
    return control;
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
    setWindowFlags(Qt::Window);
    setWindowTitle(QStringLiteral("Compare models"));
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont font = this->font();
    font.setPixelSize(kFontPixels);
    setFont(font);
    resize(1240, 860);
}

void TfCompare::createControls() {
    tbCompare = Create<QTableWidget>("tbCompare", this);
    tbCompare->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbCompare->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tbCompare->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tbCompare->setAccessibleName(QStringLiteral("Results under each diode model"));

    laNote = Create<QLabel>("laNote", this);
    laNote->setWordWrap(true);
    laNote->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignRight);
    QFont titleFont = font();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chCompare = Create<QChartView>("chCompare", chart, this);
    chCompare->setRenderHint(QPainter::Antialiasing);
    chCompare->setMinimumHeight(480);
    chCompare->setAccessibleName(QStringLiteral("Chart of the diode models"));
    markerLabels = new MarkerLabels(chart);

    btSavePicture = Create<QPushButton>("btSavePicture", QStringLiteral("Save picture…"), this);
    btClose = Create<QPushButton>("btClose", QStringLiteral("Close"), this);

    auto* buttons = new QHBoxLayout;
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
    connect(btSavePicture, &QPushButton::clicked, this, &TfCompare::btSavePictureClick);
    connect(btClose, &QPushButton::clicked, this, &TfCompare::btCloseClick);
}

void TfCompare::ShowComparison(const circuits::ComparisonTable& table,
                               const circuits::ComparisonChart& chart) {
    FillComparisonTable(tbCompare, table);
    laNote->setText(QString::fromStdString(table.note));
    DrawComparisonChart(chCompare->chart(), *markerLabels, chart);
}

bool TfCompare::SavePicture(const QString& fileName) {
    const QString reason = WriteChartPicture(chCompare, fileName);
    if (reason.isEmpty()) {
        return true;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Save picture"),
                    QStringLiteral("The picture could not be saved to \"%1\": %2.")
                        .arg(QDir::toNativeSeparators(fileName), reason),
                    QMessageBox::Ok, this);
    box.exec();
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
