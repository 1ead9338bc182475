#include "gui/contrast/ContrastWindow.h"

#include "core/colour/Contrast.h"
#include "core/colour/Nudge.h"
#include "core/colour/VisionSimulation.h"
#include "gui/widgets/WidgetHelpers.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kTitle = QT_TRANSLATE_NOOP("ContrastWindow", "Contrast check");

// The grid's rows: four colours against the background, then links against
// the text around them (which only needs to be told apart, at 3:1).
constexpr std::array<const char*, 5> kRowCaptions = {
    QT_TRANSLATE_NOOP("ContrastWindow", "Text on background"),
    QT_TRANSLATE_NOOP("ContrastWindow", "Link on background"),
    QT_TRANSLATE_NOOP("ContrastWindow", "Visited link on background"),
    QT_TRANSLATE_NOOP("ContrastWindow", "Active link on background"),
    QT_TRANSLATE_NOOP("ContrastWindow", "Link against text")};
constexpr std::array<const char*, 5> kRowNames = {"rowText", "rowLink", "rowVisited", "rowActive",
                                                  "rowLinkText"};

// Column headings; a threshold's number comes from the check itself.
struct Column {
    const char* caption; // %1: the ratio it asks for
    double threshold;    // 0: no threshold
};
constexpr std::array<Column, 4> kColumns = {{
    {QT_TRANSLATE_NOOP("ContrastWindow", "Ratio"), 0},
    {QT_TRANSLATE_NOOP("ContrastWindow", "AA (%1)"), colour::kAaNormalText},
    {QT_TRANSLATE_NOOP("ContrastWindow", "AA large (%1)"), colour::kAaLargeText},
    {QT_TRANSLATE_NOOP("ContrastWindow", "AAA (%1)"), colour::kAaaNormalText},
}};

constexpr const char* kPass = QT_TRANSLATE_NOOP("ContrastWindow", "Pass");
constexpr const char* kFail = QT_TRANSLATE_NOOP("ContrastWindow", "Fail");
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

QString Translated(const char* text) {
    return ContrastWindow::tr(text);
}

QString RatioText(double ratio) {
    return QString::fromStdString(colour::FormatRatio(ratio));
}

QLabel* Cell(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void ShowVerdict(QLabel* cell, bool pass) {
    cell->setText(Translated(pass ? kPass : kFail));
}

} // namespace

ContrastWindow::ContrastWindow(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QLatin1StringView("ContrastWindow"));
    setWindowTitle(Translated(kTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icons/htmlpallux-32.png")));

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        QString caption = Translated(kColumns[column].caption);
        if (kColumns[column].threshold > 0) {
            caption = caption.arg(RatioText(kColumns[column].threshold));
        }
        auto* heading = new QLabel(caption, this);
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, static_cast<int>(column) + 1);
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        grid->addWidget(new QLabel(Translated(kRowCaptions[i]), this), line, 0);
        const QString name = QLatin1StringView(kRowNames[i]);
        rows_[i] = {Cell(this, name + QLatin1StringView("Ratio")),
                    Cell(this, name + QLatin1StringView("Aa")),
                    Cell(this, name + QLatin1StringView("AaLarge")),
                    Cell(this, name + QLatin1StringView("Aaa"))};
        grid->addWidget(rows_[i].ratio, line, 1);
        grid->addWidget(rows_[i].aa, line, 2);
        grid->addWidget(rows_[i].aaLarge, line, 3);
        grid->addWidget(rows_[i].aaa, line, 4);
        for (QLabel* cell : {rows_[i].ratio, rows_[i].aa, rows_[i].aaLarge, rows_[i].aaa}) {
            cell->setAccessibleDescription(Translated(kRowCaptions[i]));
        }
    }
    layout->addLayout(grid);

    message_ = new QLabel(this);
    message_->setObjectName(QLatin1StringView("message"));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    layout->addWidget(message_);

    auto* buttons = new QHBoxLayout;
    auto* nudge = new QPushButton(Translated(kNudgeCaption), this);
    nudge->setObjectName(QLatin1StringView("cmdNudge"));
    nudge->setAccessibleDescription(Translated(kNudgeDescription));
    auto* close = new QPushButton(Translated(kCloseCaption), this);
    close->setObjectName(QLatin1StringView("cmdClose"));
    buttons->addWidget(nudge);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(nudge, &QPushButton::clicked, this, &ContrastWindow::nudgeRequested);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

