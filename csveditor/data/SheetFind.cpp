#include "csveditor/data/SheetModel.h"

std::optional<CellPos> SheetModel::FindCon(const QString& text) {
    for (int r = findNextRow_; r <= lastRow_; ++r) {
        for (int c = r == findNextRow_ ? findNextCol_ : 0; c <= lastCol_; ++c) {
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
