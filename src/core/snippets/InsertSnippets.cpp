#include "core/snippets/InsertSnippets.h"

#include "core/markup/Markup.h"

#include <string_view>

namespace snippets {

namespace {

using markup::Concat;
using markup::Quoted;

// Made-up hosts and addresses for the user to replace after pasting.
constexpr std::string_view kScheme = "http://";
constexpr std::string_view kProviderHost = "www.example.net";
constexpr std::string_view kCapitalHost = "WWW.EXAMPLE.COM";
constexpr std::string_view kNotifierHost = "www.example.org";
constexpr std::string_view kPagePath = "/~yourid/yourpage.html";
constexpr std::string_view kFilePath = "/~yourid/filename.exe";
constexpr std::string_view kCapitalPagePath = "/YOUR_PAGE";
constexpr std::string_view kCapitalFilePath = "/YOUR_FILE_NAME";
constexpr std::string_view kNotifierPath = "/cgi-bin/uncgi/url-mind";
constexpr std::string_view kMailAddress = "yourname@example.net";
constexpr std::string_view kMailLinkText = "YOURNAME@EXAMPLE.NET";

// Pictures and links.
constexpr std::string_view kImageOpening = "<IMG SRC=";
constexpr std::string_view kImageFile = "YOURGIF.GIF";
constexpr std::string_view kImageBorder = "BORDER=";
constexpr std::string_view kImageBorderWidth = "0";
constexpr std::string_view kAlignLeft = "ALIGN=Left ALT=";
constexpr std::string_view kAlignRight = "ALIGN=Right ALT=";
constexpr std::string_view kAlignCenter = "ALIGN=Center ALT=";
constexpr std::string_view kImageAlt = "[IMAGE]";
constexpr std::string_view kTagClose = ">";
constexpr std::string_view kAnchorOpening = "<A HREF=";
constexpr std::string_view kAnchorClosing = "</A>";
constexpr std::string_view kPageDescription = "Your Page description";
constexpr std::string_view kFileDescription = "Your File description";

// The mail link.
constexpr std::string_view kAddressOpening = "<ADDRESS>Send E-Mail To";
constexpr std::string_view kMailScheme = "MAILTO:";
constexpr std::string_view kAddressClosing = "</A></ADDRESS>";

// The update notifier, in the order the form is written.
constexpr std::string_view kNotifierFormOpening = "<form method=";
constexpr std::string_view kNotifierMethod = "GET";
constexpr std::string_view kNotifierAction = "action=";
constexpr std::string_view kNotifierPrompt =
    "><P ALIGN=center><b>Enter your e-mail address to receive e-mail when this page is "
    "updated.</p></b><P ALIGN=center><b>Your Internet e-mail address: </b> <br><input "
    "type=text size=40 name=";
constexpr std::string_view kNotifierEmailField = "required-email";
constexpr std::string_view kNotifierUrlOpening = "><br><input type=hidden value=";
constexpr std::string_view kNotifierSubmitOpening = "name=url><BR><input type=submit value=";
constexpr std::string_view kNotifierSubmitLabel =
    "Register to receive e-mail when this page is updated.";
constexpr std::string_view kNotifierFormClosing = "></form>";
static_assert(kNotifierPrompt.size() == 186);

// The comment block: a frame line, two lines of words, the frame line again.
constexpr std::string_view kCommentFrame = "<!-------------------------------------------------->";
constexpr std::string_view kCommentPlaceLine =
    "<!--------------Place your comments----------------->";
constexpr std::string_view kCommentInHereLine =
    "<!---------------------In Here---------------------->";
// Unlike every other snippet, the comment block breaks its lines with LF alone.
constexpr std::string_view kCommentBreak = "\n";

std::string PageAddress() {
    return Concat(kScheme, kProviderHost, kPagePath);
}
std::string FileAddress() {
    return Concat(kScheme, kProviderHost, kFilePath);
}
std::string CapitalPageAddress() {
    return Concat(kScheme, kCapitalHost, kCapitalPagePath);
}
std::string CapitalFileAddress() {
    return Concat(kScheme, kCapitalHost, kCapitalFilePath);
}
std::string NotifierAddress() {
    return Concat(kScheme, kNotifierHost, kNotifierPath);
}

std::string Picture(std::string_view alignment) {
    return Concat(kImageOpening, Quoted(kImageFile), alignment, Quoted(kImageAlt), kTagClose);
}

// Linked pictures are always centred and drawn without a border.
std::string LinkedPicture(std::string_view address) {
    return Concat(kAnchorOpening, Quoted(address), kTagClose, kImageOpening, Quoted(kImageFile),
                  kImageBorder, Quoted(kImageBorderWidth), kAlignCenter, Quoted(kImageAlt),
                  kTagClose, kAnchorClosing);
}

std::string TextLink(std::string_view address, std::string_view description) {
    return Concat(kAnchorOpening, Quoted(address), kTagClose, description, kAnchorClosing);
}

} // namespace

std::string PictureLeft() {
    return Picture(kAlignLeft);
}
std::string PictureRight() {
    return Picture(kAlignRight);
}
std::string PictureCenter() {
    return Picture(kAlignCenter);
}

std::string PictureLinkPage() {
    return LinkedPicture(CapitalPageAddress());
}
std::string PictureLinkFile() {
    return LinkedPicture(CapitalFileAddress());
}

std::string TextLinkPage() {
    return TextLink(PageAddress(), kPageDescription);
}
std::string TextLinkFile() {
    return TextLink(FileAddress(), kFileDescription);
}

std::string MailLink() {
    return Concat(kAddressOpening, markup::kDoubleBreak, markup::kLineBreak, kAnchorOpening,
                  Quoted(Concat(kMailScheme, kMailAddress)), kTagClose, kMailLinkText,
                  kAddressClosing);
}

std::string UpdateNotifier() {
    return Concat(kNotifierFormOpening, Quoted(kNotifierMethod), kNotifierAction,
                  Quoted(NotifierAddress()), kNotifierPrompt, Quoted(kNotifierEmailField),
                  kNotifierUrlOpening, Quoted(PageAddress()), kNotifierSubmitOpening,
                  Quoted(kNotifierSubmitLabel), kNotifierFormClosing);
}

std::string Comments() {
    return Concat(kCommentFrame, kCommentBreak, kCommentPlaceLine, kCommentBreak,
                  kCommentInHereLine, kCommentBreak, kCommentFrame);
}

} // namespace snippets
