#include "gui/contrast/ContrastWindow.h"

#include "core/colour/Contrast.h"
#include "core/colour/Nudge.h"
#include "core/colour/Schemes.h"
#include "core/colour/VisionSimulation.h"
#include "core/help/HelpTopics.h"
#include "gui/help/Help.h"
#include "gui/widgets/AccessibleTexts.h"
#include "gui/widgets/CenterWindow.h"
#include "gui/widgets/CurrentItemOnFocus.h"
#include "gui/widgets/LocalisedNumber.h"
#include "gui/widgets/ObjectNames.h"
#include "gui/widgets/QtColour.h"
#include "gui/widgets/SpokenNote.h"
#include "gui/widgets/WidgetHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextOption>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr const char* kContrastTitle = QT_TRANSLATE_NOOP("ContrastWindow", "Contrast check");

// The grid's rows: four colours against the background, then links against
// the text around them (which only needs to be told apart, at 3:1).
// Last, the focus ring around a focused link, which has to show on the
// background and around the link (3:1, as for any part of a page that is not
// text).
constexpr auto kRowCaptions = std::to_array<const char*>({
    QT_TRANSLATE_NOOP("ContrastWindow", "Text on background"),
    QT_TRANSLATE_NOOP("ContrastWindow", "Link on background"),
    QT_TRANSLATE_NOOP("ContrastWindow", "Visited link on background"),
    QT_TRANSLATE_NOOP("ContrastWindow", "Active link on background"),
    QT_TRANSLATE_NOOP("ContrastWindow", "Link against text"),
    QT_TRANSLATE_NOOP("ContrastWindow", "Focus ring on background"),
    QT_TRANSLATE_NOOP("ContrastWindow", "Focus ring against link"),
});
constexpr auto kRowNames = std::to_array<const char*>(
    {"rowText", "rowLink", "rowVisited", "rowActive", "rowLinkText", "rowFocus", "rowFocusLink"});
static_assert(kRowNames.size() == kRowCaptions.size());
static_assert(kRowCaptions.size() == ContrastWindow::kPairCount);
constexpr std::size_t kLinkAgainstTextRow = 4;
constexpr std::size_t kFocusOnBackgroundRow = 5;
constexpr std::size_t kFocusAgainstLinkRow = 6;

// Column headings after the sample; a threshold's number comes
// from the check itself.
struct Column {
    const char* caption; // %1: the ratio it asks for
    double threshold;    // 0: no threshold
};
constexpr std::array<Column, 6> kColumns = {{
    {QT_TRANSLATE_NOOP("ContrastWindow", "Ratio"), 0},
    {QT_TRANSLATE_NOOP("ContrastWindow", "AA (%1)"), colour::kAaNormalText},
    {QT_TRANSLATE_NOOP("ContrastWindow", "AA large (%1)"), colour::kAaLargeText},
    {QT_TRANSLATE_NOOP("ContrastWindow", "AAA (%1)"), colour::kAaaNormalText},
    {QT_TRANSLATE_NOOP("ContrastWindow", "Apart from text (%1)"), colour::kLinkFromText},
    {QT_TRANSLATE_NOOP("ContrastWindow", "Focus ring (%1)"), colour::kFocusContrast},
}};
// The table's columns: the sample, then those above; the row captions are
// its row headings.
constexpr int kSampleColumn = 0;
constexpr int kRatioColumn = 1;
constexpr int kAaColumn = 2;
constexpr int kAaLargeColumn = 3;
constexpr int kAaaColumn = 4;
constexpr int kApartColumn = 5;
constexpr int kFocusColumn = 6;
constexpr int kFirstColumn = kRatioColumn;
static_assert(kFocusColumn == kFirstColumn + static_cast<int>(kColumns.size()) - 1);
// What a sample cell holds beyond its background and first colour.
constexpr int kSampleWordsRole = Qt::UserRole;
constexpr int kSecondInkRole = Qt::UserRole + 1;
constexpr int kSampleIndent = 6;

constexpr const char* kSampleCaption = QT_TRANSLATE_NOOP("ContrastWindow", "Sample");
// The sample words: one colour on the background, or the text and a link.
constexpr const char* kSampleWord = QT_TRANSLATE_NOOP("ContrastWindow", "Aa");
constexpr const char* kSampleTextWord = QT_TRANSLATE_NOOP("ContrastWindow", "text");
constexpr const char* kSampleLinkWord = QT_TRANSLATE_NOOP("ContrastWindow", "link");
constexpr const char* kSampleFocusWord = QT_TRANSLATE_NOOP("ContrastWindow", "focus");

// A verdict is a mark and a word, so it reads without its colour; the colour
// comes on top, each cell painting its own background and text.
constexpr const char* kPass = QT_TRANSLATE_NOOP("ContrastWindow", "Pass");
constexpr const char* kFail = QT_TRANSLATE_NOOP("ContrastWindow", "Fail");
constexpr char16_t kPassMark = u'\u2713';
constexpr char16_t kFailMark = u'\u2717';
const QColor kPassBackground(0xDF, 0xF2, 0xE1);
const QColor kPassText(0x1B, 0x5E, 0x20);
const QColor kFailBackground(0xFB, 0xE3, 0xE4);
const QColor kFailText(0x8B, 0x1A, 0x1A);

