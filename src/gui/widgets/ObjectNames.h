// The controls' object names, each once: the sources name controls with
// these and the tests find them by them. Most are the program's original names.
#pragma once

#include <array>

namespace names {

// Main window
inline constexpr const char* kMainWindow = "form1";
inline constexpr const char* kRgbFrame = "Frame1";
inline constexpr const char* kHexHeading = "Label5";
inline constexpr const char* kDecHeading = "Label6";
inline constexpr const char* kRedHexReadout = "lblRedHex";
inline constexpr const char* kGreenHexReadout = "lblGreenHex";
inline constexpr const char* kBlueHexReadout = "lblBlueHex";
inline constexpr const char* kRedReadout = "lblRed";
inline constexpr const char* kGreenReadout = "lblGreen";
inline constexpr const char* kBlueReadout = "lblBlue";
inline constexpr const char* kRedChannelText = "lblBkgrdRed";
inline constexpr const char* kGreenChannelText = "lblBkgrdGreen";
inline constexpr const char* kBlueChannelText = "lblBkgrdBlue";
inline constexpr const char* kAttributeFrame = "Frame2";
inline constexpr const char* kBackgroundOption = "optback";
inline constexpr const char* kTextOption = "opttext";
inline constexpr const char* kLinkOption = "optlink";
inline constexpr const char* kVisitedLinkOption = "optvlink";
inline constexpr const char* kActiveLinkOption = "optalink";
inline constexpr const char* kGreenCaption = "Label3";
inline constexpr const char* kBlueCaption = "Label4";
inline constexpr const char* kRedSlider = "hsbRed";
inline constexpr const char* kGreenSlider = "hsbGreen";
inline constexpr const char* kBlueSlider = "hsbBlue";
inline constexpr const char* kPreviewPane = "Picture1";
inline constexpr const char* kLinkSample = "lbllink";
inline constexpr const char* kTextSample = "lbltext";
inline constexpr const char* kVisitedLinkSample = "lblvlink";
inline constexpr const char* kActiveLinkSample = "lblalink";
// Not in the classic window: drawn around the link sample once there are
// two colour schemes.
inline constexpr const char* kPreviewFocusRing = "previewFocusRing";
inline constexpr const char* kBodyTagBox = "lbldone";
inline constexpr const char* kCopyButton = "cmdPaste";
inline constexpr const char* kMetaKeyButton = "cmdmeta";

// Meta windows
inline constexpr const char* kKeywordsWindow = "Form2";
inline constexpr const char* kDescriptionWindow = "Form3";
inline constexpr const char* kDescriptionBox = "Text1";
inline constexpr const char* kDescriptionCount = "lblCount";

// Contrast window
inline constexpr const char* kContrastWindow = "ContrastWindow";
inline constexpr const char* kContrastGrid = "contrastGrid";
inline constexpr const char* kNudgeButton = "cmdNudge";
inline constexpr const char* kContrastCloseButton = "cmdClose";
inline constexpr const char* kContrastGamutLine = "gamutLine";
inline constexpr const char* kFocusRingVerdictLine = "lblFocusRing";

// Menus and their entries
inline constexpr const char* kFileMetakeysEntry = "mnu_file_metakeys";
inline constexpr const char* kFileMetacontentsEntry = "mnu_file_metacontents";
inline constexpr const char* kFileAddminEntry = "mnu_file_addmin";
inline constexpr const char* kFileExitEntry = "mnu_file_exit";
inline constexpr const char* kFileCssEntry = "mnu_file_css";
inline constexpr const char* kFileHtml5Entry = "mnu_file_html5";
inline constexpr const char* kFileBothSchemesEntry = "mnu_file_css_schemes";
inline constexpr const char* kFileTokensEntry = "mnu_file_tokens";
inline constexpr const char* kFileTailwindEntry = "mnu_file_tailwind";
inline constexpr const char* kFileCheckEntry = "mnu_file_check";
inline constexpr const char* kAttributesRecentClearEntry = "mnu_attrib_recent_clear";
inline constexpr const char* kVisionNormalEntry = "mnu_vision_normal";
inline constexpr const char* kVisionProtanopiaEntry = "mnu_vision_protanopia";
inline constexpr const char* kVisionDeuteranopiaEntry = "mnu_vision_deuteranopia";
inline constexpr const char* kVisionTritanopiaEntry = "mnu_vision_tritanopia";
inline constexpr const char* kVisionAchromatopsiaEntry = "mnu_vision_achromatopsia";
inline constexpr const char* kVisionProtanomalyEntry = "mnu_vision_protanomaly";
inline constexpr const char* kVisionDeuteranomalyEntry = "mnu_vision_deuteranomaly";
inline constexpr const char* kVisionTritanomalyEntry = "mnu_vision_tritanomaly";
inline constexpr const char* kVisionAchromatomalyEntry = "mnu_vision_achromatomaly";
inline constexpr const char* kVisionSeverityMenu = "mnu_vision_severity";
// The severity steps, 10 % to 100 %.
inline constexpr std::array<const char*, 10> kVisionSeverityEntries = {
    "mnu_vision_severity_10", "mnu_vision_severity_20", "mnu_vision_severity_30",
    "mnu_vision_severity_40", "mnu_vision_severity_50", "mnu_vision_severity_60",
    "mnu_vision_severity_70", "mnu_vision_severity_80", "mnu_vision_severity_90",
    "mnu_vision_severity_100"};
inline constexpr const char* kVisionEveryTypeEntry = "mnu_vision_every_type";
inline constexpr const char* kAttributesPickEntry = "mnu_attrib_pick";
inline constexpr const char* kAttributesOklchEntry = "mnu_attrib_oklch";
inline constexpr const char* kAttributesWideGamutEntry = "mnu_attrib_p3";
inline constexpr const char* kAttributesDarkEntry = "mnu_attrib_dark";
inline constexpr const char* kAttributesMakeDarkEntry = "mnu_attrib_make_dark";
inline constexpr const char* kAttributesBackgroundEntry = "mnu_attrib_background";
inline constexpr const char* kAttributesTextEntry = "mnu_attrib_text";
inline constexpr const char* kAttributesLinkEntry = "mnu_attrib_link";
inline constexpr const char* kAttributesVlinkEntry = "mnu_attrib_vlink";
inline constexpr const char* kAttributesAlinkEntry = "mnu_attrib_alink";
inline constexpr const char* kAttributesContrastEntry = "mnu_attrib_contrast";
inline constexpr const char* kAttributesPasteEntry = "mnu_attrib_paste";
inline constexpr const char* kAttributesEnterEntry = "mnu_attrib_enter";
inline constexpr const char* kAttributesCopyhexEntry = "mnu_attrib_copyhex";
inline constexpr const char* kAttributesRecentMenu = "mnu_attrib_recent";
inline constexpr const char* kAttributesBandsEntry = "mnu_attrib_bands";
inline constexpr const char* kAttributesVisionMenu = "mnu_attrib_vision";
inline constexpr const char* kAttributesCopyoklchEntry = "mnu_attrib_copyoklch";
inline constexpr const char* kInsertPictureLeftEntry = "mnu_insert_picture_left";
inline constexpr const char* kInsertPictureRightEntry = "mnu_insert_picture_right";
inline constexpr const char* kInsertPictureCenterEntry = "mnu_insert_picture_center";
inline constexpr const char* kInsertPictureMenu = "mnu_insert_picture";
inline constexpr const char* kInsertPictureLinkPageEntry = "mnu_insert_picture_link_page";
inline constexpr const char* kInsertPictureLinkFileEntry = "mnu_insert_picture_link_file";
inline constexpr const char* kInsertTextLinkEntry = "mnu_insert_text_link";
inline constexpr const char* kInsertTextFileEntry = "mnu_insert_text_file";
inline constexpr const char* kInsertMailLinkEntry = "mnu_insert_mail_link";
inline constexpr const char* kInsertUpdateNotifyEntry = "mnu_insert_update_notify";
inline constexpr const char* kInsertCommentsEntry = "mnu_insert_comments";
inline constexpr const char* kSearchAltavistaEntry = "mnu_search_altavista";
inline constexpr const char* kSearchLycosEntry = "mnu_search_lycos";
inline constexpr const char* kSearchYahooEntry = "mnu_search_yahoo";
inline constexpr const char* kHelpContentsEntry = "mnu_help_contents";
inline constexpr const char* kHelpSearchEntry = "mnu_help_search";
inline constexpr const char* kTechSupportEntry = "mnu_tech_support";
inline constexpr const char* kHelpStyleguideEntry = "mnu_help_styleguide";
inline constexpr const char* kHelpAboutEntry = "mnu_help_about";
inline constexpr const char* kFileMenu = "mnu_file";
inline constexpr const char* kAttributesMenu = "mnu_atrib";
inline constexpr const char* kInsertMenu = "mnu_insert";
inline constexpr const char* kSearchEnginesMenu = "mnu_search_engines";
inline constexpr const char* kHelpMenu = "mnu_help";

// Main window names that a meta window uses for another control
inline constexpr const char* kRedCaption = "Label2";
inline constexpr const char* kExitButton = "Command1";
inline constexpr const char* kHelpButton = "Command2";
inline constexpr const char* kAboutButton = "Command3";
inline constexpr const char* kMetaConButton = "Command4";

// Meta window names that the main window uses for another control
inline constexpr const char* kDescriptionTagBox = "Label2";
inline constexpr const char* kMetaCopyButton = "Command1";
inline constexpr const char* kMetaDoneButton = "Command2";
inline constexpr const char* kMetaClearButton = "Command3";
inline constexpr const char* kMetaHelpButton = "Command4";

// Help window
inline constexpr const char* kHelpContents = "helpContents";
inline constexpr const char* kHelpTabs = "helpTabs";
inline constexpr const char* kHelpIndexFilter = "indexFilter";
inline constexpr const char* kHelpTopicPane = "topicPane";

// Not in the classic program: the message that settings are not kept
inline constexpr const char* kSettingsNotKeptMessage = "msgSettingsNotKept";

} // namespace names
