/*
 * Turns a built BalanceSheet into the ordered SheetLine list. PlanWriter appends headings, rows,
 * section totals and computed lines to one vector. One of two block functions orders the asset and
 * liability sections with their computed lines, and the capital block comes last. Sums are formed
 * wide and narrowed back, so an out-of-range total throws.
 */
#include "accounting/statements/BalanceSheetPlan.h"

#include "accounting/model/StringTable.h"
#include "accounting/statements/WideAmount.h"

namespace {

constexpr int BalanceCaption = 155;
constexpr int ProfitCaption = 204;

// The section titles are fixed text, not table strings. The return after the switch covers a value
// outside the enumerators.
QString SectionTitle(SheetSection section) {
    switch (section) {
    case SheetSection::CurrentAssets: return QStringLiteral("CURRENT ASSETS");
    case SheetSection::CurrentLiabilities: return QStringLiteral("CURRENT LIABILITIES");
    case SheetSection::NonCurrentAssets: return QStringLiteral("NON CURRENT ASSETS");
    case SheetSection::NonCurrentLiabilities: return QStringLiteral("NON CURRENT LIABILITIES");
    case SheetSection::Capital: return QStringLiteral("CAPITAL / EQUITY");
    }
    return {};
}

QString ComputedLabel(SheetComputed computed) {
    switch (computed) {
    case SheetComputed::WorkingCapital: return QStringLiteral("WORKING CAPITAL");
    case SheetComputed::NetAssets: return QStringLiteral("NET ASSETS");
    case SheetComputed::TotalAssets: return QStringLiteral("TOTAL ASSETS");
    case SheetComputed::TotalLiabilities: return QStringLiteral("TOTAL LIABILITIES");
    case SheetComputed::None: break;
    }
    return {};
}

// Adding two in-range amounts can leave the range, and NarrowAmount's check then throws.
Currency Plus(Currency a, Currency b) { return NarrowAmount(WideAmount{a.Raw()} + b.Raw(), "a balance sheet total"); }
Currency Minus(Currency a, Currency b) { return NarrowAmount(WideAmount{a.Raw()} - b.Raw(), "a balance sheet total"); }

class PlanWriter {
public:
    explicit PlanWriter(std::vector<SheetLine>& lines) : lines_(lines) {}

    void Heading(SheetSection section) {
        lines_.push_back(SheetLine{SheetLineKind::Heading, section, SheetComputed::None, false, SectionTitle(section), {}});
    }
    // Appends rows 0 to count-1 of the list's names and amounts, in list order.
    void Items(SheetSection section, const StatementList& list) {
        for (int32_t k = 0; k < list.count; ++k)
            lines_.push_back(SheetLine{SheetLineKind::Item, section, SheetComputed::None, false,
                                       list.names[static_cast<size_t>(k)], list.amounts[static_cast<size_t>(k)]});
    }
    // Every section total carries the same caption, string 155.
    void Total(SheetSection section, Currency amount) {
        lines_.push_back(SheetLine{SheetLineKind::SectionTotal, section, SheetComputed::None, false,
                                   LoadResString(BalanceCaption), amount});
    }
    // An empty section shows nothing, not even its title.
    void Section(SheetSection section, const StatementList& list, Currency total) {
        if (list.count < 1) return;
        Heading(section);
        Items(section, list);
        Total(section, total);
    }
    // The section is left at CurrentAssets; only the Computed value tells these lines apart.
    void Computed(SheetComputed computed, bool shown, Currency amount) {
        if (!shown) return;
        lines_.push_back(SheetLine{SheetLineKind::Computed, SheetSection::CurrentAssets, computed, false,
                                   ComputedLabel(computed), amount});
    }
    // Without capital rows there is no capital block and so no profit line either.
    void Capital(const BalanceSheet& sheet) {
        if (sheet.CapitalAccts.count < 1) return;
        Heading(SheetSection::Capital);
        // The profit row comes first in the block, carries IsProfit, and is left out when it is
        // zero.
        if (!sheet.NetProfit.IsZero())
            lines_.push_back(SheetLine{SheetLineKind::Item, SheetSection::Capital, SheetComputed::None, true,
                                       LoadResString(ProfitCaption), sheet.NetProfit});
        Items(SheetSection::Capital, sheet.CapitalAccts);
        // With capital rows totalling 1000 and a profit of 250, the balance reads 1250.
        Total(SheetSection::Capital, Plus(sheet.CapitalTotal, sheet.NetProfit));
    }

private:
    std::vector<SheetLine>& lines_;
};

void WorkingCapitalBlocks(const BalanceSheet& s, PlanWriter& plan) {
    // Each computed line shows only when its own test holds: working capital when CA less CL is
    // not zero, for example 500 less 200 gives 300.
    const Currency workingCapital = Minus(s.CA, s.CL);
    const Currency nonCurrent = Minus(s.NCA, s.NCL);
    plan.Section(SheetSection::CurrentAssets, s.CurrentAssets, s.CA);
    plan.Section(SheetSection::CurrentLiabilities, s.CurrentLiabilities, s.CL);
    plan.Computed(SheetComputed::WorkingCapital, !workingCapital.IsZero(), workingCapital);
    plan.Section(SheetSection::NonCurrentAssets, s.NonCurrentAssets, s.NCA);
    plan.Section(SheetSection::NonCurrentLiabilities, s.NonCurrentLiabilities, s.NCL);
    // Shown on the non-current part alone, whatever the net assets come to.
    plan.Computed(SheetComputed::NetAssets, !nonCurrent.IsZero(), Plus(workingCapital, nonCurrent));
}

// Net assets here is all assets less all liabilities: CA 500, NCA 300, CL 200 and NCL 100 give
// 800, 300 and 500.
void AssetsFirstBlocks(const BalanceSheet& s, PlanWriter& plan) {
    const Currency assets = Plus(s.CA, s.NCA);
    const Currency liabilities = Plus(s.CL, s.NCL);
    const Currency netAssets = Minus(assets, liabilities);
    plan.Section(SheetSection::CurrentAssets, s.CurrentAssets, s.CA);
    plan.Section(SheetSection::NonCurrentAssets, s.NonCurrentAssets, s.NCA);
    // Shown on the current assets alone.
    plan.Computed(SheetComputed::TotalAssets, !s.CA.IsZero(), assets);
    plan.Section(SheetSection::CurrentLiabilities, s.CurrentLiabilities, s.CL);
    plan.Section(SheetSection::NonCurrentLiabilities, s.NonCurrentLiabilities, s.NCL);
    plan.Computed(SheetComputed::TotalLiabilities, !liabilities.IsZero(), liabilities);
    plan.Computed(SheetComputed::NetAssets, !netAssets.IsZero(), netAssets);
}

}  // namespace

// The layout picks only the order of the asset and liability blocks. The capital block follows
// either way.
std::vector<SheetLine> BalanceSheetLines(const BalanceSheet& sheet, BalanceSheetLayout layout) {
    std::vector<SheetLine> lines;
    PlanWriter plan(lines);
    if (layout == BalanceSheetLayout::WorkingCapital)
        WorkingCapitalBlocks(sheet, plan);
    else
        AssetsFirstBlocks(sheet, plan);
    plan.Capital(sheet);
    return lines;
}

std::optional<double> ReturnOnEquity(const BalanceSheet& sheet) {
    // A zero or negative capital total gives nothing, which also rules out dividing by zero. The
    // profit is not part of the divisor.
    if (sheet.CapitalTotal.Raw() <= 0) return std::nullopt;
    return sheet.NetProfit.ToDouble() / sheet.CapitalTotal.ToDouble();
}
