#pragma once
// A text of exactly N characters, as the project file keeps entry IDs, group names and the
// chosen file type. Assigning a shorter text fills it up with blanks, a longer one is cut;
// a value never assigned holds N NUL characters, which the files tell apart from blanks.
// The NULs are set where the compiler sees them, so that an array of texts (the journal's
// spare lines) is cleared in one sweep rather than character by character.
#include <QChar>
#include <QString>
#include <algorithm>
#include <array>

template <int N>
class FixedText {
public:
    static constexpr int Length = N;

    constexpr FixedText() noexcept : chars_{} {}
    explicit FixedText(const QString& text) { Assign(text); }

    FixedText& operator=(const QString& text) {
        Assign(text);
        return *this;
    }

    static FixedText Filled(QChar c) {
        FixedText t;
        t.chars_.fill(c);
        return t;
    }

    // All N characters, NULs and blanks included.
    QString ToQString() const { return QString(chars_.data(), N); }
    // Without the trailing blanks and NULs that fill the field.
    QString TrimmedText() const {
        int end = N;
        while (end > 0 && (chars_[end - 1] == u' ' || chars_[end - 1] == u'\0')) --end;
        return QString(chars_.data(), end);
    }
    bool IsNeverWritten() const {
        return std::all_of(chars_.begin(), chars_.end(), [](QChar c) { return c == u'\0'; });
    }

    QChar At(int i) const { return chars_[i]; }
    void Set(int i, QChar c) { chars_[i] = c; }
    const QChar* Data() const { return chars_.data(); }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.chars_ == b.chars_; }

private:
    void Assign(const QString& text) {
        const int n = std::min<int>(N, static_cast<int>(text.size()));
        for (int i = 0; i < n; ++i) chars_[i] = text[i];
        for (int i = n; i < N; ++i) chars_[i] = u' ';
    }

    std::array<QChar, N> chars_;
};