constexpr const char* kNudgeCaption = QT_TRANSLATE_NOOP("ContrastWindow", "&Nudge to pass");
constexpr const char* kNudgeDescription = QT_TRANSLATE_NOOP(
    "ContrastWindow",
    "Moves the chosen colour along lightness to the nearest colour that passes AA");
constexpr const char* kCloseCaption = QT_TRANSLATE_NOOP("ContrastWindow", "Cl&ose");

constexpr const char* kNudgeBackgroundText = QT_TRANSLATE_NOOP(
    "ContrastWindow",
    "Choose the text or a link colour to nudge: the background is what they are judged on.");
constexpr const char* kNudgeAlreadyPassesText =
    QT_TRANSLATE_NOOP("ContrastWindow", "%1 already passes AA on this background (%2).");
constexpr const char* kNudgeMovedText =
    QT_TRANSLATE_NOOP("ContrastWindow", "Moved to %1, the nearest of its hue that passes AA (%2).");
constexpr const char* kNudgeImpossibleText = QT_TRANSLATE_NOOP(
    "ContrastWindow",
    "No colour of this hue passes AA on this background; change the background instead.");
// Links: AA on the background, and far enough from the text to be told apart.
constexpr const char* kNudgeLinkMovedText = QT_TRANSLATE_NOOP(
    "ContrastWindow", "Moved to %1, the nearest of its hue that passes AA (%2) and stays "
                      "apart from the text (%3).");
constexpr const char* kNudgeLinkTooCloseText = QT_TRANSLATE_NOOP(
    "ContrastWindow", "It is only %1 from the text, below the %2 that links need to stand out "
                      "without an underline, and no colour of its hue gives both: change the "
                      "text colour, or underline the links.");

// The simulated line, by colour::Vision (none for normal vision); %1 the
// lowest ratio on the background, %2 the link against the text, %3 the
// severity in percent for the partial deficiencies.
constexpr std::array<const char*, 9> kSimulatedLines = {
    nullptr,
    QT_TRANSLATE_NOOP("ContrastWindow",
                      "Seen with protanopia: lowest on background %1, link against text %2"),
    QT_TRANSLATE_NOOP("ContrastWindow",
                      "Seen with deuteranopia: lowest on background %1, link against text %2"),
    QT_TRANSLATE_NOOP("ContrastWindow",
                      "Seen with tritanopia: lowest on background %1, link against text %2"),
    QT_TRANSLATE_NOOP("ContrastWindow",
                      "Seen with achromatopsia: lowest on background %1, link against text %2"),
    QT_TRANSLATE_NOOP(
        "ContrastWindow",
        "Seen with protanomaly at %3 %: lowest on background %1, link against text %2"),
    QT_TRANSLATE_NOOP(
        "ContrastWindow",
        "Seen with deuteranomaly at %3 %: lowest on background %1, link against text %2"),
    QT_TRANSLATE_NOOP(
        "ContrastWindow",
        "Seen with tritanomaly at %3 %: lowest on background %1, link against text %2"),
    QT_TRANSLATE_NOOP(
        "ContrastWindow",
        "Seen with achromatomaly at %3 %: lowest on background %1, link against text %2"),
};

// Each vision as the worst-ratio cells and the nudge's messages name it, by
// colour::Vision.
constexpr std::array<const char*, 9> kVisionNames = {
    QT_TRANSLATE_NOOP("ContrastWindow", "normal vision"),
    QT_TRANSLATE_NOOP("ContrastWindow", "protanopia"),
    QT_TRANSLATE_NOOP("ContrastWindow", "deuteranopia"),
    QT_TRANSLATE_NOOP("ContrastWindow", "tritanopia"),
    QT_TRANSLATE_NOOP("ContrastWindow", "achromatopsia"),
    QT_TRANSLATE_NOOP("ContrastWindow", "protanomaly"),
    QT_TRANSLATE_NOOP("ContrastWindow", "deuteranomaly"),
    QT_TRANSLATE_NOOP("ContrastWindow", "tritanomaly"),
    QT_TRANSLATE_NOOP("ContrastWindow", "achromatomaly"),
};
// While colour visions are checked, each pair's row has one under it: the
// pair as the vision that sees it worst shows it (%1), with that ratio and
// its verdicts. Its sample read out: %1 the pair's sample, %2 the vision.
constexpr const char* kWorstRowCaption = QT_TRANSLATE_NOOP("ContrastWindow", "as seen with %1");
constexpr const char* kWorstSampleName = QT_TRANSLATE_NOOP("ContrastWindow", "%1 as seen with %2");

// The nudge under every checked vision. %1 the colour, %2 its worst ratio on
// the background and %3 the vision that gives it; for links %4 and %5 the
// same from the text.
constexpr const char* kSeenAlreadyPassesText = QT_TRANSLATE_NOOP(
    "ContrastWindow",
    "%1 already passes AA on this background for every vision checked (at worst %2, %3).");
constexpr const char* kSeenMovedText = QT_TRANSLATE_NOOP(
    "ContrastWindow", "Moved to %1, the nearest of its hue that passes AA for every vision "
                      "checked (at worst %2, %3).");
constexpr const char* kSeenLinkMovedText = QT_TRANSLATE_NOOP(
    "ContrastWindow", "Moved to %1, the nearest of its hue that passes AA for every vision "
                      "checked (at worst %2, %3) and stays apart from the text (at worst %4, %5).");
