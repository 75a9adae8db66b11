#pragma once
// Texts as a drawing placed them, and the checks that no two of them on one line share any
// stretch of it (an amount that runs into a name or into another amount), and that none
// reaches past the page's or window's sides.
#include <QRectF>
#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <vector>

struct Drawn {
    QString what;
    QRectF area;
};

// Two texts on the same line that share any stretch of it; lines that only touch do not.
inline void ExpectNoOverlap(const std::vector<Drawn>& texts, const std::string& where)
{
    constexpr double slack = 1;
    for (size_t a = 0; a < texts.size(); ++a)
        for (size_t b = a + 1; b < texts.size(); ++b) {
            const QRectF& p = texts[a].area;
            const QRectF& q = texts[b].area;
            const bool sameLine = p.top() < q.bottom() - slack && q.top() < p.bottom() - slack;
            const bool meet = p.left() < q.right() - slack && q.left() < p.right() - slack;
            EXPECT_FALSE(sameLine && meet) << where << ": \"" << texts[a].what.toStdString() << "\" and \""
                                           << texts[b].what.toStdString() << "\"";
        }
}

// Every text stands whole between 0 and `width`.
inline void ExpectInside(const std::vector<Drawn>& texts, double width, const std::string& where)
{
    constexpr double slack = 1;
    for (const Drawn& d : texts)
        EXPECT_TRUE(d.area.left() >= -slack && d.area.right() <= width + slack)
            << where << ": \"" << d.what.toStdString() << "\" from " << d.area.left() << " to " << d.area.right()
            << " of " << width;
}
