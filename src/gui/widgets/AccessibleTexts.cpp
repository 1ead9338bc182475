#include "gui/widgets/AccessibleTexts.h"

#include "gui/widgets/ObjectNames.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QColorDialog>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHelpIndexWidget>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <vector>

namespace {

QString AccessibleTr(const char* text) {
    return QCoreApplication::translate("AccessibleTexts", text);
}

// ---- The table --------------------------------------------------------------------

// Window object names; a help window's name starts with "help:".
using names::kContrastWindow;
using names::kDescriptionWindow;
using names::kKeywordsWindow;
using names::kMainWindow;
constexpr const char* kHelpWindowPrefix = "help:";

struct ControlText {
    const char* window;
    const char* control;
    const char* name;        // nullptr: the caption says it
    const char* description; // nullptr: none needed
};

constexpr auto kControlTexts = std::to_array<ControlText>({
    {kMainWindow, names::kCopyButton, nullptr,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Copy the BODY tag to the clipboard")},
    {kMainWindow, names::kAboutButton, nullptr,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Show the program's name and version")},
    {kMainWindow, names::kMetaKeyButton, nullptr,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Open the META keywords window")},
    {kMainWindow, names::kMetaConButton, nullptr,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Open the META description window")},
    {kMainWindow, names::kHelpButton, nullptr,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Open the help for this program")},
    {kMainWindow, names::kExitButton, nullptr,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Quit the program")},
    {kKeywordsWindow, names::kMetaCopyButton, nullptr,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Copy the META keywords tag to the clipboard")},
    {kDescriptionWindow, names::kMetaCopyButton, nullptr,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Copy the META description tag to the clipboard")},
    {kKeywordsWindow, names::kMetaClearButton, nullptr,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Empty the keyword boxes")},
    {kDescriptionWindow, names::kMetaClearButton, nullptr,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Empty the description box")},
    {kKeywordsWindow, names::kMetaDoneButton, nullptr,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Close this window; the tag stays for the page")},
    {kDescriptionWindow, names::kMetaDoneButton, nullptr,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Close this window; the tag stays for the page")},
    {kKeywordsWindow, names::kMetaHelpButton, nullptr,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Open the help for this window")},
    {kDescriptionWindow, names::kMetaHelpButton, nullptr,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Open the help for this window")},
    {kContrastWindow, names::kContrastCloseButton, nullptr,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Close the contrast check")},
    {kContrastWindow, names::kContrastGrid,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Contrast of the colours"), nullptr},
    // Drawn around the link sample in the preview once there are two schemes.
    {kMainWindow, names::kPreviewFocusRing,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Focus ring around the link"), nullptr},
    {kHelpWindowPrefix, names::kHelpTabs,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Contents, index and search"), nullptr},
    {kHelpWindowPrefix, names::kHelpContents, QT_TRANSLATE_NOOP("AccessibleTexts", "Contents"),
     nullptr},
    {kHelpWindowPrefix, names::kHelpTopicPane, QT_TRANSLATE_NOOP("AccessibleTexts", "Help topic"),
     nullptr},
    {kHelpWindowPrefix, names::kHelpIndexFilter,
     QT_TRANSLATE_NOOP("AccessibleTexts", "Index filter"),
     QT_TRANSLATE_NOOP("AccessibleTexts", "Shows the index entries that start with these words")},
});

// Read-outs show a bare number; their name says what it is.
struct Readout {
    const char* control;
    const char* name; // %1: what it shows
};
constexpr auto kReadouts = std::to_array<Readout>({
    {names::kRedReadout, QT_TRANSLATE_NOOP("AccessibleTexts", "Red %1")},
    {names::kGreenReadout, QT_TRANSLATE_NOOP("AccessibleTexts", "Green %1")},
    {names::kBlueReadout, QT_TRANSLATE_NOOP("AccessibleTexts", "Blue %1")},
    {names::kRedHexReadout, QT_TRANSLATE_NOOP("AccessibleTexts", "Red hex %1")},
    {names::kGreenHexReadout, QT_TRANSLATE_NOOP("AccessibleTexts", "Green hex %1")},
    {names::kBlueHexReadout, QT_TRANSLATE_NOOP("AccessibleTexts", "Blue hex %1")},
    {names::kRedChannelText, QT_TRANSLATE_NOOP("AccessibleTexts", "Red in the colour text %1")},
    {names::kGreenChannelText, QT_TRANSLATE_NOOP("AccessibleTexts", "Green in the colour text %1")},
    {names::kBlueChannelText, QT_TRANSLATE_NOOP("AccessibleTexts", "Blue in the colour text %1")},
});

// Secondary windows are plain widgets to Qt, which a screen reader hears as
// "filler"; they are dialogs, and a help window a frame of its own.
struct WindowRole {
    const char* window;
    QAccessible::Role role;
};
constexpr auto kWindowRoles = std::to_array<WindowRole>({
    {kKeywordsWindow, QAccessible::Dialog},
    {kDescriptionWindow, QAccessible::Dialog},
    {kContrastWindow, QAccessible::Dialog},
    {kHelpWindowPrefix, QAccessible::Window},
});

// Buttons whose access key opens a menu instead (Alt+A, Alt+H in the main
// window): they report no shortcut, since none reaches them.
constexpr std::array<const char*, 2> kButtonsWithoutKey = {names::kAboutButton, names::kHelpButton};

// The help window's parts made by Qt Help, which carry no object names.
constexpr const char* kIndexName = QT_TRANSLATE_NOOP("AccessibleTexts", "Index");
constexpr const char* kSearchWordsName = QT_TRANSLATE_NOOP("AccessibleTexts", "Search words");
constexpr const char* kSearchResultsName = QT_TRANSLATE_NOOP("AccessibleTexts", "Search results");
// The result pages' buttons, left to right.
constexpr std::array<const char*, 4> kResultPageButtons = {
    QT_TRANSLATE_NOOP("AccessibleTexts", "First page of results"),
    QT_TRANSLATE_NOOP("AccessibleTexts", "Previous page of results"),
    QT_TRANSLATE_NOOP("AccessibleTexts", "Next page of results"),
    QT_TRANSLATE_NOOP("AccessibleTexts", "Last page of results"),
};

// Qt's colour dialog: the parts it gives no name.
constexpr const char* kColourPlaneName =
    QT_TRANSLATE_NOOP("AccessibleTexts", "Colour plane: hue and saturation");
constexpr const char* kColourPlaneDescription = QT_TRANSLATE_NOOP(
    "AccessibleTexts", "Hue from left to right, saturation from bottom to top; arrow keys move");
constexpr const char* kValueStripName = QT_TRANSLATE_NOOP("AccessibleTexts", "Value strip");
constexpr const char* kValueStripDescription = QT_TRANSLATE_NOOP(
    "AccessibleTexts", "Brightness of the chosen hue and saturation; arrow keys move");

bool IsWindowNamed(const QWidget* window, const char* name) {
    const QString windowName = window->objectName();
    return name == kHelpWindowPrefix ? windowName.startsWith(QLatin1StringView(name))
                                     : windowName == QLatin1StringView(name);
}

// ---- Interfaces ---------------------------------------------------------------------

// What sets the program's interfaces apart from Qt's own for the same widget.
class ProgramInterface {
public:
    ProgramInterface() = default;
    ProgramInterface(const ProgramInterface&) = delete;
    ProgramInterface& operator=(const ProgramInterface&) = delete;
    ProgramInterface(ProgramInterface&&) = delete;
    ProgramInterface& operator=(ProgramInterface&&) = delete;
    virtual ~ProgramInterface() = default;
};

class WindowInterface : public QAccessibleWidget, public ProgramInterface {
public:
    WindowInterface(QWidget* window, QAccessible::Role role) : QAccessibleWidget(window, role) {}
};

QString WithoutAccessKey(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        plain += caption.at(i);
    }
    return plain;
}

class ReadoutInterface : public QAccessibleWidget, public ProgramInterface {
public:
    ReadoutInterface(QLabel* label, const char* format)
        : QAccessibleWidget(label, QAccessible::StaticText), format_(format) {}

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name) {
            return AccessibleTr(format_).arg(static_cast<QLabel*>(widget())->text());
        }
        return QAccessibleWidget::text(type);
    }

private:
    const char* format_;
};

class ButtonWithoutKeyInterface : public QAccessibleWidget, public ProgramInterface {
public:
    explicit ButtonWithoutKeyInterface(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::PushButton) {}

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        switch (type) {
        case QAccessible::Name:
            return widget()->accessibleName().isEmpty() ? WithoutAccessKey(Button()->text())
                                                        : widget()->accessibleName();
        case QAccessible::Accelerator:
            return {};
        default:
            return QAccessibleWidget::text(type);
        }
    }
    [[nodiscard]] QStringList actionNames() const override {
        return {pressAction(), setFocusAction()};
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            Button()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString& /*action*/) const override {
        return {};
    }

private:
    [[nodiscard]] QAbstractButton* Button() const {
        return static_cast<QAbstractButton*>(widget());
    }
};

// A help topic: a read-only document that a screen reader reads line by
// line. Qt gives a text browser the role of a label, which a screen reader
// says by its name and never reads. Offsets are the document's positions;
// a line is a line as laid out on screen, with what ends it.
// Its headings are not objects of their own: Orca finds headings only
// through AT-SPI's Collection interface and learns their level from a
// "level" object attribute, and Qt 6.4's bridge carries neither, nor does
// Orca's script for Qt programs bind its heading keys. The pane moves from
// heading to heading itself, on the same keys (TopicBrowser).
// The characters a text document holds where a frame (a table, a cell)
// starts and ends.
constexpr char16_t kFrameStart = 0xFDD0;
constexpr char16_t kFrameEnd = 0xFDD1;

class DocumentInterface : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public ProgramInterface {
public:
    explicit DocumentInterface(QTextEdit* view) : QAccessibleWidget(view, QAccessible::Document) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = View()->textCursor();
        const bool selected = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = selected ? cursor.selectionStart() : 0;
        *endOffset = selected ? cursor.selectionEnd() : 0;
    }
    [[nodiscard]] int selectionCount() const override {
        return View()->textCursor().hasSelection() ? 1 : 0;
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            QTextCursor cursor = View()->textCursor();
            cursor.clearSelection();
            View()->setTextCursor(cursor);
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            View()->setTextCursor(Span(startOffset, endOffset));
        }
    }
    [[nodiscard]] int cursorPosition() const override { return View()->textCursor().position(); }
    void setCursorPosition(int position) override {
        View()->setTextCursor(Span(position, position));
    }
    [[nodiscard]] QString text(int startOffset, int endOffset) const override {
        // The document's own characters, one for each position: a selection
        // would give a table's cells run together. Paragraph, line and frame
        // breaks read as new lines.
        const int start = Clamped(startOffset);
        QString text = View()->document()->toRawText().mid(start, Clamped(endOffset) - start);
        for (QChar& character : text) {
            switch (character.unicode()) {
            case QChar::ParagraphSeparator:
            case QChar::LineSeparator:
            case kFrameStart:
            case kFrameEnd:
                character = QLatin1Char('\n');
                break;
            case QChar::Nbsp:
                character = QLatin1Char(' ');
                break;
            default:
                break;
            }
        }
        return text;
    }
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type,
                                           int* startOffset, int* endOffset) const override {
        if (type != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
        }
        const int lineStart = LineAround(offset).first;
        if (lineStart == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        return LineText(lineStart - 1, startOffset, endOffset);
    }
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType type,
                                          int* startOffset, int* endOffset) const override {
        if (type != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
        }
        const int lineEnd = LineAround(offset).second;
        if (lineEnd >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        return LineText(lineEnd, startOffset, endOffset);
    }
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType type,
                                       int* startOffset, int* endOffset) const override {
        if (type != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
        }
        return LineText(offset, startOffset, endOffset);
    }
    [[nodiscard]] int characterCount() const override {
        // The document's last paragraph break is not part of its text.
        return View()->document()->characterCount() - 1;
    }
    [[nodiscard]] QRect characterRect(int offset) const override {
        const QRect before = View()->cursorRect(Span(offset, offset));
        const QRect after = View()->cursorRect(Span(offset + 1, offset + 1));
        QRect character = before;
        if (after.top() == before.top() && after.left() > before.left()) {
            character.setRight(after.left());
        }
        return character.translated(View()->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
        return View()->cursorForPosition(View()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int /*endIndex*/) override {
        setCursorPosition(startIndex);
        View()->ensureCursorVisible();
    }
    [[nodiscard]] QString attributes(int /*offset*/, int* startOffset,
                                     int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    [[nodiscard]] QTextEdit* View() const { return static_cast<QTextEdit*>(widget()); }

    [[nodiscard]] int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    [[nodiscard]] QTextCursor Span(int startOffset, int endOffset) const {
        QTextCursor cursor(View()->document());
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        return cursor;
    }

    // The start and end of the laid-out line that holds `offset`; a block not
    // laid out yet is one line.
    [[nodiscard]] std::pair<int, int> LineAround(int offset) const {
        const int at = Clamped(offset);
        const QTextBlock block = View()->document()->findBlock(at);
        const int blockStart = block.position();
        int start = blockStart;
        int end = blockStart + block.length();
        if (const QTextLayout* layout = block.layout();
            layout != nullptr && layout->lineCount() > 0) {
            QTextLine line = layout->lineForTextPosition(at - blockStart);
            if (!line.isValid()) {
                line = layout->lineAt(layout->lineCount() - 1);
            }
            start = blockStart + line.textStart();
            if (line.lineNumber() + 1 < layout->lineCount()) {
                end = blockStart + layout->lineAt(line.lineNumber() + 1).textStart();
            }
        }
        return {start, std::min(end, characterCount())};
    }

    [[nodiscard]] QString LineText(int offset, int* startOffset, int* endOffset) const {
        std::tie(*startOffset, *endOffset) = LineAround(offset);
        return text(*startOffset, *endOffset);
    }
};

// A plain widget that only holds a titled frame's controls. Qt would name
// it, and label it, by the frame's title; a screen reader then takes the
// frame for a wrapper of one thing of the same name and skips it, or says
// the title twice. It stands for nothing of its own.
class HolderInterface : public QAccessibleWidget, public ProgramInterface {
public:
    explicit HolderInterface(QWidget* holder) : QAccessibleWidget(holder, QAccessible::Client) {}

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? QString() : QAccessibleWidget::text(type);
    }
    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return QAccessibleWidget::relations(
            static_cast<QAccessible::Relation>(match & ~QAccessible::Label));
    }
};

bool IsHolderInTitledFrame(const QWidget* widget) {
    const auto* frame = qobject_cast<const QGroupBox*>(widget->parentWidget());
    return widget->metaObject() == &QWidget::staticMetaObject && frame != nullptr &&
           !frame->title().isEmpty();
}

QAccessibleInterface* MakeProgramInterface(QWidget* widget) {
    const QString name = widget->objectName();
    if (widget->isWindow()) {
        for (const WindowRole& row : kWindowRoles) {
            if (IsWindowNamed(widget, row.window)) {
                return new WindowInterface(widget, row.role);
            }
        }
        return nullptr;
    }
    if (IsHolderInTitledFrame(widget)) {
        return new HolderInterface(widget);
    }
    const QWidget* window = widget->window();
    if (auto* view = qobject_cast<QTextEdit*>(widget);
        view != nullptr && name == QLatin1StringView(names::kHelpTopicPane) &&
        IsWindowNamed(window, kHelpWindowPrefix)) {
        return new DocumentInterface(view);
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr) {
        for (const Readout& row : kReadouts) {
            if (name == QLatin1StringView(row.control)) {
                return new ReadoutInterface(label, row.name);
            }
        }
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button != nullptr && IsWindowNamed(window, kMainWindow)) {
        for (const char* control : kButtonsWithoutKey) {
            if (name == QLatin1StringView(control)) {
                return new ButtonWithoutKeyInterface(button);
            }
        }
    }
    return nullptr;
}

QAccessibleInterface* ProgramInterfaces(const QString& /*className*/, QObject* object) {
    return object->isWidgetType() ? MakeProgramInterface(static_cast<QWidget*>(object)) : nullptr;
}

// Qt makes a control's interface as soon as the control tells of its first
// change, which may be before it has its object name or its place in a
// table; such an interface is Qt's own, and is made again now.
void RenewInterface(QWidget* widget) {
    // Only a control that wants one of ours can hold the wrong one; the others
    // are not asked, which would build an interface nobody may ever use.
    QAccessibleInterface* wanted = MakeProgramInterface(widget);
    if (wanted == nullptr) {
        return;
    }
    // Asking builds the interface that is wanted: only drop Qt's when ours differs.
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(widget);
    if (cached == nullptr || dynamic_cast<ProgramInterface*>(cached) != nullptr) {
        // Never registered, so it is still ours to delete, through the base
        // all of ours share (Qt's own keeps its destructor to itself).
        delete dynamic_cast<ProgramInterface*>(wanted);
        return;
    }
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    QAccessible::registerAccessibleInterface(wanted);
}

void NameHelpParts(QWidget* window) {
    for (auto* index : window->findChildren<QHelpIndexWidget*>()) {
        index->setAccessibleName(AccessibleTr(kIndexName));
    }
    for (auto* query : window->findChildren<QHelpSearchQueryWidget*>()) {
        for (auto* words : query->findChildren<QLineEdit*>()) {
            words->setAccessibleName(AccessibleTr(kSearchWordsName));
        }
    }
    for (auto* results : window->findChildren<QHelpSearchResultWidget*>()) {
        for (auto* pane : results->findChildren<QTextBrowser*>()) {
            pane->setAccessibleName(AccessibleTr(kSearchResultsName));
        }
        const QList<QToolButton*> pages = results->findChildren<QToolButton*>();
        for (qsizetype i = 0;
             i < pages.size() && i < static_cast<qsizetype>(kResultPageButtons.size()); ++i) {
            pages[i]->setAccessibleName(AccessibleTr(kResultPageButtons.at(i)));
        }
    }
}

void NameColourDialogParts(QColorDialog* dialog) {
    // Qt's own classes for the plane and the strip are private; their class
    // names are all there is to find them by.
    for (auto* part : dialog->findChildren<QWidget*>()) {
        const QLatin1StringView className(part->metaObject()->className());
        if (className.endsWith(QLatin1StringView("QColorPicker"))) {
            part->setAccessibleName(AccessibleTr(kColourPlaneName));
            part->setAccessibleDescription(AccessibleTr(kColourPlaneDescription));
        } else if (className.endsWith(QLatin1StringView("QColorLuminancePicker"))) {
            part->setAccessibleName(AccessibleTr(kValueStripName));
            part->setAccessibleDescription(AccessibleTr(kValueStripDescription));
        }
    }
}

} // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(ProgramInterfaces);
        return true;
    }();
    Q_UNUSED(installed);
}

void ApplyAccessibleTexts(QWidget* window) {
    InstallAccessibleInterfaces();
    RenewInterface(window);
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        RenewInterface(control);
    }
    // The window's rows, then one walk over its controls rather than a search
    // of the whole window for each row.
    std::vector<const ControlText*> rows;
    for (const ControlText& row : kControlTexts) {
        if (IsWindowNamed(window, row.window)) {
            rows.push_back(&row);
        }
    }
    for (QWidget* control : controls) {
        const QString name = control->objectName();
        for (const ControlText* row : rows) {
            if (name != QLatin1StringView(row->control)) {
                continue;
            }
            if (row->name != nullptr) {
                control->setAccessibleName(AccessibleTr(row->name));
            }
            if (row->description != nullptr) {
                control->setAccessibleDescription(AccessibleTr(row->description));
            }
        }
    }
    if (IsWindowNamed(window, kHelpWindowPrefix)) {
        NameHelpParts(window);
    }
    if (auto* dialog = qobject_cast<QColorDialog*>(window)) {
        NameColourDialogParts(dialog);
    }
}
