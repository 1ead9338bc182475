#include "gui/startup/DeferredIconStyle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// Stands for one of the base style's standard icons and asks the style for it
// the first time anyone needs a picture or a size.
class DeferredStandardIconEngine final : public QIconEngine {
public:
    DeferredStandardIconEngine(QStyle* style, QStyle::StandardPixmap which,
                               Qt::LayoutDirection direction)
        : style_(style), which_(which), direction_(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Loaded().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Loaded().availableSizes(mode, state);
    }
    bool isNull() override { return Loaded().isNull(); }
    [[nodiscard]] QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    [[nodiscard]] QIconEngine* clone() const override {
        auto* copy = new DeferredStandardIconEngine(style_, which_, direction_);
        copy->loaded_ = loaded_;
        copy->icon_ = icon_;
        return copy;
    }

private:
    QIcon& Loaded() {
        if (!loaded_) {
            loaded_ = true;
            if (style_ != nullptr) {
                // The arrow points the way the menu bar runs.
                QStyleOption option;
                option.direction = direction_;
                icon_ = style_->standardIcon(which_, &option);
            }
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    bool loaded_ = false;
    QIcon icon_;
};

class DeferredIconStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton) {
            const Qt::LayoutDirection direction =
                option != nullptr ? option->direction : QGuiApplication::layoutDirection();
            return QIcon(new DeferredStandardIconEngine(baseStyle(), which, direction));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

// The proxy takes the style the application chose (the platform's, or the one
// given with -style) as its base and owns it from then on; the application
// owns the proxy, which the analyser cannot see.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void InstallDeferredIconStyle() {
    QApplication::setStyle(new DeferredIconStyle(QApplication::style()));
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
