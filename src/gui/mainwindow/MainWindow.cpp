#include "gui/mainwindow/MainWindow.h"

#include "gui/widgets/CenterWindow.h"
#include "gui/widgets/WindowFont.h"
#include "gui/contrast/ContrastWindow.h"
#include "gui/widgets/Twips.h"
#include "gui/widgets/ClipboardText.h"
#include "gui/widgets/CopyToClipboard.h"
#include "core/colour/ColourParse.h"
#include "core/colour/Contrast.h"
#include "core/colour/Nudge.h"
#include "gui/help/Help.h"
#include "core/help/HelpTopics.h"
#include "gui/metawindows/KeywordsWindow.h"
#include "gui/metawindows/DescriptionWindow.h"
#include "core/snippets/InsertSnippets.h"
#include "core/snippets/MinimalPage.h"
#include "core/snippets/ModernOutput.h"
#include "core/snippets/SearchBoxes.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <vector>

using colour::Attribute;

namespace {

// ---- Fixed texts and places -------------------------------------------------

constexpr const char* kWindowTitle = "HTML Pallux";
constexpr const char* kAboutTitle = "About HTML Pallux";
constexpr const char* kAboutText =
    "HTML Pallux V.1.0\n\n"
    "Composes BODY colours, META tags and ready-made snippets of HTML\n"
    "and puts them on the clipboard, ready to paste into your page.";

constexpr const char* kPasteTitle = "Paste colours";
constexpr const char* kNoColourText =
    "The clipboard holds no colour, BODY tag or colour rule set. Nothing was changed.";
constexpr const char* kClipboardSilentText =
    "The clipboard did not answer: the program that holds it did not send its text within "
    "%1 seconds. Nothing was changed; copy the text again and paste once more.";
constexpr const char* kNudgeBackgroundText =
    "Choose the text or a link colour to nudge: the background is what they are judged on.";
constexpr const char* kNudgeAlreadyPassesText = "%1 already passes AA on this background (%2).";
constexpr const char* kNudgeMovedText = "Moved to %1, the nearest of its hue that passes AA (%2).";
constexpr const char* kNudgeImpossibleText =
    "No colour of this hue passes AA on this background; change the background instead.";

const QColor kWindowGrey(192, 192, 192);
const QColor kPreviewLabelGrey(64, 64, 64);
const QColor kReadoutBlue(0, 0, 255);

constexpr double kReadoutFontPoints = 9.75;

struct Channel {
    colour::Channel channel;
    const char* slider;
    const char* caption; // the label above the slider, whose access key focuses it
    const char* captionLabel;
    const char* decimal;
    const char* hex;
    const char* text;
    int readoutTop; // read-outs in the "RGB Values" frame
    int textLeft;   // channel text below the frame
    int captionTop; // "&Red" etc.
    int sliderTop;
};

constexpr std::array<Channel, 3> kChannels = {{
    {colour::Channel::Red, "hsbRed", "&Red", "Label2", "lblRed", "lblRedHex", "lblBkgrdRed", 600,
     360, 2280, 2520},
    {colour::Channel::Green, "hsbGreen", "&Green", "Label3", "lblGreen", "lblGreenHex",
     "lblBkgrdGreen", 840, 840, 2760, 3000},
    {colour::Channel::Blue, "hsbBlue", "&Blue", "Label4", "lblBlue", "lblBlueHex", "lblBkgrdBlue",
     1080, 1320, 3240, 3480},
}};

constexpr TwipPlace kRgbFrame{240, 240, 1575, 1575};
constexpr int kHexReadoutLeft = 240, kDecReadoutLeft = 600;
constexpr int kHexReadoutWidth = 375, kDecReadoutWidth = 735, kReadoutHeight = 255;
constexpr TwipPlace kHexHeading{240, 360}, kDecHeading{780, 360};
constexpr int kChannelTextTop = 1920, kChannelTextSize = 375;
constexpr int kSliderLeft = 240, kSliderWidth = 3975, kSliderHeight = 255;
constexpr int kSliderSmallChange = 5, kSliderLargeChange = 20;

constexpr TwipPlace kAttributeFrame{2160, 240, 2055, 2175};
constexpr int kOptionLeft = 120;

// One row per attribute, in BODY tag order.
struct AttributeRow {
    Attribute attribute;
    const char* option;
    const char* optionCaption;
    int optionTop;
    const char* menuEntry;
    const char* previewTarget;
};

constexpr std::array<AttributeRow, colour::kAttributeCount> kAttributes = {{
    {Attribute::Background, "optback", "Background ", 360, "mnu_attrib_background", "Picture1"},
    {Attribute::Text, "opttext", "Text Color", 720, "mnu_attrib_text", "lbltext"},
    {Attribute::Link, "optlink", "Link", 1080, "mnu_attrib_link", "lbllink"},
    {Attribute::VisitedLink, "optvlink", "Visited Link", 1440, "mnu_attrib_vlink", "lblvlink"},
    {Attribute::ActiveLink, "optalink", "Active Link", 1800, "mnu_attrib_alink", "lblalink"},
}};

// The arrow keys walk the option group in this order, not the on-screen one.
constexpr std::array<Attribute, colour::kAttributeCount> kOptionArrowOrder = {
    Attribute::Background, Attribute::Link, Attribute::VisitedLink, Attribute::ActiveLink,
    Attribute::Text};

constexpr TwipPlace kPreviewPane{4680, 360, 2415, 3375};

struct PreviewLabel {
    const char* name;
    const char* text;
    TwipPlace place;
};

constexpr std::array<PreviewLabel, 4> kPreviewLabels = {{
    {"lbllink", "Color of HTML Links", {285, 360}},
    {"lbltext",
     "This will be the color of the text throughout your web page document.",
     {180, 1080, 2055, 615}},
    {"lblvlink", "Color of Visited Links", {255, 2160}},
    {"lblalink", "Color of Active Links", {255, 2760}},
}};

constexpr TwipPlace kBodyTagBox{240, 3840, 6855, 615};

// The row of buttons, left to right.
struct Button {
    const char* name;
    const char* caption;
    int left;
    void (MainWindow::*command)();
    // Alt+A and Alt+H also open the "&Attributes" and "&Help" menus; the menus
    // win, so these buttons show their access key but do not claim it.
    bool yieldsAccessKeyToMenu = false;
};

constexpr int kButtonTop = 4560, kButtonWidth = 975, kButtonHeight = 375;

const std::array<Button, 6> kButtons = {{
    {"cmdPaste", "&Copy", 240, &MainWindow::CopyBodyTag},
    {"Command3", "&About", 1400, &MainWindow::ShowAbout, true},
    {"cmdmeta", "&Meta Key", 2560, &MainWindow::ShowKeywordsWindow},
    {"Command4", "M&eta Con", 3720, &MainWindow::ShowDescriptionWindow},
    {"Command2", "&Help", 4920, &MainWindow::ShowProgramHelp, true},
    {"Command1", "E&xit", 6120, &MainWindow::Exit},
}};

// What assistive technology says about controls whose caption does not say
// it (names of captioned controls come from their captions and buddies).
struct AccessibleText {
    const char* control;
    const char* name; // empty: the control's own text is its name
    const char* description;
};

constexpr std::array<AccessibleText, 16> kAccessibleTexts = {{
    {"hsbRed", "Red", "Red channel of the colour, 0 to 255"},
    {"hsbGreen", "Green", "Green channel of the colour, 0 to 255"},
    {"hsbBlue", "Blue", "Blue channel of the colour, 0 to 255"},
    {"lblRed", "", "Red channel in decimal"},
    {"lblGreen", "", "Green channel in decimal"},
    {"lblBlue", "", "Blue channel in decimal"},
    {"lblRedHex", "", "Red channel in hexadecimal"},
    {"lblGreenHex", "", "Green channel in hexadecimal"},
    {"lblBlueHex", "", "Blue channel in hexadecimal"},
    {"lblBkgrdRed", "", "Red part of the colour text"},
    {"lblBkgrdGreen", "", "Green part of the colour text"},
    {"lblBkgrdBlue", "", "Blue part of the colour text"},
    {"Picture1", "Preview", "The page colours: background, text and the three link colours"},
    {"lbldone", "", "The BODY tag, ready to copy"},
    {"Frame1", "RGB Values", "The slider values in hexadecimal and decimal"},
    {"Frame2", "Select attributes", "Which of the five page colours the sliders set"},
}};

// The menu bar. An entry without a caption is a separator line; an entry with
// children is a submenu. Commands are bound by name below.
struct MenuEntry {
    const char* caption;
    const char* name;
    std::vector<MenuEntry> children = {};
};

const MenuEntry kSeparator{nullptr, nullptr};

const std::vector<MenuEntry> kMenuBar = {
    {"&File",
     "mnu_file",
     {{"&Meta Keywords", "mnu_file_metakeys"},
      {"M&eta Contents", "mnu_file_metacontents"},
      kSeparator,
      {"&Copy minimal HTML code", "mnu_file_addmin"},
      kSeparator,
      {"E&xit", "mnu_file_exit"},
      kSeparator,
      {"Copy colours as CS&S", "mnu_file_css"},
      {"Copy HTML&5 page", "mnu_file_html5"}}},
    {"&Attributes",
     "mnu_atrib",
     {{"&Background", "mnu_attrib_background"},
      kSeparator,
      {"&Text", "mnu_attrib_text"},
      kSeparator,
      {"&Link", "mnu_attrib_link"},
      {"&VLink", "mnu_attrib_vlink"},
      {"&ALink", "mnu_attrib_alink"},
      kSeparator,
      {"&Contrast check...", "mnu_attrib_contrast"},
      {"&Paste colours", "mnu_attrib_paste"}}},
    {"&Insert",
     "mnu_insert",
     {{"&Picture",
       "mnu_insert_picture",
       {{"Align &left", "mnu_insert_picture_left"},
        {"Align &right", "mnu_insert_picture_right"},
        {"Align &centered", "mnu_insert_picture_center"}}},
      kSeparator,
      {"Picture linked to a &page", "mnu_insert_picture_link_page"},
      {"Picture linked to a &file", "mnu_insert_picture_link_file"},
      kSeparator,
      {"&Text linked to a page", "mnu_insert_text_link"},
      {"Text lin&ked to a file", "mnu_insert_text_file"},
      kSeparator,
      {"&Mail link", "mnu_insert_mail_link"},
      kSeparator,
      {"&Web page update notifier", "mnu_insert_update_notify"},
      kSeparator,
      {"Comments", "mnu_insert_comments"}}},
    {"&Search engines",
     "mnu_search_engines",
     {{"&Alta Vista", "mnu_search_altavista"},
      {"&Lycos", "mnu_search_lycos"},
      {"&Yahoo", "mnu_search_yahoo"}}},
    {"&Help",
     "mnu_help",
     {{"&Contents", "mnu_help_contents"},
      {"&Search for help on...", "mnu_help_search"},
      kSeparator,
      {"Obtaining &Technical Support", "mnu_tech_support"},
      kSeparator,
      {"&HTML Style Guide", "mnu_help_styleguide"},
      {"&About HTML Pallux", "mnu_help_about"}}},
};

struct MenuCommand {
    const char* entry;
    void (MainWindow::*command)();
};

const std::array<MenuCommand, 13> kMenuCommands = {{
    {"mnu_file_css", &MainWindow::CopyColoursAsCss},
    {"mnu_file_html5", &MainWindow::CopyHtml5Page},
    {"mnu_attrib_contrast", &MainWindow::ShowContrastWindow},
    {"mnu_attrib_paste", &MainWindow::PasteColours},
    {"mnu_file_metakeys", &MainWindow::ShowKeywordsWindow},
    {"mnu_file_metacontents", &MainWindow::ShowDescriptionWindow},
    {"mnu_file_addmin", &MainWindow::CopyMinimalPage},
    {"mnu_file_exit", &MainWindow::Exit},
    {"mnu_help_contents", &MainWindow::ShowProgramHelp},
    {"mnu_help_search", &MainWindow::ShowProgramHelp},
    {"mnu_tech_support", &MainWindow::ShowSupportTopic},
    {"mnu_help_styleguide", &MainWindow::ShowStyleGuide},
    {"mnu_help_about", &MainWindow::ShowAbout},
}};

// Entries that copy a fixed snippet: each hands its builder's text to the clipboard.
struct SnippetCommand {
    const char* entry;
    std::string (*build)();
};

const std::array<SnippetCommand, 13> kSnippetCommands = {{
    {"mnu_insert_picture_left", &snippets::PictureLeft},
    {"mnu_insert_picture_right", &snippets::PictureRight},
    {"mnu_insert_picture_center", &snippets::PictureCenter},
    {"mnu_insert_picture_link_page", &snippets::PictureLinkPage},
    {"mnu_insert_picture_link_file", &snippets::PictureLinkFile},
    {"mnu_insert_text_link", &snippets::TextLinkPage},
    {"mnu_insert_text_file", &snippets::TextLinkFile},
    {"mnu_insert_mail_link", &snippets::MailLink},
    {"mnu_insert_update_notify", &snippets::UpdateNotifier},
    {"mnu_insert_comments", &snippets::Comments},
    {"mnu_search_altavista", &snippets::SearchAltaVista},
    {"mnu_search_lycos", &snippets::SearchLycos},
    {"mnu_search_yahoo", &snippets::SearchYahoo},
}};

// ---- Helpers ---------------------------------------------------------------

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, TwipPlace place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Tags are shown as text, never interpreted as markup.
    label->setTextFormat(Qt::PlainText);
    PlaceInTwips(label, place);
    return label;
}

