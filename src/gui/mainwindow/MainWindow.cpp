#include "gui/mainwindow/MainWindow.h"

#include "core/colour/ColourParse.h"
#include "core/colour/Contrast.h"
#include "core/colour/Schemes.h"
#include "core/colour/VisionSchemes.h"
#include "core/colour/VisionSimulation.h"
#include "core/help/HelpTopics.h"
#include "core/placement/Placement.h"
#include "core/read/PageRead.h"
#include "core/snippets/InsertSnippets.h"
#include "core/snippets/MinimalPage.h"
#include "core/snippets/ModernOutput.h"
#include "core/snippets/SchemeOutputs.h"
#include "core/snippets/SearchBoxes.h"
#include "gui/colourentry/ColourEntry.h"
#include "gui/colourentry/ScreenColourPick.h"
#include "gui/contrast/ContrastWindow.h"
#include "gui/help/Help.h"
#include "gui/mainwindow/ChannelSlider.h"
#include "gui/mainwindow/ColourModel.h"
#include "gui/mainwindow/ColourPicker.h"
#include "gui/mainwindow/PageFile.h"
#include "gui/mainwindow/PasteReport.h"
#include "gui/mainwindow/RecentColourSets.h"
#include "gui/metawindows/DescriptionWindow.h"
#include "gui/metawindows/KeywordsWindow.h"
#include "gui/platform/ClipboardText.h"
#include "gui/widgets/AccessibleTexts.h"
#include "gui/widgets/CenterWindow.h"
#include "gui/widgets/CopyNotice.h"
#include "gui/widgets/CopyToClipboard.h"
#include "gui/widgets/FitText.h"
#include "gui/widgets/LocalisedNumber.h"
#include "gui/widgets/ObjectNames.h"
#include "gui/widgets/QuietAccessibility.h"
#include "gui/widgets/SpokenNote.h"
#include "gui/widgets/Twips.h"
#include "gui/widgets/WidgetHelpers.h"
#include "gui/widgets/WindowFont.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QShortcut>
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

using colour::Attribute;
using colour::IndexOf;

