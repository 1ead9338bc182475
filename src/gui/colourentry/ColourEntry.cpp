#include "gui/colourentry/ColourEntry.h"

#include "gui/colourentry/ScreenColourPick.h"
#include "gui/widgets/AccessibleTexts.h"
#include "gui/widgets/BoundedPaste.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QColorDialog>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <array>

namespace {

constexpr const char* kPickUnavailable =
    QT_TRANSLATE_NOOP("ColourEntry", "Screen picking is not available here");
// While the desktop's picker is up, the same button gives it up.
constexpr const char* kCancelPick = QT_TRANSLATE_NOOP("ColourEntry", "Cancel &pick");
constexpr const char* kEntryPickTitle = QT_TRANSLATE_NOOP("ColourEntry", "Pick from screen");

// Qt's field for "#RRGGBB": the one line edit that is not part of a spin box.
QLineEdit* FindHexField(const QColorDialog* dialog) {
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) == nullptr) {
            return edit;
        }
    }
    return nullptr;
}

// Qt's colour dialog captions that we translate ourselves: in Qt's own
// German, French and Spanish two captions of the dialog share an access key
// (German "&Helligkeit" and "&HTML", French "&Val" and "&Vert"), so one of
// them reached nothing. Our translation is installed after Qt's and is asked
// first; the dialog's other captions stay Qt's.
[[maybe_unused]] constexpr std::array kColourDialogCaptions = {
    QT_TRANSLATE_NOOP("QColorDialog", "&Val:"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Green:"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Add to Custom Colors"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Custom colors"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Pick Screen Color"),
};

// Qt's own captions in Qt's own translation (or ours, above); variables, so
// that our translators are not asked for them.
QString QtCaption(const char* source) {
    return QCoreApplication::translate("QColorDialog", source);
}
constexpr const char* kQtPickCaption = "&Pick Screen Color";

QPushButton* FindPickButton(const QColorDialog* dialog) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == QtCaption(kQtPickCaption)) {
            return button;
        }
    }
    return nullptr;
}

// Where Qt cannot grab the screen it makes no pick button at all. Ours goes
// where Qt puts its own, below the basic colours, with Qt's caption.
// Qt gives its widgets no names; its own caption, in its own translation,
// finds the basic colours' label (a caption, never a colour).
QPushButton* AddPickButton(QColorDialog* dialog) {
    static constexpr const char* kQtBasicColours = "&Basic colors";
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text() != QtCaption(kQtBasicColours)) {
            continue;
        }
        for (QBoxLayout* column : dialog->findChildren<QBoxLayout*>()) {
            if (const int at = column->indexOf(label); at >= 0) {
                auto* button = new QPushButton(QtCaption(kQtPickCaption), dialog);
                button->setObjectName(QStringLiteral("pickScreenColour"));
                column->insertWidget(at + 2, button); // after the label and its colours
                return button;
            }
        }
    }
    return nullptr;
}

} // namespace

ColourEntry::ColourEntry(QWidget* owner, ScreenColourPick* screenPick)
    : QObject(owner), dialog_(new QColorDialog(owner)), screenPick_(screenPick) {
    dialog_->setObjectName(QStringLiteral("colourEntry"));
    // Qt's own dialog, not the desktop's: the same fields and keys everywhere.
    dialog_->setOption(QColorDialog::DontUseNativeDialog);
    dialog_->setWindowModality(Qt::WindowModal);
    // Its HTML field and number boxes paste the bounded, timed way.
    MakePasteBoundedBelow(dialog_);
    ApplyAccessibleTexts(dialog_);
    hexField_ = FindHexField(dialog_);
    pickButton_ = FindPickButton(dialog_);
    if (pickButton_ == nullptr && screenPick_->ThroughPortal()) {
        pickButton_ = AddPickButton(dialog_);
    }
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
    if (pickButton_ != nullptr) {
        pickCaption_ = pickButton_->text();
        // Qt's grab works where the screen can be read; elsewhere the
        // program's own pick asks the desktop.
        if (screenPick_->ThroughPortal()) {
            RouteButtonToScreenPick();
        }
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

void ColourEntry::RouteButtonToScreenPick() {
    // Instead of Qt's grab of the screen, not beside it. Qt hides its button
    // where it cannot grab the screen; the desktop's picker can.
    pickButton_->disconnect(dialog_);
    pickButton_->setVisible(true);
    pickButton_->setText(pickCaption_);
    pickButton_->setToolTip(QString());
    pickButton_->setEnabled(true);
    if (!routed_) {
        routed_ = true;
        connect(pickButton_, &QPushButton::clicked, this, [this] { screenPick_->Pick(dialog_); });
        connect(screenPick_, &ScreenColourPick::picked, this,
                [this](QWidget* requester, const QColor& colour) {
                    if (requester == dialog_) {
                        dialog_->setCurrentColor(colour);
                    }
                });
        connect(screenPick_, &ScreenColourPick::ended, this,
                [this](QWidget* requester, const QString& message, bool failure) {
                    if (requester != dialog_ || !failure) {
                        return;
                    }
                    if (!screenPick_->WhyUnavailable().isEmpty()) {
                        SayPickingUnavailable(message);
                    } else {
                        // Not modal in place: the answer arrived in the event loop.
                        auto* box = new QMessageBox(QMessageBox::Warning, tr(kEntryPickTitle),
                                                    message, QMessageBox::Ok, dialog_);
                        box->setAttribute(Qt::WA_DeleteOnClose);
                        box->open();
                    }
                });
        connect(screenPick_, &ScreenColourPick::waitingChanged, this, &ColourEntry::ShowWaiting);
        // Closing the dialog gives up a pick it asked for.
        connect(dialog_, &QDialog::finished, this, [this] {
            if (screenPick_->Waiting()) {
                screenPick_->Cancel();
            }
        });
        dialog_->installEventFilter(this);
    }
    if (const QString why = screenPick_->WhyUnavailable(); !why.isEmpty()) {
        SayPickingUnavailable(why);
    }
}

void ColourEntry::ShowWaiting(bool waiting) {
    if (pickButton_->isEnabled()) {
        pickButton_->setText(waiting ? tr(kCancelPick) : pickCaption_);
    }
}

bool ColourEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dialog_ && screenPick_->Waiting() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (event->type() == QEvent::KeyPress) {
            screenPick_->Cancel();
        }
        event->accept();
        return true;
    }
    return false;
}

void ColourEntry::SayPickingUnavailable(const QString& why) {
    pickButton_->setText(tr(kPickUnavailable));
    pickButton_->setToolTip(why);
    pickButton_->setEnabled(false);
}