QLabel* MakeReadout(QWidget* parent, const char* name, TwipPlace place, const QFont& font) {
    auto* label = MakeLabel(parent, name, QString(), place);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    SetColour(label, QPalette::WindowText, kReadoutBlue);
    return label;
}

// Every menu shows its keys to the window first (for F1 while it is open).
void AddMenuEntries(QMenu* menu, const std::vector<MenuEntry>& entries, QObject* keyWatcher) {
    menu->installEventFilter(keyWatcher);
    for (const MenuEntry& entry : entries) {
        if (entry.caption == nullptr) {
            menu->addSeparator();
        } else if (!entry.children.empty()) {
            QMenu* submenu = menu->addMenu(QString::fromUtf8(entry.caption));
            submenu->setObjectName(entry.name);
            submenu->menuAction()->setObjectName(QString::fromUtf8(entry.name) + "_action");
            AddMenuEntries(submenu, entry.children, keyWatcher);
        } else {
            QAction* action = menu->addAction(QString::fromUtf8(entry.caption));
            action->setObjectName(entry.name);
        }
    }
}

std::size_t IndexOf(Attribute attribute) {
    return static_cast<std::size_t>(attribute);
}

} // namespace

// ---- Construction ------------------------------------------------------------

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    // The menus belong in the window, not in a desktop's global menu bar (whose
    // lookup also costs start-up time).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    setObjectName("form1");
    setWindowTitle(kWindowTitle);
    SetColour(this, QPalette::Window, kWindowGrey);
    BuildControls();
    BuildMenus();
    BuildFocusChain();
    // F1 while the window is active; an open menu catches its own F1 below.
    auto* f1 = new QShortcut(Qt::Key_F1, this);
    connect(f1, &QShortcut::activated, this, &MainWindow::ShowContextHelp);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFont(WindowFont(kWindowFontPoints, true));
    client->setAutoFillBackground(true);
    // Controls keep their places; a larger window shows more grey.
    client->setMinimumSize(TwipSizeToPixels(placement::kMainWindowSize));
    setCentralWidget(client);

    const QFont readoutFont = WindowFont(kReadoutFontPoints, true);

    auto* frame1 = new QGroupBox("RGB Values", client);
    frame1->setObjectName("Frame1");
    PlaceInTwips(frame1, kRgbFrame);
    MakeLabel(frame1, "Label5", "Hex:", kHexHeading);
    MakeLabel(frame1, "Label6", "Dec:", kDecHeading);

    for (std::size_t i = 0; i < kChannels.size(); ++i) {
        const Channel& row = kChannels[i];
        ChannelControls& controls = channels_[i];
        controls.channel = row.channel;
        controls.hex = MakeReadout(
            frame1, row.hex, {kHexReadoutLeft, row.readoutTop, kHexReadoutWidth, kReadoutHeight},
            readoutFont);
        controls.decimal = MakeReadout(
            frame1, row.decimal,
            {kDecReadoutLeft, row.readoutTop, kDecReadoutWidth, kReadoutHeight}, readoutFont);
        controls.text = MakeReadout(
            client, row.text, {row.textLeft, kChannelTextTop, kChannelTextSize, kChannelTextSize},
            readoutFont);

        auto* slider = new QScrollBar(Qt::Horizontal, client);
        slider->setObjectName(row.slider);
        slider->setRange(colour::kChannelMin, colour::kChannelMax);
        slider->setSingleStep(kSliderSmallChange);
        slider->setPageStep(kSliderLargeChange);
        // Scroll bars take no focus by default; these are Tab stops and the
        // targets of the "&Red", "&Green", "&Blue" access keys.
        slider->setFocusPolicy(Qt::StrongFocus);
        PlaceInTwips(slider, {kSliderLeft, row.sliderTop, kSliderWidth, kSliderHeight});
        // With tracking on, valueChanged fires for arrow and trough clicks, keys
        // and every step of a drag, so one connection covers them all and no
        // event runs the update twice.
        slider->setTracking(true);
        slider->installEventFilter(this);
        connect(slider, &QScrollBar::valueChanged, this, &MainWindow::UpdateColour);
        controls.slider = slider;

        QLabel* caption =
            MakeLabel(client, row.captionLabel, row.caption, {kSliderLeft, row.captionTop});
        caption->setTextFormat(Qt::AutoText);
        caption->setFont(readoutFont);
        caption->adjustSize();
        caption->setBuddy(slider);
    }

    auto* frame2 = new QGroupBox("Select attributes", client);
    frame2->setObjectName("Frame2");
    PlaceInTwips(frame2, kAttributeFrame);
    optionGroup_ = new QButtonGroup(this);
    optionGroup_->setExclusive(true);

    auto* picture1 = new QFrame(client);
    picture1->setObjectName("Picture1");
    picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture1->setAutoFillBackground(true);
    SetColour(picture1, QPalette::Window, kWindowGrey);
    PlaceInTwips(picture1, kPreviewPane);
    for (const PreviewLabel& row : kPreviewLabels) {
        QLabel* label = MakeLabel(picture1, row.name, row.text, row.place);
        SetColour(label, QPalette::WindowText, kPreviewLabelGrey);
        if (row.place.width > 0) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    }

    for (const AttributeRow& row : kAttributes) {
        auto* option = new QRadioButton(row.optionCaption, frame2);
        option->setObjectName(row.option);
        PlaceInTwips(option, {kOptionLeft, row.optionTop});
        optionGroup_->addButton(option, static_cast<int>(row.attribute));
        option->installEventFilter(this);
        options_[IndexOf(row.attribute)] = option;
        previewTargets_[IndexOf(row.attribute)] = client->findChild<QWidget*>(row.previewTarget);
    }
    connect(optionGroup_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            SelectAttribute(static_cast<Attribute>(id));
        }
    });

    lbldone_ = MakeLabel(client, "lbldone", QString(), kBodyTagBox);
    lbldone_->setWordWrap(true);
    lbldone_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbldone_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    lbldone_->setAutoFillBackground(true);
    SetColour(lbldone_, QPalette::Window, Qt::white);
    lbldone_->setText(QString::fromStdString(colours_.BodyTag()));

    for (const Button& row : kButtons) {
        auto* button = new QPushButton(row.caption, client);
        button->setObjectName(row.name);
        PlaceInTwips(button, {row.left, kButtonTop, kButtonWidth, kButtonHeight});
        if (row.yieldsAccessKeyToMenu) {
            button->setShortcut(QKeySequence());
        }
        if (row.command != nullptr) {
            connect(button, &QPushButton::clicked, this, row.command);
        }
    }

    for (const AccessibleText& row : kAccessibleTexts) {
        QWidget* control = client->findChild<QWidget*>(row.control);
        if (*row.name != '\0') {
            control->setAccessibleName(row.name);
        }
        control->setAccessibleDescription(row.description);
    }

    resize(TwipSizeToPixels(placement::kMainWindowSize));
}

