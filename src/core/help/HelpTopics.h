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

// F1 on a control shows the topic of the nearest of these on the way out from
// it to its window; a menu that is open shows its own. Objects not listed
// carry no topic.
struct ContextTopic {
    std::string_view object;
    int topic;
};

inline constexpr std::array<ContextTopic, 10> kContextTopics = {{
    {"form1", kMainWindowTopic},
    {"Command4", 210}, // "M&eta Con"
    {"cmdmeta", 220},  // "&Meta Key"
    {"Frame2", 230},   // "Select attributes"
    {"cmdPaste", 240}, // "&Copy"
    {"Frame1", 250},   // "RGB Values"
    {"mnu_file", 260},
    {"mnu_atrib", 270},
    {"mnu_insert", 280},
    {"mnu_help", 290},
}};

// The topic of an object by name; 0 when it carries none.
int ContextTopicOf(std::string_view objectName);

// How a compiled document names a topic number among its keyword ids.
std::string TopicIdentifier(int topic);

// The compiled collection that stands for a bare document name
// ("tagpal.hlp" -> "tagpal.qhc"); empty for a name that is not a document
// of ours, or one that tries to leave the data folder.
std::string CollectionFileFor(std::string_view bareName);

} // namespace help
