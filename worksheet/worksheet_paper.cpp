/*
 * Derives a default paper size from the system locale.
 */
#include "worksheet/worksheet_paper.h"

#include <QLocale>

namespace quorvane {

circuits::PaperSize RegionalPaper() {
    // Unlike QLocale(), system() ignores QLocale::setDefault, so an application-set locale leaves
    // the paper unchanged.
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? circuits::PaperSize::Letter
               : circuits::PaperSize::A4;
}

}  // namespace quorvane
