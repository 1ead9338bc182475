#include "gui/metawindows/MetaWindow.h"

#include "gui/widgets/AccessibleTexts.h"
#include "gui/widgets/CopyNotice.h"
#include "gui/widgets/CopyToClipboard.h"
#include "gui/widgets/ObjectNames.h"
#include "gui/widgets/WidgetHelpers.h"
#include "gui/widgets/WindowFont.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

struct Button {
    const char* name;
    const char* caption;
    int left;
    void (MetaWindow::*command)();
};

constexpr int kMetaButtonWidth = 975, kMetaButtonHeight = 375;

// The tag box holds a few hundred characters; laying out a pasted megabyte on
// every keystroke would only slow typing down. The box shows the tag's first
// characters, as many as it could ever hold and more; Copy takes all of it.
constexpr qsizetype kShownTagLength = 4096;

constexpr auto kMetaButtons = std::to_array<Button>({
    {names::kMetaCopyButton, QT_TRANSLATE_NOOP("MetaWindow", "&Copy"), 120, &MetaWindow::CopyTag},
    {names::kMetaClearButton, QT_TRANSLATE_NOOP("MetaWindow", "C&lear"), 1440,
     &MetaWindow::ClearAll},
    {names::kMetaDoneButton, QT_TRANSLATE_NOOP("MetaWindow", "&Done"), 2760, &MetaWindow::Done},
    {names::kMetaHelpButton, QT_TRANSLATE_NOOP("MetaWindow", "&Help"), 4080, &MetaWindow::ShowHelp},
});

// The note after "&Copy" names the tag by the window's title.
constexpr const char* kCopiedText =
    QT_TRANSLATE_N_NOOP("MetaWindow", "%1 tag copied (%n characters)");

constexpr const char* kPasteHintText = QT_TRANSLATE_NOOP(
    "MetaWindow", "Paste this code into your HTML doc, between the title and body tags.");

// The Tab order after the boxes.
constexpr std::array kButtonTabOrder = {names::kMetaCopyButton, names::kMetaDoneButton,
                                        names::kMetaClearButton, names::kMetaHelpButton};

} // namespace

MetaWindow::MetaWindow(QWidget* owner, const char* name, const QString& title,
                       placement::TwipSize size, int helpTopic)
    // A small window of the main one (on X11 transient for it, so it stays out
    // of the task bar; it goes when the main window goes), with a title and a close
    // box but no minimise or maximise box. Not Qt::Tool: a tool window shares
    // its owner's shortcuts, so "&Copy" here and "&Copy" there would clash.
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      helpTopic_(helpTopic) {
    setObjectName(QLatin1StringView(name));
    setWindowTitle(title);
    setFont(WindowFont(kWindowFontPoints, false));
    setFixedSize(TwipSizeToPixels(size));
}

QString MetaWindow::PasteHint() {
    return tr(kPasteHintText);
}

QLabel* MetaWindow::AddLabel(const char* name, const QString& text, TwipPlace place) {
    QLabel* label = MakePlainLabel(this, name, text, place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FitOnItsLine(label);
    return label;
}

void MetaWindow::FitOnItsLine(QLabel* label) const {
    // A one-line label whose text is wider than its place (the stand-in font
    // runs wider than the classic one) gets a slightly smaller size rather
    // than losing its end.
    constexpr double kSmallestPoints = 6.5;
    constexpr double kStep = 0.25;
    const int width = std::min(label->width(), this->width() - label->x());
    QFont font = label->font();
    while (QFontMetrics(font).lineSpacing() * 2 > label->height() &&
           QFontMetrics(font).horizontalAdvance(label->text()) > width &&
           font.pointSizeF() - kStep >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - kStep);
    }
    label->setFont(font);
}

QLabel* MetaWindow::AddTagBox(const char* name, TwipPlace place, const QString& description) {
    tagBox_ = AddLabel(name, QString(), place);
    tagBox_->setAccessibleDescription(description);
    tagBox_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    tagBox_->setAutoFillBackground(true);
    // White of its own, so black of its own too, whatever the system palette.
    SetPaletteColour(tagBox_, QPalette::Window, Qt::white);
    SetPaletteColour(tagBox_, QPalette::WindowText, Qt::black);
    return tagBox_;
}

void MetaWindow::AddButtons(int top) {
    for (const Button& row : kMetaButtons) {
        auto* button = new QPushButton(tr(row.caption), this);
        button->setObjectName(QLatin1StringView(row.name));
        button->setAutoDefault(false);
        PlaceInTwips(button, {row.left, top, kMetaButtonWidth, kMetaButtonHeight});
        connect(button, &QPushButton::clicked, this, row.command);
    }
    ApplyAccessibleTexts(this);
}

void MetaWindow::SetFocusChain(const std::vector<QWidget*>& boxes) {
    std::vector<QWidget*> chain = boxes;
    for (const char* name : kButtonTabOrder) {
        chain.push_back(ChildNamed(this, name));
    }
    for (std::size_t i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
    firstBox_ = boxes.front();
}

void MetaWindow::ShowWindow() {
    const bool opening = !isVisible();
    NoDependentOnWayland(this);
    ShowAndRaise(this);
    if (opening) {
        firstBox_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

QString MetaWindow::Tag() const {
    return tag_;
}

void MetaWindow::SetTag(const QString& tag) {
    tag_ = tag;
    qsizetype shown = std::min(tag.size(), kShownTagLength);
    if (shown < tag.size() && tag.at(shown - 1).isHighSurrogate()) {
        --shown; // never split a character in two
    }
    tagBox_->setText(tag.left(shown));
}

void MetaWindow::CopyTag() {
    auto* button = ChildNamed(this, names::kMetaCopyButton);
    CopyToClipboard(
        Tag(), this, QRect(button->mapToGlobal(QPoint(0, 0)), button->size()),
        tr(kCopiedText, nullptr, static_cast<int>(CharacterCount(Tag()))).arg(windowTitle()));
}

void MetaWindow::ClearAll() {
    ClearBoxes();
    SetTag(QString());
}

void MetaWindow::Done() {
    hide();
}
