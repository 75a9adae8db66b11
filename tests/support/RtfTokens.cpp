#include "RtfTokens.h"

#include <array>
#include <vector>

namespace {

// Windows-1252's 0x80..0x9F as Python's cp1252 codec reads them; the five bytes it leaves
// undefined read as their C1 control.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178,
};

QChar Cp1252(unsigned char byte)
{
    // Only 0x80..0x9F go through the table; any other byte keeps its own value, so 0xE9 gives
    // U+00E9.
    return byte >= 0x80 && byte < 0xA0 ? QChar(High[byte - 0x80]) : QChar(byte);
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c)
{
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // With -1 for either digit, the \'hh escape emits nothing.
    return -1;
}

struct Group {
    bool skipped = false;  // a destination whose text is not the document's
    int fallback = 1;      // \ucN: characters after \uN that readers with Unicode skip
};

class Reader {
public:
    explicit Reader(const QByteArray& rtf) : s_(rtf) {}

    RtfRead Read()
    {
        RtfRead out;
        if (!s_.startsWith("{\\rtf"))
            return out;
        std::vector<Group> groups;
        bool closedLast = false;
        while (at_ < s_.size()) {
            // Any byte after the outermost closing brace, even a trailing line end, ends the read
            // with wellFormed false and empty text.
            if (closedLast)
                return out;  // text after the document's last group
            const char c = s_[at_];
            if (c == '{') {
                groups.push_back(groups.empty() ? Group{} : groups.back());
                ++at_;
                if (PeekDestination())
                    groups.back().skipped = true;
            } else if (c == '}') {
                if (groups.empty())
                    return out;
                groups.pop_back();
                closedLast = groups.empty();
                ++at_;
            } else if (c == '\\') {
                if (groups.empty())
                    return out;
                ControlWord(groups.back());
            } else if (c == '\r' || c == '\n') {
                ++at_;
            } else {
                ++at_;
                Emit(groups, Cp1252(static_cast<unsigned char>(c)));
            }
        }
        // Input that ends inside an open group keeps its text but is not well formed.
        out.wellFormed = closedLast;
        out.text = text_;
        return out;
    }

private:
    // "{\*" and the destinations the writers use open a group whose text is not shown.
    bool PeekDestination() const
    {
        for (const char* word : {"\\*", "\\fonttbl", "\\colortbl", "\\stylesheet", "\\info"}) {
            const QByteArray w(word);
            // "\*" matches whatever follows it; a named destination must end at a non-letter, so
            // "\info " matches but "\information" does not.
            if (s_.mid(at_, w.size()) == w &&
                (w == "\\*" || at_ + w.size() >= s_.size() || !IsLetter(s_[at_ + w.size()])))
                return true;
        }
        return false;
    }

    void Emit(const std::vector<Group>& groups, QChar c)
    {
        if (skipCount_ > 0) {
            --skipCount_;
            return;
        }
        if (groups.empty() || !groups.back().skipped)
            text_ += c;
    }

    void ControlWord(Group& group)
    {
        ++at_;  // the backslash
        if (at_ >= s_.size())
            return;
        const char c = s_[at_];
        // A one-element vector lets Emit test this group's skipped flag through groups.back().
        const std::vector<Group> current{group};
        if (c == '\\' || c == '{' || c == '}') {
            ++at_;
            Emit(current, QChar(c));
            return;
        }
        if (c == '~') {
            ++at_;
            Emit(current, QChar(0xA0));
            return;
        }
        if (c == '\'') {
            const int hi = at_ + 1 < s_.size() ? HexValue(s_[at_ + 1]) : -1;
            const int lo = at_ + 2 < s_.size() ? HexValue(s_[at_ + 2]) : -1;
            // The escape always advances three bytes, even when a hex digit is missing or invalid.
            at_ += 3;
            if (hi >= 0 && lo >= 0)
                Emit(current, Cp1252(static_cast<unsigned char>(hi * 16 + lo)));
            return;
        }
        if (!IsLetter(c)) {
            ++at_;  // another control symbol: no text
            return;
        }
        QByteArray word;
        while (at_ < s_.size() && IsLetter(s_[at_]))
            word += s_[at_++];
        bool hasNumber = false;
        long number = 0;
        bool negative = false;
        if (at_ < s_.size() && s_[at_] == '-') {
            negative = true;
            ++at_;
        }
        while (at_ < s_.size() && IsDigit(s_[at_])) {
            number = number * 10 + (s_[at_++] - '0');
            hasNumber = true;
        }
        if (negative)
            number = -number;
        if (at_ < s_.size() && s_[at_] == ' ')
            ++at_;  // the delimiter belongs to the control word
        if (word == "par" || word == "line") {
            Emit(current, u'\n');
        } else if (word == "tab") {
            Emit(current, u'\t');
        } else if (word == "uc" && hasNumber) {
            group.fallback = static_cast<int>(number);
        } else if (word == "u" && hasNumber) {
            const long unit = number < 0 ? number + 65536 : number;
            Emit(current, QChar(static_cast<char16_t>(unit)));
            skipCount_ = group.fallback;
        }
    }

    // This refers to the caller's bytes, so a Reader must not outlive them. ReadRtfText uses it
    // only within the call.
    const QByteArray& s_;
    qsizetype at_ = 0;
    int skipCount_ = 0;
    QString text_;
};

}  // namespace

RtfRead ReadRtfText(const QByteArray& rtf)
{
    return Reader(rtf).Read();
}
