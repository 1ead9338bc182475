#include "gui/colourentry/ColourEntry.h"

#include "gui/colourentry/PortalColourPick.h"
#include "gui/widgets/BoundedPaste.h"

#include <QAbstractSpinBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>

namespace {

constexpr const char* kPickUnavailable =
    QT_TRANSLATE_NOOP("ColourEntry", "Screen picking is not available here");
constexpr const char* kPickUnavailableWhy = QT_TRANSLATE_NOOP(
    "ColourEntry",
    "This desktop lets no program read the screen, and it offers no colour picker of its own.");

// Qt's field for "#RRGGBB": the one line edit that is not part of a spin box.
QLineEdit* FindHexField(const QColorDialog* dialog) {
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) == nullptr) {
            return edit;
        }
    }
    return nullptr;
}

QPushButton* FindPickButton(const QColorDialog* dialog) {
    // Qt's own caption in Qt's own translation; a variable, so that our
    // translators are not asked for it.
    static constexpr const char* kQtCaption = "&Pick Screen Color";
    const QString caption = QCoreApplication::translate("QColorDialog", kQtCaption);
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            return button;
        }
    }
    return nullptr;
}

// On a Wayland session a screen grab comes back empty; Qt's eyedropper would
// then pick black wherever the user clicks.
bool CanReadScreen(const QWidget* widget) {
    QScreen* screen = widget->screen();
    return screen != nullptr && !screen->grabWindow(0, 0, 0, 1, 1).isNull();
}

// How the portal names the window it should put its picker in front of.
QString PortalParentWindow(QWidget* window) {
    if (QGuiApplication::platformName() == QLatin1StringView("xcb")) {
        return QStringLiteral("x11:%1").arg(window->winId(), 0, 16);
    }
    return {};
}

} // namespace

ColourEntry::ColourEntry(QWidget* owner) : QObject(owner), dialog_(new QColorDialog(owner)) {
    dialog_->setObjectName(QStringLiteral("colourEntry"));
    // Qt's own dialog, not the desktop's: the same fields and keys everywhere.
    dialog_->setOption(QColorDialog::DontUseNativeDialog);
    dialog_->setWindowModality(Qt::WindowModal);
    // Its HTML field and number boxes paste the bounded, timed way.
    MakePasteBoundedBelow(dialog_);
    hexField_ = FindHexField(dialog_);
    pickButton_ = FindPickButton(dialog_);
    if (hexField_ != nullptr) {
        // Qt reads "#336699" as typed; six digits without the "#" count too.
        hexField_->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("#?([0-9A-Fa-f]{6}|[0-9A-Fa-f]{3})")), hexField_));
        connect(hexField_, &QLineEdit::textEdited, this, [this](const QString& text) {
            static const QRegularExpression bareDigits(QStringLiteral("^[0-9A-Fa-f]{6}$"));
            if (bareDigits.match(text).hasMatch()) {
                dialog_->setCurrentColor(QColor(QLatin1Char('#') + text));
            }
        });
    }
    connect(dialog_, &QColorDialog::colorSelected, this, [this](const QColor& chosen) {
        emit colourChosen({chosen.red(), chosen.green(), chosen.blue()});
    });
    if (pickButton_ != nullptr && !CanReadScreen(dialog_)) {
        PickThroughPortal(QDBusConnection::sessionBus());
    }
}

void ColourEntry::Open(const colour::Rgb& current) {
    dialog_->setCurrentColor(QColor(current.red, current.green, current.blue));
    dialog_->open();
    if (hexField_ != nullptr) {
        hexField_->setFocus(Qt::OtherFocusReason);
        hexField_->selectAll();
    }
}

void ColourEntry::PickThroughPortal(const QDBusConnection& bus) {
    if (pickButton_ == nullptr) {
        return;
    }
    delete portal_;
    portal_ = new PortalColourPick(bus, this);
    // Instead of Qt's grab of the screen, not beside it.
    pickButton_->disconnect(dialog_);
    pickButton_->disconnect(this);
    connect(pickButton_, &QPushButton::clicked, this, &ColourEntry::PickFromPortal);
    connect(portal_, &PortalColourPick::picked, dialog_, &QColorDialog::setCurrentColor);
    connect(portal_, &PortalColourPick::unavailable, this, &ColourEntry::SayPickingUnavailable);
    if (!bus.isConnected()) {
        SayPickingUnavailable();
    }
}

void ColourEntry::PickFromPortal() {
    portal_->Pick(PortalParentWindow(dialog_));
}

void ColourEntry::SayPickingUnavailable() {
    pickButton_->setText(tr(kPickUnavailable));
    pickButton_->setToolTip(tr(kPickUnavailableWhy));
    pickButton_->setEnabled(false);
}
