// The fixed pieces of markup behind the Insert menu. None depends on anything the
// user entered; each carries placeholder names to overwrite after pasting.
#pragma once

#include <string>

namespace snippets {

// <IMG SRC=" YOURGIF.GIF" ALIGN=Left ALT=" [IMAGE]" > and its right and centred twins.
std::string PictureLeft();
std::string PictureRight();
std::string PictureCenter();

// A centred, borderless picture inside a link to a page or to a file.
std::string PictureLinkPage();
std::string PictureLinkFile();

// A line of text linked to a page or to a file.
std::string TextLinkPage();
std::string TextLinkFile();

// Two lines: the ADDRESS opening, then the MAILTO anchor that closes it.
std::string MailLink();

// A form that sends a visitor's address to a page-change notification service.
std::string UpdateNotifier();

// Four 53-character comment lines, broken with LF alone.
std::string Comments();

} // namespace snippets
