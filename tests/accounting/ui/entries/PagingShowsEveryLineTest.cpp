// Paging through the journal shows every line of it, whatever the window's size: the page keys
// and the page images move by what the page shows, never past a line the user has not seen.
// What counts as shown is read from the window as the user sees it: an amount box visible inside
// the window and above the buttons along its foot. Every line's amount is its own, so the box
// names the line.
#include "EntriesWindowFixture.h"
#include "tests/support/KeyRollover.h"
#include <QHash>
#include <algorithm>
#include <functional>
#include <vector>

namespace paging_shows_every_line_test {

namespace {

constexpr int Entries = 70;
// The rows are made for this screen; every window below is smaller and clips the page.
const QSize Screen(1280, 1024);

QString AmountText(int line) { return Currency::FromWhole(line + 1).ToPlainText(u'.'); }

QRect InWindow(const TAcount& w, const QWidget* widget) { return {widget->mapTo(&w, QPoint(0, 0)), widget->size()}; }

// The lines whose amount box the user sees.
std::vector<int> LinesSeen(const TAcount& w, const QHash<QString, int>& lineOfAmount)
{
    const int foot = std::min(InWindow(w, w.Command1()).top(), InWindow(w, w.UserOps()).top());
    std::vector<int> lines;
    for (int r = 0; r < w.RowCount(); ++r) {
        const QLineEdit* amount = w.DebitAmountText(r);
        const QRect box = InWindow(w, amount);
        if (!amount->isVisible() || !w.rect().contains(box) || box.bottom() >= foot) continue;
        lines.push_back(lineOfAmount.value(amount->text(), -1));
    }
    return lines;
}

void Press(Qt::Key key)
{
    KeyRollover::Down(key);
    KeyRollover::Up(key);
}

}  // namespace

class PagingShowsEveryLine : public EntriesWindowTest {
protected:
    // Entries of two to four lines; line i's amount is i + 1.
    void MakeJournal()
    {
        FillEntriesOfTwoToFourLines(Entries);
        for (int line = 0; line <= project.LastLine; ++line) {
            project.JournalLines[static_cast<size_t>(line)].Amount = Currency::FromWhole(line + 1);
            lineOfAmount.insert(AmountText(line), line);
        }
    }

    struct Pass {
        std::vector<int> tops;  // the page's first line at each stop
        std::vector<bool> seen;
    };

    // Steps until the page moves no more, noting after each step what the page shows.
    Pass PageOn(TAcount& w, const std::function<void()>& step)
    {
        Pass pass;
        pass.seen.assign(static_cast<size_t>(project.LastLine + 1), false);
        for (int guard = 0;; ++guard) {
            if (guard > 2 * project.LastLine) {
                ADD_FAILURE() << "the page never stopped";
                return pass;
            }
            pass.tops.push_back(w.ScrollAcc()->Value());
            for (const int line : LinesSeen(w, lineOfAmount)) {
                EXPECT_GE(line, 0) << "a box shows an amount of no line";
                if (line >= 0) pass.seen[static_cast<size_t>(line)] = true;
            }
            step();
            if (w.ScrollAcc()->Value() == pass.tops.back()) return pass;
        }
    }

    void ExpectEveryLineSeen(const Pass& pass, const char* how) const
    {
        SCOPED_TRACE(how);
        std::vector<int> missed;
        for (size_t i = 0; i < pass.seen.size(); ++i)
            if (!pass.seen[i]) missed.push_back(static_cast<int>(i));
        EXPECT_TRUE(missed.empty()) << missed.size() << " lines never shown, the first " << missed.front();
    }

    QHash<QString, int> lineOfAmount;
};

TEST_F(PagingShowsEveryLine, DownToTheEndAndBackUpAtEveryWindowSize)
{
    const struct {
        const char* name;
        QSize size;  // empty: the size the window starts with
    } sizes[] = {{"default size", {}}, {"tall", {1280, 990}}, {"short", {700, 420}},
                   {"smallest", {700, 200}}};  // the window snaps back to its least height
    const struct {
        const char* name;
        Qt::Key down;  // a key, or no key for the page images
        Qt::Key up;
    } ways[] = {{"Page Down and Page Up", Qt::Key_PageDown, Qt::Key_PageUp}, {"page images", Qt::Key_unknown, Qt::Key_unknown}};

    MakeJournal();
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.name);
        JournalServices services = Services(Screen);
        services.clipboard = &clipboard;
        auto w = std::make_unique<TAcount>(services);
        ASSERT_TRUE(w->Load());
        w->CompleteStartup();
        w->show();
        if (!size.size.isEmpty()) w->resize(size.size);
        QApplication::setActiveWindow(w.get());
        QApplication::processEvents();
        QelVerticalScroll* bar = w->ScrollAcc();
        bar->SetValue(0);
        ASSERT_LT(w->ShownRowCount(), w->RowCount()) << "the window does not clip the page";
        ASSERT_GT(w->ShownRowCount(), 1);

        for (const auto& way : ways) {
            SCOPED_TRACE(way.name);
            Focus(bar);
            Press(Qt::Key_Home);
            ASSERT_EQ(bar->Value(), 0);
            const bool keys = way.down != Qt::Key_unknown;
            auto down = [&] { keys ? Press(way.down) : w->PageImageClick(1); };
            auto up = [&] { keys ? Press(way.up) : w->PageImageClick(0); };

            const Pass downPass = PageOn(*w, down);
            ExpectEveryLineSeen(downPass, "paging down");
            // Paging back up stops where paging down stopped.
            const Pass upPass = PageOn(*w, up);
            ExpectEveryLineSeen(upPass, "paging back up");
            EXPECT_TRUE(std::equal(upPass.tops.begin(), upPass.tops.end(), downPass.tops.rbegin(), downPass.tops.rend()));
            // From the end, with no paging to return along.
            Focus(bar);
            Press(Qt::Key_End);
            ASSERT_GT(bar->Value(), 0);
            const std::vector<int> atEnd = LinesSeen(*w, lineOfAmount);
            EXPECT_NE(std::find(atEnd.begin(), atEnd.end(), project.LastLine), atEnd.end()) << "End does not show the last line";
            ExpectEveryLineSeen(PageOn(*w, up), "paging up from the end");
        }
    }
}

}  // namespace paging_shows_every_line_test
