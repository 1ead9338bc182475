#include "gui/contrast/ContrastWindow.h"

#include "core/placement/Placement.h"
#include "core/colour/Contrast.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kTitle = "Contrast check";

// The grid's rows: four colours against the background, then links against
// the text around them (which only needs to be told apart, at 3:1).
constexpr std::array<const char*, 5> kRowCaptions = {
    "Text on background", "Link on background", "Visited link on background",
    "Active link on background", "Link against text"};
constexpr std::array<const char*, 5> kRowNames = {"rowText", "rowLink", "rowVisited", "rowActive",
                                                  "rowLinkText"};
constexpr std::array<const char*, 4> kColumnCaptions = {"Ratio", "AA (4.5:1)", "AA large (3:1)",
                                                        "AAA (7:1)"};
constexpr const char* kPass = "Pass";
constexpr const char* kFail = "Fail";
constexpr const char* kNotApplicable = "";

QLabel* Cell(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void ShowVerdict(QLabel* cell, bool pass) {
    cell->setText(pass ? kPass : kFail);
}

} // namespace

ContrastWindow::ContrastWindow(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName("ContrastWindow");
    setWindowTitle(kTitle);
    setWindowIcon(QIcon(":/icons/htmlpallux-32.png"));

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (std::size_t column = 0; column < kColumnCaptions.size(); ++column) {
        auto* heading = new QLabel(kColumnCaptions[column], this);
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, static_cast<int>(column) + 1);
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        grid->addWidget(new QLabel(kRowCaptions[i], this), line, 0);
        const QString name = kRowNames[i];
        rows_[i] = {Cell(this, name + "Ratio"), Cell(this, name + "Aa"),
                    Cell(this, name + "AaLarge"), Cell(this, name + "Aaa")};
        grid->addWidget(rows_[i].ratio, line, 1);
        grid->addWidget(rows_[i].aa, line, 2);
        grid->addWidget(rows_[i].aaLarge, line, 3);
        grid->addWidget(rows_[i].aaa, line, 4);
        for (QLabel* cell : {rows_[i].ratio, rows_[i].aa, rows_[i].aaLarge, rows_[i].aaa}) {
            cell->setAccessibleDescription(QString(kRowCaptions[i]));
        }
    }
    layout->addLayout(grid);

    message_ = new QLabel(this);
    message_->setObjectName("message");
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    layout->addWidget(message_);

    auto* buttons = new QHBoxLayout;
    auto* nudge = new QPushButton("&Nudge to pass", this);
    nudge->setObjectName("cmdNudge");
    nudge->setAccessibleDescription(
        "Moves the chosen colour along lightness to the nearest colour that passes AA");
    auto* close = new QPushButton("Cl&ose", this);
    close->setObjectName("cmdClose");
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
        rows_[i].ratio->setText(QString::fromStdString(colour::FormatRatio(verdict.ratio)));
        ShowVerdict(rows_[i].aa, verdict.aaNormal);
        ShowVerdict(rows_[i].aaLarge, verdict.aaLarge);
        ShowVerdict(rows_[i].aaa, verdict.aaaNormal);
    }
    // Links against text: only the 3:1 that tells them apart applies.
    Row& links = rows_[4];
    links.ratio->setText(QString::fromStdString(colour::FormatRatio(grid.linkFromText)));
    links.aa->setText(kNotApplicable);
    ShowVerdict(links.aaLarge, grid.linkDistinguishable);
    links.aaa->setText(kNotApplicable);
}

void ContrastWindow::ShowWindow() {
    show();
    raise();
    activateWindow();
}

QString ContrastWindow::RowText(int row) const {
    const Row& cells = rows_.at(static_cast<std::size_t>(row));
    return QStringList{cells.ratio->text(), cells.aa->text(), cells.aaLarge->text(),
                       cells.aaa->text()}
        .join(' ')
        .simplified();
}

QString ContrastWindow::Message() const {
    return message_->text();
}

void ContrastWindow::SetMessage(const QString& text) {
    message_->setText(text);
}
