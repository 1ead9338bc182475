#include "gui/widgets/WindowFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <array>

namespace {

// Liberation Sans keeps the proportions the layouts were drawn for; the
// system's own sans (DejaVu on many systems) is wide enough to clip texts.
constexpr std::array<const char*, 2> kFamilies = {"MS Sans Serif", "Liberation Sans"};

// Proportional sans families the run set and the package bring.
constexpr std::array<const char*, 2> kProportionalSans = {"DejaVu Sans", "Liberation Sans"};

} // namespace

void EnsureProportionalApplicationFont() {
    QFont font = QApplication::font();
    if (!QFontInfo(font).fixedPitch()) {
        return;
    }
    QStringList families;
    for (const char* family : kProportionalSans) {
        families << QLatin1StringView(family);
    }
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

QFont WindowFont(double points, bool bold) {
    // Asked once: much cheaper than letting the font matcher hunt for a
    // fallback on every font.
    // (families() reads the list the toolkit builds anyway; hasFamily() would
    // also run fontconfig's alias substitution for each name.)
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* candidate : kFamilies) {
            if (installed.contains(QLatin1StringView(candidate))) {
                return QString(QLatin1StringView(candidate));
            }
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