void MainWindow::BuildMenus() {
    for (const MenuEntry& top : kMenuBar) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(top.caption));
        menu->setObjectName(top.name);
        AddMenuEntries(menu, top.children, this);
    }

    auto* checks = new QActionGroup(this);
    checks->setExclusive(true);
    for (const AttributeRow& row : kAttributes) {
        auto* action = findChild<QAction*>(row.menuEntry);
        action->setCheckable(true);
        checks->addAction(action);
        attributeActions_[IndexOf(row.attribute)] = action;
        // Choosing the entry switches its option on, which counts as a click on
        // the option: the check marks then follow from there.
        connect(action, &QAction::triggered, this, [this, attribute = row.attribute] {
            options_[IndexOf(attribute)]->setChecked(true);
        });
    }

    for (const MenuCommand& row : kMenuCommands) {
        connect(findChild<QAction*>(row.entry), &QAction::triggered, this, row.command);
    }
    // Ctrl+V anywhere in the main window (it has no text box of its own).
    findChild<QAction*>("mnu_attrib_paste")->setShortcut(QKeySequence::Paste);

    for (const SnippetCommand& row : kSnippetCommands) {
        connect(findChild<QAction*>(row.entry), &QAction::triggered, this,
                [build = row.build] { CopyToClipboard(QString::fromStdString(build())); });
    }

    // The menu bar adds its height above the client area.
    resize(TwipSizeToPixels(placement::kMainWindowSize) + QSize(0, menuBar()->sizeHint().height()));
}