namespace {

// ---- Fixed texts ---------------------------------------------------------------

constexpr const char* kWindowTitle = QT_TRANSLATE_NOOP("MainWindow", "HTML Pallux");
constexpr const char* kAboutTitle = QT_TRANSLATE_NOOP("MainWindow", "About HTML Pallux");
constexpr const char* kAboutText = QT_TRANSLATE_NOOP(
    "MainWindow", "HTML Pallux V.1.0\n\n"
                  "Composes BODY colours, META tags and ready-made snippets of HTML\n"
                  "and puts them on the clipboard, ready to paste into your page.");
// Spoken when the bands come or go: the sliders change where nobody is.
constexpr const char* kBandsShownText =
    QT_TRANSLATE_NOOP("MainWindow", "Contrast bands shown on the sliders");
constexpr const char* kBandsHiddenText = QT_TRANSLATE_NOOP("MainWindow", "Contrast bands hidden");
// Spoken when the deficiencies the contrast checks judge change; %1 the
// severity in percent.
constexpr const char* kSeverityText =
    QT_TRANSLATE_NOOP("MainWindow", "Partial colour-vision deficiencies seen at %1 %");
constexpr const char* kEveryVisionText = QT_TRANSLATE_NOOP(
    "MainWindow", "Contrast checked for normal vision and every colour-vision type");
constexpr const char* kPreviewVisionText =
    QT_TRANSLATE_NOOP("MainWindow", "Contrast checked for normal vision and the preview's vision");
constexpr const char* kPasteTitle = QT_TRANSLATE_NOOP("MainWindow", "Paste colours");
// The title of the message after a dropped or chosen file, and of its dialog.
constexpr const char* kCheckFileTitle =
    QT_TRANSLATE_NOOP("MainWindow", "Check page or style sheet");
constexpr const char* kClipboardSilentText = QT_TRANSLATE_NOOP(
    "MainWindow",
    "The clipboard did not answer: the program that holds it did not send its text within "
    "%1 seconds. Nothing was changed; copy the text again and paste once more.");
constexpr const char* kPartialSetText =
    QT_TRANSLATE_NOOP("MainWindow", "The clipboard holds only some of the five page colours.\n\n"
                                    "Found: %1.\nMissing: %2.\n\nNothing was changed.");
constexpr const char* kPartialSetNotUnderstoodText =
    QT_TRANSLATE_NOOP("MainWindow", "The clipboard holds only some of the five page colours.\n\n"
                                    "Found: %1.\nMissing: %2.\nNot understood: \u201c%3\u201d.\n\n"
                                    "Nothing was changed.");
constexpr const char* kTransparentText = QT_TRANSLATE_NOOP(
    "MainWindow", "The colour \u201c%1\u201d has transparency, and page colours are opaque: "
                  "give it without alpha (or with alpha 1). Nothing was changed.");
constexpr const char* kMappedText = QT_TRANSLATE_NOOP(
    "MainWindow", "The colour lies outside sRGB, the colours every screen shows, and was "
                  "brought into sRGB as %1, keeping its lightness and hue.");
constexpr const char* kMappedSetText = QT_TRANSLATE_NOOP(
    "MainWindow", "Some of the colours lie outside sRGB, the colours every screen shows, and "
                  "were brought into sRGB, keeping their lightness and hue.");
// The colours of a scheme as the messages name them: the five of the BODY
// tag in its order, then the focus ring's.
constexpr std::array<const char*, colour::kAttributeCount + 1> kColourNames = {
    QT_TRANSLATE_NOOP("MainWindow", "background"),  QT_TRANSLATE_NOOP("MainWindow", "text"),
    QT_TRANSLATE_NOOP("MainWindow", "link"),        QT_TRANSLATE_NOOP("MainWindow", "visited link"),
    QT_TRANSLATE_NOOP("MainWindow", "active link"), QT_TRANSLATE_NOOP("MainWindow", "focus ring")};
// Between the names in the message's lists.
constexpr const char* kNameSeparator = QT_TRANSLATE_NOOP("MainWindow", ", ");

// The window's own grey, with text as dark as on the classic grey: both are
// set, so that a dark system palette does not put light text on it.
const QColor kWindowGrey(192, 192, 192);
const QColor kWindowTextColour(0, 0, 0);

// The note after a copy: "Yahoo search box copied", "BODY tag copied (88
// characters)", "Colour #336699 copied".
using CopyTold = MainWindow::CopyTold;
constexpr const char* kCopiedName = QT_TRANSLATE_NOOP("MainWindow", "%1 copied");
constexpr const char* kCopiedNameAndLength =
    QT_TRANSLATE_N_NOOP("MainWindow", "%1 copied (%n characters)");
constexpr const char* kCopiedNameAndText = QT_TRANSLATE_NOOP("MainWindow", "%1 %2 copied");

// ---- The row of buttons, left to right --------------------------------------------

// A caption to translate, with what tells it apart from the same English
// text elsewhere in the window (QT_TRANSLATE_NOOP3), so that a translation
// can give it an access key of its own.
struct Caption {
    constexpr Caption(const char* text) : source(text) {} // NOLINT(google-explicit-constructor)
    constexpr Caption(const char* text, const char* which) : source(text), disambiguation(which) {}
    const char* source;
    const char* disambiguation = nullptr;
};

struct ButtonRow {
    const char* name;
    Caption caption;
    int left;
    void (MainWindow::*command)();
    int helpTopic = 0; // 0: the window's own
    // A button that copies: its text, and what the note after the copy calls it.
    QString (MainWindow::*copyText)() = nullptr;
    const char* copies = nullptr;
};

constexpr int kButtonTop = 4560, kButtonWidth = 975, kButtonHeight = 375;

constexpr auto kButtons = std::to_array<ButtonRow>({
    {names::kCopyButton, QT_TRANSLATE_NOOP("MainWindow", "&Copy"), 240, nullptr,
     help::kCopyButtonTopic, &MainWindow::BodyTagToCopy,
     QT_TRANSLATE_NOOP("MainWindow", "BODY tag")},
    {names::kAboutButton, QT_TRANSLATE_NOOP("MainWindow", "&About"), 1400, &MainWindow::ShowAbout},
    {names::kMetaKeyButton, QT_TRANSLATE_NOOP("MainWindow", "&Meta Key"), 2560,
     &MainWindow::ShowKeywordsWindow, help::kMetaKeywordsButtonTopic},
    {names::kMetaConButton, QT_TRANSLATE_NOOP("MainWindow", "M&eta Con"), 3720,
     &MainWindow::ShowDescriptionWindow, help::kMetaDescriptionButtonTopic},
    // The same English as the Help menu's title, not the same translation.
    {names::kHelpButton, QT_TRANSLATE_NOOP3("MainWindow", "&Help", "button"), 4920,
     &MainWindow::ShowProgramHelp},
    {names::kExitButton, QT_TRANSLATE_NOOP("MainWindow", "E&xit"), 6120, &MainWindow::Exit},
});

// The Tab order after the three sliders; the option group comes after "&Copy".
constexpr std::array kTabOrderBeforeOptions = {names::kExitButton, names::kCopyButton};
constexpr std::array kTabOrderAfterOptions = {names::kHelpButton, names::kAboutButton,
                                              names::kMetaKeyButton, names::kMetaConButton};

// ---- The menu bar: one row per entry, with what it does --------------------------

struct MenuRow {
    enum class Kind {
        Separator,
        Command,
        Snippet,
        Copy,
        AttributeChoice,
        Submenu,
        Toggle,
        VisionChoice,
        SeverityChoice
    };
    Kind kind;
    const char* name = nullptr;
    const char* caption = nullptr;
    void (MainWindow::*command)() = nullptr;
    std::string (*snippet)() = nullptr;
    Attribute attribute = Attribute::Background;
    QKeySequence::StandardKey shortcut = QKeySequence::UnknownKey;
    std::span<const MenuRow> submenu = {};
    void (MainWindow::*toggle)(bool) = nullptr;
    colour::Vision vision = colour::Vision::Normal;
    // SeverityChoice rows: the severity they set, in percent.
    int severity = 0;
    // Rows that copy: the text (Copy rows; Snippet rows have their builder),
    // what the note after the copy calls it, and what else the note tells.
    QString (MainWindow::*copyText)() = nullptr;
    const char* copies = nullptr;
    CopyTold told = CopyTold::Name;
    // A shortcut that is no standard key.
    QKeyCombination keys = {};
    // Toggle rows: checked when the window opens.
    bool onAtStart = true;
};

// The only ways to write a row: every entry says what it does.
constexpr MenuRow Separator() {
    return {MenuRow::Kind::Separator};
}
constexpr MenuRow Command(const char* name, const char* caption, void (MainWindow::*command)(),
                          QKeySequence::StandardKey shortcut = QKeySequence::UnknownKey) {
    return {MenuRow::Kind::Command, name, caption, command, nullptr, {}, shortcut};
}
constexpr MenuRow Command(const char* name, const char* caption, void (MainWindow::*command)(),
                          QKeyCombination keys) {
    MenuRow row = Command(name, caption, command);
    row.keys = keys;
    return row;
}
// Copies a fixed snippet: its builder's text goes to the clipboard, and the
// note names it.
constexpr MenuRow Snippet(const char* name, const char* caption, std::string (*build)(),
                          const char* copies) {
    MenuRow row{MenuRow::Kind::Snippet, name, caption, nullptr, build};
    row.copies = copies;
    return row;
}
// Copies a text the window composes; the note names it and tells `told`.
constexpr MenuRow Copy(const char* name, const char* caption, QString (MainWindow::*text)(),
                       const char* copies, CopyTold told,
                       QKeySequence::StandardKey shortcut = QKeySequence::UnknownKey) {
    MenuRow row{MenuRow::Kind::Copy, name, caption};
    row.copyText = text;
    row.copies = copies;
    row.told = told;
    row.shortcut = shortcut;
    return row;
}
constexpr MenuRow Copy(const char* name, const char* caption, QString (MainWindow::*text)(),
                       const char* copies, CopyTold told, QKeyCombination keys) {
    MenuRow row = Copy(name, caption, text, copies, told);
    row.keys = keys;
    return row;
}
// A checkable entry that selects an attribute; the entries share one check mark.
constexpr MenuRow Choice(const char* name, const char* caption, Attribute attribute) {
    return {MenuRow::Kind::AttributeChoice, name, caption, nullptr, nullptr, attribute};
}
constexpr MenuRow Submenu(const char* name, const char* caption, std::span<const MenuRow> entries) {
    return {MenuRow::Kind::Submenu,   name,   caption, nullptr, nullptr, {},
            QKeySequence::UnknownKey, entries};
}

// A checkable entry, on at start unless told otherwise, whose handler is
// told when the user turns it on or off.
constexpr MenuRow Toggle(const char* name, const char* caption, void (MainWindow::*toggle)(bool),
                         bool onAtStart = true) {
    MenuRow row{MenuRow::Kind::Toggle, name, caption};
    row.toggle = toggle;
    row.onAtStart = onAtStart;
    return row;
}
// A checkable entry that sets how the preview is seen; the entries share one
// check mark, on normal vision at start.
constexpr MenuRow VisionChoice(const char* name, const char* caption, colour::Vision vision) {
    MenuRow row{MenuRow::Kind::VisionChoice, name, caption};
    row.vision = vision;
    return row;
}

// A checkable entry that sets the severity of the partial deficiencies; the
// entries share one check mark.
constexpr MenuRow SeverityChoice(const char* name, const char* caption, int percent) {
    MenuRow row{MenuRow::Kind::SeverityChoice, name, caption};
    row.severity = percent;
    return row;
}

constexpr std::array kFileMenu = {
    Command(names::kFileMetakeysEntry, QT_TRANSLATE_NOOP("MainWindow", "&Meta Keywords"),
            &MainWindow::ShowKeywordsWindow),
    Command(names::kFileMetacontentsEntry, QT_TRANSLATE_NOOP("MainWindow", "M&eta Contents"),
            &MainWindow::ShowDescriptionWindow),
    Separator(),
    Copy(names::kFileAddminEntry, QT_TRANSLATE_NOOP("MainWindow", "&Copy minimal HTML code"),
         &MainWindow::MinimalPageToCopy, QT_TRANSLATE_NOOP("MainWindow", "Minimal HTML page"),
         CopyTold::NameAndLength),
    Separator(),
    Command(names::kFileExitEntry, QT_TRANSLATE_NOOP("MainWindow", "E&xit"), &MainWindow::Exit),
    Separator(),
    Copy(names::kFileCssEntry, QT_TRANSLATE_NOOP("MainWindow", "Copy colours as CS&S"),
         &MainWindow::ColoursAsCssToCopy, QT_TRANSLATE_NOOP("MainWindow", "CSS colour rules"),
         CopyTold::NameAndLength),
    Copy(names::kFileHtml5Entry, QT_TRANSLATE_NOOP("MainWindow", "Copy HTML&5 page"),
         &MainWindow::Html5PageToCopy, QT_TRANSLATE_NOOP("MainWindow", "HTML5 page"),
         CopyTold::NameLengthAndFocusRing),
    Separator(),
    // Both schemes at once; a dark scheme is made from the light one first
    // when there is none yet.
    Copy(names::kFileBothSchemesEntry,
         QT_TRANSLATE_NOOP("MainWindow", "Copy colours as CSS for &both schemes"),
         &MainWindow::ColoursForBothSchemesToCopy,
         QT_TRANSLATE_NOOP("MainWindow", "CSS for both schemes"), CopyTold::NameLengthAndFocusRing),
    Copy(names::kFileTokensEntry, QT_TRANSLATE_NOOP("MainWindow", "Copy colours as design &tokens"),
         &MainWindow::ColoursAsDesignTokensToCopy, QT_TRANSLATE_NOOP("MainWindow", "Design tokens"),
         CopyTold::NameLengthAndFocusRing),
    Copy(names::kFileTailwindEntry,
         QT_TRANSLATE_NOOP("MainWindow", "Copy colours as Tail&wind theme"),
         &MainWindow::ColoursAsTailwindThemeToCopy,
         QT_TRANSLATE_NOOP("MainWindow", "Tailwind theme"), CopyTold::NameLengthAndFocusRing),
    Separator(),
    // A page or style sheet read from a file, as a drop onto the window reads it.
    Command(names::kFileCheckEntry,
            QT_TRANSLATE_NOOP("MainWindow", "Check &page or style sheet..."),
            &MainWindow::CheckPageFile),
};

// The recent sets themselves go in above these when the submenu opens.
constexpr std::array kRecentSetsMenu = {
    Separator(),
    Command(names::kAttributesRecentClearEntry, QT_TRANSLATE_NOOP("MainWindow", "&Clear list"),
            &MainWindow::ClearRecentColourSets),
};

// The severity in the model's steps of a tenth; 0 % would be normal vision.
constexpr std::array kSeverityMenu = {
    SeverityChoice(names::kVisionSeverityEntries[0], QT_TRANSLATE_NOOP("MainWindow", "&10 %"), 10),
    SeverityChoice(names::kVisionSeverityEntries[1], QT_TRANSLATE_NOOP("MainWindow", "&20 %"), 20),
    SeverityChoice(names::kVisionSeverityEntries[2], QT_TRANSLATE_NOOP("MainWindow", "&30 %"), 30),
    SeverityChoice(names::kVisionSeverityEntries[3], QT_TRANSLATE_NOOP("MainWindow", "&40 %"), 40),
    SeverityChoice(names::kVisionSeverityEntries[4], QT_TRANSLATE_NOOP("MainWindow", "&50 %"), 50),
    SeverityChoice(names::kVisionSeverityEntries[5], QT_TRANSLATE_NOOP("MainWindow", "&60 %"), 60),
    SeverityChoice(names::kVisionSeverityEntries[6], QT_TRANSLATE_NOOP("MainWindow", "&70 %"), 70),
    SeverityChoice(names::kVisionSeverityEntries[7], QT_TRANSLATE_NOOP("MainWindow", "&80 %"), 80),
    SeverityChoice(names::kVisionSeverityEntries[8], QT_TRANSLATE_NOOP("MainWindow", "&90 %"), 90),
    SeverityChoice(names::kVisionSeverityEntries[9], QT_TRANSLATE_NOOP("MainWindow", "10&0 %"),
                   100),
};

constexpr std::array kVisionMenu = {
    VisionChoice(names::kVisionNormalEntry, QT_TRANSLATE_NOOP("MainWindow", "&Normal vision"),
                 colour::Vision::Normal),
    VisionChoice(names::kVisionProtanopiaEntry, QT_TRANSLATE_NOOP("MainWindow", "&Protanopia"),
                 colour::Vision::Protanopia),
    VisionChoice(names::kVisionDeuteranopiaEntry, QT_TRANSLATE_NOOP("MainWindow", "&Deuteranopia"),
                 colour::Vision::Deuteranopia),
    VisionChoice(names::kVisionTritanopiaEntry, QT_TRANSLATE_NOOP("MainWindow", "&Tritanopia"),
                 colour::Vision::Tritanopia),
    VisionChoice(names::kVisionAchromatopsiaEntry,
                 QT_TRANSLATE_NOOP("MainWindow", "&Achromatopsia"), colour::Vision::Achromatopsia),
    Separator(),
    // The partial ones, seen at the severity below.
    VisionChoice(names::kVisionProtanomalyEntry, QT_TRANSLATE_NOOP("MainWindow", "P&rotanomaly"),
                 colour::Vision::Protanomaly),
    VisionChoice(names::kVisionDeuteranomalyEntry,
                 QT_TRANSLATE_NOOP("MainWindow", "D&euteranomaly"), colour::Vision::Deuteranomaly),
    VisionChoice(names::kVisionTritanomalyEntry, QT_TRANSLATE_NOOP("MainWindow", "Tr&itanomaly"),
                 colour::Vision::Tritanomaly),
    VisionChoice(names::kVisionAchromatomalyEntry,
                 QT_TRANSLATE_NOOP("MainWindow", "A&chromatomaly"), colour::Vision::Achromatomaly),
    Separator(),
    Submenu(names::kVisionSeverityMenu, QT_TRANSLATE_NOOP("MainWindow", "&Severity"),
            kSeverityMenu),
    Separator(),
    // Off at start: the contrast checks then judge the preview's vision alone.
    Toggle(names::kVisionEveryTypeEntry,
           QT_TRANSLATE_NOOP("MainWindow", "Contrast for e&very type"),
           &MainWindow::CheckContrastForEveryVision, false),
};

constexpr const char* kPickFromScreenAction = names::kAttributesPickEntry;
constexpr const char* kSlidersInOklchAction = names::kAttributesOklchEntry;
constexpr const char* kDarkSchemeAction = names::kAttributesDarkEntry;
// The title while the dark scheme is shown, %1 the program's name.
constexpr const char* kDarkTitle = QT_TRANSLATE_NOOP("MainWindow", "%1 \u2013 dark scheme");
constexpr const char* kDarkShownText =
    QT_TRANSLATE_NOOP("MainWindow", "Dark scheme shown; the BODY tag keeps the light colours");
constexpr const char* kLightShownText = QT_TRANSLATE_NOOP("MainWindow", "Light scheme shown");
constexpr const char* kDarkMadeText =
    QT_TRANSLATE_NOOP("MainWindow", "Dark scheme made from the light one; every pair passes");
// Told after a copy that had to make the dark scheme first; %1 the pairs
// that fall short, as kUnmetPairText words them.
constexpr const char* kDarkMadeUnmetText =
    QT_TRANSLATE_NOOP("MainWindow", "Dark scheme made from the light one; these do not pass: %1");
// Spoken when the sliders change what they stand for.
constexpr const char* kSlidersOklchText =
    QT_TRANSLATE_NOOP("MainWindow", "Sliders in OKLCH: lightness, chroma and hue");
constexpr const char* kSlidersRgbText =
    QT_TRANSLATE_NOOP("MainWindow", "Sliders in RGB: red, green and blue");
constexpr const char* kWideGamutOnText = QT_TRANSLATE_NOOP(
    "MainWindow", "Wide gamut: OKLCH sliders reach Display P3; the preview shows the sRGB "
                  "fallbacks, and the contrast check judges both");
constexpr const char* kWideGamutOffText =
    QT_TRANSLATE_NOOP("MainWindow", "Wide gamut off: every colour in sRGB");
// Spoken when the colour dialog's choice arrives; %1 the colour's name as
// kColourNames has it, %2 the colour text.
constexpr const char* kColourEnteredText = QT_TRANSLATE_NOOP("MainWindow", "Colour for %1: %2");
constexpr const char* kMakeDarkTitle = QT_TRANSLATE_NOOP("MainWindow", "Make dark from light");
constexpr const char* kDarkUnmetText = QT_TRANSLATE_NOOP(
    "MainWindow", "The dark scheme was made, but no colour of the hue can make these pass:\n\n"
                  "%1\n\nChange those colours by hand, or the light ones they come from.");
// One pair that falls short: "visited link against background: 3.20:1 of
// 4.5:1"; the visited link and the link are apart by hue, not by a ratio.
constexpr const char* kUnmetPairText = QT_TRANSLATE_NOOP("MainWindow", "%1 against %2: %3 of %4");
// A pair that falls short for a colour vision: %1 as kUnmetPairText words
// it, %2 the vision.
constexpr const char* kUnmetSeenText = QT_TRANSLATE_NOOP("MainWindow", "%1, as seen with %2");
constexpr const char* kUnmetApartText =
    QT_TRANSLATE_NOOP("MainWindow", "%1 too close to %2 to tell them apart");
// No ring colour can pass on the scheme; %1 the best pair, as kUnmetPairText words it.
constexpr const char* kNoRingLightText = QT_TRANSLATE_NOOP(
    "MainWindow", "Light scheme: no focus ring colour is 3:1 from both the background and the "
                  "link; at best %1");
constexpr const char* kNoRingDarkText = QT_TRANSLATE_NOOP(
    "MainWindow", "Dark scheme: no focus ring colour is 3:1 from both the background and the "
                  "link; at best %1");
constexpr const char* kPickedText = QT_TRANSLATE_NOOP("MainWindow", "Colour %1 picked");
constexpr const char* kPickTitle = QT_TRANSLATE_NOOP("MainWindow", "Pick from screen");

constexpr std::array kAttributesMenu = {
    Choice(names::kAttributesBackgroundEntry, QT_TRANSLATE_NOOP("MainWindow", "&Background"),
           Attribute::Background),
    Separator(),
    Choice(names::kAttributesTextEntry, QT_TRANSLATE_NOOP("MainWindow", "&Text"), Attribute::Text),
    Separator(),
    Choice(names::kAttributesLinkEntry, QT_TRANSLATE_NOOP("MainWindow", "&Link"), Attribute::Link),
    Choice(names::kAttributesVlinkEntry, QT_TRANSLATE_NOOP("MainWindow", "&VLink"),
           Attribute::VisitedLink),
    Choice(names::kAttributesAlinkEntry, QT_TRANSLATE_NOOP("MainWindow", "&ALink"),
           Attribute::ActiveLink),
    Separator(),
    Command(names::kAttributesContrastEntry, QT_TRANSLATE_NOOP("MainWindow", "&Contrast check..."),
            &MainWindow::ShowContrastWindow),
    // Ctrl+V anywhere in the main window (it has no text box of its own).
    Command(names::kAttributesPasteEntry, QT_TRANSLATE_NOOP("MainWindow", "&Paste colours"),
            &MainWindow::PasteColours, QKeySequence::Paste),
    Separator(),
    // Typed, picked from the screen or chosen in Qt's colour dialog.
    Command(names::kAttributesEnterEntry, QT_TRANSLATE_NOOP("MainWindow", "&Enter colour..."),
            &MainWindow::EnterColour, QKeyCombination(Qt::CTRL, Qt::Key_E)),
    // The next click on the screen picks; the entry again (or Escape) gives up.
    Command(kPickFromScreenAction, QT_TRANSLATE_NOOP("MainWindow", "Pick from &screen"),
            &MainWindow::PickFromScreen, QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_P)),
    // Ctrl+C anywhere in the main window, as Ctrl+V pastes.
    Copy(names::kAttributesCopyhexEntry, QT_TRANSLATE_NOOP("MainWindow", "Copy colour as &hex"),
         &MainWindow::ColourTextToCopy, QT_TRANSLATE_NOOP("MainWindow", "Colour"),
         CopyTold::NameAndText, QKeySequence::Copy),
    Submenu(names::kAttributesRecentMenu, QT_TRANSLATE_NOOP("MainWindow", "&Recent colour sets"),
            kRecentSetsMenu),
    Separator(),
    Toggle(names::kAttributesBandsEntry, QT_TRANSLATE_NOOP("MainWindow", "Show contrast ba&nds"),
           &MainWindow::ShowContrastBands),
    Submenu(names::kAttributesVisionMenu, QT_TRANSLATE_NOOP("MainWindow", "Preview as seen &with"),
            kVisionMenu),
    Separator(),
    Copy(names::kAttributesCopyoklchEntry, QT_TRANSLATE_NOOP("MainWindow", "Copy colour as O&KLCH"),
         &MainWindow::ColourAsOklchToCopy, QT_TRANSLATE_NOOP("MainWindow", "Colour"),
         CopyTold::NameAndText, QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_C)),
    Separator(),
    // Off at start, so that the window opens with its red, green and blue.
    Toggle(kSlidersInOklchAction, QT_TRANSLATE_NOOP("MainWindow", "Sliders in &OKLCH"),
           &MainWindow::ShowSlidersInOklch, false),
    Separator(),
    // Off at start: every colour an sRGB one, the outputs as without it.
    Toggle(names::kAttributesWideGamutEntry,
           QT_TRANSLATE_NOOP("MainWindow", "Wide &gamut (Display P3)"), &MainWindow::ShowWideGamut,
           false),
    Separator(),
    // Off at start: the window opens on the light scheme, the BODY tag's.
    Toggle(kDarkSchemeAction, QT_TRANSLATE_NOOP("MainWindow", "&Dark scheme"),
           &MainWindow::ShowDarkScheme, false),
    Command(names::kAttributesMakeDarkEntry,
            QT_TRANSLATE_NOOP("MainWindow", "Make dark &from light"),
            &MainWindow::MakeDarkFromLight),
};

