// Every text of a statement drawing keeps to its own room: no amount runs into the name
// before it or into another amount, on paper and on a window, however wide the amounts and
// however idle the chart's last account.
#include "StatementWindowFixture.h"

#include "accounting/statements/BalanceSheet.h"
#include "accounting/statements/BalanceSheetPlan.h"
#include "accounting/statements/IncomeStatement.h"
#include "accounting/statements/TrialBalance.h"
#include "accounting/statements/windows/BalanceSheetDrawing.h"
#include "accounting/statements/windows/IncomeStatementDrawing.h"
#include "accounting/statements/windows/TrialBalanceDrawing.h"
#include "accounting/statements/windows/TrialBalancePage.h"
#include "controls/ImageSurface.h"
#include "tests/support/TextOverlap.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace amount_columns_test {

using namespace statements_test;

namespace {

// Long names are chosen so that 18-character amounts leave them too little room: one is shown on
// the income statement, the other on the balance sheet.
const char* const LongName = "Long named receivable account number one here";
const char* const LongAssetName = "Long named receivable account number two here";

// Amounts of 18 characters beside a long name; the chart's last account has no lines.
Project LongNameProject()
{
    // Cash and the long-named revenue both reach 111,111,111,011.10, and the other receivable and
    // Capital reach 222,222,222,022.20, each 18 characters. Idle, the highest account, has no
    // lines.
    Project p = ProjectOf({{"1000", "Cash", 0},
                           {"1100", LongAssetName, 0},
                           {"3000", "Capital", 7},
                           {"4000", LongName, 5},
                           {"6000", "Rent", 6},
                           {"9000", "Idle", 6}},
                          {{Day, Dr, "1000", "111111111011.10"},
                           {Day, Cr, "4000", "111111111011.10"},
                           {Day, Dr, "6000", "100"},
                           {Day, Cr, "1000", "100"},
                           {Day, Dr, "1100", "222222222022.20"},
                           {Day, Cr, "3000", "222222222022.20"}});
    return p;
}

// Totals of 22 characters: 900,000,000,000,000.00 on either side.
Project WideTotalsProject()
{
    // Cash and Safe each take half on the debit side, and Capital and Sales each take half on the
    // credit side, so each side totals 900,000,000,000,000.00.
    const char* half = "450000000000000";
    return ProjectOf({{"1000", "Cash", 0}, {"1100", "Safe", 0}, {"3000", "Capital", 7}, {"4000", "Sales", 5},
                      {"9000", "Idle", 6}},
                     {{Day, Dr, "1000", half}, {Day, Cr, "3000", half}, {Day, Dr, "1100", half}, {Day, Cr, "4000", half}});
}

// The texts of a drawing that fits one page, as recorded.
const std::vector<RecordedText>& TextsRecorded(RecordingSurface& surface)
{
    // The document is ended before it is read. The reference returned points into the surface's
    // stored pages, so it stays valid only while the surface lives.
    surface.EndDoc();
    const RecordedDocument& document = surface.Documents().at(0);
    // These drawings must fit on one page, or later pages would go unchecked.
    EXPECT_EQ(document.pages.size(), 1u);
    return document.pages.at(0).texts;
}

std::vector<Drawn> TextsDrawn(const std::vector<RecordedText>& recorded)
{
    std::vector<Drawn> texts;
    for (const RecordedText& t : recorded)
        texts.push_back({t.text, QRectF(t.topLeft, QSizeF(t.width, t.height))});
    return texts;
}

std::vector<Drawn> TextsDrawn(RecordingSurface& surface)
{
    return TextsDrawn(TextsRecorded(surface));
}

// The name is drawn whole, or its start of a few characters is, cut only because the whole
// name, measured in the font it was drawn in, would have reached the text after it on its line.
void ExpectNameShown(const std::vector<RecordedText>& texts, const QString& name, const std::string& where)
{
    constexpr qsizetype FewCharacters = 3;
    // The name's shown piece is the first text that is a prefix of the name and is at least 3
    // characters long, or the whole name when the name is shorter than that.
    const auto start = std::find_if(texts.begin(), texts.end(), [&](const RecordedText& t) {
        return t.text.size() >= std::min(FewCharacters, name.size()) && name.startsWith(t.text);
    });
    ASSERT_NE(start, texts.end()) << where << ": " << name.toStdString();
    if (start->text == name)
        return;
    RecordingSurface measure;
    measure.SetFontName(start->fontName);
    measure.SetFontSize(start->fontSize);
    measure.SetFontBold(start->bold);
    // The whole name is measured in the cut text's own font, name, size and weight, so its right
    // edge is where it would have ended if drawn whole.
    const double wholeRight = start->topLeft.x() + measure.TextWidth(name);
    const bool reachesNext = std::any_of(texts.begin(), texts.end(), [&](const RecordedText& t) {
        // A text on the same baseline y that starts after the cut piece but before the whole
        // name's right edge proves the cut was needed. For example, an amount starting at x 3000
        // justifies cutting a name that would have reached x 3400.
        return t.topLeft.y() == start->topLeft.y() && t.topLeft.x() > start->Right() && t.topLeft.x() < wholeRight;
    });
    EXPECT_TRUE(reachesNext) << where << ": " << name.toStdString() << " cut to " << start->text.toStdString();
}

bool Shows(const std::vector<Drawn>& texts, const QString& text)
{
    return std::any_of(texts.begin(), texts.end(), [&](const Drawn& d) { return d.what == text; });
}

// An amount text of at least `length` characters is drawn.
bool ShowsAmountOf(const std::vector<Drawn>& texts, qsizetype length)
{
    // Only digits, commas and dots are allowed, with optional surrounding parentheses, so a name
    // can never pass for an amount.
    static const QRegularExpression amount(QStringLiteral("^\\(?[0-9,.]+\\)?$"));
    return std::any_of(texts.begin(), texts.end(),
                       [&](const Drawn& d) { return d.what.size() >= length && amount.match(d.what).hasMatch(); });
}

}  // namespace

