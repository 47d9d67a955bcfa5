/*
 * Passes the system locale's decimal and group separators to the number code as UTF-8, possibly
 * several bytes each.
 */
#include "regional_settings.h"

#include <QLocale>

#include "number_text.h"

namespace quorvane {

void ApplyRegionalSeparators() {
    const QLocale locale = QLocale::system();
    circuits::SetSeparators(
        {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()});
}

}  // namespace quorvane
