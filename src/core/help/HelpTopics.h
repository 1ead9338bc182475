// The help documents and the topic numbers the program opens them at. Plain
// data, free of the toolkit, so both the windows and the tests read one table.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace help {

// The program passes bare document names; the help layer finds them in its
// own data folder.
inline constexpr std::string_view kProgramHelpFile = "tagpal.hlp";
inline constexpr std::string_view kStyleGuideFile = "fendrel.hlp";

inline constexpr int kKeywordsWindowTopic = 2;
inline constexpr int kDescriptionWindowTopic = 3;
inline constexpr int kMainWindowTopic = 10;
inline constexpr int kSupportTopic = 19;

// Topics of the main window's controls and menus. The windows attach them
// where they build the controls; F1 shows the nearest one on the way out from
// the focused control to its window.
inline constexpr int kMetaDescriptionButtonTopic = 210; // "M&eta Con"
inline constexpr int kMetaKeywordsButtonTopic = 220;    // "&Meta Key"
inline constexpr int kAttributesFrameTopic = 230;       // "Select attributes"
inline constexpr int kCopyButtonTopic = 240;            // "&Copy"
inline constexpr int kRgbValuesFrameTopic = 250;        // "RGB Values"
inline constexpr int kFileMenuTopic = 260;
inline constexpr int kAttributesMenuTopic = 270;
inline constexpr int kInsertMenuTopic = 280;
inline constexpr int kHelpMenuTopic = 290;
// The contrast window and everything in it.
inline constexpr int kContrastWindowTopic = 300;

// Every number the program opens its help at, so a check can see that the
// compiled document carries each one.
inline constexpr std::array kAllTopics = {
    kKeywordsWindowTopic,
    kDescriptionWindowTopic,
    kMainWindowTopic,
    kSupportTopic,
    kMetaDescriptionButtonTopic,
    kMetaKeywordsButtonTopic,
    kAttributesFrameTopic,
    kCopyButtonTopic,
    kRgbValuesFrameTopic,
    kFileMenuTopic,
    kAttributesMenuTopic,
    kInsertMenuTopic,
    kHelpMenuTopic,
    kContrastWindowTopic,
};

// How a compiled document names a topic number among its keyword ids.
std::string TopicIdentifier(int topic);

// The compiled collection that stands for a bare document name
// ("tagpal.hlp" -> "tagpal.qhc"); empty for a name that is not a document
// of ours, or one that tries to leave the data folder.
std::string CollectionFileFor(std::string_view bareName);

} // namespace help