constexpr std::array kPictureMenu = {
    Snippet(names::kInsertPictureLeftEntry, QT_TRANSLATE_NOOP("MainWindow", "Align &left"),
            &snippets::PictureLeft, QT_TRANSLATE_NOOP("MainWindow", "Left-aligned picture")),
    Snippet(names::kInsertPictureRightEntry, QT_TRANSLATE_NOOP("MainWindow", "Align &right"),
            &snippets::PictureRight, QT_TRANSLATE_NOOP("MainWindow", "Right-aligned picture")),
    Snippet(names::kInsertPictureCenterEntry, QT_TRANSLATE_NOOP("MainWindow", "Align &centered"),
            &snippets::PictureCenter, QT_TRANSLATE_NOOP("MainWindow", "Centred picture")),
};

constexpr std::array kInsertMenu = {
    Submenu(names::kInsertPictureMenu, QT_TRANSLATE_NOOP("MainWindow", "&Picture"), kPictureMenu),
    Separator(),
    Snippet(names::kInsertPictureLinkPageEntry,
            QT_TRANSLATE_NOOP("MainWindow", "Picture linked to a &page"),
            &snippets::PictureLinkPage,
            QT_TRANSLATE_NOOP("MainWindow", "Picture linked to a page")),
    Snippet(names::kInsertPictureLinkFileEntry,
            QT_TRANSLATE_NOOP("MainWindow", "Picture linked to a &file"),
            &snippets::PictureLinkFile,
            QT_TRANSLATE_NOOP("MainWindow", "Picture linked to a file")),
    Separator(),
    Snippet(names::kInsertTextLinkEntry, QT_TRANSLATE_NOOP("MainWindow", "&Text linked to a page"),
            &snippets::TextLinkPage, QT_TRANSLATE_NOOP("MainWindow", "Text linked to a page")),
    Snippet(names::kInsertTextFileEntry, QT_TRANSLATE_NOOP("MainWindow", "Text lin&ked to a file"),
            &snippets::TextLinkFile, QT_TRANSLATE_NOOP("MainWindow", "Text linked to a file")),
    Separator(),
    Snippet(names::kInsertMailLinkEntry, QT_TRANSLATE_NOOP("MainWindow", "&Mail link"),
            &snippets::MailLink, QT_TRANSLATE_NOOP("MainWindow", "Mail link")),
    Separator(),
    Snippet(names::kInsertUpdateNotifyEntry,
            QT_TRANSLATE_NOOP("MainWindow", "&Web page update notifier"), &snippets::UpdateNotifier,
            QT_TRANSLATE_NOOP("MainWindow", "Web page update notifier")),
    Separator(),
    Snippet(names::kInsertCommentsEntry, QT_TRANSLATE_NOOP("MainWindow", "Comments"),
            &snippets::Comments, QT_TRANSLATE_NOOP("MainWindow", "Comment")),
};

