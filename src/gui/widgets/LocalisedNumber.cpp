/*
 * Replaces the point in already formatted numbers with the default locale's separator, one
 * character at a time; where that separator is a point, the text comes back unchanged.
 */
#include "gui/widgets/LocalisedNumber.h"

#include <QLocale>

namespace {

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString LocalisedNumber(std::string_view text) {
    QString written = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QString point = QLocale().decimalPoint();
    if (point == QLatin1String(".")) {
        return written;
    }
    QString shown;
    shown.reserve(written.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        // The bounds are tested first, so both neighbours exist when read: "4.50:1." changes its
        // first point and keeps its last.
        const bool decimal = written.at(i) == QLatin1Char('.') && i > 0 && i + 1 < written.size() &&
                             IsDigit(written.at(i - 1)) && IsDigit(written.at(i + 1));
        if (decimal) {
            shown += point;
        } else {
            shown += written.at(i);
        }
    }
    return shown;
}