TEST(AmountColumns, NoAmountMeetsANameOrAnotherAmountOnPaperOrWindow)
{
    struct Case {
        const char* name;
        Project project;
        qsizetype widest;    // characters of the widest amount each statement shows
        QString incomeName;  // a row name each statement shows, whole where the amounts leave room
        QString sheetName;
    };
    // The widest figures are the 18-character balances in the first case and the 22-character
    // totals in the second.
    const Case cases[] = {{"long name, idle last account", LongNameProject(), 18, LongName, LongAssetName},
                          {"22-character totals", WideTotalsProject(), 22, "Sales", "Safe"}};
    for (const Case& c : cases) {
        StatementWindowFixture f(c.project);
        f.project.BusinessName = QStringLiteral("Corner Shop");
        // Two decimals on every statement give the widths stated in the cases.
        f.project.DecimalsTrialBalance = f.project.DecimalsIncomeStatement = f.project.DecimalsBalanceSheet = 2;
        const NumberStyle numbers = NumberStyle::Of(f.state);
        const IncomeStatement is = BuildIncomeStatement(f.project, {Day, Day, false});
        const BalanceSheet sheet = BuildBalanceSheet(f.project, {Day, false});
        const TrialBalancePage page = MakeTrialBalancePage(BuildTrialBalance(f.project, {Day, false}), f.project, numbers);

        // Each statement is drawn once for paper and once for the window, because the two contexts
        // may lay out columns differently.
        for (const bool onWindow : {false, true}) {
            StatementDrawContext ctx;
            ctx.onWindow = onWindow;
            ctx.fontName = QStringLiteral("Arial");
            const std::string where = std::string(c.name) + (onWindow ? ", window" : ", paper");

            std::vector<std::pair<std::string, std::vector<Drawn>>> drawings;
            {
                RecordingSurface surface;
                // Each drawing gets a new width cache, so each one starts from an empty cache.
                ColumnWidthCache widths;
                Print_Income_Sheet(surface,
                                   IncomeStatementDrawing{is, f.project, numbers, QStringLiteral("1 to 2"), widths}, ctx);
                const std::vector<RecordedText>& texts = TextsRecorded(surface);
                drawings.emplace_back(where + ", income statement", TextsDrawn(texts));
                ExpectNameShown(texts, c.incomeName, drawings.back().first);
            }
            for (const BalanceSheetLayout layout : {BalanceSheetLayout::WorkingCapital, BalanceSheetLayout::AssetsFirst}) {
                RecordingSurface surface;
                ColumnWidthCache widths;
                // Both layouts are drawn, since each orders the sections differently and may place
                // totals in different columns.
                const std::vector<SheetLine> lines = BalanceSheetLines(sheet, layout);
                Print_Balance_Sheet(surface, BalanceSheetDrawing{sheet, lines, f.project, numbers, QStringLiteral("Title"), widths},
                                    ctx);
                const std::vector<RecordedText>& texts = TextsRecorded(surface);
                drawings.emplace_back(where + ", balance sheet", TextsDrawn(texts));
                ExpectNameShown(texts, c.sheetName, drawings.back().first);
            }
            {
                RecordingSurface surface;
                ColumnWidthCache widths;
                PrintTrialBalance(surface, TrialBalanceDrawing{page, QStringLiteral("Corner Shop"), QStringLiteral("Title"), widths},
                                  ctx);
                drawings.emplace_back(where + ", trial balance", TextsDrawn(surface));
            }
            // Overlap and the presence of the widest amount are checked only after all drawings
            // for this context are collected. Each failure is named by its drawing.
            for (const auto& [drawing, texts] : drawings) {
                ExpectNoOverlap(texts, drawing);
                EXPECT_TRUE(ShowsAmountOf(texts, c.widest)) << drawing;
            }
        }
    }
}