constexpr std::array kSearchEnginesMenu = {
    Snippet(names::kSearchAltavistaEntry, QT_TRANSLATE_NOOP("MainWindow", "&Alta Vista"),
            &snippets::SearchAltaVista, QT_TRANSLATE_NOOP("MainWindow", "Alta Vista search box")),
    Snippet(names::kSearchLycosEntry, QT_TRANSLATE_NOOP("MainWindow", "&Lycos"),
            &snippets::SearchLycos, QT_TRANSLATE_NOOP("MainWindow", "Lycos search box")),
    Snippet(names::kSearchYahooEntry, QT_TRANSLATE_NOOP("MainWindow", "&Yahoo"),
            &snippets::SearchYahoo, QT_TRANSLATE_NOOP("MainWindow", "Yahoo search box")),
};

constexpr std::array kHelpMenu = {
    Command(names::kHelpContentsEntry, QT_TRANSLATE_NOOP("MainWindow", "&Contents"),
            &MainWindow::ShowProgramHelp),
    Command(names::kHelpSearchEntry, QT_TRANSLATE_NOOP("MainWindow", "&Search for help on..."),
            &MainWindow::ShowProgramHelp),
    Separator(),
    Command(names::kTechSupportEntry,
            QT_TRANSLATE_NOOP("MainWindow", "Obtaining &Technical Support"),
            &MainWindow::ShowSupportTopic),
    Separator(),
    Command(names::kHelpStyleguideEntry, QT_TRANSLATE_NOOP("MainWindow", "&HTML Style Guide"),
            &MainWindow::ShowStyleGuide),
    Command(names::kHelpAboutEntry, QT_TRANSLATE_NOOP("MainWindow", "&About HTML Pallux"),
            &MainWindow::ShowAbout),
};

struct MenuBarRow {
    const char* name;
    const char* caption;
    int helpTopic; // 0: F1 in it shows the window's topic
    std::span<const MenuRow> entries;
};

constexpr auto kMenuBar = std::to_array<MenuBarRow>({
    {names::kFileMenu, QT_TRANSLATE_NOOP("MainWindow", "&File"), help::kFileMenuTopic, kFileMenu},
    {names::kAttributesMenu, QT_TRANSLATE_NOOP("MainWindow", "&Attributes"),
     help::kAttributesMenuTopic, kAttributesMenu},
    {names::kInsertMenu, QT_TRANSLATE_NOOP("MainWindow", "&Insert"), help::kInsertMenuTopic,
     kInsertMenu},
    {names::kSearchEnginesMenu, QT_TRANSLATE_NOOP("MainWindow", "&Search engines"), 0,
     kSearchEnginesMenu},
    {names::kHelpMenu, QT_TRANSLATE_NOOP("MainWindow", "&Help"), help::kHelpMenuTopic, kHelpMenu},
});

// Choices the program remembers from one run to the next (RememberedSwitches).
constexpr QLatin1StringView kContrastBandsKey("ShowContrastBands");
constexpr QLatin1StringView kSlidersInOklchKey("SlidersInOklch");
constexpr QLatin1StringView kVisionSeverityKey("VisionSeverity");
constexpr QLatin1StringView kEveryVisionKey("ContrastForEveryVision");
constexpr QLatin1StringView kWideGamutKey("WideGamut");
// Where the severity starts before the user picks one: the middle of the
// range the anomalous trichromacies are met in.
constexpr int kDefaultSeverity = 60;
constexpr const char* kContrastBandsAction = names::kAttributesBandsEntry;

// The local moment in the system's general format: its short date, a space,
// its long time.
QString GeneralDateTime() {
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(now.time(), QLocale::LongFormat);
}

