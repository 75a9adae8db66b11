#pragma once
// Where a program keeps the font name and character set its controls take (the accounting
// program's project model holds UserFontName and UserFontCharset). Unbound, controls keep
// their design font.
#include <QString>
#include <cstdint>
#include <optional>

struct ProgramFont {
    std::optional<QString>* userFontName = nullptr;
    const int16_t* userFontCharset = nullptr;

    QString Name() const { return userFontName && *userFontName ? **userFontName : QString(); }
    int16_t Charset() const { return userFontCharset ? *userFontCharset : 0; }
    void SetName(const QString& name)
    {
        if (userFontName)
            *userFontName = name;
    }
};