void MainWindow::BuildFocusChain() {
    auto* client = centralWidget();
    const auto widget = [client](const char* name) { return client->findChild<QWidget*>(name); };
    std::vector<QWidget*> chain = {widget("hsbRed"), widget("hsbGreen"), widget("hsbBlue"),
                                   widget("Command1"), widget("cmdPaste")};
    // The option group is one Tab stop; the unchecked options are skipped by
    // giving them no Tab focus (see KeepOptionGroupOneTabStop).
    for (QRadioButton* option : options_) {
        chain.push_back(option);
    }
    for (const char* name : {"Command2", "Command3", "cmdmeta", "Command4"}) {
        chain.push_back(widget(name));
    }
    for (std::size_t i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
    KeepOptionGroupOneTabStop();
}

// ---- Start-up and shutdown -------------------------------------------------------

void MainWindow::StartUp() {
    RecordHelpOwner(this);
    SetApplicationHelpFile(QString::fromUtf8(help::kProgramHelpFile));
    options_[IndexOf(Attribute::Background)]->setChecked(true);
    SelectAttribute(Attribute::Background);
    CenterWindow(this, placement::kMainWindowDivisor);
    show();
    // Paint the window once before the first update.
    QApplication::processEvents();
    // The icon is read and handed to the window system after the window is
    // up: it is not needed for the first picture.
    setWindowIcon(QIcon(":/icons/htmlpallux-32.png"));
    channels_[0].slider->setFocus(Qt::OtherFocusReason);
    UpdateColour();
}

void MainWindow::Exit() {
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Every other window of the program goes with the main one; nothing is asked.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible()) {
            window->close();
        }
    }
    event->accept();
}