TEST(AmountColumns, ANameTooLongForTheTrialBalanceIsCutBeforeTheDebitColumn)
{
    // Repeated three times, the name is far longer than the trial balance's name column can hold.
    const QString longer = QString(LongName).repeated(3);
    StatementWindowFixture f(ProjectOf({{"1000", "Cash", 0}, {"4000", "Sales", 5}},
                                       {{Day, Dr, "1000", "111111111011.10"}, {Day, Cr, "4000", "111111111011.10"}}));
    f.project.Chart.SetAccountName(0, longer);
    f.project.DecimalsTrialBalance = 2;
    const TrialBalancePage page =
        MakeTrialBalancePage(BuildTrialBalance(f.project, {Day, false}), f.project, NumberStyle::Of(f.state));
    RecordingSurface surface;
    ColumnWidthCache widths;
    StatementDrawContext ctx;
    ctx.fontName = QStringLiteral("Arial");
    PrintTrialBalance(surface, TrialBalanceDrawing{page, QStringLiteral("Corner Shop"), QStringLiteral("Title"), widths}, ctx);
    const std::vector<Drawn> texts = TextsDrawn(surface);
    ExpectNoOverlap(texts, "long name");
    // The cut piece is found as a text over 10 characters that starts the long name. It must be
    // shorter than the name, and the 18-character amount must still appear whole.
    const auto cut = std::find_if(texts.begin(), texts.end(),
                                  [&](const Drawn& d) { return d.what.size() > 10 && longer.startsWith(d.what); });
    ASSERT_NE(cut, texts.end());
    EXPECT_LT(cut->what.size(), longer.size());
    EXPECT_TRUE(Shows(texts, QStringLiteral("111,111,111,011.10")));
}

namespace {
// Every account named with 75 capitals and blanks, and amounts of 15 digits before the decimals: sales
// of 500,000,000,000,000.00, goods of 187,664,321,098,765.43 and rent of 100,000,000,000,000,
// with every total in range.
Project FifteenDigitsProject()
{
    Project p = ProjectOf({{"1000", "Cash", 0},
                           {"1500", "Plant", 2},
                           {"2500", "Loan", 3},
                           {"3000", "Capital", 7},
                           {"4000", "Sales", 5},
                           {"5000", "Goods", 4},
                           {"6000", "Rent", 6},
                           {"2000", "Payables", 1}},
                          {{Day, Dr, "1000", "500000000000000"},
                           {Day, Cr, "4000", "500000000000000"},
                           {Day, Dr, "5000", "187664321098765.43"},
                           {Day, Cr, "1000", "187664321098765.43"},
                           {Day, Dr, "6000", "100000000000000"},
                           {Day, Cr, "1000", "100000000000000"},
                           {Day, Dr, "1500", "100000000000000"},
                           {Day, Cr, "2500", "100000000000000"},
                           {Day, Dr, "1000", "1000"},
                           {Day, Cr, "3000", "1000"},
                           {Day, Dr, "5000", "12345678901234.56"},
                           {Day, Cr, "2000", "12345678901234.56"}});
    // The loop runs up to and including the last account index and skips empty chart slots.
    for (int k = 0; k <= p.Chart.AccountLast(); ++k) {
        const QString name = p.Chart.AccountName(k);
        if (!name.isEmpty())
            p.Chart.SetAccountName(k, (name.toUpper() + QStringLiteral(" ACCOUNT NAMED AT LENGTH").repeated(4)).left(75));
    }
    p.BusinessName = QStringLiteral("Corner Shop");
    p.DecimalsTrialBalance = p.DecimalsIncomeStatement = p.DecimalsBalanceSheet = 2;
    return p;
}

// A window's drawing in twips, as the statement windows draw, with every text kept.
class WindowRecorder : public ImageSurface {
public:
    // The width is given in twips and turned into pixels at 15 twips each, so 9600 twips gives a
    // 640-pixel-wide image, 3000 pixels tall.
    explicit WindowRecorder(double widthTwips) : ImageSurface(QSize(static_cast<int>(widthTwips / 15), 3000), 15) {}
    void Print(const QString& text = {}, bool lineEnd = true) override
    {
        // The text's rectangle is taken from the current position before the base Print runs,
        // since that call moves the position on.
        if (!text.isEmpty())
            texts.push_back({text, QRectF(CurrentX(), CurrentY(), TextWidth(text), TextHeight())});
        ImageSurface::Print(text, lineEnd);
    }
    std::vector<Drawn> texts;
};

// The drawing of a statement on `target`.
using Drawing = std::function<void(DrawingSurface& target, const StatementDrawContext& ctx)>;
}  // namespace

