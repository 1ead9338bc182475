#include "gui/contrast/ContrastWindow.h"

#include "core/colour/Contrast.h"
#include "core/colour/Nudge.h"
#include "core/colour/Schemes.h"
#include "core/colour/VisionSimulation.h"
#include "gui/widgets/AccessibleTexts.h"
#include "gui/widgets/CenterWindow.h"
#include "gui/widgets/ObjectNames.h"
#include "gui/widgets/QtColour.h"
#include "gui/widgets/SpokenNote.h"
#include "gui/widgets/WidgetHelpers.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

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
constexpr std::size_t kLinkAgainstTextRow = 4;
constexpr std::size_t kFocusOnBackgroundRow = 5;
constexpr std::size_t kFocusAgainstLinkRow = 6;

// Column headings after the caption and the sample; a threshold's number comes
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
constexpr int kFirstColumn = 2; // after the caption and the sample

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
// lowest ratio on the background, %2 the link against the text.
constexpr std::array<const char*, 5> kSimulatedLines = {
    nullptr,
    QT_TRANSLATE_NOOP("ContrastWindow",
                      "Seen with protanopia: lowest on background %1, link against text %2"),
    QT_TRANSLATE_NOOP("ContrastWindow",
                      "Seen with deuteranopia: lowest on background %1, link against text %2"),
    QT_TRANSLATE_NOOP("ContrastWindow",
                      "Seen with tritanopia: lowest on background %1, link against text %2"),
    QT_TRANSLATE_NOOP("ContrastWindow",
                      "Seen with achromatopsia: lowest on background %1, link against text %2"),
};

QString ContrastTr(const char* text) {
    return ContrastWindow::tr(text);
}

QString RatioText(double ratio) {
    return QString::fromStdString(colour::FormatRatio(ratio));
}

QString ThresholdText(double ratio) {
    return QString::fromStdString(colour::FormatThreshold(ratio));
}

// A small patch of the page: words in the foreground colours on the
// background (palette: Window the background, WindowText the first word,
// Link the second when there is one).
class ColourSample : public QWidget {
public:
    ColourSample(QWidget* parent, QStringList words) : QWidget(parent), words_(std::move(words)) {
        setMinimumSize(fontMetrics().horizontalAdvance(words_.join(QLatin1Char(' '))) + 12,
                       fontMetrics().height() + 4);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        int left = 6;
        for (qsizetype i = 0; i < words_.size(); ++i) {
            painter.setPen(palette().color(i == 0 ? QPalette::WindowText : QPalette::Link));
            const QRect place(left, 0, width() - left, height());
            painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, words_[i]);
            left += fontMetrics().horizontalAdvance(words_[i] + QLatin1Char(' '));
        }
    }

private:
    QStringList words_;
};

constexpr const char* kSimulatedDescription = QT_TRANSLATE_NOOP(
    "ContrastWindow", "The lowest contrast of the colours as the chosen deficiency shows them");

QLabel* Cell(QWidget* parent, const QString& name, const QString& description) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleDescription(description);
    label->setMargin(2);
    return label;
}

void ShowVerdict(QLabel* cell, bool pass) {
    cell->setText(QChar(pass ? kPassMark : kFailMark) + QLatin1Char(' ') +
                  ContrastTr(pass ? kPass : kFail));
    // Read as the word alone: the mark only repeats it.
    cell->setAccessibleName(ContrastTr(pass ? kPass : kFail));
    cell->setAutoFillBackground(true);
    SetPaletteColour(cell, QPalette::Window, pass ? kPassBackground : kFailBackground);
    SetPaletteColour(cell, QPalette::WindowText, pass ? kPassText : kFailText);
}

} // namespace