// ---- Colour update -----------------------------------------------------------------

void MainWindow::ShowChannelValues() {
    for (ChannelControls& controls : channels_) {
        const colour::ChannelTexts texts =
            colour::ReadChannel(controls.channel, controls.slider->value());
        controls.decimal->setText(QString::fromStdString(texts.decimal));
        controls.hex->setText(QString::fromStdString(texts.hex));
        controls.text->setText(QString::fromStdString(texts.channel));
    }
}

void MainWindow::ApplyAttributeColor() {
    // The colour text is read back from the channel texts, so it is exactly
    // what the last ShowChannelValues wrote.
    const QString colourText =
        channels_[0].text->text() + channels_[1].text->text() + channels_[2].text->text();
    ShowPreviewColour(colours_.Selected(), channels_[0].slider->value(),
                      channels_[1].slider->value(), channels_[2].slider->value());
    colours_.ApplyToSelected(colourText.toStdString());
    ShowBodyTagAndContrast();
}

void MainWindow::ShowBodyTagAndContrast() {
    lbldone_->setText(QString::fromStdString(colours_.BodyTag()));
    // The grid follows every colour update, but only while anyone can see it.
    if (contrastWindow_ != nullptr && contrastWindow_->isVisible()) {
        contrastWindow_->ShowContrast(colours_.AllStored());
    }
}

