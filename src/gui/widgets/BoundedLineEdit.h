// A one-line box that holds at most a bound of characters. The toolkit's line
// box lays out its whole line on every key, so a pasted megabyte would make
// each key cost a noticeable fraction of a second; a bounded box stays quick
// whatever arrives. Text past the bound, typed, pasted or dropped, is left
// out (never what the box already holds), and the user is told so once.
#pragma once

#include <QClipboard>
#include <QLineEdit>

class BoundedLineEdit : public QLineEdit {
    Q_OBJECT

public:
    // The bound of the META boxes, in UTF-16 units (a character outside the
    // basic plane, such as an emoji, counts as two). Help documents it.
    static constexpr int kMetaBoxBound = 4096;

    BoundedLineEdit(const QString& text, QWidget* parent, int bound = kMetaBoxBound);

    [[nodiscard]] int Bound() const { return maxLength(); }

    // The notice shown when text was left out.
    [[nodiscard]] QString CutNotice() const;

    // Pastes the clipboard's text as Ctrl+V does: bounded, and giving up on
    // an owner that does not answer.
    void PasteFromClipboard();

signals:
    // Text was left out at the bound; emitted once until the box has room
    // again, however many keys or pastes hit the bound meanwhile.
    void cutAtBound();

protected:
    // Ctrl+V, the context menu's Paste and a middle click read no more of the
    // clipboard (or the X selection) than the box can take: a 100 MB paste
    // from another program never crosses over whole, and an owner that does
    // not answer costs the timeout, not a frozen window.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A drop from another program reads no more than the box can take, and
    // gives up on a source that does not send its text within the paste's
    // timeout: the toolkit's own drop waits for the whole text in place.
    void dropEvent(QDropEvent* event) override;

private:
    void OnInputRejected();
    void PasteBounded(QClipboard::Mode mode = QClipboard::Clipboard);

    bool told_ = false;
};
