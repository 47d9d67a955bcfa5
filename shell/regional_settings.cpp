/*
 * Passes the system locale's separators on as UTF-8 strings, in which a no-break space takes two
 * bytes.
 */
#include "shell/regional_settings.h"

#include <QLocale>

#include "circuits/number_text.h"

namespace quorvane {

void ApplyRegionalSeparators() {
    const QLocale locale = QLocale::system();
    circuits::SetSeparators(
        {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()});
}

}  // namespace quorvane