void MainWindow::UpdateColour() {
    ShowChannelValues();
    ApplyAttributeColor();
}

void MainWindow::ShowPreviewColour(Attribute attribute, int red, int green, int blue) {
    QWidget* target = previewTargets_[IndexOf(attribute)];
    const auto role = attribute == Attribute::Background ? QPalette::Window : QPalette::WindowText;
    SetColour(target, role, QColor(red, green, blue));
}

// ---- Attribute selection -----------------------------------------------------------

void MainWindow::SelectAttribute(Attribute attribute) {
    colours_.Select(attribute);
    for (const AttributeRow& row : kAttributes) {
        attributeActions_[IndexOf(row.attribute)]->setChecked(row.attribute == attribute);
    }
    KeepOptionGroupOneTabStop();
}

void MainWindow::KeepOptionGroupOneTabStop() {
    for (QRadioButton* option : options_) {
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool MainWindow::MoveWithinOptionGroup(int step) {
    const auto current =
        std::find(kOptionArrowOrder.begin(), kOptionArrowOrder.end(), colours_.Selected());
    const auto count = static_cast<int>(kOptionArrowOrder.size());
    const int next = (static_cast<int>(current - kOptionArrowOrder.begin()) + step + count) % count;
    QRadioButton* option = options_[IndexOf(kOptionArrowOrder[static_cast<std::size_t>(next)])];
    option->setChecked(true);
    option->setFocus(Qt::TabFocusReason);
    return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (auto* menu = qobject_cast<QMenu*>(watched);
            menu != nullptr && key->key() == Qt::Key_F1) {
            const int topic = ContextTopicFor(menu);
            // Close the menus so the help shows in front.
            while (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
            }
            ShowHelpContext(topic);
            return true;
        }
        for (const ChannelControls& controls : channels_) {
            if (watched != controls.slider) {
                continue;
            }
            // Qt's scroll bars invert their controls so that Down and PageDown
            // scroll forward, which also makes Right step a horizontal bar back.
            // Right steps up and Left down, as on any horizontal scroll bar.
            if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Left) {
                controls.slider->triggerAction(key->key() == Qt::Key_Right
                                                   ? QAbstractSlider::SliderSingleStepAdd
                                                   : QAbstractSlider::SliderSingleStepSub);
                return true;
            }
        }
    }
    if (event->type() == QEvent::KeyPress &&
        std::find(options_.begin(), options_.end(), watched) != options_.end()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Down:
            case Qt::Key_Right:
                return MoveWithinOptionGroup(+1);
            case Qt::Key_Up:
            case Qt::Key_Left:
                return MoveWithinOptionGroup(-1);
            default:
                break;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Commands ----------------------------------------------------------------------

void MainWindow::CopyBodyTag() {
    UpdateColour();
    CopyToClipboard(BodyTag());
}

QString MainWindow::BodyTag() const {
    return lbldone_->text();
}

void MainWindow::ShowAbout() {
    QMessageBox::information(this, kAboutTitle, kAboutText);
}

// ---- Meta windows and the minimal page ------------------------------------------------

KeywordsWindow* MainWindow::EnsureKeywordsWindow() {
    if (keywordsWindow_ == nullptr) {
        keywordsWindow_ = new KeywordsWindow(this);
        connect(keywordsWindow_, &MetaWindow::helpRequested, this, &ShowHelpContext);
        CenterWindow(keywordsWindow_, placement::kToolWindowDivisor);
    }
    return keywordsWindow_;
}

DescriptionWindow* MainWindow::EnsureDescriptionWindow() {
    if (descriptionWindow_ == nullptr) {
        descriptionWindow_ = new DescriptionWindow(this);
        connect(descriptionWindow_, &MetaWindow::helpRequested, this, &ShowHelpContext);
        CenterWindow(descriptionWindow_, placement::kToolWindowDivisor);
    }
    return descriptionWindow_;
}

void MainWindow::ShowKeywordsWindow() {
    EnsureKeywordsWindow()->ShowWindow();
}

void MainWindow::ShowDescriptionWindow() {
    EnsureDescriptionWindow()->ShowWindow();
}

void MainWindow::CopyMinimalPage() {
    // The local moment in the system's general format: its short date, a
    // space, its long time.
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    const QString moment = locale.toString(now.date(), QLocale::ShortFormat) + ' ' +
                           locale.toString(now.time(), QLocale::LongFormat);
    // The BODY tag as shown, without a colour update first.
    const std::string page =
        snippets::MinimalPage(BodyTag().toStdString(), EnsureKeywordsWindow()->Tag().toStdString(),
                              EnsureDescriptionWindow()->Tag().toStdString(), moment.toStdString());
    CopyToClipboard(QString::fromStdString(page));
}

// ---- Help ------------------------------------------------------------------------------

void MainWindow::ShowProgramHelp() {
    ShowHelpTopics(QString::fromUtf8(help::kProgramHelpFile));
}

void MainWindow::ShowStyleGuide() {
    ShowHelpTopics(QString::fromUtf8(help::kStyleGuideFile));
}

void MainWindow::ShowSupportTopic() {
    ShowHelpContext(help::kSupportTopic);
}

void MainWindow::ShowContextHelp() {
    QWidget* focus = QApplication::focusWidget();
    ShowHelpContext(ContextTopicFor(focus != nullptr ? focus : this));
}

// ---- Contrast, modern output, colours in ---------------------------------------------

ContrastWindow* MainWindow::EnsureContrastWindow() {
    if (contrastWindow_ == nullptr) {
        contrastWindow_ = new ContrastWindow(this);
        contrastWindow_->adjustSize();
        CenterWindow(contrastWindow_, placement::kToolWindowDivisor);
        connect(contrastWindow_, &ContrastWindow::nudgeRequested, this,
                &MainWindow::NudgeSelectedToPass);
    }
    return contrastWindow_;
}

void MainWindow::ShowContrastWindow() {
    EnsureContrastWindow()->ShowContrast(colours_.AllStored());
    contrastWindow_->ShowWindow();
}

void MainWindow::SetSlidersQuietly(int red, int green, int blue) {
    const std::array<int, 3> values = {red, green, blue};
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const QSignalBlocker quiet(channels_[i].slider);
        channels_[i].slider->setValue(values[i]);
    }
}

void MainWindow::NudgeSelectedToPass() {
    ContrastWindow* window = EnsureContrastWindow();
    if (colours_.Selected() == Attribute::Background) {
        window->SetMessage(kNudgeBackgroundText);
        return;
    }
    const auto foreground = colour::ParseColourText(colours_.Stored(colours_.Selected()));
    const auto background = colour::ParseColourText(colours_.Stored(Attribute::Background));
    if (!foreground || !background) {
        return;
    }
    const std::optional<colour::Rgb> nudged = colour::NudgeToPass(*foreground, *background);
    if (!nudged) {
        window->SetMessage(kNudgeImpossibleText);
        return;
    }
    const QString text = QString::fromStdString(colour::ColourText(*nudged));
    const QString ratio =
        QString::fromStdString(colour::FormatRatio(colour::ContrastRatio(*nudged, *background)));
    if (*nudged == *foreground) {
        window->SetMessage(QString(kNudgeAlreadyPassesText).arg(text, ratio));
        return;
    }
    // Through the sliders, so the ordinary colour update gives the selected
    // attribute its new colour and everything shown follows.
    SetSlidersQuietly(nudged->red, nudged->green, nudged->blue);
    UpdateColour();
    window->SetMessage(QString(kNudgeMovedText).arg(text, ratio));
}

void MainWindow::CopyColoursAsCss() {
    CopyToClipboard(QString::fromStdString(snippets::ColoursAsCss(colours_.AllStored())));
}

void MainWindow::CopyHtml5Page() {
    const QDateTime now = QDateTime::currentDateTime();
    // The moment with its offset from UTC, so it means the same anywhere.
    const QString moment = now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate);
    const std::string css = snippets::ColoursAsCss(colours_.AllStored());
    const std::string page =
        snippets::Html5Page(css, EnsureKeywordsWindow()->Tag().toStdString(),
                            EnsureDescriptionWindow()->Tag().toStdString(), moment.toStdString());
    CopyToClipboard(QString::fromStdString(page));
}

