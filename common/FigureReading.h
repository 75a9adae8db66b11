#pragma once
// The one reader of figures in every program: what a box, a tape row or a cell takes as typed,
// and what a file reader takes from a file, by the locale's separators.
//
//   figure   = blanks ( [sign blanks] mantissa [exponent]
//                     | "(" mantissa [exponent] ")" ) blanks    -- the second where allowed
//   mantissa = whole [decimal { digit }]  |  decimal digit { digit }
//   whole    = digit { digit }  |  digit [digit [digit]] { group digit digit digit }
//   exponent = ("E" | "e") [sign] digit { digit }
//   blanks   = { " " | tab }
//
// A group separator stands only where the locale's grouping puts one, and a locale that groups
// with a space takes the plain, the no-break and the narrow no-break space alike
// (NumberSeparators::Groups): whatever a program shows reads back as the same figure, while a
// figure in another locale's style ("1.440,00" where a space groups) is no figure at all.
#include "common/Currency.h"
#include "common/NumberSeparators.h"

#include <QStringView>
#include <cstddef>
#include <optional>
#include <string_view>

// Whether a text may write a negative figure in parentheses, "(12.50)", as sheets do.
enum class ParenthesesNegative { No, Yes };

// Where the figure lies in a text that reads as one: the mantissa runs from `begin` to `end`
// (its figures, group separators and decimal separator), `wholeDigits` of its `allDigits`
// figures stand before the decimal separator, and the exponent scales it.
struct FigureShape {
    bool negative = false;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t wholeDigits = 0;
    std::size_t allDigits = 0;
    int exponent = 0;
};

std::optional<FigureShape> ScanFigure(QStringView text, NumberSeparators separators,
                                      ParenthesesNegative parentheses = ParenthesesNegative::No);
// The same over single-byte characters; callers pass ASCII text.
std::optional<FigureShape> ScanFigure(std::string_view asciiText, NumberSeparators separators,
                                      ParenthesesNegative parentheses = ParenthesesNegative::No);

// The longest figure the text starts with, after blanks and a sign; what follows it is left
// unread ("12abc" starts with 12).
std::optional<FigureShape> ScanLeadingFigure(QStringView text, NumberSeparators separators);

enum class NumberReading { NotNumber, Number, OutOfRange };

// A figure as an amount, exact to four decimals, halves to even; parentheses write a negative.
// OutOfRange: the text is a figure, but no Currency holds it; `value` is then left alone.
NumberReading ReadFigure(QStringView text, NumberSeparators separators, Currency& value);
NumberReading ReadFigure(std::string_view asciiText, NumberSeparators separators, Currency& value);
