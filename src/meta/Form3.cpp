#include "meta/Form3.h"

#include "meta/MetaTags.h"

#include "help/HelpTopics.h"

#include <QIcon>
#include <QLineEdit>
#include <limits>

namespace {

constexpr const char* kTitle = "Meta description";

constexpr TwipPlace kPrompt{120, 240, 4935, 495};
constexpr const char* kPromptText =
    "Enter a description of your web site, that you would like search engines to read";
constexpr TwipPlace kDescriptionBox{120, 720, 4935, 285};
constexpr TwipPlace kPasteHint{120, 1000, 4935, 255};
constexpr const char* kPasteHintText =
    "Paste this code into your HTML doc, between the title and body tags.";
constexpr TwipPlace kTagBox{150, 1215, 4875, 855};
constexpr int kButtonTop = 2280;

} // namespace

Form3::Form3(QWidget* owner)
    : MetaWindow(owner, "Form3", kTitle, placement::kDescriptionWindowSize, help::kDescriptionWindowTopic) {
    setWindowIcon(QIcon(":/icons/meta-description-32.png"));
    AddLabel("Label1(0)", kPromptText, kPrompt);
    description_ = new QLineEdit(this);
    description_->setObjectName("Text1");
    description_->setAccessibleName("Description");
    // Pasted text is kept whole, however long.
    description_->setMaxLength(std::numeric_limits<int>::max());
    PlaceInTwips(description_, kDescriptionBox);
    connect(description_, &QLineEdit::textChanged, this, &Form3::BuildDescriptionTag);
    AddLabel("Label1(1)", kPasteHintText, kPasteHint);
    AddTagBox("Label2", kTagBox, "The META description tag, ready to copy");
    AddButtons(kButtonTop);
    SetFocusChain({description_});
}

void Form3::BuildDescriptionTag() {
    SetTag(QString::fromStdString(meta::BuildDescriptionTag(description_->text().toStdString())));
}

void Form3::ClearBoxes() { description_->setText(QString()); }