// The moment with its offset from UTC, so it means the same anywhere.
QString IsoMomentWithOffset() {
    const QDateTime now = QDateTime::currentDateTime();
    return now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate);
}

} // namespace

// ---- Construction ------------------------------------------------------------

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), notKept_(this) {
    // The menus belong in the window, not in a desktop's global menu bar (whose
    // lookup also costs start-up time).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Before any control exists: a screen reader may ask about each at once.
    InstallAccessibleInterfaces();
    EnsureProportionalApplicationFont(); // before the menus and every other window
    setObjectName(QLatin1StringView(names::kMainWindow));
    setWindowTitle(tr(kWindowTitle));
    SetPaletteColour(this, QPalette::Window, kWindowGrey);
    SetPaletteColour(this, QPalette::WindowText, kWindowTextColour);
    AttachHelpTopic(this, help::kMainWindowTopic);

    auto* client = new QWidget(this);
    client->setObjectName(QLatin1StringView("client"));
    client->setFont(WindowFont(kWindowFontPoints, true));
    client->setAutoFillBackground(true);
    // Controls keep their places; a larger window shows more grey.
    client->setMinimumSize(TwipSizeToPixels(placement::kMainWindowSize));
    setCentralWidget(client);

    colours_ = new ColourModel(this);
    picker_ = new ColourPicker(client, colours_);
    connect(colours_, &ColourModel::changed, this, &MainWindow::ShowColourChanges);
    // An .html or .css file from a file manager, read as File > "Check &page
    // or style sheet..." reads it; once the drop is done, for the message
    // box's own loop must not run inside the drag's.
    setAcceptDrops(true);
    WatchDrops();
    connect(this, &MainWindow::pageFileDropped, this, &MainWindow::TakePageFile,
            Qt::QueuedConnection);

    BuildButtons(client);
    BuildMenus();
    BuildFocusChain();
    // F1 while the window is active; an open menu catches its own F1 in eventFilter.
    auto* f1 = new QShortcut(Qt::Key_F1, this);
    connect(f1, &QShortcut::activated, this, &MainWindow::ShowContextHelp);

    // A caption translated longer than its place wraps or is shortened.
    FitTextsToPlaces(this);

    // The menu bar adds its height above the client area. Its titles all
    // show: a language whose titles need more than the window's fixed width widens
    // the window (the controls keep their places).
    const QSize designed = TwipSizeToPixels(placement::kMainWindowSize);
    resize(std::max(designed.width(), menuBar()->sizeHint().width()),
           designed.height() + menuBar()->sizeHint().height());
    ApplyAccessibleTexts(this);
}

namespace {

bool MenuBarClaims(const QKeySequence& accessKey) {
    return !accessKey.isEmpty() &&
           std::any_of(kMenuBar.begin(), kMenuBar.end(), [&](const MenuBarRow& top) {
               return QKeySequence::mnemonic(MainWindow::tr(top.caption)) == accessKey;
           });
}

} // namespace

void MainWindow::BuildButtons(QWidget* client) {
    for (const ButtonRow& row : kButtons) {
        auto* button = new QPushButton(tr(row.caption.source, row.caption.disambiguation), client);
        button->setObjectName(QLatin1StringView(row.name));
        PlaceInTwips(button, {row.left, kButtonTop, kButtonWidth, kButtonHeight});
        // In English, Alt+A and Alt+H also open the "&Attributes" and "&Help"
        // menus; the menus win, so such a button shows its access key but
        // does not claim it. Translations give each its own key.
        if (MenuBarClaims(button->shortcut())) {
            button->setShortcut(QKeySequence());
        }
        if (row.helpTopic != 0) {
            AttachHelpTopic(button, row.helpTopic);
        }
        if (row.copyText != nullptr) {
            connect(button, &QPushButton::clicked, this, [this, button, row] {
                CopyAndTell((this->*row.copyText)(), button, tr(row.copies),
                            CopyTold::NameAndLength);
            });
        } else {
            connect(button, &QPushButton::clicked, this, row.command);
        }
    }
}

void MainWindow::BuildMenus() {
    // The menu bar writes its captions in the button text colour, on the
    // window's own grey.
    SetPaletteColour(menuBar(), QPalette::ButtonText, kWindowTextColour);
    auto* checks = new QActionGroup(this);
    checks->setExclusive(true);
    auto* visionChecks = new QActionGroup(this);
    visionChecks->setExclusive(true);
    auto* severityChecks = new QActionGroup(this);
    severityChecks->setExclusive(true);

    // Every menu shows its keys to the window first, for F1 while it is open.
    // A copy's note goes beside the title of the menu it came from.
    const auto fill = [this, checks, visionChecks, severityChecks](auto& self, QMenu* menu,
                                                                   std::span<const MenuRow> entries,
                                                                   QMenu* top) -> void {
        menu->installEventFilter(this);
        for (const MenuRow& row : entries) {
            if (row.kind == MenuRow::Kind::Separator) {
                menu->addSeparator();
                continue;
            }
            const QString caption = tr(row.caption);
            if (row.kind == MenuRow::Kind::Submenu) {
                QMenu* submenu = menu->addMenu(caption);
                submenu->setObjectName(QLatin1StringView(row.name));
                submenu->menuAction()->setObjectName(QLatin1StringView(row.name) +
                                                     QLatin1StringView("_action"));
                self(self, submenu, row.submenu, top);
                continue;
            }
            QAction* action = menu->addAction(caption);
            action->setObjectName(QLatin1StringView(row.name));
            action->setShortcut(row.keys.key() != Qt::Key_unknown ? QKeySequence(row.keys)
                                                                  : QKeySequence(row.shortcut));
            switch (row.kind) {
            case MenuRow::Kind::Command:
                connect(action, &QAction::triggered, this, row.command);
                break;
            case MenuRow::Kind::Snippet:
                connect(action, &QAction::triggered, this, [this, top, row] {
                    CopyAndTell(QString::fromStdString(row.snippet()), top, tr(row.copies),
                                row.told);
                });
                break;
            case MenuRow::Kind::Copy:
                connect(action, &QAction::triggered, this, [this, top, row] {
                    CopyAndTell((this->*row.copyText)(), top, tr(row.copies), row.told);
                });
                break;
            case MenuRow::Kind::AttributeChoice:
                action->setCheckable(true);
                checks->addAction(action);
                attributeActions_[IndexOf(row.attribute)] = action;
                connect(action, &QAction::triggered, this,
                        [this, attribute = row.attribute] { picker_->SelectAttribute(attribute); });
                break;
            case MenuRow::Kind::Toggle:
                action->setCheckable(true);
                action->setChecked(row.onAtStart);
                // Only the user's own choice: setChecked alone runs no handler.
                connect(action, &QAction::triggered, this, row.toggle);
                break;
            case MenuRow::Kind::VisionChoice:
                action->setCheckable(true);
                action->setChecked(row.vision == colour::Vision::Normal);
                visionChecks->addAction(action);
                connect(action, &QAction::triggered, this,
                        [this, vision = row.vision] { ShowPreviewAsSeenWith(vision); });
                break;
            case MenuRow::Kind::SeverityChoice:
                action->setCheckable(true);
                action->setChecked(row.severity == kDefaultSeverity);
                severityChecks->addAction(action);
                connect(action, &QAction::triggered, this,
                        [this, percent = row.severity] { SetVisionSeverity(percent); });
                break;
            case MenuRow::Kind::Separator:
            case MenuRow::Kind::Submenu:
                break;
            }
        }
    };

    for (const MenuBarRow& top : kMenuBar) {
        QMenu* menu = menuBar()->addMenu(tr(top.caption));
        menu->setObjectName(QLatin1StringView(top.name));
        if (top.helpTopic != 0) {
            AttachHelpTopic(menu, top.helpTopic);
        }
        fill(fill, menu, top.entries, menu);
    }

    // The recent sets' submenu fills itself when it opens; the file is read then.
    auto* recentMenu = ChildNamed<QMenu>(this, names::kAttributesRecentMenu);
    recentSets_ = new RecentColourSets(
        recentMenu, ChildNamed<QAction>(this, names::kAttributesRecentClearEntry));
    connect(recentSets_, &RecentColourSets::chosen, this, &MainWindow::ApplyRecentSet);

    // The pick is greyed, with the reason, where the screen cannot be read
    // and no desktop picker answers; looked at only when the menu opens.
    auto* attributes = ChildNamed<QMenu>(this, names::kAttributesMenu);
    attributes->setToolTipsVisible(true);
    connect(attributes, &QMenu::aboutToShow, this, &MainWindow::ShowWhetherPickWorks);
}

