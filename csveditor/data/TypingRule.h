#pragma once
// What a text typed into a cell, or read from a file, becomes: a number when the locale reads
// it as one that a Currency holds; else a date when it is longer than 5 characters and reads
// as a date or time; else the text itself. Numbers are tried first. Figures a Currency cannot
// hold exactly, such as a card number, are an identifier: they stay text, as written.
#include "common/Currency.h"
#include "csveditor/data/CellKind.h"
#include "platform/LocaleInfo.h"

#include <QStringView>
#include <string_view>

struct TypedText {
    CellKind kind = CellKind::Text;
    Currency number;
    double date = 0;
};

namespace TypingRule {
TypedText Classify(QStringView text, const LocaleInfo& locale);
TypedText Classify(std::string_view asciiText, const LocaleInfo& locale);
// Row titles become dates by the same test, never numbers.
TypedText ClassifyRowTitle(QStringView text, const LocaleInfo& locale);
// The date test alone, for texts that cannot be numbers (they start with a letter).
TypedText ClassifyDate(QStringView text, const LocaleInfo& locale);
TypedText ClassifyDate(std::string_view asciiText, const LocaleInfo& locale);
}  // namespace TypingRule
