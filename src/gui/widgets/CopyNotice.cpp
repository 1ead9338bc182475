#include "gui/widgets/CopyNotice.h"

#include "gui/widgets/SpokenNote.h"
#include "gui/widgets/WidgetHelpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

constexpr int kGapToAnchor = 2;
constexpr int kPadding = 3;

} // namespace

CopyNotice::CopyNotice(QWidget* window)
    // A tooltip window: above the others, outside the window manager's focus
    // handling and the owner's layout, so no control moves and no focus goes.
    : QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("copyNotice"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(kPadding);
    setAutoFillBackground(true);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

CopyNotice* CopyNotice::Of(const QWidget* window) {
    return window->findChild<CopyNotice*>(QString(), Qt::FindDirectChildrenOnly);
}

CopyNotice* CopyNotice::Show(QWidget* window, const QRect& beside, const QString& message,
                             int shownMilliseconds) {
    CopyNotice* notice = Of(window);
    if (notice == nullptr) {
        notice = new CopyNotice(window);
    }
    // A label's accessible name is its text; the window's title says the
    // same to tools that list windows.
    const QRect shownAt = notice->isVisible() ? notice->geometry() : QRect();
    notice->setText(message);
    notice->setWindowTitle(message);
    notice->adjustSize();
    notice->Place(beside);
    if (shownAt.isValid() && notice->geometry() != shownAt && OnWayland()) {
        // A Wayland popup stays where the compositor put it when it was
        // shown, at that size, whatever moves come later; shown anew, it
        // goes beside the control that copied this time, and is kept on the
        // screen at its new size.
        notice->hide();
    }
    notice->show();
    notice->raise();
    // The tooltip window is outside the window the user is in; the spoken
    // note is in it.
    SpokenNote::Say(window, message);
    notice->hideTimer_.start(shownMilliseconds);
    return notice;
}

void CopyNotice::Place(const QRect& beside) {
    QPoint at = beside.bottomLeft() + QPoint(0, kGapToAnchor + 1);
    const QScreen* screen = QGuiApplication::screenAt(beside.center());
    if (screen == nullptr) {
        screen = parentWidget()->screen();
    }
    const QRect free = screen->availableGeometry();
    if (at.y() + height() > free.bottom()) {
        // No room below: above the whole window, so nothing in it is covered.
        at.setY(parentWidget()->frameGeometry().top() - height() - kGapToAnchor);
    }
    at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() - width())));
    move(at);
}

qsizetype CharacterCount(const QString& text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())) {
            ++count;
        }
    }
    return count;
}
