#include "csveditor/data/SheetModel.h"

#include "csveditor/data/RowProgress.h"

#include <algorithm>

namespace {
// A number's text form holds digits, the decimal separator and a minus sign only: a text with
// any other character is in no number, which then need not be read and written out.
bool MayBeInNumber(const QString& text, QChar decimalSeparator) {
    return std::all_of(text.begin(), text.end(),
                       [decimalSeparator](QChar c) { return c.isDigit() || c == u'-' || c == decimalSeparator; });
}
}  // namespace

std::optional<CellPos> SheetModel::FindCon(const QString& text, const std::function<void(int percent)>& progress) {
    const bool inNumbers = MayBeInNumber(text, locale_.decimalSeparator);
    RowProgress rows(progress, findNextRow_, lastRow_);
    for (int r = findNextRow_; r <= lastRow_; ++r) {
        rows.At(r);
        for (int c = r == findNextRow_ ? findNextCol_ : 0; c <= lastCol_; ++c) {
            if (!inNumbers && Kind(c, r) == CellKind::Number) continue;
            const QString form = TextForm(c, r);
            if (form.isEmpty() || !form.contains(text, Qt::CaseInsensitive)) continue;
            findNextRow_ = r;
            findNextCol_ = c + 1;
            if (findNextCol_ > lastCol_) {
                findNextCol_ = 0;
                if (++findNextRow_ > lastRow_) findNextRow_ = 0;
            }
            return CellPos{c, r};
        }
    }
    findNextRow_ = 0;
    findNextCol_ = 0;
    return std::nullopt;
}