void MainWindow::PasteColours() {
    const std::optional<QString> pasted = ReadClipboardText();
    if (!pasted) {
        QMessageBox::information(
            this, kPasteTitle,
            QString(kClipboardSilentText).arg(kClipboardAnswerMilliseconds / 1000));
        return;
    }
    const std::string text = pasted->toStdString();
    if (const auto set = colour::ParseColourSet(text)) {
        // All five at once: stored colours, preview, tag; the sliders take the
        // selected attribute's new colour so that Copy keeps it.
        colour::StoredColourTexts texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = colour::ColourText((*set)[i]);
            const colour::Rgb& rgb = (*set)[i];
            ShowPreviewColour(colour::kAllAttributes[i], rgb.red, rgb.green, rgb.blue);
        }
        colours_.SetAllStored(texts);
        const colour::Rgb& selected = (*set)[static_cast<std::size_t>(colours_.Selected())];
        SetSlidersQuietly(selected.red, selected.green, selected.blue);
        ShowChannelValues();
        ShowBodyTagAndContrast();
        return;
    }
    if (const auto single = colour::ParseSingleColour(text)) {
        SetSlidersQuietly(single->red, single->green, single->blue);
        UpdateColour();
        return;
    }
    QMessageBox::information(this, kPasteTitle, kNoColourText);
}
