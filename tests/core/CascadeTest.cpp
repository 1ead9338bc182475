// The cascade of a plain page, one rule per row: the small sheet that shows
// it and the colours a browser gives, "background text link visited
// active", then " focus" and the ring's colour where the sheet sets one. A
// second scheme follows where the sheet has one, with what chose it.
#include "core/read/PageRead.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using reader::ColourNote;
using reader::ColourSource;
using reader::PageReading;
using reader::SchemeReading;
using reader::TextKind;

} // namespace

namespace reader {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// ColourSource. A failed comparison of sources then prints the kind as a number, the quoted
// selector, the line and the file instead of raw bytes.
void PrintTo(const ColourSource& source, std::ostream* out) {
    *out << static_cast<int>(source.kind) << " \"" << source.selector << "\" line " << source.line
         << " " << source.file;
}
} // namespace reader

namespace {

// Turns a scheme into the one string the rows are written in, so a single comparison covers all
// its colours and their order. The focus part is added only when the scheme has a ring; a ring
// that appears where a row expects none therefore fails the row, as does a missing one.
std::string Written(const SchemeReading& scheme) {
    std::string out;
    for (const auto& colour : scheme.page) {
        // The first colour finds out empty and gets no space before it.
        out += (out.empty() ? "" : " ") + colour::ColourText(colour.rgb);
    }
    if (scheme.focus) {
        out += " focus " + colour::ColourText(scheme.focus->rgb);
    }
    return out;
}

// One case: the text to read and the strings expected from Written(). The last two members have
// defaults, so a row that stops after the light colours says that the page has no second scheme.
struct Row {
    const char* name;
    const char* text;
    const char* light;
    const char* dark = "";       // empty: no dark scheme
    const char* switchUsed = ""; // what chose the dark one
};

// Reads one row's text and compares its schemes. The ASSERT macros return from this function only,
// not from the calling test, so one bad row does not keep the rows after it from being checked.
// The name is streamed into each message because the failing line is the same for all rows.
void Check(const Row& row) {
    const PageReading reading = reader::ReadPastedText(row.text);
    // Bare sheets and whole HTML pages both come through here, and both have to be recognised as a
    // page.
    ASSERT_EQ(reading.kind, TextKind::Page) << row.name;
    ASSERT_FALSE(reading.schemes.empty()) << row.name;
    EXPECT_EQ(Written(reading.schemes[0]), row.light) << row.name;
    // A row without dark colours demands exactly one scheme, so a dark scheme found by mistake
    // fails here. The return keeps the code below from indexing a second scheme that does not
    // exist.
    if (std::string(row.dark).empty()) {
        EXPECT_EQ(reading.schemes.size(), 1U) << row.name;
        return;
    }
    // An ASSERT and not an EXPECT, because the next lines index the second scheme.
    ASSERT_EQ(reading.schemes.size(), 2U) << row.name;
    EXPECT_EQ(Written(reading.schemes[1]), row.dark) << row.name;
    EXPECT_EQ(reading.schemes[1].switchUsed, row.switchUsed) << row.name;
}

// The browser's own colours: white page, black text, its three link colours.
#define DEFAULT_LINKS "#0000EE #551A8B #FF0000"

// Rules compete by importance, then layer, then specificity, then order. In the row on
// specificity, a:link outranks the later plain a, so the link is #0000AA; a visited link does not
// match :link and takes #AA0000; the active link counts as unvisited and is #0000AA again. Layers
// rank by first mention: "@layer a, b" puts b last, so b wins although its block is written before
// a's. For !important declarations the layer order turns round, and the layered one beats the
// unlayered one.
TEST(Cascade, OriginImportanceSpecificityOrderAndLayers) {
    // DEFAULT_LINKS is a macro rather than a constant so that the compiler joins it to the string
    // literals beside it. It fills the last three places of a row whose sheet leaves the links
    // alone.
    const Row rows[] = {
        {"a is the link colour in every state", "a {color:#06c}",
         "#FFFFFF #000000 #0066CC #0066CC #0066CC"},
        {"link states", "a:link{color:#010101}a:visited{color:#020202}a:active{color:#030303}",
         "#FFFFFF #000000 #010101 #020202 #030303"},
        {"a list with hover gives the active colour", "a:hover, a:active {color:#c00}",
         "#FFFFFF #000000 #0000EE #551A8B #CC0000"},
        {"any-link covers both", ":any-link{color:#123456}",
         "#FFFFFF #000000 #123456 #123456 #123456"},
        {"specificity beats order; the active link is unvisited",
         "a:link{color:#0000AA} a{color:#AA0000}", "#FFFFFF #000000 #0000AA #AA0000 #0000AA"},
        {"later wins at equal specificity", "p{color:#AA0000} p{color:#0000AA}",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
        {"later declaration of one rule wins", "p{color:#AA0000; color:#0000AA}",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
        {"!important beats specificity", "p{color:#AA0000 !important} body p{color:#0000AA}",
         "#FFFFFF #AA0000 " DEFAULT_LINKS},
        {"a value that does not parse leaves the earlier one", "p{color:#0000AA; color:nonsense}",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
        {"later layer wins", "@layer a, b; @layer b{p{color:#0000AA}} @layer a{p{color:#AA0000}}",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
        {"unlayered beats layered", "p{color:#00AA00} @layer x{body p{color:#AA0000}}",
         "#FFFFFF #00AA00 " DEFAULT_LINKS},
        {"important layered beats important unlayered",
         "@layer x{p{color:#AA0000 !important}} p{color:#0000AA !important}",
         "#FFFFFF #AA0000 " DEFAULT_LINKS},
        {"a layer's sublayers come before its own rules",
         "@layer x{p{color:#0000AA}} @layer x.y{p{color:#AA0000}}",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
    };
    for (const Row& row : rows) {
        Check(row);
    }
}

// The page being coloured has a link inside a paragraph inside body: that is why currentcolor on
// the link gives the paragraph's #00AA00. A plain colour on body stops at the link, since the
// browser's own link rule sets a colour there directly and inheritance only fills in where no rule
// does.
TEST(Cascade, InheritanceAndKeywords) {
    // The mixed background is 75% of black and 25% of the white Canvas: 0.25 * 255 = 63.75,
    // rounded to 64, which is 40 in hex, hence #404040. The light-dark() with a bad side fails as
    // a whole while parsing, so the declaration before it stands.
    const Row rows[] = {
        {"body colour reaches the paragraph, not the link", "body{color:#123456}",
         "#FFFFFF #123456 " DEFAULT_LINKS},
        {"inherit on the link", "body{color:#112233} a{color:inherit}",
         "#FFFFFF #112233 #112233 #112233 #112233"},
        {"initial is black", "body{color:#AA0000} p{color:initial}",
         "#FFFFFF #000000 " DEFAULT_LINKS},
        {"unset inherits", "body{color:#AA0000} p{color:#0000AA} p{color:unset}",
         "#FFFFFF #AA0000 " DEFAULT_LINKS},
        {"revert gives the browser's link colours", "a{color:#AA0000} a{color:revert}",
         "#FFFFFF #000000 " DEFAULT_LINKS},
        {"currentcolor on color inherits", "p{color:#00AA00} a{color:currentcolor}",
         "#FFFFFF #00AA00 #00AA00 #00AA00 #00AA00"},
        {"currentcolor in a background", "body{color:#336699; background-color:currentcolor}",
         "#336699 #336699 " DEFAULT_LINKS},
        {"currentcolor and a system colour mixed",
         "body{color:#000000; background-color:color-mix(in srgb, currentcolor 75%, Canvas)}",
         "#404040 #000000 " DEFAULT_LINKS},
        {"light-dark() with a side that is no colour is dropped",
         "p{color:#123456} p{color:light-dark(#111111, nocolour)}",
         "#FFFFFF #123456 " DEFAULT_LINKS},
    };
    for (const Row& row : rows) {
        Check(row);
    }
}

// A var() is substituted after the cascade has picked its winner. With the missing property,
// color:var(--missing) has already beaten #AA0000 when it turns out invalid, so the paragraph
// inherits body's #00AA00 instead of falling back to the earlier declaration. This differs from a
// value such as nonsense, which is dropped while parsing and leaves the earlier one in force.
TEST(Cascade, CustomProperties) {
    // Substitution joins tokens, not text: #12 followed by 3456 does not become #123456, and the
    // text stays black. A property is resolved on the element that declares it, so --use is
    // already #111111 when body changes --c. In a cycle both properties are invalid, whatever
    // fallback stands inside it; only a fallback outside, as in var(--a, #0000AA), helps. A
    // registration lacking its inherits line is ignored as a whole, which leaves --x an ordinary
    // inheriting property with html's #06c.
    const Row rows[] = {
        {"var()", ":root{--fg:#123456} p{color:var(--fg)}", "#FFFFFF #123456 " DEFAULT_LINKS},
        {"two var() side by side stay two tokens",
         ":root{--a:#12;--b:3456} p{color:var(--a)var(--b)}", "#FFFFFF #000000 " DEFAULT_LINKS},
        {"fallback", "p{color:var(--missing, #654321)}", "#FFFFFF #654321 " DEFAULT_LINKS},
        {"fallback that is itself a var()", ":root{--b:#0000AA} p{color:var(--a, var(--b))}",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
        {"chain", ":root{--a:var(--b); --b:#ABCDEF} p{color:var(--a)}",
         "#FFFFFF #ABCDEF " DEFAULT_LINKS},
        {"inherited from an ancestor", "html{--fg:#0A0B0C} body{color:var(--fg)}",
         "#FFFFFF #0A0B0C " DEFAULT_LINKS},
        {"resolved where declared, not where used",
         ":root{--c:#111111; --use:var(--c)} body{--c:#222222} p{color:var(--use)}",
         "#FFFFFF #111111 " DEFAULT_LINKS},
        {"missing without fallback: invalid, so inherited",
         "body{color:#00AA00} p{color:#AA0000; color:var(--missing)}",
         "#FFFFFF #00AA00 " DEFAULT_LINKS},
        {"a cycle is invalid; a var() of it takes its fallback",
         ":root{--a:var(--b); --b:var(--a)} body{color:#00AA00} p{color:var(--a, #0000AA)}",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
        {"a property in a cycle is invalid even with a fallback",
         ":root{--a:var(--b, #AA0000); --b:var(--a)} body{color:#00AA00} p{color:var(--a)}",
         "#FFFFFF #00AA00 " DEFAULT_LINKS},
        {"background from a custom property", ":root{--bg:#102030} body{background:var(--bg)}",
         "#102030 #000000 " DEFAULT_LINKS},
        {"a registered property that does not inherit takes its initial value",
         "@property --x {syntax:\"<color>\"; inherits:false; initial-value: #c00} "
         "html{--x: #06c} body{color:#222} a{color: var(--x)}",
         "#FFFFFF #222222 #CC0000 #CC0000 #CC0000"},
        {"a registered property that inherits",
         "@property --x {syntax:'<color>'; inherits:true; initial-value: #c00} "
         "html{--x: #06c} a{color: var(--x)}",
         "#FFFFFF #000000 #0066CC #0066CC #0066CC"},
        {"a registered property's initial value where none is declared",
         "@property --x {syntax:'<color>'; inherits:true; initial-value: #c00} "
         "p{color: var(--x)}",
         "#FFFFFF #CC0000 " DEFAULT_LINKS},
        {"a registration without inherits is invalid",
         "@property --x {syntax:'<color>'; initial-value: #c00} html{--x: #06c} a{color: var(--x)}",
         "#FFFFFF #000000 #0066CC #0066CC #0066CC"},
    };
    for (const Row& row : rows) {
        Check(row);
    }
}

// Specificity decides several rows against the written order or the apparent match. :is(#x, p)
// counts as an id even though it is p that matches, so it beats the later body p. In the child
// combinator row both rules weigh the same and the later would win, but html > p matches nothing
// because the paragraph's parent is body.
TEST(Cascade, Selectors) {
    // The universal selector sets #222222 directly on body, paragraph and link, so :root's #111111
    // stays on html and is never inherited; body's currentcolor background is #222222 as well. One
    // unknown pseudo-class voids its whole selector list, so even the plain p before the comma
    // gets no colour. In the nesting row & stands for the outer selector, and a{&:visited} changes
    // the visited colour alone.
    const Row rows[] = {
        {":where() counts nothing", ":where(p){color:#AA0000} p{color:#0000AA}",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
        {":is() counts its most specific", ":is(#x, p){color:#AA0000} body p{color:#0000AA}",
         "#FFFFFF #AA0000 " DEFAULT_LINKS},
        {":not() of a class the page lacks", "p:not(.intro){color:#0000AA}",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
        {":root beats the universal selector on html, which matches the link too",
         "*{color:#222222} :root{color:#111111} body{background:currentcolor}",
         "#222222 #222222 #222222 #222222 #222222"},
        {"child combinator", "body > p{color:#0000AA} html > p{color:#AA0000}",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
        {"descendant combinator to the link", "body a{color:#0000AA}",
         "#FFFFFF #000000 #0000AA #0000AA #0000AA"},
        {"a class the page lacks", ".content p{color:#AA0000} #main a{color:#AA0000}",
         "#FFFFFF #000000 " DEFAULT_LINKS},
        {"an unknown pseudo-class spoils the whole list",
         "p, p:-moz-focusring{color:#AA0000} a{color:#0000AA}",
         "#FFFFFF #000000 #0000AA #0000AA #0000AA"},
        {"a pseudo-element is no element", "p::first-line{color:#AA0000}",
         "#FFFFFF #000000 " DEFAULT_LINKS},
        {"the link's href", "a[href^=\"http\"]{color:#0000AA}",
         "#FFFFFF #000000 #0000AA #0000AA #0000AA"},
        {"nesting with &", "body{color:#222222; & p{color:#333333}} a{&:visited{color:#AA0000}}",
         "#FFFFFF #333333 #0000EE #AA0000 #FF0000"},
        {"nested rule without &", "body{p{color:#333333}}", "#FFFFFF #333333 " DEFAULT_LINKS},
    };
    for (const Row& row : rows) {
        Check(row);
    }
}

// Queries are answered for a fixed window of 1280 by 800: max-width:600px fails, min-width:1000px
// holds, and so do width >= 1200px and height < 900px, which gives the #EEEEEE background and
// #0000AA links. Queries for print or for more contrast do not hold, so their rules are left out.
TEST(Cascade, MediaAndSupports) {
    // Rows with two more strings expect a dark scheme and the switch that leads to it: a media
    // query, light-dark(), or the attribute or class on the root. Only a page that declares
    // color-scheme gets the browser's dark canvas #121212 and its paler links; a page that merely
    // changes its own colours keeps the light defaults for the rest, as the white background of
    // the attribute row shows.
    const Row rows[] = {
        {"an unrelated media block", "@media (max-width:600px){body{margin:0}} p{color:#0000AA}",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
        {"width queries for a 1280 by 800 window",
         "@media (max-width:600px){p{color:#AA0000}} @media (min-width:1000px){a{color:#0000AA}}"
         "@media (width >= 1200px) and (height < 900px){body{background:#EEEEEE}}",
         "#EEEEEE #000000 #0000AA #0000AA #0000AA"},
        {"print is skipped", "@media print{p{color:#AA0000}}", "#FFFFFF #000000 " DEFAULT_LINKS},
        {"more contrast is not the main schemes",
         "@media (prefers-contrast: more){p{color:#AA0000}}", "#FFFFFF #000000 " DEFAULT_LINKS},
        {"supports what the reader reads",
         "@supports (color: oklch(0 0 0)){p{color:#0000AA}}"
         "@supports not (color: rgb(0 0 0)){p{color:#AA0000}}",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
        {"nested supports", "@supports (display:grid){@supports (color:red){p{color:#0000AA}}}",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
        {"dark from the preference",
         "p{color:#111111} @media (prefers-color-scheme: dark){body{background:#000000} "
         "p{color:#EEEEEE}}",
         "#FFFFFF #111111 " DEFAULT_LINKS, "#000000 #EEEEEE " DEFAULT_LINKS,
         "@media (prefers-color-scheme: dark)"},
        {"dark from light-dark()",
         ":root{color-scheme:light dark} p{color:light-dark(#111111, #EEEEEE)}",
         "#FFFFFF #111111 " DEFAULT_LINKS, "#121212 #EEEEEE #9E9EFF #D0ADF0 #FF9E9E",
         "light-dark()"},
        {"dark behind a root attribute",
         ":root{--fg:#111111} [data-bs-theme=dark]{--fg:#EEEEEE} p{color:var(--fg)}",
         "#FFFFFF #111111 " DEFAULT_LINKS, "#FFFFFF #EEEEEE " DEFAULT_LINKS,
         "[data-bs-theme=dark]"},
        {"dark behind a root class", "html.dark body{background:#000000}",
         "#FFFFFF #000000 " DEFAULT_LINKS, "#000000 #000000 " DEFAULT_LINKS, ".dark"},
    };
    for (const Row& row : rows) {
        Check(row);
    }
}

// The first colour is what lies behind the text: body's background where it paints one, else
// html's, else the canvas. Colours with alpha are blended over what is below before they are
// compared. Half white over black is 0.5 * 255 = 127.5, rounded to 128, so #808080; half black
// over white gives the same.
TEST(Cascade, CanvasTransparencyAndFocus) {
    // A ring is reported only where the page itself sets one, in colour or in style; a shorthand
    // without a colour, such as 1px dotted, takes the link's own #AA0000. A visited link keeps the
    // red of its rule but the full alpha of the unvisited colour, so it is #FF0000 and not the
    // #FF8080 that blending half red over white would give.
    const Row rows[] = {
        {"body's background goes to the canvas", "body{background:#123}",
         "#112233 #000000 " DEFAULT_LINKS},
        {"the text sits on body's background when html has one too",
         "html{background:#EEEEEE} body{background:#FFFFFF}", "#FFFFFF #000000 " DEFAULT_LINKS},
        {"body's half alpha over html's canvas",
         "html{background:#000000} body{background:rgba(255,255,255,.5)}",
         "#808080 #000000 " DEFAULT_LINKS},
        {"html's canvas where body paints none",
         "html{background:#EEEEEE} body{background:transparent}", "#EEEEEE #000000 " DEFAULT_LINKS},
        {"transparent falls through to the canvas of a dark root",
         ":root{color-scheme:dark} body{background:transparent}",
         "#121212 #FFFFFF #9E9EFF #D0ADF0 #FF9E9E"},
        {"the colour layer of the shorthand",
         "body{background:url(a.png) no-repeat center / cover, #abcdef}",
         "#ABCDEF #000000 " DEFAULT_LINKS},
        {"a gradient alone gives its fallback", "body{background:linear-gradient(red, blue)}",
         "#FFFFFF #000000 " DEFAULT_LINKS},
        {"text with alpha painted over the background",
         "body{background:#000000} p{color:rgb(255 255 255 / 50%)}",
         "#000000 #808080 " DEFAULT_LINKS},
        {"a background with alpha painted over the canvas", "body{background:rgba(0,0,0,.5)}",
         "#808080 #000000 " DEFAULT_LINKS},
        {"focus ring from the outline shorthand", "a:focus-visible{outline:2px solid #f90}",
         "#FFFFFF #000000 " DEFAULT_LINKS " focus #FF9900"},
        {"focus ring colour alone keeps the browser's style", "a:focus{outline-color:#0000FF}",
         "#FFFFFF #000000 " DEFAULT_LINKS " focus #0000FF"},
        {"focus ring in the link's colour", "a{color:#AA0000} :focus-visible{outline:1px dotted}",
         "#FFFFFF #000000 #AA0000 #AA0000 #AA0000 focus #AA0000"},
        {"no ring", "a:focus{outline:none}", "#FFFFFF #000000 " DEFAULT_LINKS},
        {"all: revert leaves the browser's ring, which is none of the page's",
         "body{color:#222;background:#fff} a{color:#06c} a{all: revert}",
         "#FFFFFF #222222 " DEFAULT_LINKS},
        {"a visited colour takes the unvisited one's alpha",
         "a{color:#00c} a:visited{color:rgba(255,0,0,.5)}",
         "#FFFFFF #000000 #0000CC #FF0000 #0000CC"},
        {"system colours in both schemes",
         ":root{color-scheme: light dark} body{background: Canvas; color: CanvasText} "
         "a{color: LinkText} a:visited{color: VisitedText} a:active{color: ActiveText}",
         "#FFFFFF #000000 " DEFAULT_LINKS, "#121212 #FFFFFF #9E9EFF #D0ADF0 #FF0000",
         "color-scheme"},
    };
    for (const Row& row : rows) {
        Check(row);
    }
}

// Text that would spoil a hand-made reader spoils nothing here.
TEST(Cascade, TrickyText) {
    // Each row places a rule that must count next to something that could derail the parser. The
    // unknown at-rule is skipped together with its block, so the red inside never reaches the
    // paragraph, and the selector with three colons loses its own rule while those on both sides
    // stay.
    const Row rows[] = {
        {"a comment inside a value", "p{color: /* brand */ #06c}",
         "#FFFFFF #0066CC " DEFAULT_LINKS},
        {"a } inside a string", "p::before{content:\"}\"} p{color:#0000AA}",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
        {"an unknown at-rule", "@frobnicate { p { color: red } } p{color:#0000AA}",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
        {"a bad rule costs only itself", "p{color:#AA0000} p:::x{color:#00AA00} a{color:#0000AA}",
         "#FFFFFF #AA0000 #0000AA #0000AA #0000AA"},
    };
    for (const Row& row : rows) {
        Check(row);
    }
}

// Whole pages add sources of colour that a bare sheet lacks. A style attribute beats normal rules
// and loses to important ones, while the old BODY attributes rank below every page rule: #111111
// replaces text=#333300, but bgcolor and link stand because no rule competes with them.
TEST(Cascade, PagesStyleAttributesAndBodyHints) {
    // A style element's media attribute is judged by the same 1280 pixel window, so min-width:
    // 2000px fails and only the screen sheet's #246 counts. Custom properties cross from one style
    // element to the next, since all the sheets of a page form one cascade.
    const Row rows[] = {
        {"style element",
         "<!DOCTYPE html><html><head><style>p{color:#0000AA}</style></head></html>",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
        {"style attribute beats a rule",
         "<html><style>body{color:#AA0000}</style><body style=\"color:#00AA00\"></body></html>",
         "#FFFFFF #00AA00 " DEFAULT_LINKS},
        {"an important rule beats the style attribute",
         "<html><style>body{color:#AA0000 !important}</style><body style=\"color:#00AA00\">",
         "#FFFFFF #AA0000 " DEFAULT_LINKS},
        {"BODY attributes under the rules",
         "<html><style>body{color:#111111}</style><body bgcolor=#ffffcc text=#333300 "
         "link=#0000cc>",
         "#FFFFCC #111111 #0000CC #551A8B #FF0000"},
        {"a style element's media attribute holds as @media would",
         "<!DOCTYPE html><html><head><style media=\"print\">body{color:red}</style>"
         "<style media=\"screen and (min-width: 2000px)\">body{background:#000}</style>"
         "<style media=\"screen\">body{color:#246}</style></head>",
         "#FFFFFF #224466 " DEFAULT_LINKS},
        {"a dark scheme behind a style element's media",
         "<html><style media=\"(prefers-color-scheme: dark)\">body{background:#000;color:#fff}"
         "</style>",
         "#FFFFFF #000000 " DEFAULT_LINKS, "#000000 #FFFFFF " DEFAULT_LINKS,
         "@media (prefers-color-scheme: dark)"},
        {"a meta color-scheme alone gives the browser's dark scheme",
         "<!DOCTYPE html><html><head><meta name=\"color-scheme\" content=\"light dark\">",
         "#FFFFFF #000000 " DEFAULT_LINKS, "#121212 #FFFFFF #9E9EFF #D0ADF0 #FF9E9E",
         "<meta name=\"color-scheme\">"},
        {"a rule's color-scheme overrides the meta tag's",
         "<html><meta name=color-scheme content=dark><style>:root{color-scheme:light}</style>",
         "#FFFFFF #000000 " DEFAULT_LINKS},
        {"a custom property set in one style element, used in the next",
         "<html><style>:root{--c:#0000AA}</style><style>p{color:var(--c)}</style>",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
        {"a <style> inside a comment is no style",
         "<html><!-- <style>p{color:red}</style> --><body style=\"color:#0000AA\">",
         "#FFFFFF #0000AA " DEFAULT_LINKS},
    };
    for (const Row& row : rows) {
        Check(row);
    }
}

// Where each colour came from, and what happened to it on the way.
TEST(Cascade, SaysWhereEachColourCameFrom) {
    using Kind = ColourSource::Kind;
    // One colour of the light scheme with its expected origin. The index runs 0 background, 1
    // text, 2 link, 3 visited, 4 active. The source lists kind, selector, line and file; the line
    // is 0 where no rule set the colour.
    struct SourceRow {
        const char* name;
        const char* text;
        std::size_t colour; // in BODY tag order
        ColourSource source;
        ColourNote note;
    };
    const SourceRow rows[] = {
        {"a rule and its line",
         "body{}\n\na {color:#06c}",
         2,
         {Kind::Rule, "a", 3, {}},
         ColourNote::None},
        {"a selector list as written, on one line",
         "a:hover,\n  a:active {color:#c00}",
         4,
         {Kind::Rule, "a:hover, a:active", 1, {}},
         ColourNote::None},
        {"inherited from the rule that set it",
         "body {\n color: #123 }",
         1,
         {Kind::Rule, "body", 1, {}},
         ColourNote::None},
        {"browser default",
         "body{color:#123}",
         3,
         {Kind::BrowserDefault, "", 0, {}},
         ColourNote::None},
        {"style attribute",
         "<body style='background:#fff'>",
         0,
         {Kind::StyleAttribute, "body", 0, {}},
         ColourNote::None},
        {"a line in the page",
         "<html>\n<style>\np{color:red}</style>",
         1,
         {Kind::Rule, "p", 3, {}},
         ColourNote::None},
        {"composited", "p{color:#0008}", 1, {Kind::Rule, "p", 1, {}}, ColourNote::Composited},
        {"image fallback",
         "body{background:url(x.png) #eee}",
         0,
         {Kind::Rule, "body", 1, {}},
         ColourNote::ImageFallback},
    };
    for (const SourceRow& row : rows) {
        const PageReading reading = reader::ReadPastedText(row.text);
        // Directly in the test body, a failed ASSERT ends the whole test, unlike in Check(). It
        // protects the indexing of the first scheme below.
        ASSERT_FALSE(reading.schemes.empty()) << row.name;
        const auto& colour = reading.schemes[0].page[row.colour];
        EXPECT_EQ(colour.source, row.source) << row.name << ": " << colour.source.selector;
        EXPECT_EQ(colour.note, row.note) << row.name;
    }
}

} // namespace

namespace {

// Linked and imported sheets: read through the loader, never from another
// host, and named where they are not read.
TEST(Cascade, LinkedSheetsAndTheirNotes) {
    using Kind = reader::ReadNote::Kind;
    // Stands in for a folder holding a single sheet. Any other address gets nullopt, which is how
    // a loader refuses; the missing.css row expects that to show up as a LinkedSheetRefused note.
    const reader::SheetLoader loader =
        [](std::string_view address,
           std::string_view /*linkingSheet*/) -> std::optional<reader::LinkedSheet> {
        if (address == "theme.css") {
            return reader::LinkedSheet{"theme.css", "p{color:#0000AA}"};
        }
        return std::nullopt;
    };
    struct NoteRow {
        const char* name;
        const char* text;
        bool withLoader;
        reader::ReadNote note;
        const char* light;
    };
    // theme.css colours only the paragraph and the pasted text only the link, so the two can be
    // told apart: text in #0000AA means the linked sheet was read, black means it was not. The
    // link is #00AA00 in every row, because a sheet that is not read must not cost the page its
    // own rules.
    const NoteRow rows[] = {
        {"@import without a loader",
         "@import url(theme.css); a{color:#00AA00}",
         false,
         {Kind::ImportNotFollowed, "theme.css"},
         "#FFFFFF #000000 #00AA00 #00AA00 #00AA00"},
        {"@import through the loader",
         "@import 'theme.css'; a{color:#00AA00}",
         true,
         {Kind::LinkedSheetRead, "theme.css"},
         "#FFFFFF #0000AA #00AA00 #00AA00 #00AA00"},
        {"a remote sheet is never fetched",
         "@import url(https://example.invalid/x.css); a{color:#00AA00}",
         true,
         {Kind::RemoteNotFetched, "https://example.invalid/x.css"},
         "#FFFFFF #000000 #00AA00 #00AA00 #00AA00"},
        {"a linked sheet the loader refuses",
         "<html><link rel=stylesheet href=missing.css><style>a{color:#00AA00}</style>",
         true,
         {Kind::LinkedSheetRefused, "missing.css"},
         "#FFFFFF #000000 #00AA00 #00AA00 #00AA00"},
        {"a linked sheet read",
         "<html><link rel=\"stylesheet\" href=\"theme.css\"><style>a{color:#00AA00}</style>",
         true,
         {Kind::LinkedSheetRead, "theme.css"},
         "#FFFFFF #0000AA #00AA00 #00AA00 #00AA00"},
    };
    for (const NoteRow& row : rows) {
        // An empty SheetLoader is the case of pasted text with no place to load from; the import
        // is then noted as not followed.
        const PageReading reading =
            reader::ReadPastedText(row.text, row.withLoader ? loader : reader::SheetLoader{});
        ASSERT_FALSE(reading.schemes.empty()) << row.name;
        EXPECT_EQ(Written(reading.schemes[0]), row.light) << row.name;
        // Exactly one note: a second one for the same sheet fails the row, and an empty list stops
        // the test before the index below.
        ASSERT_EQ(reading.notes.size(), 1U) << row.name;
        EXPECT_EQ(reading.notes[0], row.note) << row.name;
    }
}

// Every sheet importing the next one twice, thirty levels deep: the reading
// stops at the bound on sheets read, and says so, instead of walking 2^30.
// The first thirty loads reach the deepest sheet, whose colour counts.
TEST(Cascade, ImportsThatDoubleAtEveryLevelAreBounded) {
    // Captured by reference, so the count made inside the loader can be read once the reading is
    // done.
    std::size_t loads = 0;
    const reader::SheetLoader loader =
        [&loads](std::string_view address,
                 std::string_view /*linkingSheet*/) -> std::optional<reader::LinkedSheet> {
        ++loads;
        // Addresses are the letter l and a level: for l7, substr(1) leaves "7" and the next sheet
        // is l8.
        const int level = std::stoi(std::string(address.substr(1)));
        const std::string next = "l" + std::to_string(level + 1);
        // The sheet at level 30 holds the only paragraph colour and no import, so every chain ends
        // there. Without a bound, l1 would load once, l2 twice and l30 2^29 times.
        return reader::LinkedSheet{std::string(address),
                                   level == 30 ? std::string("p{color:#0000AA}")
                                               : "@import '" + next + "'; @import '" + next + "';"};
    };
    const PageReading reading = reader::ReadPastedText("@import 'l1'; a{color:#00AA00}", loader);
    // The count has to meet the bound exactly: fewer loads would mean stopping too soon, more
    // would mean that the loader is still called after the bound is reached.
    EXPECT_EQ(loads, reader::kMostLinkedSheets);
    ASSERT_FALSE(reading.schemes.empty());
    // #0000AA comes from the deepest sheet and #00AA00 from the pasted text's own rule after the
    // import, so reaching the bound loses neither.
    EXPECT_EQ(Written(reading.schemes[0]), "#FFFFFF #0000AA #00AA00 #00AA00 #00AA00");
    // This loader never returns nullopt, so a refused note here can come only from the bound. Its
    // place among the other notes does not matter, hence the search.
    EXPECT_TRUE(std::any_of(reading.notes.begin(), reading.notes.end(), [](const auto& note) {
        return note.kind == reader::ReadNote::Kind::LinkedSheetRefused;
    }));
}

} // namespace
