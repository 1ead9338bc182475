#include "gui/widgets/SpokenNote.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Long enough for a screen reader on a busy machine to ask for the name while
// the note still shows; it says nothing when it goes.
constexpr int kShownMilliseconds = 5000;

QAccessibleInterface* NotificationFactory(const QString& className, QObject* object) {
    if (className == QLatin1StringView(SpokenNote::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

SpokenNote::SpokenNote(QWidget* window) : QWidget(window) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(NotificationFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Nothing to see: the visible note, where there is one, is its own control.
    setGeometry(0, 0, 0, 0);
    hide();
    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

SpokenNote* SpokenNote::Of(const QWidget* window) {
    return window->findChild<SpokenNote*>(QString(), Qt::FindDirectChildrenOnly);
}

void SpokenNote::Say(QWidget* window, const QString& message) {
    SpokenNote* note = Of(window);
    if (note == nullptr) {
        note = new SpokenNote(window);
    }
    note->hide();
    note->setAccessibleName(message);
    note->show();
    note->hideTimer_.start(kShownMilliseconds);
}
