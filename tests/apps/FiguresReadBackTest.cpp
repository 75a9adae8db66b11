// Every figure a program shows, in every locale the suite supports, typed or read back into any
// box, tape row, cell or file of the three programs, is the same figure; where the locale groups
// with a space, any grouping space will do; another locale's style is refused by all of them.
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/model/RowValueParsing.h"
#include "calculator/engine/CalculationFile.h"
#include "calculator/ui/RowDisplay.h"
#include "csveditor/data/TypingRule.h"
#include "csveditor/ui/GridText.h"
#include "tests/csveditor/data/SheetTestSupport.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <functional>

namespace {

const char* const Locales[] = {"en_US", "de_DE", "fr_FR", "sv_SE", "hu_HU", "pl_PL", "ja_JP", "de_CH"};

QString Plain(const NumberDigits& digits) { return PlainNumberText(digits, u'.'); }

struct Reader {
    const char* name;
    bool takesParentheses;
    // The figure read, as plain text with a point; nullopt when the reader refuses the text.
    std::function<std::optional<QString>(const QString& text, const LocaleInfo& locale)> read;
    // A file that holds figures as its writer wrote them, ungrouped, and reads a lone "," or "."
    // as the decimal separator in every locale, so that it reads alike wherever it is opened.
    bool ungrouped = false;
};

std::optional<QString> FromTape(const Tape& tape) {
    if (!tape.Value(0).IsDecimal()) return std::nullopt;
    return Plain(tape.Value(0).DecimalValue().ToDigits());
}

std::optional<QString> FromCell(const TypedText& typed) {
    if (typed.kind != CellKind::Number) return std::nullopt;
    return typed.number.ToPlainText(u'.');
}

const Reader Readers[] = {
    {"journal amount box", false,
     [](const QString& text, const LocaleInfo& l) -> std::optional<QString> {
         const auto amount = AmountOfTypedText(text, l.decimalSeparator, l.groupSeparator);
         return amount ? std::optional(amount->ToPlainText(u'.')) : std::nullopt;
     }},
    {"tape row", false,
     [](const QString& text, const LocaleInfo& l) -> std::optional<QString> {
         const auto number = RowNumber(text, l.Separators());
         return number ? std::optional(Plain(number->ToDigits())) : std::nullopt;
     }},
    {"reduced tape row", true,
     [](const QString& text, const LocaleInfo& l) -> std::optional<QString> {
         const auto number = ReducedRowNumber(text, l.Separators());
         return number ? std::optional(Plain(number->ToDigits())) : std::nullopt;
     }},
    {"calculation file", false,
     [](const QString& text, const LocaleInfo& l) -> std::optional<QString> {
         const QByteArray bytes = "\xEF\xBB\xBF" + CalculationHeader.toUtf8() + "\r\n+" + text.toUtf8() + "\r\n";
         try {
             return FromTape(CalculationFile::Decode(bytes, l.Separators()));
         } catch (const RuntimeError&) {
             return std::nullopt;
         }
     },
     true},
    {"sheet cell", true,
     [](const QString& text, const LocaleInfo& l) { return FromCell(TypingRule::Classify(text, l)); }},
    {"sheet file", true,
     [](const QString& text, const LocaleInfo& l) -> std::optional<QString> {
         QTemporaryDir dir;
         SheetModel model(l);
         const QByteArray file = "\xEF\xBB\xBF" "Line\tAmount\r\nr1\t" + text.toUtf8() + "\r\n";
         if (LoadBytes(model, dir, file, Delimiter::Tab).status != FileOutcome::Status::Done) return QStringLiteral("?");
         if (model.Kind(1, 1) != CellKind::Number) return std::nullopt;
         return model.NumberAt(1, 1).ToPlainText(u'.');
     }},
};

// What the programs show of an amount: the journal's box, the statements' amounts, the tape's
// rows, the reduced tape's and the sheet's cells.
QStringList ShownTexts(Currency amount, const LocaleInfo& locale) {
    const NumberStyle style{locale.decimalSeparator, locale.groupSeparator, true};
    const TapeValue tape = TapeValue::Of(*Decimal::FromText(amount.ToPlainText(u'.'), NumberSeparators{u'.', QChar()}));
    return {PlainNumberText(amount, locale.decimalSeparator), AmountText(amount, 2, style),
            AmountTextLeadingZero(amount, 2, style), RowTextOf(tape, 2, locale.Separators()),
            ReducedRowTextOf(tape, 2, locale.Separators()), GridText::NumberText(amount, locale)};
}

// The shown text and, where the locale groups with a space, the same with each grouping space.
QStringList AsTyped(const QString& shown, const LocaleInfo& locale) {
    QStringList texts{shown};
    if (!NumberSeparators::IsGroupingSpace(locale.groupSeparator) || !shown.contains(locale.groupSeparator)) return texts;
    for (const QChar space : {QChar(0x202F), QChar(0x00A0), QChar(u' ')}) {
        QString typed = shown;
        typed.replace(locale.groupSeparator, space);
        if (!texts.contains(typed)) texts << typed;
    }
    return texts;
}

TEST(FiguresReadBack, EveryShownFigureReadsBackAlikeInEveryBoxCellAndFile) {
    const char* const amounts[] = {"0.5", "12.5", "999.99", "1440", "1234567.89", "-1440", "-0.05"};
    for (const char* name : Locales) {
        const LocaleInfo locale = LocaleInfo::FromLocale(QLocale(QString::fromLatin1(name)));
        for (const char* written : amounts) {
            const Currency amount = *Currency::Parse(QString::fromLatin1(written));
            for (const QString& shown : ShownTexts(amount, locale)) {
                for (const QString& typed : AsTyped(shown, locale)) {
                    for (const Reader& reader : Readers) {
                        if (typed.contains(u'(') && !reader.takesParentheses) continue;
                        QString given = typed;
                        if (reader.ungrouped) given.remove(locale.groupSeparator).remove(QChar(0x202F)).remove(QChar(0x00A0)).remove(u' ');
                        SCOPED_TRACE(std::string(name) + " \"" + given.toStdString() + "\" in the " + reader.name);
                        EXPECT_EQ(reader.read(given, locale), amount.ToPlainText(u'.'));
                    }
                }
            }
        }
    }
}

// 1 440,00 in the style of a locale that groups with a point, or with a comma: no figure in a
// locale that groups with a space, in any of its boxes, rows, cells or files.
TEST(FiguresReadBack, AnotherLocalesStyleIsNoFigureAnywhere) {
    for (const char* name : {"fr_FR", "sv_SE", "hu_HU"}) {
        const LocaleInfo locale = LocaleInfo::FromLocale(QLocale(QString::fromLatin1(name)));
        for (const QString& text : {QStringLiteral("1.440,00"), QStringLiteral("1,440.00"), QStringLiteral("1.440")}) {
            for (const Reader& reader : Readers) {
                SCOPED_TRACE(std::string(name) + " \"" + text.toStdString() + "\" in the " + reader.name);
                // Where a lone separator can only be the decimal one, "1.440" is one and 44 hundredths.
                const bool decimal = reader.ungrouped && text == QStringLiteral("1.440");
                EXPECT_EQ(reader.read(text, locale), decimal ? std::optional(QStringLiteral("1.44")) : std::nullopt);
            }
        }
    }
}

}  // namespace
