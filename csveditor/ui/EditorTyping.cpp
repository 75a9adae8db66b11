#include "csveditor/ui/EditorTyping.h"

#include "csveditor/data/LocaleNumber.h"
#include "csveditor/data/TypingRule.h"

#include <cstdlib>
#include <string>

namespace EditorTyping {

double LeadingNumber(const QString& text) {
    std::string plain;
    for (const QChar c : text) {
        if (c.isSpace()) continue;
        if (c.unicode() > 127) break;
        plain.push_back(static_cast<char>(c.unicode()));
    }
    size_t i = 0;
    std::string number;
    if (i < plain.size() && (plain[i] == '+' || plain[i] == '-')) number.push_back(plain[i++]);
    bool digits = false;
    while (i < plain.size() && plain[i] >= '0' && plain[i] <= '9') {
        number.push_back(plain[i++]);
        digits = true;
    }
    if (i < plain.size() && plain[i] == '.') {
        number.push_back(plain[i++]);
        while (i < plain.size() && plain[i] >= '0' && plain[i] <= '9') {
            number.push_back(plain[i++]);
            digits = true;
        }
    }
    if (!digits) return 0;
    if (i < plain.size() && (plain[i] == 'e' || plain[i] == 'E' || plain[i] == 'd' || plain[i] == 'D')) {
        std::string exponent = "e";
        size_t k = i + 1;
        if (k < plain.size() && (plain[k] == '+' || plain[k] == '-')) exponent.push_back(plain[k++]);
        const size_t first = k;
        while (k < plain.size() && plain[k] >= '0' && plain[k] <= '9') exponent.push_back(plain[k++]);
        if (k > first) number += exponent;
    }
    return std::strtod(number.c_str(), nullptr);
}

bool Overflows(const QString& text, const LocaleInfo& locale) {
    Currency value;
    switch (ReadLocaleNumber(text, locale, value)) {
    case NumberReading::NotNumber:
        return false;
    case NumberReading::OutOfRange:
        // Below the range, or beyond it only when read with its grouping: no number holds it.
        return true;
    case NumberReading::Number:
        break;
    }
    return LeadingNumber(text) >= OverflowFrom;
}

void TypeCell(SheetModel& model, int col, int row, const QString& text) {
    if (row == 0 || col == 0) return model.TypeInto(col, row, text);  // a title: never "Overflow"
    if (Overflows(text, model.Locale())) return model.SetText(col, row, text);
    model.TypeInto(col, row, text);
}

namespace {
// True when the cell took `change` in place, or took back `text` after letting go of it for the
// editor to change; it holds `text` then. Only a typed text the change was made to qualifies:
// a field as loaded is first stored whole, once, sharing the editor's buffer.
bool TakenInPlace(SheetModel& model, int col, int row, const QString& text, const TextChange& change) {
    if (model.AdoptText(col, row, text)) return true;
    if (change.IsEmpty() || model.Kind(col, row) != CellKind::Text || model.IsAsLoaded(col, row)) return false;
    const qsizetype before = text.size() - change.inserted.size() + change.removed.size();
    if (model.TextForm(col, row).size() != before) return false;
    return model.ReplaceInText(col, row, change.at, change.removed, change.inserted);
}
}  // namespace

void TypeCell(SheetModel& model, int col, int row, const QString& text, const TextChange& change) {
    // The cell editor reaches the titles too (Left into the row titles, a find in the title
    // row); they follow the title editors' rules.
    if (row == 0) return TypeColumnTitle(model, col, text, change);
    if (col == 0) return TypeRowTitle(model, row, text, change);
    // A text the rule keeps as text is stored as it stands, whatever Overflows says.
    const bool staysText = TypingRule::Classify(text, model.Locale()).kind == CellKind::Text;
    if (staysText && TakenInPlace(model, col, row, text, change)) return;
    TypeCell(model, col, row, text);
}

void TypeColumnTitle(SheetModel& model, int col, const QString& text, const TextChange& change) {
    if (!TakenInPlace(model, col, 0, text, change)) model.SetText(col, 0, text);
}

void TypeRowTitle(SheetModel& model, int row, const QString& text, const TextChange& change) {
    const bool staysText = TypingRule::ClassifyRowTitle(text, model.Locale()).kind == CellKind::Text;
    if (staysText && TakenInPlace(model, 0, row, text, change)) return;
    model.TypeRowTitle(row, text);
}

}  // namespace EditorTyping
