#include "gui/widgets/SpokenNote.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>

namespace {

// Long enough for a screen reader on a busy machine to ask for the name while
// the note still shows; it says nothing when it goes.
constexpr int kShownMilliseconds = 5000;

// A screen reader presents a notification inside a dialog together with the
// dialog: its title and every label in it, before each message. Standing
// directly under the application, the note is heard alone, whichever window
// it belongs to.
class NotificationInterface : public QAccessibleWidget {
public:
    explicit NotificationInterface(QWidget* note)
        : QAccessibleWidget(note, QAccessible::Notification) {}

    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

QAccessibleInterface* NotificationFactory(const QString& className, QObject* object) {
    if (className == QLatin1StringView(SpokenNote::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new NotificationInterface(static_cast<QWidget*>(object));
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
    window->installEventFilter(this);
}

bool SpokenNote::eventFilter(QObject* watched, QEvent* event) {
    // Left showing, the note would come back with its window and say its
    // old message again.
    if (watched == parent() && event->type() == QEvent::Hide) {
        hideTimer_.stop();
        hide();
    }
    return QWidget::eventFilter(watched, event);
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