ContrastWindow::ContrastWindow(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    InstallAccessibleInterfaces();
    setObjectName(QLatin1StringView("ContrastWindow"));
    setWindowTitle(ContrastTr(kContrastTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icons/htmlpallux-32.png")));

    page_ = new QWidget;
    page_->setObjectName(QLatin1StringView("page"));
    lines_ = new QVBoxLayout(page_);
    // The grid has a widget of its own, with no margin of its own, so that
    // screen readers can be told it is a table.
    auto* gridBox = new QWidget(page_);
    gridBox->setObjectName(QLatin1StringView("contrastGrid"));
    MakeAccessibleTable(gridBox);
    auto* grid = new QGridLayout(gridBox);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(lines_->spacing());
    grid->setHorizontalSpacing(8);
    auto* sampleHeading = new QLabel(ContrastTr(kSampleCaption), this);
    sampleHeading->setAlignment(Qt::AlignCenter);
    grid->addWidget(sampleHeading, 0, 1);
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        QString caption = ContrastTr(kColumns[column].caption);
        if (kColumns[column].threshold > 0) {
            caption = caption.arg(ThresholdText(kColumns[column].threshold));
        }
        auto* heading = new QLabel(caption, this);
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, static_cast<int>(column) + kFirstColumn);
    }
    static_assert(std::tuple_size_v<decltype(rows_)> == kRowCaptions.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        const QString caption = ContrastTr(kRowCaptions[i]);
        grid->addWidget(new QLabel(caption, this), line, 0);
        const QString name = QLatin1StringView(kRowNames[i]);
        QStringList words{ContrastTr(kSampleWord)};
        if (i == kLinkAgainstTextRow) {
            words = QStringList{ContrastTr(kSampleTextWord), ContrastTr(kSampleLinkWord)};
        } else if (i == kFocusAgainstLinkRow) {
            words = QStringList{ContrastTr(kSampleLinkWord), ContrastTr(kSampleFocusWord)};
        } else if (i == kFocusOnBackgroundRow) {
            words = QStringList{ContrastTr(kSampleFocusWord)};
        }
        Row& row = rows_[i];
        row.sample = new ColourSample(this, words);
        row.sample->setObjectName(name + QLatin1StringView("Sample"));
        row.sample->setAccessibleDescription(caption);
        row.ratio = Cell(this, name + QLatin1StringView("Ratio"), caption);
        row.aa = Cell(this, name + QLatin1StringView("Aa"), caption);
        row.aaLarge = Cell(this, name + QLatin1StringView("AaLarge"), caption);
        row.aaa = Cell(this, name + QLatin1StringView("Aaa"), caption);
        row.apart = Cell(this, name + QLatin1StringView("Apart"), caption);
        row.focus = Cell(this, name + QLatin1StringView("Focus"), caption);
        grid->addWidget(row.sample, line, 1);
        int column = kFirstColumn;
        for (QLabel* cell : {row.ratio, row.aa, row.aaLarge, row.aaa, row.apart, row.focus}) {
            grid->addWidget(cell, line, column++);
        }
        for (QLabel* cell : {row.aa, row.aaLarge, row.aaa, row.apart, row.focus}) {
            // Wide enough for either verdict from the start, so the grid
            // never jumps as verdicts change.
            ShowVerdict(cell, true);
            const int passWidth = cell->sizeHint().width();
            ShowVerdict(cell, false);
            cell->setMinimumWidth(std::max(passWidth, cell->sizeHint().width()));
            cell->clear();
            cell->setAccessibleName(QString());
            cell->setAutoFillBackground(false); // stays empty until it has a verdict
        }
    }
    lines_->addWidget(gridBox);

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
    scroll_->setWidget(page_);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll_);
    connect(nudge, &QPushButton::clicked, this, &ContrastWindow::nudgeRequested);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    ApplyAccessibleTexts(this);
}