void MainWindow::BuildFocusChain() {
    std::vector<QWidget*> chain(picker_->Sliders().begin(), picker_->Sliders().end());
    for (const char* name : kTabOrderBeforeOptions) {
        chain.push_back(ChildNamed(this, name));
    }
    // The option group is one Tab stop: the picker gives only the option that
    // is on Tab focus.
    chain.insert(chain.end(), picker_->Options().begin(), picker_->Options().end());
    for (const char* name : kTabOrderAfterOptions) {
        chain.push_back(ChildNamed(this, name));
    }
    for (std::size_t i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
}

// ---- Start-up and shutdown -------------------------------------------------------

void MainWindow::StartUp() {
    RecordHelpOwner(this);
    SetApplicationHelpFile(QString::fromUtf8(help::kProgramHelpFile));
    picker_->SelectAttribute(Attribute::Background);
    ShowRememberedSwitches();
    CenterWindow(this, placement::kMainWindowDivisor);
    show();
    // Paint the window once before the first update.
    QApplication::processEvents();
    // The icon is read and handed to the window system after the window is
    // up: it is not needed for the first picture.
    setWindowIcon(QIcon(QStringLiteral(":/icons/htmlpallux-32.png")));
    picker_->Sliders().front()->setFocus(Qt::OtherFocusReason);
    picker_->UpdateColour();
}

void MainWindow::Exit() {
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The last chance for what a failed save left unsaved.
    SavePendingSettings();
    // Every other window of the program goes with the main one; nothing is asked.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible()) {
            window->close();
        }
    }
    event->accept();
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
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Picker and menu in step -------------------------------------------------------

void MainWindow::ShowColourChanges(ColourModel::Changes what) {
    if (what.testFlag(ColourModel::Change::Scheme)) {
        ShowSchemeShown();
    }
    attributeActions_[IndexOf(colours_->Selected())]->setChecked(true);
    // The grid follows every colour update, but only while anyone can see it.
    if (contrastWindow_ != nullptr && contrastWindow_->isVisible()) {
        ShowContrastOfShownScheme();
    }
}

// ---- Contrast bands and the simulated preview ---------------------------------------

void MainWindow::ShowRememberedSwitches() {
    // Read once, before the first paint: a missing file or key means the
    // default (bands shown, sliders in RGB), as the menu entries are built.
    picker_->SetPreviewSeverity(kDefaultSeverity / 100.0);
    const std::unique_ptr<const QSettings> settings = switches_.ForReading();
    if (settings == nullptr) {
        return;
    }
    if (!settings->value(kContrastBandsKey, true).toBool()) {
        ChildNamed<QAction>(this, kContrastBandsAction)->setChecked(false);
        picker_->SetContrastBandsShown(false);
    }
    if (settings->value(kSlidersInOklchKey, false).toBool()) {
        ChildNamed<QAction>(this, kSlidersInOklchAction)->setChecked(true);
        picker_->SetSlidersInOklch(true);
    }
    // A severity off the menu's steps (an edited file) keeps the default.
    const int severity = settings->value(kVisionSeverityKey, kDefaultSeverity).toInt();
    if (const auto* const step =
            std::find_if(kSeverityMenu.begin(), kSeverityMenu.end(),
                         [severity](const MenuRow& row) { return row.severity == severity; });
        step != kSeverityMenu.end() && severity != kDefaultSeverity) {
        ChildNamed<QAction>(this, step->name)->setChecked(true);
        picker_->SetPreviewSeverity(severity / 100.0);
    }
    if (settings->value(kEveryVisionKey, false).toBool()) {
        ChildNamed<QAction>(this, names::kVisionEveryTypeEntry)->setChecked(true);
        everyVision_ = true;
        picker_->SetBandsVisionCheck(CheckedVisions());
    }
    if (settings->value(kWideGamutKey, false).toBool()) {
        ChildNamed<QAction>(this, names::kAttributesWideGamutEntry)->setChecked(true);
        colours_->SetWideGamut(true);
    }
}

void MainWindow::ShowContrastBands(bool shown) {
    picker_->SetContrastBandsShown(shown);
    SpokenNote::Say(this, tr(shown ? kBandsShownText : kBandsHiddenText));
    switches_.Set(kContrastBandsKey, shown);
    SavePendingSettings();
}

void MainWindow::ShowSlidersInOklch(bool oklch) {
    picker_->SetSlidersInOklch(oklch);
    SpokenNote::Say(this, tr(oklch ? kSlidersOklchText : kSlidersRgbText));
    switches_.Set(kSlidersInOklchKey, oklch);
    SavePendingSettings();
}

void MainWindow::ShowWideGamut(bool wide) {
    colours_->SetWideGamut(wide);
    SpokenNote::Say(this, tr(wide ? kWideGamutOnText : kWideGamutOffText));
    switches_.Set(kWideGamutKey, wide);
    SavePendingSettings();
}

void MainWindow::ShowDarkScheme(bool dark) {
    colours_->ShowScheme(dark ? colour::Scheme::Dark : colour::Scheme::Light);
    SpokenNote::Say(this, tr(dark ? kDarkShownText : kLightShownText));
}

void MainWindow::ShowSchemeShown() {
    const bool dark = colours_->ShownScheme() == colour::Scheme::Dark;
    ChildNamed<QAction>(this, kDarkSchemeAction)->setChecked(dark);
    setWindowTitle(dark ? tr(kDarkTitle).arg(tr(kWindowTitle)) : tr(kWindowTitle));
}

namespace {

// "visited link against background: 3.20:1 of 4.5:1".
QString UnmetPairText(const colour::UnmetPair& pair) {
    const QString colour = MainWindow::tr(kColourNames[static_cast<std::size_t>(pair.colour)]);
    const QString against = MainWindow::tr(kColourNames[static_cast<std::size_t>(pair.against)]);
    if (pair.colour == colour::SchemeColour::VisitedLink &&
        pair.against == colour::SchemeColour::Link) {
        return MainWindow::tr(kUnmetApartText).arg(colour, against);
    }
    return MainWindow::tr(kUnmetPairText)
        .arg(colour, against, QString::fromStdString(colour::FormatRatio(pair.reached)),
             QString::fromStdString(colour::FormatThreshold(pair.needed)));
}

// The line that says `page` leaves no focus ring colour able to pass, or nothing.
QString FocusRingNote(colour::Scheme scheme, const colour::ColourSet& page) {
    const std::optional<colour::UnmetPair> best = colour::NoFocusRingFits(page);
    if (!best) {
        return {};
    }
    return MainWindow::tr(scheme == colour::Scheme::Dark ? kNoRingDarkText : kNoRingLightText)
        .arg(UnmetPairText(*best));
}

} // namespace

QString MainWindow::FocusRingNotes() const {
    // Without a dark scheme no output carries the ring.
    const colour::SchemePair schemes = colours_->Schemes();
    if (!schemes.dark) {
        return {};
    }
    QStringList notes;
    for (const auto& [scheme, page] : {std::pair{colour::Scheme::Light, schemes.light.page},
                                       std::pair{colour::Scheme::Dark, schemes.dark->page}}) {
        if (const QString note = FocusRingNote(scheme, page); !note.isEmpty()) {
            notes << note;
        }
    }
    return notes.join(QLatin1Char('\n'));
}

void MainWindow::ShowContrastOfShownScheme() {
    const colour::ColourSet shown = colours_->Colours().All();
    contrastWindow_->ShowContrast(shown, colours_->Focus(), CheckedVisions(),
                                  colours_->WideGamut() ? &colours_->Colours().AllWide() : nullptr);
    contrastWindow_->ShowSimulatedContrast(picker_->PreviewVision(), picker_->PreviewSeverity(),
                                           shown);
    contrastWindow_->ShowFocusRingVerdict(FocusRingNote(colours_->ShownScheme(), shown));
}

MainWindow::MadeDark MainWindow::MakeDarkScheme() const {
    const colour::SchemeColours& light = colours_->Schemes().light;
    const colour::VisionCheck check = CheckedVisions();
    MadeDark made;
    if (!check.ChecksAny()) {
        const colour::DarkFromLight dark = colour::MakeDarkFromLight(light);
        made.dark = dark.dark;
        for (const colour::UnmetPair& pair : dark.unmet) {
            made.unmet << UnmetPairText(pair);
        }
        return made;
    }
    const colour::DarkFromLightForAll dark = colour::MakeDarkFromLightForAll(light, check);
    made.dark = dark.dark;
    for (const colour::SeenUnmetPair& seen : dark.unmet) {
        made.unmet << (seen.vision == colour::Vision::Normal
                           ? UnmetPairText(seen.pair)
                           : tr(kUnmetSeenText)
                                 .arg(UnmetPairText(seen.pair),
                                      ContrastWindow::VisionName(seen.vision)));
    }
    return made;
}

