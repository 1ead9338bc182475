// What the two META tag windows share: a small modeless tool window with a
// sunken tag box and the row "&Copy", "C&lear", "&Done", "&Help".
#pragma once

#include "core/placement/Placement.h"
#include "gui/widgets/Twips.h"

#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;

class MetaWindow : public QWidget {
    Q_OBJECT

public:
    // Makes the window visible (and brings it forward) with the focus in its
    // first box; showing a visible window changes nothing else.
    void ShowWindow();

    // The tag as the window shows it, empty until the first change of a box.
    [[nodiscard]] QString Tag() const;

    // "&Copy": the tag as shown goes to the clipboard.
    void CopyTag();
    // "C&lear": every box emptied (each change rebuilds the tag), then the tag.
    void ClearAll();
    // "&Done": hides the window; the texts stay for the next showing.
    void Done();
    // "&Help": asks for this window's help topic.
    void ShowHelp() { emit helpRequested(helpTopic_); }

signals:
    void helpRequested(int topic);

protected:
    MetaWindow(QWidget* owner, const char* name, const QString& title, placement::TwipSize size,
               int helpTopic);

    // The line above the tag box, the same in both windows.
    [[nodiscard]] static QString PasteHint();

    QLabel* AddLabel(const char* name, const QString& text, TwipPlace place);
    void FitOnItsLine(QLabel* label) const;
    QLabel* AddTagBox(const char* name, TwipPlace place, const QString& description);
    void AddButtons(int top);
    // The boxes in Tab order, then "&Copy", "&Done", "C&lear", "&Help".
    void SetFocusChain(const std::vector<QWidget*>& boxes);
    void SetTag(const QString& tag);

    virtual void ClearBoxes() = 0;

private:
    QString tag_;
    QLabel* tagBox_ = nullptr;
    QWidget* firstBox_ = nullptr;
    int helpTopic_;
};