// %1 the best ratio any colour of the hue reaches, %2 the vision that holds it there.
constexpr const char* kSeenImpossibleText = QT_TRANSLATE_NOOP(
    "ContrastWindow", "No colour of this hue passes AA for every vision checked: at best %1, "
                      "as seen with %2. Change the background instead.");
// %1 the link's worst ratio from the text, %2 whose it is, %3 the threshold.
constexpr const char* kSeenLinkTooCloseText = QT_TRANSLATE_NOOP(
    "ContrastWindow", "As seen with %2 it is only %1 from the text, below the %3 that links need "
                      "to stand out without an underline, and no colour of its hue gives both: "
                      "change the text colour, or underline the links.");

// What each row's sample is called when read out, in place of its words.
constexpr auto kSampleNames = std::to_array<const char*>({
    QT_TRANSLATE_NOOP("AccessibleTexts", "text on background"),
    QT_TRANSLATE_NOOP("AccessibleTexts", "link on background"),
    QT_TRANSLATE_NOOP("AccessibleTexts", "visited link on background"),
    QT_TRANSLATE_NOOP("AccessibleTexts", "active link on background"),
    QT_TRANSLATE_NOOP("AccessibleTexts", "link and text side by side"),
    QT_TRANSLATE_NOOP("AccessibleTexts", "focus ring on background"),
    QT_TRANSLATE_NOOP("AccessibleTexts", "link and focus ring side by side"),
});
static_assert(kSampleNames.size() == kRowCaptions.size());
// A verdict read out with the ratio it judges: "Fail, 3.20:1".
constexpr const char* kVerdictSpoken = QT_TRANSLATE_NOOP("ContrastWindow", "%1, %2");

QString ContrastTr(const char* text) {
    return ContrastWindow::tr(text);
}

QString VerdictText(bool pass) {
    return QChar(pass ? kPassMark : kFailMark) + QLatin1Char(' ') +
           ContrastTr(pass ? kPass : kFail);
}

constexpr const char* kSimulatedDescription = QT_TRANSLATE_NOOP(
    "ContrastWindow", "The lowest contrast of the colours as the chosen deficiency shows them");
// Under the grid with wide gamut on.
constexpr const char* kGamutLine = QT_TRANSLATE_NOOP(
    "ContrastWindow", "Each ratio is the lower of the Display P3 colours' and their sRGB "
                      "fallbacks': a pass holds on every screen");

QString RatioText(double ratio) {
    return LocalisedNumber(colour::FormatRatio(ratio));
}

QString ThresholdText(double ratio) {
    return LocalisedNumber(colour::FormatThreshold(ratio));
}

// Gaps between the cells, as a grid of labels would leave them: each cell's
// colours stop short of its neighbours'.
constexpr int kColumnGap = 8;
constexpr int kCellMargin = 2;
constexpr int kCellFocusWidth = 2;

// Draws each cell as a label of the grid would look: its colours inset by
// the gaps, its text centred; a sample draws its words in their colours.
class CellPainter : public QStyledItemDelegate {
public:
    CellPainter(QObject* parent, int rowGap) : QStyledItemDelegate(parent), rowGap_(rowGap) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QRect place = Inside(option.rect);
        const QVariant fill = index.data(Qt::BackgroundRole);
        if (fill.isValid()) {
            painter->fillRect(place, fill.value<QBrush>());
        }
        const QVariant ink = index.data(Qt::ForegroundRole);
        const QColor first = ink.isValid() ? ink.value<QBrush>().color()
                                           : option.palette.color(QPalette::WindowText);
        const QStringList words = index.data(kSampleWordsRole).toStringList();
        painter->save();
        painter->setFont(option.font);
        if (words.isEmpty()) {
            painter->setPen(first);
            painter->drawText(place, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        } else {
            const auto second = index.data(kSecondInkRole).value<QColor>();
            int left = place.left() + kSampleIndent;
            for (qsizetype i = 0; i < words.size(); ++i) {
                painter->setPen(i == 0 ? first : second);
                const QRect word(left, place.top(), place.right() - left, place.height());
                painter->drawText(word, Qt::AlignLeft | Qt::AlignVCenter, words[i]);
                left += option.fontMetrics.horizontalAdvance(words[i] + QLatin1Char(' '));
            }
        }
        painter->restore();
        if ((option.state & QStyle::State_HasFocus) != 0) {
            // A ring in the gap around the cell, in the window's text colour:
            // it shows on the window whatever the cell's own colours, however
            // the focus came there.
            painter->save();
            painter->setPen(QPen(option.palette.color(QPalette::WindowText), 1));
            painter->setBrush(Qt::NoBrush);
            for (int out = 1; out <= kCellFocusWidth; ++out) {
                painter->drawRect(place.adjusted(-out, -out, out - 1, out - 1));
            }
            painter->restore();
        }
    }

    // The place a cell's colours fill within its section.
    [[nodiscard]] QRect Inside(const QRect& section) const {
        return section.adjusted(kColumnGap / 2, rowGap_ / 2, -kColumnGap / 2,
                                -(rowGap_ - rowGap_ / 2));
    }

private:
    int rowGap_;
};