void MainWindow::MakeDarkFromLight() {
    const MadeDark made = MakeDarkScheme();
    colours_->SetDarkScheme(made.dark);
    colours_->ShowScheme(colour::Scheme::Dark);
    if (made.unmet.empty()) {
        NoteBesideAttributesMenu(tr(kDarkMadeText));
        return;
    }
    QMessageBox::information(this, tr(kMakeDarkTitle),
                             tr(kDarkUnmetText).arg(made.unmet.join(QLatin1Char('\n'))));
}

colour::SchemePair MainWindow::SchemesForOutput() {
    if (!colours_->HasDarkScheme()) {
        const MadeDark made = MakeDarkScheme();
        colours_->SetDarkScheme(made.dark);
        // Heard with the copy's note, in the same utterance.
        darkMadeNote_ = made.unmet.isEmpty()
                            ? tr(kDarkMadeText)
                            : tr(kDarkMadeUnmetText).arg(made.unmet.join(tr(kNameSeparator)));
    }
    RememberColours();
    return colours_->Schemes();
}

QString MainWindow::ColoursForBothSchemesToCopy() {
    return QString::fromStdString(BothSchemesCss(SchemesForOutput()));
}

std::string MainWindow::BothSchemesCss(const colour::SchemePair& schemes) const {
    const colour::SchemeColours& dark = *schemes.dark;
    return snippets::ColoursAsCssForBothSchemes(
        schemes.light, dark, colour::MoreContrast(schemes.light), colour::MoreContrast(dark),
        picker_->SlidersInOklch(), colours_->WideSchemes());
}

QString MainWindow::ColoursAsDesignTokensToCopy() {
    const colour::SchemePair schemes = SchemesForOutput();
    return QString::fromStdString(
        snippets::ColoursAsDesignTokens(schemes.light, *schemes.dark, colours_->WideSchemes()));
}

QString MainWindow::ColoursAsTailwindThemeToCopy() {
    const colour::SchemePair schemes = SchemesForOutput();
    return QString::fromStdString(
        snippets::ColoursAsTailwindTheme(schemes.light, *schemes.dark, colours_->WideSchemes()));
}

void MainWindow::ShowPreviewAsSeenWith(colour::Vision vision) {
    picker_->SetPreviewVision(vision);
    picker_->SetBandsVisionCheck(CheckedVisions());
    ShowColourChanges({});
}

void MainWindow::SetVisionSeverity(int percent) {
    picker_->SetPreviewSeverity(percent / 100.0);
    picker_->SetBandsVisionCheck(CheckedVisions());
    ShowColourChanges({});
    SpokenNote::Say(this, tr(kSeverityText).arg(LocalisedNumber(std::to_string(percent))));
    switches_.Set(kVisionSeverityKey, percent);
    SavePendingSettings();
}

void MainWindow::CheckContrastForEveryVision(bool every) {
    everyVision_ = every;
    picker_->SetBandsVisionCheck(CheckedVisions());
    ShowColourChanges({});
    SpokenNote::Say(this, tr(every ? kEveryVisionText : kPreviewVisionText));
    switches_.Set(kEveryVisionKey, every);
    SavePendingSettings();
}

colour::VisionCheck MainWindow::CheckedVisions() const {
    if (everyVision_) {
        return {colour::kDeficiencies, picker_->PreviewSeverity()};
    }
    const colour::Vision shown = picker_->PreviewVision();
    return {std::span(&shown, 1), picker_->PreviewSeverity()};
}

// ---- Commands ----------------------------------------------------------------------

QString MainWindow::BodyTag() const {
    return QString::fromStdString(colours_->LightBodyTag());
}

QString MainWindow::BodyTagToCopy() {
    picker_->UpdateColour();
    RememberColours();
    return BodyTag();
}

void MainWindow::RememberColours() {
    recentSets_->Record(colours_->Schemes());
    SavePendingSettings();
}

void MainWindow::SavePendingSettings() {
    // Each save tries again what an earlier one could not keep.
    using Kept = SettingsNotKeptMessage::Kept;
    if (!recentSets_->SavePending()) {
        notKept_.Tell(Kept::RecentColourSets, recentSets_->SettingsFile(), recentSets_->Failure());
    }
    if (!switches_.SavePending()) {
        notKept_.Tell(Kept::RememberedSwitches, switches_.SettingsFile(), switches_.Failure());
    }
}

void MainWindow::ApplyRecentSet(const colour::RecentSet& set) {
    // A set kept before focus colours were kept gets one chosen for it.
    colours_->SetSchemes(
        {{set.light, set.lightFocus.value_or(colour::ChooseFocusColour(set.light))}, set.dark});
}

void MainWindow::ClearRecentColourSets() {
    recentSets_->Clear();
    SavePendingSettings();
}

void MainWindow::CopyAndTell(const QString& text, QWidget* source, const QString& what,
                             CopyTold told) {
    QString message;
    switch (told) {
    case CopyTold::Name:
        message = tr(kCopiedName).arg(what);
        break;
    case CopyTold::NameAndLength:
        message =
            tr(kCopiedNameAndLength, nullptr, static_cast<int>(CharacterCount(text))).arg(what);
        break;
    case CopyTold::NameAndText:
        message = tr(kCopiedNameAndText).arg(what, text);
        break;
    case CopyTold::NameLengthAndFocusRing:
        message =
            tr(kCopiedNameAndLength, nullptr, static_cast<int>(CharacterCount(text))).arg(what);
        if (const QString notes = FocusRingNotes(); !notes.isEmpty()) {
            message += QLatin1Char('\n') + notes;
        }
        break;
    }
    if (!darkMadeNote_.isEmpty()) {
        message += QLatin1Char('\n') + std::exchange(darkMadeNote_, QString());
    }
    // Beside the button, or the title of the menu the command is in.
    QRect beside = source->rect();
    QPoint topLeft = source->mapToGlobal(QPoint(0, 0));
    if (auto* menu = qobject_cast<QMenu*>(source)) {
        beside = menuBar()->actionGeometry(menu->menuAction());
        topLeft = menuBar()->mapToGlobal(beside.topLeft());
    }
    CopyToClipboard(text, this, QRect(topLeft, beside.size()), message);
}

void MainWindow::ShowAbout() {
    QMessageBox::information(this, tr(kAboutTitle), tr(kAboutText));
}

KeywordsWindow* MainWindow::EnsureKeywordsWindow() {
    if (keywordsWindow_ == nullptr) {
        const QuietAccessibility quiet;
        keywordsWindow_ = new KeywordsWindow(this);
        connect(keywordsWindow_, &MetaWindow::helpRequested, this, &ShowHelpContext);
        CenterWindow(keywordsWindow_, placement::kToolWindowDivisor);
    }
    return keywordsWindow_;
}