void ContrastWindow::ShowContrast(const colour::StoredColourTexts& texts) {
    colour::ColourSet colours{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        colours[i] = colour::ParseColourText(texts[i]).value_or(colour::Rgb{});
    }
    const colour::ContrastGrid grid = colour::CheckContrast(colours);
    const std::array<const colour::ContrastVerdict*, 4> onBackground = {
        &grid.text, &grid.link, &grid.visited, &grid.active};
    for (std::size_t i = 0; i < onBackground.size(); ++i) {
        const colour::ContrastVerdict& verdict = *onBackground[i];
        rows_[i].ratio->setText(RatioText(verdict.ratio));
        ShowVerdict(rows_[i].aa, verdict.aaNormal);
        ShowVerdict(rows_[i].aaLarge, verdict.aaLarge);
        ShowVerdict(rows_[i].aaa, verdict.aaaNormal);
    }
    // Links against text: only the 3:1 that tells them apart applies.
    Row& links = rows_[4];
    links.ratio->setText(RatioText(grid.linkFromText));
    links.aa->clear();
    ShowVerdict(links.aaLarge, grid.linkDistinguishable);
    links.aaa->clear();
}

void ContrastWindow::ShowSimulatedContrast(colour::Vision vision,
                                           const colour::StoredColourTexts& texts) {
    if (simulated_ == nullptr) {
        // Made on first use, under the grid, so the window is built as before.
        simulated_ = Cell(this, QStringLiteral("simulatedLine"));
        simulated_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
            box->insertWidget(1, simulated_);
        }
    }
    const char* line = kSimulatedLines.at(static_cast<std::size_t>(vision));
    simulated_->setVisible(line != nullptr);
    if (line == nullptr) {
        simulated_->clear();
        return;
    }
    colour::ColourSet colours{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        colours[i] = colour::ParseColourText(texts[i]).value_or(colour::Rgb{});
    }
    const colour::SimulatedContrast seen = colour::CheckSimulatedContrast(colours, vision);
    simulated_->setText(
        Translated(line).arg(RatioText(seen.lowestOnBackground), RatioText(seen.linkFromText)));
}

QString ContrastWindow::SimulatedContrastText() const {
    return simulated_ != nullptr && !simulated_->isHidden() ? simulated_->text() : QString();
}

void ContrastWindow::ShowWindow() {
    ShowAndRaise(this);
}

ContrastWindow::Nudge ContrastWindow::PlanNudge(colour::Attribute selected,
                                                const colour::StoredColourTexts& colours) {
    if (selected == colour::Attribute::Background) {
        return {std::nullopt, Translated(kNudgeBackgroundText)};
    }
    const auto foreground = colour::ParseColourText(colours[static_cast<std::size_t>(selected)]);
    const auto background =
        colour::ParseColourText(colours[static_cast<std::size_t>(colour::Attribute::Background)]);
    if (!foreground || !background) {
        return {};
    }
    const std::optional<colour::Rgb> nudged = colour::NudgeToPass(*foreground, *background);
    if (!nudged) {
        return {std::nullopt, Translated(kNudgeImpossibleText)};
    }
    const QString text = QString::fromStdString(colour::ColourText(*nudged));
    const QString ratio = RatioText(colour::ContrastRatio(*nudged, *background));
    if (*nudged == *foreground) {
        return {std::nullopt, Translated(kNudgeAlreadyPassesText).arg(text, ratio)};
    }
    return {nudged, Translated(kNudgeMovedText).arg(text, ratio)};
}

QString ContrastWindow::RowText(int row) const {
    const Row& cells = rows_.at(static_cast<std::size_t>(row));
    return QStringList{cells.ratio->text(), cells.aa->text(), cells.aaLarge->text(),
                       cells.aaa->text()}
        .join(QLatin1Char(' '))
        .simplified();
}

QString ContrastWindow::Message() const {
    return message_->text();
}

void ContrastWindow::SetMessage(const QString& text) {
    message_->setText(text);
}
