// Presses on the running-balance bar's track page through the ledger without passing a row by,
// however few rows the window is tall enough to show.
#include "controls/ImageSurface.h"
#include "controls/QelVerticalScroll.h"
#include "tests/support/TrackClicks.h"
#include "tests/accounting/ledgers/windows/running/RunningFixture.h"

#include <QMouseEvent>
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <vector>

namespace {
constexpr int LedgerRows = 40;

Project LongCashLedger()
{
    JournalBuilder b = SmallChart();
    for (int i = 0; i < LedgerRows; ++i)
        b.Entry(Day(2026, 1, 1) + i, {Dr(1000, 10), Cr(4000, 10)});
    return b.Build();
}

// The ledger rows the grid shows whole: rows are ruled every 20 pixels, the first row's lower
// rule 86 pixels down, and a row is whole when its lower rule lies on the window's surface.
std::set<int32_t> RowsShownWhole(Running_Balance& w)
{
    std::set<int32_t> rows;
    const int whole = std::max(0, (w.Surface()->height() - 1 - 86) / 20 + 1);
    for (int k = 0; k < whole; ++k)
        if (const int32_t r = w.VScroll1()->Value() + k; r < w.Ledger().RowCount)
            rows.insert(r);
    return rows;
}

struct TrackCase {
    const char* what;
    int height;
    bool resizedAfterBuild;
};

TEST(RunningBalanceTrack, ClicksBelowTheThumbShowEveryRowOnTheWayToTheEnd)
{
    const TrackCase cases[] = {
        {"the lowest window", 200, false},
        {"a window showing fewer rows than the designed page", 260, false},
        {"the designed height", 320, false},
        {"a tall window", 700, false},
        {"a window made low after the build", 200, true},
    };
    for (const TrackCase& c : cases) {
        SCOPED_TRACE(c.what);
        RunningFixture f(LongCashLedger());
        if (!c.resizedAfterBuild)
            f.w().resize(1059, c.height);
        QCoreApplication::sendPostedEvents();
        f.Choose(QStringLiteral("Cash"));
        if (c.resizedAfterBuild)
            f.w().resize(1059, c.height);
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(f.w().Ledger().RowCount, LedgerRows);
        QelVerticalScroll& bar = *f.w().VScroll1();
        ASSERT_EQ(bar.Value(), 0);

        std::set<int32_t> seen = RowsShownWhole(f.w());
        const auto see = [&] {
            const std::set<int32_t> shown = RowsShownWhole(f.w());
            seen.insert(shown.begin(), shown.end());
        };
        ASSERT_GT(PageToTheEndByTrack(bar, 4 * LedgerRows, see), 1);
        ASSERT_EQ(bar.Value(), bar.ValueMax());
        std::set<int32_t> every;
        for (int32_t r = 0; r < LedgerRows; ++r)
            every.insert(r);
        EXPECT_EQ(seen, every);
    }
}
// The rows the grid shows whole, measured on its picture: down the grid's left edge come the
// heading band's top and foot, then the rule under each row, one row pitch apart (the pitch the
// first two rules give); the frame's foot closes no row unless it lies a pitch under the last.
int RowsWholeOnThePicture(Running_Balance& w)
{
    const QImage& image = w.Picture().Image();
    std::vector<int> lines;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(3, y) == QColor(Qt::black) && (y == 0 || image.pixelColor(3, y - 1) != QColor(Qt::black)))
            lines.push_back(y);
    constexpr size_t FirstRule = 2;
    if (lines.size() < FirstRule + 2)
        return lines.size() > FirstRule ? 1 : 0;
    const int pitch = lines[FirstRule + 1] - lines[FirstRule];
    int whole = 1;
    for (size_t k = FirstRule + 1; k < lines.size() && lines[k] - lines[k - 1] == pitch; ++k)
        ++whole;
    return whole;
}

TEST(RunningBalanceTrack, ALongLedgerInALowWindowIsPagedToItsLastEntryByTheTrackAlone)
{
    constexpr int Entries = 2000;
    for (const int height : {210, 260}) {
        SCOPED_TRACE(testing::Message() << height << " pixels high");
        RunningFixture f(CashSales(Entries));
        f.w().resize(1059, height);
        QCoreApplication::sendPostedEvents();
        f.Choose(QStringLiteral("Cash"));
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(f.w().Ledger().RowCount, Entries);
        QelVerticalScroll& bar = *f.w().VScroll1();
        const int whole = RowsWholeOnThePicture(f.w());
        ASSERT_GT(whole, 1);

        std::vector<bool> seen(Entries, false);
        const auto see = [&] {
            const int shown = RowsWholeOnThePicture(f.w());
            for (int k = 0; k < shown && bar.Value() + k < Entries; ++k)
                seen[static_cast<size_t>(bar.Value() + k)] = true;
        };
        see();
        ClickTrackWhileAny(bar, TrackBelowThumb, see);
        EXPECT_EQ(bar.Value(), bar.ValueMax());
        EXPECT_GE(bar.Value() + RowsWholeOnThePicture(f.w()), Entries) << "the last entry shows whole";
        EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0) << "no entry passed unseen";

        ClickTrackWhileAny(bar, TrackAboveThumb);
        EXPECT_EQ(bar.Value(), 0) << "the track above the thumb pages back to the first entry";
    }
}
}  // namespace