DescriptionWindow* MainWindow::EnsureDescriptionWindow() {
    if (descriptionWindow_ == nullptr) {
        const QuietAccessibility quiet;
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

QString MainWindow::MinimalPageToCopy() {
    // The BODY tag as shown, without a colour update first.
    const std::string page = snippets::MinimalPage(
        BodyTag().toStdString(), EnsureKeywordsWindow()->Tag().toStdString(),
        EnsureDescriptionWindow()->Tag().toStdString(), GeneralDateTime().toStdString());
    return QString::fromStdString(page);
}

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

ContrastWindow* MainWindow::EnsureContrastWindow() {
    if (contrastWindow_ == nullptr) {
        contrastWindow_ = new ContrastWindow(this);
        // All of it where there is room (adjustSize would stop at two thirds
        // of the screen); CenterWindow cuts it down to a small screen.
        contrastWindow_->resize(contrastWindow_->sizeHint());
        CenterWindow(contrastWindow_, placement::kToolWindowDivisor);
        connect(contrastWindow_, &ContrastWindow::nudgeRequested, this,
                &MainWindow::NudgeSelectedToPass);
    }
    return contrastWindow_;
}

void MainWindow::ShowContrastWindow() {
    EnsureContrastWindow();
    ShowContrastOfShownScheme();
    contrastWindow_->ShowWindow();
}

void MainWindow::NudgeSelectedToPass() {
    ContrastWindow* window = EnsureContrastWindow();
    const ContrastWindow::Nudge nudge = ContrastWindow::PlanNudge(
        colours_->Selected(), colours_->Colours().All(), CheckedVisions());
    if (nudge.moveTo) {
        // Through the sliders, so the ordinary colour update gives the selected
        // attribute its new colour and everything shown follows.
        picker_->SetSelectedColour(*nudge.moveTo);
    }
    if (!nudge.message.isEmpty()) {
        window->SetMessage(nudge.message);
    }
}

QString MainWindow::ColoursAsCssToCopy() {
    RememberColours();
    // One set of rules: the page's own colours, the light scheme's, as the
    // BODY tag has them.
    return QString::fromStdString(
        snippets::ColoursAsCss(colour::StoredTextsOf(colours_->LightColours())));
}

QString MainWindow::Html5PageToCopy() {
    // Once there is a dark scheme the page follows the reader's preference.
    const std::string css =
        colours_->HasDarkScheme()
            ? BothSchemesCss(colours_->Schemes())
            : snippets::ColoursAsCss(colour::StoredTextsOf(colours_->LightColours()));
    const std::string page = snippets::Html5Page(css, EnsureKeywordsWindow()->Tag().toStdString(),
                                                 EnsureDescriptionWindow()->Tag().toStdString(),
                                                 IsoMomentWithOffset().toStdString());
    RememberColours();
    return QString::fromStdString(page);
}

QString MainWindow::ColourTextToCopy() {
    return QString::fromStdString(colour::ColourText(colours_->SelectedColour()));
}

QString MainWindow::ColourAsOklchToCopy() {
    return QString::fromStdString(colour::OklchText(colours_->SelectedColour()));
}

ScreenColourPick* MainWindow::EnsureScreenPick() {
    if (screenPick_ == nullptr) {
        screenPick_ = new ScreenColourPick(this);
        connect(screenPick_, &ScreenColourPick::picked, this,
                [this](QWidget* requester, const QColor& colour) {
                    if (requester == this) {
                        // Through the sliders, as if they had been dragged there.
                        picker_->SetSelectedColour({colour.red(), colour.green(), colour.blue()});
                        NoteBesideAttributesMenu(tr(kPickedText).arg(colour.name().toUpper()));
                    }
                });
        connect(screenPick_, &ScreenColourPick::ended, this,
                [this](QWidget* requester, const QString& message, bool failure) {
                    ShowWhetherPickWorks();
                    if (requester != this) {
                        return;
                    }
                    if (failure) {
                        auto* box = new QMessageBox(QMessageBox::Warning, tr(kPickTitle), message,
                                                    QMessageBox::Ok, this);
                        box->setAttribute(Qt::WA_DeleteOnClose);
                        box->open();
                    } else {
                        NoteBesideAttributesMenu(message);
                    }
                });
        // Escape gives up a pick that waits for the desktop.
        auto* escape = new QShortcut(Qt::Key_Escape, this);
        escape->setEnabled(false);
        connect(escape, &QShortcut::activated, screenPick_, &ScreenColourPick::Cancel);
        connect(screenPick_, &ScreenColourPick::waitingChanged, escape, &QShortcut::setEnabled);
    }
    return screenPick_;
}

void MainWindow::ShowWhetherPickWorks() {
    const QString why = EnsureScreenPick()->WhyUnavailable();
    auto* pick = ChildNamed<QAction>(this, kPickFromScreenAction);
    pick->setEnabled(why.isEmpty());
    pick->setToolTip(why.isEmpty() ? pick->text().remove(QLatin1Char('&')) : why);
}

void MainWindow::PickFromScreen() {
    EnsureScreenPick()->Pick(this);
}

void MainWindow::NoteBesideAttributesMenu(const QString& message) {
    auto* menu = ChildNamed<QMenu>(this, names::kAttributesMenu);
    const QRect title = menuBar()->actionGeometry(menu->menuAction());
    CopyNotice::Show(this, QRect(menuBar()->mapToGlobal(title.topLeft()), title.size()), message);
}

ColourEntry* MainWindow::EnsureColourEntry() {
    if (colourEntry_ == nullptr) {
        colourEntry_ = new ColourEntry(this, EnsureScreenPick());
        // Through the sliders, as if they had been dragged there.
        connect(colourEntry_, &ColourEntry::colourChosen, this, &MainWindow::ApplyEnteredColour);
    }
    return colourEntry_;
}

void MainWindow::EnterColour() {
    EnsureColourEntry()->Open(colours_->SelectedColour());
}

void MainWindow::ApplyEnteredColour(const colour::Rgb& rgb) {
    picker_->SetSelectedColour(rgb);
    // The dialog closes and the focus goes back where it was: nothing else
    // tells a screen-reader user what the sliders now show.
    const std::size_t attribute = colour::IndexOf(picker_->SelectedAttribute());
    SpokenNote::Say(this, tr(kColourEnteredText)
                              .arg(tr(kColourNames[attribute]),
                                   QString::fromStdString(colour::ColourText(rgb))));
}

void MainWindow::PasteColours() {
    const std::optional<QString> pasted = ReadClipboardText();
    if (!pasted) {
        QMessageBox::information(this, tr(kPasteTitle),
                                 tr(kClipboardSilentText).arg(kClipboardAnswerMilliseconds / 1000));
        return;
    }
    TakeReading(reader::ReadPastedText(pasted->toStdString()), PasteOrigin::Clipboard);
}

void MainWindow::CheckPageFile() {
    const QString path =
        QFileDialog::getOpenFileName(this, tr(kCheckFileTitle), QString(), PageFileFilter());
    if (!path.isEmpty()) {
        TakePageFile(path);
    }
}

void MainWindow::TakePageFile(const QString& path) {
    const PageFileReading file = ReadPageFile(path);
    if (!file.reading) {
        QMessageBox::information(this, tr(kCheckFileTitle), file.problem);
        return;
    }
    TakeReading(*file.reading, PasteOrigin::File);
}

void MainWindow::TakeReading(const reader::PageReading& reading, PasteOrigin origin) {
    const QString title = tr(origin == PasteOrigin::File ? kCheckFileTitle : kPasteTitle);
    using reader::TextKind;
    switch (reading.kind) {
    case TextKind::ProgramOutput:
        colours_->SetSchemes(reading.Schemes(), reading.wide);
        break;
    case TextKind::BodyTag:
    case TextKind::Page: {
        // Two schemes replace both; one sets the five colours, as a BODY tag does.
        const colour::SchemePair schemes = reading.Schemes();
        if (schemes.dark) {
            colours_->SetSchemes(schemes);
        } else {
            picker_->SetAllColours(schemes.light.page);
        }
        // A page's message names each colour brought into sRGB; a BODY tag's
        // says it once.
        const bool mapped = std::any_of(
            reading.schemes.begin(), reading.schemes.end(), [](const reader::SchemeReading& s) {
                return std::any_of(s.page.begin(), s.page.end(), [](const reader::PageColour& c) {
                    return c.note == reader::ColourNote::Mapped;
                });
            });
        if (mapped && reading.kind == TextKind::BodyTag) {
            QMessageBox::information(this, title, tr(kMappedSetText));
        }
        break;
    }
    case TextKind::SingleColour:
        // A file is read for a page's colours; PasteReport says it had none.
        if (origin == PasteOrigin::Clipboard) {
            picker_->SetSelectedColour(*reading.single);
            if (reading.singleMapped) {
                QMessageBox::information(
                    this, title,
                    tr(kMappedText)
                        .arg(QString::fromStdString(colour::ColourText(*reading.single))));
            }
        }
        break;
    case TextKind::PartialBodyTag:
    case TextKind::Nothing:
        if (origin == PasteOrigin::Clipboard && ShowRefusedPaste(reading)) {
            return;
        }
        break;
    }
    if (const std::optional<QString> message = PasteReport(reading, origin)) {
        QMessageBox::information(this, title, *message);
    }
}

bool MainWindow::ShowRefusedPaste(const reader::PageReading& reading) {
    // A colour with transparency, alone or in a set, is named as such.
    if (reading.offendingTransparent) {
        QMessageBox::information(
            this, tr(kPasteTitle),
            tr(kTransparentText).arg(QString::fromStdString(reading.offending)));
        return true;
    }
    if (reading.kind != reader::TextKind::PartialBodyTag) {
        return false;
    }
    QStringList present;
    QStringList missing;
    for (std::size_t i = 0; i < reading.found.size(); ++i) {
        (reading.found[i] ? present : missing) << tr(kColourNames[i]);
    }
    const QString presentList = present.join(tr(kNameSeparator));
    const QString missingList = missing.join(tr(kNameSeparator));
    QMessageBox::information(
        this, tr(kPasteTitle),
        reading.offending.empty()
            ? tr(kPartialSetText).arg(presentList, missingList)
            : tr(kPartialSetNotUnderstoodText)
                  .arg(presentList, missingList, QString::fromStdString(reading.offending)));
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Only the forms on offer are known before the drop: asking the source
    // for its addresses now would wait in place for it.
    if (event->mimeData() != nullptr && event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (data == nullptr || !data->hasUrls()) {
        return;
    }
    // Our own drag has its addresses at hand; another program's are read
    // within the one timeout, the window painting meanwhile.
    const std::optional<QList<QUrl>> urls =
        event->source() != nullptr ? std::optional(data->urls()) : ReadDropUrls(*data);
    const QString path = urls ? DroppedPageFile(*urls) : QString();
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit pageFileDropped(path);
}