// Names of 75 characters give way, and where that is not enough the amounts' font shrinks, so
// that every amount stands whole inside the page at 100 % (a printer's margins of a quarter and
// of half an inch) and 150 %, and inside the window at its designed width and at its narrowest.
TEST(AmountColumns, EveryAmountStandsWholeInsideThePageAndTheWindow)
{
    StatementWindowFixture f(FifteenDigitsProject());
    const NumberStyle numbers = NumberStyle::Of(f.state);
    const IncomeStatement is = BuildIncomeStatement(f.project, {Day, Day, false});
    const BalanceSheet sheet = BuildBalanceSheet(f.project, {Day, false});
    const TrialBalancePage page = MakeTrialBalancePage(BuildTrialBalance(f.project, {Day, false}), f.project, numbers);
    // This sanity check confirms the project's sales total, so a failure below is due to layout,
    // not to the figures.
    ASSERT_EQ(is.RevenueTotal, Amount("500000000000000"));

    // Each statement drawing is wrapped in a lambda so it can be replayed on paper and on windows
    // of different sizes. The lambdas capture the built statements by reference.
    const std::vector<std::pair<std::string, Drawing>> statements{
        {"income statement",
         [&](DrawingSurface& target, const StatementDrawContext& ctx) {
             ColumnWidthCache widths;
             Print_Income_Sheet(target, IncomeStatementDrawing{is, f.project, numbers, QStringLiteral("1 to 2"), widths}, ctx);
         }},
        {"balance sheet, working capital",
         [&](DrawingSurface& target, const StatementDrawContext& ctx) {
             ColumnWidthCache widths;
             const std::vector<SheetLine> lines = BalanceSheetLines(sheet, BalanceSheetLayout::WorkingCapital);
             Print_Balance_Sheet(target, BalanceSheetDrawing{sheet, lines, f.project, numbers, QStringLiteral("T"), widths}, ctx);
         }},
        {"balance sheet, assets first",
         [&](DrawingSurface& target, const StatementDrawContext& ctx) {
             ColumnWidthCache widths;
             const std::vector<SheetLine> lines = BalanceSheetLines(sheet, BalanceSheetLayout::AssetsFirst);
             Print_Balance_Sheet(target, BalanceSheetDrawing{sheet, lines, f.project, numbers, QStringLiteral("T"), widths}, ctx);
         }},
        {"trial balance",
         [&](DrawingSurface& target, const StatementDrawContext& ctx) {
             ColumnWidthCache widths;
             PrintTrialBalance(target, TrialBalanceDrawing{page, QStringLiteral("Corner Shop"), QStringLiteral("T"), widths}, ctx);
         }},
    };
    for (const auto& [name, draw] : statements) {
        // 360 and 720 twips are a quarter and half of an inch (1440 twips to the inch). Scale 1.5
        // enlarges everything, leaving less room per character.
        for (const auto& [scale, margin] : {std::pair{1.0, 360.0}, {1.0, 720.0}, {1.5, 360.0}}) {
            const std::string where = name + ", paper at " + std::to_string(scale) + ", margins of " +
                                      std::to_string(int(margin));
            RecordingSurface paper;
            paper.Recorder().SetMarginTwips(margin);
            StatementDrawContext ctx;
            ctx.fontName = QStringLiteral("Arial");
            ctx.printScale = scale;
            draw(paper, ctx);
            paper.EndDoc();
            // Every recorded page is checked, since large scales may push a statement onto more
            // pages.
            for (const RecordedPage& p : paper.Documents().at(0).pages) {
                std::vector<Drawn> texts;
                for (const RecordedText& t : p.texts)
                    texts.push_back({t.text, QRectF(t.topLeft, QSizeF(t.width, t.height))});
                // Every text must end within the paper's scale width.
                ExpectInside(texts, paper.ScaleWidth(), where);
                ExpectNoOverlap(texts, where);
            }
        }
        // The window's designed width, and its narrowest.
        for (const double widthTwips : {9600.0, 5000.0}) {
            // 9600 twips is the window's designed width and 5000 its narrowest.
            const std::string where = name + ", window of " + std::to_string(int(widthTwips));
            WindowRecorder window(widthTwips);
            StatementDrawContext ctx;
            ctx.onWindow = true;
            ctx.fontName = QStringLiteral("Arial");
            ctx.rightInset = 450;  // the scroll bar
            draw(window, ctx);
            // On the window, the usable width is the image width less the scroll bar's inset.
            ExpectInside(window.texts, window.ScaleWidth() - ctx.rightInset, where);
            ExpectNoOverlap(window.texts, where);
            // Even at the narrowest width, a 22-character total must be drawn whole.
            EXPECT_TRUE(ShowsAmountOf(window.texts, 22)) << where;
        }
    }
}

}  // namespace amount_columns_test
