// "&Enter colour...": Qt's own colour dialog (the same on every desktop) for
// the selected attribute's colour, with the keyboard in its hex field. It
// brings hex entry, HSV and RGB fields, basic and custom colours (Qt keeps
// the custom ones between runs) and a screen eyedropper. Made on first use.
//
// Where the program cannot read the screen (a Wayland session), the
// eyedropper asks the desktop portal instead, through the program's one
// screen pick; where neither works, its button says so rather than picking
// black. While the desktop's picker is up, the button (or Escape) cancels it.
#pragma once

#include "core/colour/Rgb.h"

#include <QObject>
#include <QString>

class QColorDialog;
class QDBusConnection;
class QLineEdit;
class QPushButton;
class QWidget;
class ScreenColourPick;

class ColourEntry : public QObject {
    Q_OBJECT

public:
    ColourEntry(QWidget* owner, ScreenColourPick* screenPick);

    // Opens the dialog at `current`, window-modal, with the focus in the hex
    // field and its text selected. OK emits colourChosen; Cancel nothing.
    void Open(const colour::Rgb& current);

    [[nodiscard]] QColorDialog* Dialog() const { return dialog_; }
    [[nodiscard]] QLineEdit* HexField() const { return hexField_; }
    [[nodiscard]] QPushButton* PickButton() const { return pickButton_; }

    // From now on the eyedropper asks the desktop portal on `bus`. Chosen by
    // itself where the screen cannot be read. Linux only: defined with the
    // portal, in platform/linux/.
    void PickThroughPortal(const QDBusConnection& bus);

signals:
    void colourChosen(const colour::Rgb& colour);

protected:
    // Escape while the desktop's picker is up cancels the pick, not the dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RouteButtonToScreenPick();
    void SayPickingUnavailable(const QString& why);
    void ShowWaiting(bool waiting);

    QColorDialog* dialog_ = nullptr;
    QLineEdit* hexField_ = nullptr;
    QPushButton* pickButton_ = nullptr;
    ScreenColourPick* screenPick_ = nullptr;
    QString pickCaption_;
    bool routed_ = false;
};
