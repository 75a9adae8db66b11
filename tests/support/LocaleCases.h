#pragma once
// Tables of typed figures by locale: the locales that group thousands with a space (fr_FR, sv_SE,
// hu_HU) read the same texts alike, so their rows are written once and given each locale.
#include <cstddef>
#include <iterator>
#include <vector>

// `cases` followed by every row of `spaceGrouped` once for each space-grouping locale; a case is
// a struct whose `locale` names its locale.
template <class Case, std::size_t N, std::size_t M>
std::vector<Case> WithSpaceGroupedLocales(const Case (&cases)[N], const Case (&spaceGrouped)[M])
{
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (const char* locale : {"fr_FR", "sv_SE", "hu_HU"})
        for (Case c : spaceGrouped) {
            c.locale = locale;
            all.push_back(c);
        }
    return all;
}