// Headings as plain words on the window, as the grid's labels were: column
// headings centred, row headings to the left.
class PlainHeader : public QHeaderView {
public:
    PlainHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
        viewport()->setBackgroundRole(QPalette::Window);
        setSectionsClickable(false);
        setHighlightSections(false);
        setSectionResizeMode(QHeaderView::Fixed);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        const Qt::Alignment alignment =
            orientation() == Qt::Horizontal ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
        painter->setPen(palette().color(QPalette::WindowText));
        painter->drawText(QRectF(rect), model()->headerData(logicalIndex, orientation()).toString(),
                          QTextOption(alignment));
    }
};

// Leaves a widget unpainted: what lies behind it shows.
class NoPainting : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return event->type() == QEvent::Paint;
    }
};

// A table as big as its headings and sections, whatever its cells hold. Qt's
// own fitting to contents gives the same size, but asks its window to lay out
// again with every cell changed, word-wrapped lines and all.
class SectionSizedTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    [[nodiscard]] QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        return viewportSizeHint() + QSize(frame, frame);
    }
};

QTableWidgetItem* NewCell() {
    auto* cell = new QTableWidgetItem;
    cell->setFlags(Qt::ItemIsEnabled);
    return cell;
}

} // namespace

ContrastWindow::ContrastWindow(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    InstallAccessibleInterfaces();
    setObjectName(QLatin1StringView(names::kContrastWindow));
    setWindowTitle(ContrastTr(kContrastTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icons/htmlpallux-32.png")));
    AttachHelpTopic(this, help::kContrastWindowTopic);

    verdicts_ = {
        {VerdictText(true), ContrastTr(kPass), QBrush(kPassBackground), QBrush(kPassText)},
        {VerdictText(false), ContrastTr(kFail), QBrush(kFailBackground), QBrush(kFailText)},
        ContrastTr(kVerdictSpoken)};
    page_ = new QWidget;
    page_->setObjectName(QLatin1StringView("page"));
    lines_ = new QVBoxLayout(page_);
    BuildGrid();
    lines_->addWidget(grid_);

    message_ = new QLabel(this);
    message_->setObjectName(QLatin1StringView("message"));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    lines_->addWidget(message_);

    auto* buttons = new QHBoxLayout;
    auto* nudge = new QPushButton(ContrastTr(kNudgeCaption), this);
    nudge->setObjectName(QLatin1StringView(names::kNudgeButton));
    nudge->setAccessibleDescription(ContrastTr(kNudgeDescription));
    auto* close = new QPushButton(ContrastTr(kCloseCaption), this);
    close->setObjectName(QLatin1StringView(names::kContrastCloseButton));
    buttons->addWidget(nudge);
    buttons->addStretch();
    buttons->addWidget(close);
    lines_->addLayout(buttons);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QLatin1StringView("contrastScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    // Only a page too big for the screen scrolls, by the focus moving into
    // view: the scroll area itself is no stop of the Tab key.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(page_);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll_);
    setTabOrder(grid_, nudge);
    setTabOrder(nudge, close);
    connect(nudge, &QPushButton::clicked, this, &ContrastWindow::nudgeRequested);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    auto* f1 = new QShortcut(Qt::Key_F1, this);
    connect(f1, &QShortcut::activated, this, [this] {
        QWidget* focus = QApplication::focusWidget();
        ShowHelpContext(ContextTopicFor(focus != nullptr && isAncestorOf(focus) ? focus : this));
    });
    ApplyAccessibleTexts(this);
}

void ContrastWindow::BuildGrid() {
    // The worst rows come only while colour visions are checked.
    grid_ = new SectionSizedTable(static_cast<int>(kRowCaptions.size()),
                                  static_cast<int>(kColumns.size()) + kFirstColumn, page_);
    grid_->setObjectName(QLatin1StringView(names::kContrastGrid));
    grid_->setHorizontalHeader(new PlainHeader(Qt::Horizontal, grid_));
    grid_->setVerticalHeader(new PlainHeader(Qt::Vertical, grid_));
    // The look of the window around it: no frame, no lines, no selection;
    // the focus shows as a frame around the current cell.
    grid_->setFrameShape(QFrame::NoFrame);
    grid_->setShowGrid(false);
    // The corner above the row headings stays empty, as the window is there.
    for (auto* corner : grid_->findChildren<QAbstractButton*>()) {
        corner->installEventFilter(new NoPainting(corner));
    }
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setFocusPolicy(Qt::StrongFocus);
    // Reached by Tab, the grid is heard with the cell the user is on.
    TellCurrentItemOnFocus(grid_);
    // One stop of the Tab key; the arrow keys move within.
    grid_->setTabKeyNavigation(false);
    grid_->setBackgroundRole(QPalette::Window);
    grid_->viewport()->setBackgroundRole(QPalette::Window);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const int rowGap = std::max(lines_->spacing(), 0);
    auto* painter = new CellPainter(grid_, rowGap);
    grid_->setItemDelegate(painter);

    const QFontMetrics metrics = grid_->fontMetrics();
    // A cell's words have a margin around them inside its colours; a
    // heading's have none.
    const auto textWidth = [&metrics](const QString& text) {
        return metrics.horizontalAdvance(text) + 2 * kCellMargin + kColumnGap;
    };
    const auto headingWidth = [&metrics](const QString& text) {
        return metrics.horizontalAdvance(text) + kColumnGap;
    };
    // Wide enough for either verdict from the start, so the grid never jumps
    // as verdicts change.
    const int verdictWidth =
        std::max(textWidth(verdicts_.pass.text), textWidth(verdicts_.fail.text));
    QStringList headings{ContrastTr(kSampleCaption)};
    for (const Column& column : kColumns) {
        QString caption = ContrastTr(column.caption);
        if (column.threshold > 0) {
            caption = caption.arg(ThresholdText(column.threshold));
        }
        headings << caption;
    }
    grid_->setHorizontalHeaderLabels(headings);
    QStringList captions;
    for (const char* caption : kRowCaptions) {
        captions << ContrastTr(caption);
    }
    grid_->setVerticalHeaderLabels(captions);

    int sampleWidth = headingWidth(headings.first());
    for (std::size_t i = 0; i < kRowCaptions.size(); ++i) {
        const int row = static_cast<int>(i);
        QStringList words{ContrastTr(kSampleWord)};
        if (i == kLinkAgainstTextRow) {
            words = QStringList{ContrastTr(kSampleTextWord), ContrastTr(kSampleLinkWord)};
        } else if (i == kFocusAgainstLinkRow) {
            words = QStringList{ContrastTr(kSampleLinkWord), ContrastTr(kSampleFocusWord)};
        } else if (i == kFocusOnBackgroundRow) {
            words = QStringList{ContrastTr(kSampleFocusWord)};
        }
        sampleWidth =
            std::max(sampleWidth, metrics.horizontalAdvance(words.join(QLatin1Char(' '))) +
                                      2 * kSampleIndent + kColumnGap);
        QTableWidgetItem* sample = NewCell();
        sample->setData(kSampleWordsRole, words);
        sample->setData(Qt::AccessibleTextRole,
                        QCoreApplication::translate("AccessibleTexts", kSampleNames[i]));
        grid_->setItem(row, kSampleColumn, sample);
        for (int column = kSampleColumn + 1; column < grid_->columnCount(); ++column) {
            grid_->setItem(row, column, NewCell());
        }
    }
    const int rowHeight = metrics.height() + 2 * kCellMargin + rowGap;
    for (int row = 0; row < grid_->rowCount(); ++row) {
        grid_->verticalHeader()->resizeSection(row, rowHeight);
    }
    grid_->horizontalHeader()->setFixedHeight(metrics.height() + rowGap);
    int captionWidth = 0;
    for (const QString& caption : captions) {
        captionWidth = std::max(captionWidth, headingWidth(caption));
    }
    // Room for the worst rows' captions too, so the grid does not jump.
    for (std::size_t vision = 0; vision < kVisionNames.size(); ++vision) {
        captionWidth = std::max(
            captionWidth,
            headingWidth(
                ContrastTr(kWorstRowCaption).arg(VisionName(static_cast<colour::Vision>(vision)))));
    }
    grid_->verticalHeader()->setFixedWidth(captionWidth);
    grid_->horizontalHeader()->resizeSection(kSampleColumn, sampleWidth);
    grid_->horizontalHeader()->resizeSection(
        kRatioColumn,
        std::max(headingWidth(headings.at(kRatioColumn)), textWidth(RatioText(21.0))));
    for (int column = kRatioColumn + 1; column < grid_->columnCount(); ++column) {
        grid_->horizontalHeader()->resizeSection(
            column, std::max(headingWidth(headings.at(column)), verdictWidth));
    }
    rowHeight_ = rowHeight;
    grid_->setCurrentCell(0, kSampleColumn);
}

void ContrastWindow::ShowVerdict(int row, int column, bool pass, const QString& ratio) {
    QTableWidgetItem* cell = grid_->item(row, column);
    const VerdictLook& look = pass ? verdicts_.pass : verdicts_.fail;
    cell->setText(look.text);
    // Read as the word alone, with the ratio it judges: the mark only repeats it.
    cell->setData(Qt::AccessibleTextRole, verdicts_.spoken.arg(look.word, ratio));
    cell->setBackground(look.background);
    cell->setForeground(look.ink);
}

bool ContrastWindow::WorstRowsShown() const {
    return grid_->rowCount() > static_cast<int>(kRowCaptions.size());
}

int ContrastWindow::PairRow(std::size_t pair) const {
    return static_cast<int>(WorstRowsShown() ? 2 * pair : pair);
}

void ContrastWindow::ShowWorstRows(bool shown) {
    if (shown == WorstRowsShown()) {
        return;
    }
    // From the last pair up, so that the rows still to come keep their places.
    for (std::size_t pair = kRowCaptions.size(); pair-- > 0;) {
        if (!shown) {
            grid_->removeRow(static_cast<int>(2 * pair) + 1);
            continue;
        }
        const int below = static_cast<int>(pair) + 1;
        grid_->insertRow(below);
        grid_->setVerticalHeaderItem(below, new QTableWidgetItem());
        QTableWidgetItem* sample = NewCell();
        sample->setData(kSampleWordsRole,
                        grid_->item(static_cast<int>(pair), kSampleColumn)->data(kSampleWordsRole));
        grid_->setItem(below, kSampleColumn, sample);
        for (int column = kSampleColumn + 1; column < grid_->columnCount(); ++column) {
            grid_->setItem(below, column, NewCell());
        }
        grid_->verticalHeader()->resizeSection(below, rowHeight_);
    }
    // The page then measures the grid again, and the window fits it.
    grid_->updateGeometry();
}

void ContrastWindow::ShowPairVerdicts(int row, std::size_t pair, double ratio) {
    const QString shown = RatioText(ratio);
    grid_->item(row, kRatioColumn)->setText(shown);
    if (pair == kLinkAgainstTextRow) {
        // Links against text: only the 3:1 that tells them apart applies,
        // in its own column.
        ShowVerdict(row, kApartColumn, colour::IsLinkDistinguishable(ratio), shown);
    } else if (pair == kFocusOnBackgroundRow || pair == kFocusAgainstLinkRow) {
        ShowVerdict(row, kFocusColumn, ratio >= colour::kFocusContrast, shown);
    } else {
        const colour::ContrastVerdict verdict = colour::JudgeContrast(ratio);
        ShowVerdict(row, kAaColumn, verdict.aaNormal, shown);
        ShowVerdict(row, kAaLargeColumn, verdict.aaLarge, shown);
        ShowVerdict(row, kAaaColumn, verdict.aaaNormal, shown);
    }
}

void ContrastWindow::ShowSample(int row, const QColor& background, const QColor& first,
                                const QColor& second) {
    QTableWidgetItem* sample = grid_->item(row, kSampleColumn);
    sample->setBackground(background);
    sample->setForeground(first);
    sample->setData(kSecondInkRole, second);
}

void ContrastWindow::ShowContrast(const colour::ColourSet& colours, colour::Rgb focus,
                                  const colour::VisionCheck& check, const colour::P3Set* wide) {
    if (shown_ && *shown_ != colours) {
        // What the message said was about the colours before. Set, not
        // cleared: a label cleared lays out its window again even when it
        // was empty, and the colours change with every slider step.
        message_->setText(QString());
    }
    shown_ = colours;
    if (check.ChecksAny() != WorstRowsShown() || check != checkShown_) {
        // New rows, or worst rows from other visions: every pair again.
        ShowWorstRows(check.ChecksAny());
        checkShown_ = check;
        pairsShown_.fill(std::nullopt);
    }
    const colour::Rgb background = colours[colour::IndexOf(colour::Attribute::Background)];
    const colour::Rgb text = colours[colour::IndexOf(colour::Attribute::Text)];
    const colour::Rgb link = colours[colour::IndexOf(colour::Attribute::Link)];
    // The focus ring is drawn on the background, and beside the link it goes
    // around. With P3 colours, each pair is also judged as P3 (the ring, an
    // sRGB colour, as its P3 form).
    const auto p3 = [&](colour::Attribute attribute) {
        return wide != nullptr ? (*wide)[colour::IndexOf(attribute)] : colour::P3Colour{};
    };
    const bool isWide = wide != nullptr;
    const colour::P3Colour wideFocus = isWide ? colour::P3Of(focus) : colour::P3Colour{};
    const colour::P3Colour wideBackground = p3(colour::Attribute::Background);
    std::array<Pair, kPairCount> pairs{};
    for (std::size_t i = 0; i < kLinkAgainstTextRow; ++i) {
        pairs[i] = {colours[i + 1],
                    background,
                    background,
                    colours[i + 1],
                    std::nullopt,
                    isWide,
                    isWide ? (*wide)[i + 1] : colour::P3Colour{},
                    wideBackground};
    }
    pairs[kLinkAgainstTextRow] = {link,
                                  text,
                                  background,
                                  text,
                                  link,
                                  isWide,
                                  p3(colour::Attribute::Link),
                                  p3(colour::Attribute::Text)};
    pairs[kFocusOnBackgroundRow] = {focus, background, background, focus,
                                    focus, isWide,     wideFocus,  wideBackground};
    pairs[kFocusAgainstLinkRow] = {focus, link,   background, link,
                                   focus, isWide, wideFocus,  p3(colour::Attribute::Link)};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // A slider moves one colour: the pairs without it show what they showed.
        if (pairsShown_.at(i) != pairs.at(i)) {
            ShowPair(i, pairs.at(i), check);
            pairsShown_.at(i) = pairs.at(i);
        }
    }
    ShowGamutLine(isWide);
    FitPage();
}

void ContrastWindow::ShowPair(std::size_t index, const Pair& pair,
                              const colour::VisionCheck& check) {
    const auto ink = [](const std::optional<colour::Rgb>& rgb) {
        return rgb ? ToQColor(*rgb) : QColor();
    };
    const int row = PairRow(index);
    ShowSample(row, ToQColor(pair.backdrop), ToQColor(pair.first), ink(pair.second));
    const double ratio = pair.wide ? colour::ContrastRatioOfBoth(pair.colour, pair.against,
                                                                 pair.wideColour, pair.wideAgainst)
                                   : colour::ContrastRatio(pair.colour, pair.against);
    ShowPairVerdicts(row, index, ratio);
    if (!WorstRowsShown()) {
        return;
    }
    // The row under it: the pair as the vision that sees it worst. The
    // deficiencies see the fallbacks; normal vision's ratio is the row's
    // own, with P3 colours lower than the fallbacks' alone, and wins a tie.
    colour::WorstRatio worst = check.Worst(pair.colour, pair.against);
    if (ratio <= worst.ratio) {
        worst = {ratio, colour::Vision::Normal};
    }
    const auto seen = [&](const std::optional<colour::Rgb>& rgb) {
        return ink(rgb ? std::optional(colour::SimulateVision(*rgb, worst.vision, check.Severity()))
                       : std::nullopt);
    };
    const QString vision = VisionName(worst.vision);
    grid_->verticalHeaderItem(row + 1)->setText(ContrastTr(kWorstRowCaption).arg(vision));
    grid_->item(row + 1, kSampleColumn)
        ->setData(Qt::AccessibleTextRole,
                  ContrastTr(kWorstSampleName)
                      .arg(QCoreApplication::translate("AccessibleTexts", kSampleNames.at(index)),
                           vision));
    ShowSample(row + 1, seen(pair.backdrop), seen(pair.first), seen(pair.second));
    ShowPairVerdicts(row + 1, index, worst.ratio);
}

void ContrastWindow::ShowGamutLine(bool wide) {
    if (gamutLine_ == nullptr) {
        if (!wide) {
            return; // the window stays as it was built
        }
        gamutLine_ = new QLabel(this);
        gamutLine_->setObjectName(QLatin1StringView(names::kContrastGamutLine));
        gamutLine_->setTextFormat(Qt::PlainText);
        gamutLine_->setWordWrap(true);
        gamutLine_->setMargin(kCellMargin);
        gamutLine_->setText(ContrastTr(kGamutLine));
        lines_->insertWidget(1, gamutLine_);
    }
    gamutLine_->setVisible(wide);
}

void ContrastWindow::ShowSimulatedContrast(colour::Vision vision, double severity,
                                           const colour::ColourSet& colours) {
    if (simulated_ == nullptr) {
        // Made on first use, under the grid, so the window is built as before.
        simulated_ = new QLabel(this);
        simulated_->setObjectName(QStringLiteral("simulatedLine"));
        simulated_->setTextFormat(Qt::PlainText);
        simulated_->setAccessibleDescription(ContrastTr(kSimulatedDescription));
        simulated_->setMargin(kCellMargin);
        simulated_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lines_->insertWidget(1, simulated_);
    }
    const char* line = kSimulatedLines.at(static_cast<std::size_t>(vision));
    simulated_->setVisible(line != nullptr);
    if (line == nullptr) {
        simulated_->clear();
        return;
    }
    const colour::SimulatedContrast seen =
        colour::CheckSimulatedContrast(colours, vision, severity);
    QString text =
        ContrastTr(line).arg(RatioText(seen.lowestOnBackground), RatioText(seen.linkFromText));
    if (colour::HasSeverity(vision)) {
        text = text.arg(LocalisedNumber(std::to_string(std::lround(severity * 100.0))));
    }
    simulated_->setText(text);
    FitPage();
}

QString ContrastWindow::SimulatedContrastText() const {
    return simulated_ != nullptr && !simulated_->isHidden() ? simulated_->text() : QString();
}

void ContrastWindow::ShowFocusRingVerdict(const QString& verdict) {
    if (focusRingVerdict_ == nullptr) {
        // Made on first use, under the grid, as the simulated line is.
        focusRingVerdict_ = new QLabel(this);
        focusRingVerdict_->setObjectName(QLatin1StringView(names::kFocusRingVerdictLine));
        focusRingVerdict_->setTextFormat(Qt::PlainText);
        // Folded to the grid's width, as the message is: on one line it
        // widened the window.
        focusRingVerdict_->setWordWrap(true);
        lines_->insertWidget(1, focusRingVerdict_);
    }
    focusRingVerdict_->setText(verdict);
    focusRingVerdict_->setVisible(!verdict.isEmpty());
    FitPage();
}

QString ContrastWindow::FocusRingVerdict() const {
    return focusRingVerdict_ != nullptr && !focusRingVerdict_->isHidden()
               ? focusRingVerdict_->text()
               : QString();
}

void ContrastWindow::ShowWindow() {
    if (!isVisible()) {
        // The message was about the last visit; opened again, the window
        // would be read out with it.
        message_->clear();
    }
    NoDependentOnWayland(this);
    ShowAndRaise(this);
    // Measured again once shown: the style's fonts and margins come in with
    // the first showing, and the page measured before it came out narrower.
    FitPage();
}

QString ContrastWindow::VisionName(colour::Vision vision) {
    return ContrastTr(kVisionNames.at(static_cast<std::size_t>(vision)));
}

namespace {

// PlanNudge with deficiencies checked: every ratio it names is the worst
// under normal vision and those, with the vision that gives it.
ContrastWindow::Nudge PlanNudgeForAll(colour::Attribute selected, const colour::ColourSet& colours,
                                      const colour::VisionCheck& check) {
    const colour::Rgb& foreground = colours[colour::IndexOf(selected)];
    const colour::Rgb& background = colours[colour::IndexOf(colour::Attribute::Background)];
    const colour::Rgb& text = colours[colour::IndexOf(colour::Attribute::Text)];
    const auto colourText = [](colour::Rgb rgb) {
        return QString::fromStdString(colour::ColourText(rgb));
    };
    if (selected == colour::Attribute::Link) {
        if (const auto both = colour::NudgeLinkToPassForAll(foreground, background, text, check);
            both && *both != foreground) {
            const colour::WorstRatio onBackground = check.Worst(*both, background);
            const colour::WorstRatio fromText = check.Worst(*both, text);
            return {both, ContrastTr(kSeenLinkMovedText)
                              .arg(colourText(*both), RatioText(onBackground.ratio),
                                   ContrastWindow::VisionName(onBackground.vision),
                                   RatioText(fromText.ratio),
                                   ContrastWindow::VisionName(fromText.vision))};
        }
    }
    const colour::SeenNudge nudged = colour::NudgeToPassForAll(foreground, background, check);
    if (!nudged.colour) {
        return {std::nullopt, ContrastTr(kSeenImpossibleText)
                                  .arg(RatioText(nudged.best.ratio),
                                       ContrastWindow::VisionName(nudged.best.vision))};
    }
    const QString shown = colourText(*nudged.colour);
    const QString ratio = RatioText(nudged.best.ratio);
    const QString vision = ContrastWindow::VisionName(nudged.best.vision);
    ContrastWindow::Nudge plan =
        *nudged.colour == foreground
            ? ContrastWindow::Nudge{std::nullopt,
                                    ContrastTr(kSeenAlreadyPassesText).arg(shown, ratio, vision)}
            : ContrastWindow::Nudge{nudged.colour,
                                    ContrastTr(kSeenMovedText).arg(shown, ratio, vision)};
    if (selected == colour::Attribute::Link) {
        const colour::WorstRatio apart = check.Worst(*nudged.colour, text);
        if (!colour::IsLinkDistinguishable(apart.ratio)) {
            plan.message += QLatin1Char(' ') + ContrastTr(kSeenLinkTooCloseText)
                                                   .arg(RatioText(apart.ratio),
                                                        ContrastWindow::VisionName(apart.vision),
                                                        ThresholdText(colour::kLinkFromText));
        }
    }
    return plan;
}

} // namespace

ContrastWindow::Nudge ContrastWindow::PlanNudge(colour::Attribute selected,
                                                const colour::ColourSet& colours,
                                                const colour::VisionCheck& check) {
    if (selected == colour::Attribute::Background) {
        return {std::nullopt, ContrastTr(kNudgeBackgroundText)};
    }
    if (check.ChecksAny()) {
        return PlanNudgeForAll(selected, colours, check);
    }
    const colour::Rgb& foreground = colours[colour::IndexOf(selected)];
    const colour::Rgb& background = colours[colour::IndexOf(colour::Attribute::Background)];
    const colour::Rgb& text = colours[colour::IndexOf(colour::Attribute::Text)];
    const QString apartThreshold = ThresholdText(colour::kLinkFromText);
    // A link colour also has to stay apart from the text: the nearest colour
    // that does both, when there is one.
    if (selected == colour::Attribute::Link) {
        if (const auto both = colour::NudgeLinkToPass(foreground, background, text);
            both && *both != foreground) {
            return {both, ContrastTr(kNudgeLinkMovedText)
                              .arg(QString::fromStdString(colour::ColourText(*both)),
                                   RatioText(colour::ContrastRatio(*both, background)),
                                   RatioText(colour::ContrastRatio(*both, text)))};
        }
    }
    const std::optional<colour::Rgb> nudged = colour::NudgeToPass(foreground, background);
    if (!nudged) {
        return {std::nullopt, ContrastTr(kNudgeImpossibleText)};
    }
    const QString shown = QString::fromStdString(colour::ColourText(*nudged));
    const QString ratio = RatioText(colour::ContrastRatio(*nudged, background));
    Nudge plan = *nudged == foreground
                     ? Nudge{std::nullopt, ContrastTr(kNudgeAlreadyPassesText).arg(shown, ratio)}
                     : Nudge{nudged, ContrastTr(kNudgeMovedText).arg(shown, ratio)};
    if (selected == colour::Attribute::Link) {
        const double apart = colour::ContrastRatio(*nudged, text);
        if (!colour::IsLinkDistinguishable(apart)) {
            plan.message +=
                QLatin1Char(' ') +
                ContrastTr(kNudgeLinkTooCloseText).arg(RatioText(apart), apartThreshold);
        }
    }
    return plan;
}

QString ContrastWindow::RowText(int row) const {
    QStringList cells;
    for (int column = kRatioColumn; column < grid_->columnCount(); ++column) {
        cells << grid_->item(row, column)->text();
    }
    return cells.join(QLatin1Char(' ')).simplified();
}

QString ContrastWindow::Message() const {
    return message_->text();
}

void ContrastWindow::SetMessage(const QString& text) {
    message_->setText(text);
    if (!text.isEmpty()) {
        SpokenNote::Say(this, text);
    }
    FitPage();
}

QSize ContrastWindow::sizeHint() const {
    QSize size = page_->sizeHint();
    if (page_->hasHeightForWidth()) {
        size.setHeight(page_->heightForWidth(size.width()));
    }
    return size;
}

void ContrastWindow::FitPage() {
    // A word-wrapped label asks for its height only once its width is known:
    // the page's height is taken at the width the window will have. The
    // window grows to all of the page, never below what its contents need,
    // as far as the screen has room; beyond that the page scrolls.
    const int width = std::max(this->width(), page_->minimumSizeHint().width());
    // Without a word-wrapped text on it the page has no height for a width,
    // only its size hint (the worst rows coming in make it taller).
    const int fitted = page_->heightForWidth(width);
    const int height = std::max(this->height(), fitted >= 0 ? fitted : page_->sizeHint().height());
    // Where the screen holds the window smaller than asked, it is not asked
    // again with every colour update: only when the page needs another size
    // or the window has another size than that attempt left it.
    const QSize wanted(width, height);
    if (wanted != size() && (wanted != asked_ || size() != given_)) {
        asked_ = wanted;
        resize(wanted);
        KeepOnScreen(this);
        given_ = size();
    }
    layout()->activate();
}
