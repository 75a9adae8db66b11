#pragma once
// The fonts and character sets the settings window offers: screen fonts that show at 9
// points and are not symbol fonts, and for a font the character sets it can show.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

struct CharacterSet {
    const char16_t* name;
    int16_t number;
};

// In the order the settings window tries them.
const std::array<CharacterSet, 14>& CharacterSets();
// "" for a number the table does not hold.
QString CharacterSetName(int number);
std::optional<int16_t> CharacterSetNumber(const QString& name);

// What the window asks of the platform's fonts.
class FontProbe {
public:
    virtual ~FontProbe() = default;
    virtual QStringList ScreenFonts() const = 0;
    // The point size the platform gives the font when 9 points are asked for.
    virtual double SizeAtNinePoints(const QString& family) const = 0;
    virtual bool IsSymbolFont(const QString& family) const = 0;
    // The family the platform chooses when this family is asked for in this character set.
    virtual QString FamilyInCharacterSet(const QString& family, int16_t characterSet) const = 0;
    // The family the platform chooses for this name.
    virtual QString ResolvedFamily(const QString& family) const = 0;
};

// The screen's fonts through the platform's font mapping.
class ScreenFontProbe : public FontProbe {
public:
    QStringList ScreenFonts() const override;
    double SizeAtNinePoints(const QString& family) const override;
    bool IsSymbolFont(const QString& family) const override;
    QString FamilyInCharacterSet(const QString& family, int16_t characterSet) const override;
    QString ResolvedFamily(const QString& family) const override;
};

// The fonts to list, sorted: shown below 10 points when 9 are asked for, no symbol fonts.
QStringList ListedFonts(const FontProbe& fonts);
// Names of the character sets in which the platform keeps this very family, in table order.
QStringList CharacterSetsOf(const QString& family, const FontProbe& fonts);
