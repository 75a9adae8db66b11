/*
 * Prepares the chart and runs the checks the chart editor makes before it closes. It finds the
 * first account missing a number or a name, then the first pair sharing a number, then the first
 * pair sharing a name. Duplicate pairs are found in linear time. A hash map records the first two
 * positions of each key, then the accounts are walked in chart order. The first account that takes
 * part and whose key has another position gives the pair. PairFailure turns that pair into the
 * two-line message, and the later account of the pair is the one flagged.
 */
#include "accounting/dialogs/ChartCloseChecks.h"

#include "accounting/dialogs/FolioText.h"

#include <algorithm>
#include <unordered_map>

namespace {

const QString DuplicateTitle = QStringLiteral("Cannot continue until fixed :");

// The first two positions of a number or a name; enough to name the partner of any position.
struct FirstTwo {
    // A value of -1 means no position is recorded yet. Positions after the second one are not
    // stored, because two are enough for OtherThan.
    int first = -1;
    int second = -1;
    void Add(int k)
    {
        if (first < 0)
            first = k;
        else if (second < 0)
            second = k;
    }
    // If k is the first position, this returns the second, which is -1 when the key is held only
    // once. Otherwise it returns the first. For a key at positions 2 and 5: OtherThan(2) is 5 and
    // OtherThan(5) is 2.
    int OtherThan(int k) const { return first != k ? first : second; }
};

struct Pair {
    int i;
    int j;
};

// For i in chart order, the first j (j != i) sharing i's key, for the first i that takes part.
template <typename Key, typename KeyOf, typename TakesPart, typename HasKey>
std::optional<Pair> FirstSharedKey(int count, KeyOf keyOf, HasKey hasKey, TakesPart takesPart)
{
    std::unordered_map<Key, FirstTwo> positions;
    positions.reserve(static_cast<size_t>(count));
    // Only keyed positions enter the map, so blank names or zero numbers never pair with each
    // other.
    for (int k = 0; k < count; ++k)
        if (hasKey(k))
            positions[keyOf(k)].Add(k);
    // Position i must take part, but its partner j only needs to hold the key.
    for (int i = 0; i < count; ++i) {
        if (!takesPart(i))
            continue;
        const auto it = positions.find(keyOf(i));
        if (it == positions.end())
            continue;
        // For example, with one number at accounts 3 and 8, i = 3 finds j = 8 and returns {3, 8}.
        // Account 8 is then the one flagged.
        const int j = it->second.OtherThan(i);
        if (j >= 0)
            return Pair{i, j};
    }
    return std::nullopt;
}

ChartCheckFailure PairFailure(const ChartOfAccounts& chart, const QString& text, Pair pair, QChar separator)
{
    const auto line = [&](int k) {
        return QStringLiteral("Account ") + FolioNumberText(chart.AccountFolio(k), separator) +
               QStringLiteral("    ") + chart.AccountName(k) + QStringLiteral("\r\n");
    };
    // Each account line ends in CR LF, and an empty line separates the heading from the two
    // accounts.
    return ChartCheckFailure{text + QStringLiteral("\r\n\r\n") + line(pair.i) + line(pair.j), MessageIcon::Critical,
                             DuplicateTitle, pair.j};
}

}  // namespace

// Only U+0020 is removed; tabs and other whitespace stay. When nothing is cut, the original string
// is returned.
QString TrimNameBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return start == 0 && end == text.size() ? text : text.mid(start, end - start);
}

void PrepareChartForClose(ChartOfAccounts& chart, bool trimNames)
{
    // A value of -1 skips the loop when trimming is off. The min with UpperBound keeps k inside
    // the arrays when AccountLast is above them.
    const int last = trimNames ? std::min<int>(chart.AccountLast(), chart.UpperBound()) : -1;
    for (int k = 0; k <= last; ++k) {
        const QString& name = chart.AccountName(k);
        // Only names that start or end with a space are rewritten; the others are never set again.
        if (!name.isEmpty() && (name.front() == u' ' || name.back() == u' '))
            chart.SetAccountName(k, TrimNameBlanks(name));
    }
    // This is raised even when trimming is off.
    if (chart.AccountLast() < LeastAccountLast)
        chart.SetAccountLast(LeastAccountLast);
}

std::optional<ChartCheckFailure> CheckChartOnClose(const ChartOfAccounts& chart, QChar decimalSeparator)
{
    // AccountLast + 1, capped at the number of elements the arrays hold.
    const int count = std::min<int>(chart.AccountLast(), chart.UpperBound()) + 1;
    const auto& names = chart.AccountNames();
    const auto& folios = chart.AccountFolios();

    for (int k = 0; k < count; ++k) {
        if (!names[k].isEmpty() && folios[k].IsZero())
            return ChartCheckFailure{QStringLiteral("An account has no Folio number"), MessageIcon::None, {}, k};
        // Only a number greater than Currency() counts here. An empty name with any other nonzero
        // number is not reported by this test.
        if (names[k].isEmpty() && folios[k] > Currency())
            return ChartCheckFailure{QStringLiteral("An account has no name"), MessageIcon::None, {}, k};
    }

    const auto takesPart = [&](int i) { return !names[i].isEmpty() && !folios[i].IsZero(); };
    // The key is the raw stored value, so two numbers match only when they are stored identically.
    const auto sameFolio = FirstSharedKey<int64_t>(
        count, [&](int k) { return folios[k].Raw(); }, [&](int k) { return !folios[k].IsZero(); }, takesPart);
    if (sameFolio)
        return PairFailure(chart, QStringLiteral("Two or More Accounts have the same Folio number"), *sameFolio,
                           decimalSeparator);

    // Names are compared exactly, case and inner blanks included. Names were already trimmed by
    // PrepareChartForClose when it ran with trimming on.
    const auto sameName = FirstSharedKey<QString>(
        count, [&](int k) -> const QString& { return names[k]; }, [&](int k) { return !names[k].isEmpty(); },
        takesPart);
    if (sameName)
        return PairFailure(chart, QStringLiteral("Two or More Accounts have the same name"), *sameName,
                           decimalSeparator);
    return std::nullopt;
}
