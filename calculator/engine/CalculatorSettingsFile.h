#pragma once
// The calculator's settings file: the captions, formulas and tool tips of the 23 editable
// function buttons and the two games' tables of the 20 best scores. Items follow each other
// from the first byte, little-endian, with no header: a text is the type code 8, its length
// and its characters in the 8-bit code page (a text with characters the code page lacks: the
// type code 264, its length and its UTF-8 bytes); an empty item is the type code 0 alone; a
// score is a signed 16-bit number.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

inline constexpr int EditableFunctionButtons = 23;
inline constexpr int HighScoreSlots = 40;  // places 1 to 20 of the first game, then of the second

struct FunctionButtonTexts {
    QString caption;
    QString formula;
    QString toolTip;
    bool operator==(const FunctionButtonTexts&) const = default;
};

struct HighScore {
    std::optional<QString> name;  // none: the slot never received a name
    int16_t score = 0;
    bool operator==(const HighScore&) const = default;
};

struct CalculatorSettings {
    std::array<FunctionButtonTexts, EditableFunctionButtons> buttons;
    std::array<HighScore, HighScoreSlots> scores;
    bool operator==(const CalculatorSettings&) const = default;
};

namespace CalculatorSettingsFile {

QByteArray Encode(const CalculatorSettings& settings);
// What the bytes hold, item by item, over `defaults`. A text item that cannot be kept (one
// that would not be written back whole) leaves its value as `defaults` has it, and reading
// goes on with the next item; where the next item cannot be found (a foreign type code, a
// negative length, a length beyond the end, the end of the file) that value and every later
// one stay as `defaults` has them.
CalculatorSettings Decode(const QByteArray& bytes, const CalculatorSettings& defaults);

// Nothing is read when there is no such file (or a hidden one); a file that cannot be read
// gives the defaults. Never throws.
CalculatorSettings Read(const QString& path, const CalculatorSettings& defaults);
// Overwrites the file from its first byte, leaving any longer old content's surplus bytes
// after the new content; a read-only file is made writable first. A write that fails leaves
// the old file as it was. Never throws: the run-time error number of the failure, or 0.
int Write(const QString& path, const CalculatorSettings& settings);

// Where the settings live: `programFolder`/`baseName`.cfg while that folder may be written,
// otherwise the same name in `configFolder`, so that settings are kept also where the program
// is installed read-only.
QString PathFor(const QString& programFolder, const QString& baseName, const QString& configFolder);

}  // namespace CalculatorSettingsFile
