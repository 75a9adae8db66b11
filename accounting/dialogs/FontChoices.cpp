/*
 * Lists the fonts a font chooser offers and the character sets each font covers. CharacterSets
 * pairs each set's display name with its character-set number, and the two lookups map between
 * them. ScreenFontProbe answers font questions from the platform's font database. ListedFonts and
 * CharacterSetsOf take any FontProbe, so they run the same way against it or against another
 * probe. A character-set number is tested through the Qt writing system it maps to.
 */
#include "accounting/dialogs/FontChoices.h"

#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>

const std::array<CharacterSet, 14>& CharacterSets()
{
    static const std::array<CharacterSet, 14> sets{{
        {u"Aribic", 178},
        {u"Baltic", 186},
        {u"Central European", 238},
        {u"Cyrillic", 204},
        {u"Simplified Chinese", 134},
        {u"Big-5 Chinese", 136},
        {u"Greek", 161},
        {u"Hebrew", 177},
        {u"Japanese", 128},
        {u"Turkish", 162},
        {u"Korea", 129},
        {u"Vietnamese", 163},
        {u"Thai", 222},
        {u"Western", 0},
    }};
    return sets;
}

QString CharacterSetName(int number)
{
    // The first set with the number wins; an unknown number gives an empty name.
    for (const CharacterSet& set : CharacterSets())
        if (set.number == number)
            return QString::fromUtf16(set.name);
    return {};
}

std::optional<int16_t> CharacterSetNumber(const QString& name)
{
    // Matching is exact and case-sensitive; an unknown name gives no value rather than 0, which is
    // Western's number.
    for (const CharacterSet& set : CharacterSets())
        if (name == QString::fromUtf16(set.name))
            return set.number;
    return std::nullopt;
}

namespace {

// The writing system that stands for a character-set number on platforms without them.
QFontDatabase::WritingSystem WritingSystemOf(int16_t characterSet)
{
    switch (characterSet) {
    case 178: return QFontDatabase::Arabic;
    case 204: return QFontDatabase::Cyrillic;
    case 134: return QFontDatabase::SimplifiedChinese;
    case 136: return QFontDatabase::TraditionalChinese;
    case 161: return QFontDatabase::Greek;
    case 177: return QFontDatabase::Hebrew;
    case 128: return QFontDatabase::Japanese;
    case 129: return QFontDatabase::Korean;
    case 163: return QFontDatabase::Vietnamese;
    case 222: return QFontDatabase::Thai;
    // Every number not listed above falls here, so an unknown number is treated like Western.
    default: return QFontDatabase::Latin;  // Western, Baltic, Central European, Turkish
    }
}

}  // namespace

QStringList ScreenFontProbe::ScreenFonts() const
{
    return Fonts::ScreenFonts();
}

double ScreenFontProbe::SizeAtNinePoints(const QString& family) const
{
    QFont font(family);
    font.setPointSizeF(9);
    return QFontInfo(font).pointSizeF();
}

bool ScreenFontProbe::IsSymbolFont(const QString& family) const
{
    const auto systems = QFontDatabase::writingSystems(family);
    // A family counts as a symbol font only when it also lacks Latin, so a Latin font that has
    // symbols stays listed.
    return systems.contains(QFontDatabase::Symbol) && !systems.contains(QFontDatabase::Latin);
}

QString ScreenFontProbe::FamilyInCharacterSet(const QString& family, int16_t characterSet) const
{
    // A family that covers the set comes back under the name the platform resolves it to;
    // CharacterSetsOf keeps the set only when that name equals the family asked for.
    if (!QFontDatabase::writingSystems(family).contains(WritingSystemOf(characterSet)))
        return {};  // the platform would substitute another family
    return Fonts::ResolvedFamily(family);
}

QString ScreenFontProbe::ResolvedFamily(const QString& family) const
{
    return Fonts::ResolvedFamily(family);
}

QStringList ListedFonts(const FontProbe& fonts)
{
    QStringList listed;
    // A font whose 9-point request renders at 10 points or more is left out, and so is any symbol
    // font.
    for (const QString& family : fonts.ScreenFonts())
        if (fonts.SizeAtNinePoints(family) < 10 && !fonts.IsSymbolFont(family))
            listed << family;
    std::sort(listed.begin(), listed.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return listed;
}

QStringList CharacterSetsOf(const QString& family, const FontProbe& fonts)
{
    QStringList names;
    for (const CharacterSet& set : CharacterSets())
        if (fonts.FamilyInCharacterSet(family, set.number) == family)
            names << QString::fromUtf16(set.name);
    return names;
}