void ContrastWindow::ShowContrast(const colour::ColourSet& colours, colour::Rgb focus) {
    if (shown_ && *shown_ != colours) {
        // What the message said was about the colours before.
        message_->clear();
    }
    shown_ = colours;
    const QColor background = ToQColor(colours[colour::IndexOf(colour::Attribute::Background)]);
    const colour::ContrastGrid grid = colour::CheckContrast(colours);
    const std::array<const colour::ContrastVerdict*, 4> onBackground = {
        &grid.text, &grid.link, &grid.visited, &grid.active};
    for (std::size_t i = 0; i < onBackground.size(); ++i) {
        const colour::ContrastVerdict& verdict = *onBackground[i];
        Row& row = rows_[i];
        SetPaletteColour(row.sample, QPalette::Window, background);
        SetPaletteColour(row.sample, QPalette::WindowText, ToQColor(colours[i + 1]));
        row.ratio->setText(RatioText(verdict.ratio));
        ShowVerdict(row.aa, verdict.aaNormal);
        ShowVerdict(row.aaLarge, verdict.aaLarge);
        ShowVerdict(row.aaa, verdict.aaaNormal);
    }
    // Links against text: only the 3:1 that tells them apart applies, in its
    // own column.
    Row& links = rows_[kLinkAgainstTextRow];
    SetPaletteColour(links.sample, QPalette::Window, background);
    SetPaletteColour(links.sample, QPalette::WindowText,
                     ToQColor(colours[colour::IndexOf(colour::Attribute::Text)]));
    SetPaletteColour(links.sample, QPalette::Link,
                     ToQColor(colours[colour::IndexOf(colour::Attribute::Link)]));
    links.ratio->setText(RatioText(grid.linkFromText));
    ShowVerdict(links.apart, grid.linkDistinguishable);
    // The focus ring: the ring's colour drawn on the background, and beside
    // the link it goes around.
    const QColor link = ToQColor(colours[colour::IndexOf(colour::Attribute::Link)]);
    const std::array<std::pair<std::size_t, colour::Attribute>, 2> focusRows = {
        std::pair(kFocusOnBackgroundRow, colour::Attribute::Background),
        std::pair(kFocusAgainstLinkRow, colour::Attribute::Link)};
    for (const auto& [index, against] : focusRows) {
        Row& row = rows_[index];
        SetPaletteColour(row.sample, QPalette::Window, background);
        SetPaletteColour(row.sample, QPalette::WindowText,
                         index == kFocusAgainstLinkRow ? link : ToQColor(focus));
        SetPaletteColour(row.sample, QPalette::Link, ToQColor(focus));
        const double ratio = colour::ContrastRatio(focus, colours[colour::IndexOf(against)]);
        row.ratio->setText(RatioText(ratio));
        ShowVerdict(row.focus, ratio >= colour::kFocusContrast);
    }
    FitPage();
}

void ContrastWindow::ShowSimulatedContrast(colour::Vision vision,
                                           const colour::ColourSet& colours) {
    if (simulated_ == nullptr) {
        // Made on first use, under the grid, so the window is built as before.
        simulated_ = Cell(this, QStringLiteral("simulatedLine"), ContrastTr(kSimulatedDescription));
        simulated_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lines_->insertWidget(1, simulated_);
    }
    const char* line = kSimulatedLines.at(static_cast<std::size_t>(vision));
    simulated_->setVisible(line != nullptr);
    if (line == nullptr) {
        simulated_->clear();
        return;
    }
    const colour::SimulatedContrast seen = colour::CheckSimulatedContrast(colours, vision);
    simulated_->setText(
        ContrastTr(line).arg(RatioText(seen.lowestOnBackground), RatioText(seen.linkFromText)));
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
    ShowAndRaise(this);
    // Measured again once shown: the style's fonts and margins come in with
    // the first showing, and the page measured before it came out narrower.
    FitPage();
}

ContrastWindow::Nudge ContrastWindow::PlanNudge(colour::Attribute selected,
                                                const colour::ColourSet& colours) {
    if (selected == colour::Attribute::Background) {
        return {std::nullopt, ContrastTr(kNudgeBackgroundText)};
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
    const Row& cells = rows_.at(static_cast<std::size_t>(row));
    return QStringList{cells.ratio->text(), cells.aa->text(),    cells.aaLarge->text(),
                       cells.aaa->text(),   cells.apart->text(), cells.focus->text()}
        .join(QLatin1Char(' '))
        .simplified();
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
    const int height = std::max(this->height(), page_->heightForWidth(width));
    if (width != this->width() || height != this->height()) {
        resize(width, height);
        KeepOnScreen(this);
    }
    layout()->activate();
}
