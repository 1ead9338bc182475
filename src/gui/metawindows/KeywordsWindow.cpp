#include "gui/metawindows/KeywordsWindow.h"

#include "core/help/HelpTopics.h"
#include "gui/widgets/BoundedLineEdit.h"
#include "gui/widgets/FitText.h"
#include "gui/widgets/ObjectNames.h"

#include <QIcon>
#include <QLineEdit>

namespace {

constexpr const char* kKeywordsTitle = QT_TRANSLATE_NOOP("KeywordsWindow", "Meta Keywords");

constexpr TwipPlace kKeywordsPrompt{120, 240, 5175, 255};
constexpr const char* kKeywordsPromptText = QT_TRANSLATE_NOOP(
    "KeywordsWindow", "Enter Key words that you want search engines to detect on your page.");
constexpr const char* kKeywordName = QT_TRANSLATE_NOOP("KeywordsWindow", "Keyword %1");
constexpr const char* kKeywordsTagDescription =
    QT_TRANSLATE_NOOP("KeywordsWindow", "The META keywords tag, ready to copy");
constexpr TwipPlace kKeywordsPasteHint{120, 2160, 5175, 255};
constexpr TwipPlace kKeywordsTagBox{150, 2430, 4880, 790};
constexpr int kKeywordsButtonTop = 3360;

// Keywords 1 to 3 in the left column, 4 to 6 in the right.
constexpr std::array<TwipPlace, meta::kKeywordBoxCount> kBoxes = {{
    {120, 720, 2415, 285},
    {120, 1200, 2415, 285},
    {120, 1680, 2415, 285},
    {2640, 720, 2415, 285},
    {2640, 1200, 2415, 285},
    {2640, 1680, 2415, 285},
}};
// The first box starts empty, the other five hold one space each.
constexpr std::array<const char*, meta::kKeywordBoxCount> kInitialTexts = {"",  " ", " ",
                                                                           " ", " ", " "};

} // namespace

KeywordsWindow::KeywordsWindow(QWidget* owner)
    : MetaWindow(owner, names::kKeywordsWindow, tr(kKeywordsTitle), placement::kKeywordsWindowSize,
                 help::kKeywordsWindowTopic) {
    setWindowIcon(QIcon(QStringLiteral(":/icons/meta-keywords-32.png")));
    AddLabel("Label1(0)", tr(kKeywordsPromptText), kKeywordsPrompt);
    std::vector<QWidget*> chain;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        auto* box = new BoundedLineEdit(QLatin1StringView(kInitialTexts[i]), this);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setAccessibleName(tr(kKeywordName).arg(i + 1));
        PlaceInTwips(box, kBoxes[i]);
        connect(box, &QLineEdit::textChanged, this, &KeywordsWindow::BuildKeywordsTag);
        boxes_[i] = box;
        chain.push_back(box);
    }
    AddLabel("Label1(1)", PasteHint(), kKeywordsPasteHint);
    AddTagBox(names::kBodyTagBox, kKeywordsTagBox, tr(kKeywordsTagDescription));
    AddButtons(kKeywordsButtonTop);
    SetFocusChain(chain);
    FitTextsToPlaces(this);
}

void KeywordsWindow::BuildKeywordsTag() {
    std::array<std::string, meta::kKeywordBoxCount> keywords;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        keywords[i] = boxes_[i]->text().toStdString();
    }
    SetTag(QString::fromStdString(meta::BuildKeywordsTag(keywords)));
}

void KeywordsWindow::ClearBoxes() {
    for (QLineEdit* box : boxes_) {
        box->setText(QString());
    }
}
