#include "core/meta/MetaTags.h"

#include <vector>

namespace meta {

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

// U+0080..U+009F in UTF-8: 0xC2 then 0x80..0x9F.
constexpr unsigned char kC1Lead = 0xC2;
constexpr unsigned char kC1First = 0x80;
constexpr unsigned char kC1Last = 0x9F;

// The direction controls all start 0xE2 0x80 (U+2000 block) or 0xE2 0x81
// (U+2040 block); the third byte tells which.
constexpr unsigned char kThreeByteLead = 0xE2;
constexpr unsigned char kBlock2000 = 0x80;
constexpr unsigned char kBlock2040 = 0x81;
constexpr unsigned char kLre = 0xAA; // U+202A..U+202E: LRE RLE PDF LRO RLO
constexpr unsigned char kPdf = 0xAC;
constexpr unsigned char kRlo = 0xAE;
constexpr unsigned char kLri = 0xA6; // U+2066..U+2069: LRI RLI FSI PDI
constexpr unsigned char kPdi = 0xA9;

constexpr std::string_view kPdfText = "\xE2\x80\xAC";
constexpr std::string_view kPdiText = "\xE2\x81\xA9";

constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuation = 0x80;

enum class Opened { Embedding, Isolate };

enum class Direction { None, OpenEmbedding, OpenIsolate, ClosePdf, ClosePdi };

// Which direction control, if any, starts at `at` (three bytes, or none).
Direction DirectionAt(std::string_view text, std::size_t at) {
    if (at + 2 >= text.size() || static_cast<unsigned char>(text[at]) != kThreeByteLead) {
        return Direction::None;
    }
    const auto block = static_cast<unsigned char>(text[at + 1]);
    const auto last = static_cast<unsigned char>(text[at + 2]);
    if (block == kBlock2000 && last >= kLre && last <= kRlo) {
        return last == kPdf ? Direction::ClosePdf : Direction::OpenEmbedding;
    }
    if (block == kBlock2040 && last >= kLri && last <= kPdi) {
        return last == kPdi ? Direction::ClosePdi : Direction::OpenIsolate;
    }
    return Direction::None;
}

// Keeps track of the direction controls still open and writes only those that
// keep the text balanced.
class DirectionBalance {
public:
    void Take(Direction control, std::string_view bytes, std::string& out) {
        switch (control) {
        case Direction::OpenEmbedding:
            open_.push_back(Opened::Embedding);
            out.append(bytes);
            break;
        case Direction::OpenIsolate:
            open_.push_back(Opened::Isolate);
            ++openIsolates_;
            out.append(bytes);
            break;
        case Direction::ClosePdf:
            // A PDF closes an embedding only if no isolate opened after it is
            // still open; otherwise the page would not take it as ours either.
            if (!open_.empty() && open_.back() == Opened::Embedding) {
                open_.pop_back();
                out.append(bytes);
            }
            break;
        case Direction::ClosePdi:
            if (openIsolates_ > 0) {
                // The isolate's end also ends the embeddings inside it; say so.
                while (open_.back() == Opened::Embedding) {
                    open_.pop_back();
                    out.append(kPdfText);
                }
                open_.pop_back();
                --openIsolates_;
                out.append(bytes);
            }
            break;
        case Direction::None:
            break;
        }
    }

    void CloseAll(std::string& out) {
        while (!open_.empty()) {
            out.append(open_.back() == Opened::Embedding ? kPdfText : kPdiText);
            open_.pop_back();
        }
        openIsolates_ = 0;
    }

private:
    std::vector<Opened> open_;
    // How many of open_ are isolates, so that a closer need not look through
    // them all.
    std::size_t openIsolates_ = 0;
};

// How many bytes of a control character start at `at`: 1 for C0 and DEL, 2
// for C1, 0 for anything else.
std::size_t ControlAt(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < kFirstPrintable || byte == kDelete) {
        return 1;
    }
    if (byte == kC1Lead && at + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if (next >= kC1First && next <= kC1Last) {
            return 2;
        }
    }
    return 0;
}

void AppendContent(std::string& out, std::string_view typed) {
    DirectionBalance balance;
    bool inControlRun = false;
    std::size_t at = 0;
    while (at < typed.size()) {
        if (const std::size_t control = ControlAt(typed, at); control > 0) {
            if (!inControlRun) {
                out.push_back(' ');
                inControlRun = true;
            }
            at += control;
            continue;
        }
        if (const Direction direction = DirectionAt(typed, at); direction != Direction::None) {
            constexpr std::size_t kControlBytes = 3;
            const std::size_t before = out.size();
            balance.Take(direction, typed.substr(at, kControlBytes), out);
            // A dropped mark leaves a run of controls one run.
            inControlRun = inControlRun && out.size() == before;
            at += kControlBytes;
            continue;
        }
        out.push_back(typed[at]);
        inControlRun = false;
        ++at;
    }
    balance.CloseAll(out);
}

// Writes content text into a double-quoted attribute value: only & and "
// mean something to the page there. Runs between them go over in one piece.
void AppendEscaped(std::string& out, std::string_view content) {
    std::size_t start = 0;
    for (std::size_t special = content.find_first_of("&\""); special != std::string_view::npos;
         special = content.find_first_of("&\"", start)) {
        out.append(content.substr(start, special - start));
        out.append(content[special] == '&' ? kTypedAmpersand : kTypedQuote);
        start = special + 1;
    }
    out.append(content.substr(start));
}

} // namespace

std::string ContentText(std::string_view typed) {
    std::string content;
    content.reserve(typed.size());
    AppendContent(content, typed);
    return content;
}

std::size_t ContentLength(std::string_view typed) {
    std::size_t count = 0;
    for (const char byte : ContentText(typed)) {
        // Every code point has exactly one byte that is not a continuation byte.
        count += (static_cast<unsigned char>(byte) & kContinuationMask) != kContinuation ? 1 : 0;
    }
    return count;
}

std::string BuildKeywordsTag(const std::array<std::string, kKeywordBoxCount>& boxes) {
    std::size_t typedSize = 0;
    for (const std::string& box : boxes) {
        typedSize += box.size();
    }
    std::string tag;
    tag.reserve(kKeywordsOpening.size() + typedSize +
                (kKeywordBoxCount - 1) * kKeywordsSeparator.size() + kContentClosing.size());
    tag.append(kKeywordsOpening);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (i > 0) {
            tag.append(kKeywordsSeparator);
        }
        // Each box is balanced on its own: an override in one keyword must not
        // turn the next one round.
        AppendEscaped(tag, ContentText(boxes[i]));
    }
    tag.append(kContentClosing);
    return tag;
}

std::string BuildDescriptionTag(const std::string& description) {
    std::string tag;
    tag.reserve(kDescriptionOpening.size() + description.size() + kContentClosing.size());
    tag.append(kDescriptionOpening);
    AppendEscaped(tag, ContentText(description));
    tag.append(kContentClosing);
    return tag;
}

} // namespace meta
