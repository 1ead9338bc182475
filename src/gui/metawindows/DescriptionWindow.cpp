#include "gui/metawindows/DescriptionWindow.h"

#include "core/help/HelpTopics.h"
#include "core/meta/MetaTags.h"
#include "gui/widgets/BoundedLineEdit.h"
#include "gui/widgets/FitText.h"
#include "gui/widgets/ObjectNames.h"
#include "gui/widgets/SpokenNote.h"
#include "gui/widgets/WindowFont.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr const char* kDescriptionTitle =
    QT_TRANSLATE_NOOP("DescriptionWindow", "Meta description");

constexpr TwipPlace kDescriptionPrompt{120, 240, 4935, 495};
constexpr const char* kDescriptionPromptText = QT_TRANSLATE_NOOP(
    "DescriptionWindow",
    "Enter a description of your web site, that you would like search engines to read");
constexpr TwipPlace kDescriptionBox{120, 720, 4935, 285};
constexpr TwipPlace kDescriptionPasteHint{120, 1000, 4935, 255};
constexpr TwipPlace kDescriptionTagBox{150, 1215, 4875, 855};
constexpr int kDescriptionButtonTop = 2280;

// In the strip between the tag box and the buttons.
constexpr TwipPlace kCount{150, 2070, 4875, 210};
constexpr double kCountFontPoints = 7.5;
// Search engines cut longer descriptions in their results.
constexpr qsizetype kShownDescriptionLength = 160;
constexpr const char* kCountText = QT_TRANSLATE_NOOP("DescriptionWindow", "%1 characters");
constexpr const char* kCountOneText = QT_TRANSLATE_NOOP("DescriptionWindow", "1 character");
constexpr const char* kCountTooLongText =
    QT_TRANSLATE_NOOP("DescriptionWindow", "%1 characters: search engines show about %2");
constexpr const char* kDescriptionName = QT_TRANSLATE_NOOP("DescriptionWindow", "Description");
constexpr const char* kDescriptionTagDescription =
    QT_TRANSLATE_NOOP("DescriptionWindow", "The META description tag, ready to copy");
constexpr const char* kCountDescription =
    QT_TRANSLATE_NOOP("DescriptionWindow", "Length of the description");

} // namespace

DescriptionWindow::DescriptionWindow(QWidget* owner)
    : MetaWindow(owner, names::kDescriptionWindow, tr(kDescriptionTitle),
                 placement::kDescriptionWindowSize, help::kDescriptionWindowTopic) {
    setWindowIcon(QIcon(QStringLiteral(":/icons/meta-description-32.png")));
    AddLabel("Label1(0)", tr(kDescriptionPromptText), kDescriptionPrompt);
    description_ = new BoundedLineEdit(QString(), this);
    description_->setObjectName(QLatin1StringView(names::kDescriptionBox));
    description_->setAccessibleName(tr(kDescriptionName));
    PlaceInTwips(description_, kDescriptionBox);
    connect(description_, &QLineEdit::textChanged, this, &DescriptionWindow::BuildDescriptionTag);
    AddLabel("Label1(1)", PasteHint(), kDescriptionPasteHint);
    AddTagBox(names::kDescriptionTagBox, kDescriptionTagBox, tr(kDescriptionTagDescription));
    count_ = AddLabel(names::kDescriptionCount, QString(), kCount);
    count_->setFont(WindowFont(kCountFontPoints, false));
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    count_->setAccessibleDescription(tr(kCountDescription));
    connect(description_, &QLineEdit::textChanged, this, &DescriptionWindow::ShowCount);
    ShowCount();
    AddButtons(kDescriptionButtonTop);
    SetFocusChain({description_});
    FitTextsToPlaces(this);
}

void DescriptionWindow::BuildDescriptionTag() {
    SetTag(QString::fromStdString(meta::BuildDescriptionTag(description_->text().toStdString())));
}

void DescriptionWindow::ClearBoxes() {
    description_->setText(QString());
}

QString DescriptionWindow::CountText() const {
    return count_->text();
}

void DescriptionWindow::ShowCount() {
    // What the page will hold, as its reader counts it: a run of line breaks or
    // tabs is the one space it becomes, an entity is the one character it
    // stands for, and a pair of UTF-16 halves is one character.
    const auto count =
        static_cast<qsizetype>(meta::ContentLength(description_->text().toStdString()));
    if (count > kShownDescriptionLength) {
        const bool warnedBefore = tooLong_;
        tooLong_ = true;
        count_->setText(tr(kCountTooLongText).arg(count).arg(kShownDescriptionLength));
        // Spoken as the warning appears, not again with every further key.
        if (!warnedBefore) {
            SpokenNote::Say(this, count_->text());
        }
    } else {
        tooLong_ = false;
        count_->setText(count == 1 ? tr(kCountOneText) : tr(kCountText).arg(count));
    }
}
