/*
 * Tests the print setup dialog and its PrintformerChoices helpers against recorder printers that
 * log every request and accept only the codes they are given. Each dialog test builds a Fixture
 * that owns the printer list, the values the dialog hands back, a scripted prompt and the dialog.
 * It then either loads the dialog directly or shows it modally through ShowAndDo, works its
 * controls, and checks both the controls and what the recorder was asked for. Cancel keeps the
 * dialog loaded, while closing the window unloads it, and the tests depend on that difference.
 */
#include "controls/Printformer.h"
#include "controls/PrintformerChoices.h"
#include "controls/PrintformerPicture.h"
#include "platform/PrinterRecorder.h"
#include "platform/ScriptedPrompt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/TabLeaves.h"

namespace {

// Only the paper set is filled in; qualities and colour modes keep their defaults unless a test
// sets them afterwards.
RecorderCapabilities Papers(std::set<int> papers)
{
    RecorderCapabilities capabilities;
    capabilities.papers = std::move(papers);
    return capabilities;
}

// The printer's current settings: its paper code and, unless given, portrait orientation.
RecorderSettings OnPaper(int paper, int orientation = PrinterSetting::Portrait)
{
    RecorderSettings settings;
    settings.paper = paper;
    settings.orientation = orientation;
    return settings;
}

// What a program keeps of the dialog's results.
struct PrintSetupValues {
    // Zero means nothing to print; Cancel, Close and a failed load all leave or put it here.
    int16_t PrintCopies = 0;
    // A fraction of full size, so "80%" in the box arrives as 0.8.
    float PrintScale = 0.0f;
};

// Builds the printer list, handed-back values, prompt and dialog together so each test starts from
// one printer setup.
struct Fixture {
    explicit Fixture(std::vector<std::unique_ptr<PrinterDevice>> devices)
        : printers(std::move(devices)), dialog(printers, PrintSetupHandOver{&state.PrintCopies, &state.PrintScale}, prompt, ScreenMetrics(QSize(1024, 768), 15))
    {
        // Starts at full size, as a caller would set it before showing the dialog.
        state.PrintScale = 1.0f;
    }
    // The static_cast holds because every device these tests put in the list is a PrinterRecorder.
    PrinterRecorder& Printer(int i) { return static_cast<PrinterRecorder&>(printers.At(i)); }
    // The paper box's entries in display order, so they can be compared whole with an expected
    // list.
    QStringList PaperList() const
    {
        QStringList items;
        for (int i = 0; i < dialog.Combo2()->count(); ++i)
            items << dialog.Combo2()->itemText(i);
        return items;
    }
    // Shows the dialog modally and lets `user` act on it while it is open.
    // Loading lets pending events run, so the user waits until the dialog is on the screen.
    void ShowAndDo(const std::function<void()>& user)
    {
        // Showing the dialog runs its own event loop, so the user's actions have to come from a
        // timer. Stopping it before calling user makes the actions run exactly once.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
            if (dialog.isVisible()) {
                poll.stop();
                user();
            }
        });
        poll.start(1);
        // Blocks until the dialog is hidden or closed, or returns at once when loading fails, as
        // in the no-printer test.
        dialog.ShowModal(nullptr);
    }

    // Members are built in the order declared. The dialog is built last because it keeps
    // references to the printers and prompt and pointers into state.
    Printers printers;
    PrintSetupValues state;
    ScriptedPrompt prompt;
    Printformer dialog;
};

// A list with a single recorder named "Office", which the printer box is expected to show.
std::vector<std::unique_ptr<PrinterDevice>> OnePrinter(RecorderCapabilities capabilities, RecorderSettings settings)
{
    std::vector<std::unique_ptr<PrinterDevice>> devices;
    devices.push_back(std::make_unique<PrinterRecorder>(QStringLiteral("Office"), capabilities, settings));
    return devices;
}

// Paper names exactly as the dialog lists them; the ½ needs a UTF-16 literal.
const QString LetterName = QStringLiteral(u"Letter, 8½ x 11 in.");
const QString LegalName = QStringLiteral(u"Legal, 8½ x 14 in.");
const QString A4Name = QStringLiteral(u"A4, 210 x 297 mm");

}  // namespace

TEST(PrintformerChoices, NumbersAtTheStartOfABox)
{
    struct Case { const char* text; double number; };
    const Case cases[] = {
        {"80%", 80}, {"100%", 100}, {"2.5", 2.5}, {" 1 2x", 12}, {"-3", -3}, {"9e9", 9e9},
        {"7e", 7}, {"abc", 0}, {"", 0}, {"%80", 0}, {".5", 0.5}, {"1.2.3", 1.2},
    };
    // Spaces are skipped even between digits (" 1 2x" gives 12). An exponent with no digits is
    // dropped ("7e" gives 7). Text that does not start with a number gives 0, and only the first
    // decimal point counts.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PrintformerChoices::LeadingNumber(QString::fromLatin1(c.text)), c.number) << c.text;
    EXPECT_EQ(PrintformerChoices::PaperName(1), LetterName);
    EXPECT_EQ(PrintformerChoices::PaperName(30), QStringLiteral("Envelope C4, 229 x 324 mm"));
    EXPECT_EQ(PrintformerChoices::PaperName(41), QStringLiteral(u"German Legal Fanfold, 8½ x 13 in."));
    // Codes 1 to 41 have names; code 42 has none and gives an empty string.
    EXPECT_EQ(PrintformerChoices::PaperName(42), QString());
}

TEST(Printformer, PaperListHoldsTheCodesThePrinterAccepts)
{
    Fixture f(OnePrinter(Papers({1, 5, 9}), OnPaper(9)));
    f.dialog.Load();
    ASSERT_TRUE(f.dialog.Loaded());
    // Only the three accepted codes are listed, and the printer's code 9 (A4) puts the current
    // entry at index 2.
    EXPECT_EQ(f.PaperList(), QStringList({LetterName, LegalName, A4Name}));
    EXPECT_EQ(f.dialog.PaperCount(), 3);
    EXPECT_EQ(f.dialog.PaperCodes()[0], 1);
    EXPECT_EQ(f.dialog.PaperCodes()[1], 5);
    EXPECT_EQ(f.dialog.PaperCodes()[2], 9);
    EXPECT_EQ(f.dialog.InitialPaper(), 9);
    EXPECT_EQ(f.dialog.Combo2()->currentIndex(), 2);
    // Every code was tried, and the printer went back to A4 after the probe.
    const std::vector<int>& requests = f.Printer(0).PaperRequests();
    // 42 requests are the probes of codes 1 to 41 plus one more; afterwards the printer is back on
    // A4.
    ASSERT_EQ(requests.size(), 42u);
    EXPECT_EQ(requests.front(), 1);
    EXPECT_EQ(requests[40], 41);
    EXPECT_EQ(f.Printer(0).PaperSize(), 9);
    EXPECT_EQ(f.dialog.Combo1()->currentText(), QStringLiteral("Office"));
    EXPECT_TRUE(f.prompt.Messages().isEmpty());
}

TEST(Printformer, AnotherPrinterBringsItsOwnPapers)
{
    std::vector<std::unique_ptr<PrinterDevice>> devices;
    devices.push_back(std::make_unique<PrinterRecorder>(QStringLiteral("Office"), Papers({1, 5, 9}), OnPaper(9)));
    devices.push_back(
        std::make_unique<PrinterRecorder>(QStringLiteral("Envelopes"), Papers({20, 27, 28}), OnPaper(27)));
    Fixture f(std::move(devices));
    f.dialog.Load();

    // Choosing the second printer twice shows that reloading its papers gives the same list and
    // the same selection.
    for (int time = 0; time < 2; ++time) {
        f.dialog.Combo1()->setCurrentIndex(1);
        f.dialog.Combo1_Click();
        EXPECT_EQ(f.printers.CurrentIndex(), 1);
        EXPECT_EQ(f.PaperList(), QStringList({QStringLiteral(u"Envelope #10, 4 1/8 x 9½ in."),
                                              QStringLiteral("Envelope DL, 110 x 220 mm"),
                                              QStringLiteral("Envelope C5, 162 x 229 mm")}))
            << "time " << time;
        // The position found for the first printer's paper is kept: the third entry.
        EXPECT_EQ(f.dialog.Combo2()->currentIndex(), 2);
        // Index 2 in the new list is code 28, so the printer's own code 27 is replaced by the kept
        // position.
        EXPECT_EQ(f.Printer(1).PaperSize(), 28);
    }
}

TEST(Printformer, UnknownPaperAtFirstLoadingTakesTheFirstEntry)
{
    // Code 256 is not among the accepted codes, so the first entry is chosen and the printer is
    // set to code 5.
    Fixture f(OnePrinter(Papers({5, 9}), OnPaper(256)));
    f.dialog.Load();
    EXPECT_EQ(f.dialog.InitialPaper(), 256);
    EXPECT_EQ(f.dialog.Combo2()->currentIndex(), 0);
    EXPECT_EQ(f.Printer(0).PaperSize(), 5);
}

TEST(Printformer, LoadingTurnsThePrinterToPortraitButALaterShowingDoesNot)
{
    Fixture f(OnePrinter(Papers({9}), OnPaper(9, PrinterSetting::Landscape)));
    // Cancel hides the dialog without unloading it, so the second showing skips loading and keeps
    // landscape.
    f.ShowAndDo([&] { f.dialog.Command2()->click(); });
    EXPECT_EQ(f.Printer(0).Orientation(), PrinterSetting::Portrait);
    EXPECT_TRUE(Printformer::Shown(f.dialog.ShapL(1)));
    EXPECT_FALSE(Printformer::Shown(f.dialog.ShapL(2)));

    f.Printer(0).SetOrientation(PrinterSetting::Landscape);
    int orientationWhileOpen = 0;
    f.ShowAndDo([&] {
        orientationWhileOpen = f.Printer(0).Orientation();
        f.dialog.Command2()->click();
    });
    EXPECT_EQ(orientationWhileOpen, PrinterSetting::Landscape);
}

TEST(Printformer, PrintHandsBackCopiesAndScaleAndKeepsThemForTheNextShowing)
{
    Fixture f(OnePrinter(Papers({1, 5, 9}), OnPaper(9)));
    f.ShowAndDo([&] {
        // A scroll value of 3 becomes the copies, and the third size entry, 80%, becomes a scale
        // of 0.8.
        f.dialog.VScroll1()->setValue(3);
        f.dialog.PxSize()->setCurrentIndex(2);  // "80%"
        f.dialog.Command1()->click();
    });
    EXPECT_EQ(f.state.PrintCopies, 3);
    EXPECT_FLOAT_EQ(f.state.PrintScale, 0.8f);
    EXPECT_FALSE(f.dialog.isVisible());

    // A caller resets the scale; the box still shows the old choice and the copies stay.
    f.state.PrintScale = 1.0f;
    QString copiesText, sizeText;
    f.ShowAndDo([&] {
        copiesText = f.dialog.Copying()->text();
        sizeText = f.dialog.PxSize()->currentText();
        f.dialog.Command1()->click();
    });
    EXPECT_EQ(copiesText, QStringLiteral("3"));
    EXPECT_EQ(sizeText, QStringLiteral("80%"));
    EXPECT_EQ(f.state.PrintCopies, 3);
    EXPECT_FLOAT_EQ(f.state.PrintScale, 1.0f);

    // Cancel gives no copies; closing the window unloads it, so the next showing starts afresh.
    f.ShowAndDo([&] { f.dialog.Command2()->click(); });
    EXPECT_EQ(f.state.PrintCopies, 0);
    EXPECT_TRUE(f.dialog.Loaded());
    f.ShowAndDo([&] { f.dialog.close(); });
    EXPECT_EQ(f.state.PrintCopies, 0);
    EXPECT_FALSE(f.dialog.Loaded());
    f.ShowAndDo([&] {
        copiesText = f.dialog.Copying()->text();
        f.dialog.Command1()->click();
    });
    EXPECT_EQ(copiesText, QStringLiteral("1"));
    EXPECT_EQ(f.state.PrintCopies, 1);
}

TEST(Printformer, CopiesComeFromTheNumberAtTheStartOfTheBox)
{
    Fixture f(OnePrinter(Papers({9}), OnPaper(9)));
    f.dialog.Load();
    struct Case { const char* text; int copies; bool problem; };
    const Case cases[] = {
        {"2", 2, false}, {"2.5", 2, false}, {"3.5", 4, false}, {"x", 0, false}, {"", 0, false},
        {"7", 7, false}, {"9e9", 7, true},  // too many for the count: the last value stays
    };
    for (const Case& c : cases) {
        f.prompt.Clear();
        f.dialog.Copying()->setText(QString::fromLatin1(c.text));
        f.dialog.Command1_Click();
        EXPECT_EQ(f.state.PrintCopies, c.copies) << c.text;
        EXPECT_EQ(f.prompt.MessageTexts(),
                  c.problem ? QStringList{"Printer Problem, check printer, paper and cables"} : QStringList{})
            << c.text;
    }
}

// The printer list changes by a choice only and the copies box holds three figures: a character
// either leaves out sounds, and the printer and the copies stay as they were.
TEST(Printformer, ACharacterThePrinterListOrTheCopiesBoxLeavesOutSounds)
{
    Fixture f(OnePrinter(Papers({9}), OnPaper(9)));
    f.dialog.Load();
    f.dialog.show();
    // The printer box takes no typing, so each letter only sounds; the copies box stops at three
    // characters.
    QTest::keyClicks(f.dialog.Combo1(), QStringLiteral("ab"));
    EXPECT_EQ(f.dialog.Combo1()->currentText(), QStringLiteral("Office"));
    EXPECT_EQ(f.prompt.Sounds(), 2);
    f.prompt.Clear();
    f.dialog.Copying()->setText(QStringLiteral("12"));
    f.dialog.Copying()->end(false);
    QTest::keyClicks(f.dialog.Copying(), QStringLiteral("34"));
    EXPECT_EQ(f.dialog.Copying()->text(), QStringLiteral("123"));
    EXPECT_EQ(f.prompt.Sounds(), 1);
    EXPECT_TRUE(f.prompt.Messages().isEmpty());
}

TEST(Printformer, TextSizeNeverGoesBelowTwentyPercent)
{
    Fixture f(OnePrinter(Papers({9}), OnPaper(9)));
    f.dialog.Load();
    struct Case { const char* typed; float whileTyping; float afterLeaving; const char* shownAfter; };
    const Case cases[] = {
        {"10%", 0.1f, 0.2f, "20%"},
        {"150%", 1.5f, 1.5f, "150%"},
        {"big", 0.0f, 0.2f, "20%"},
        {"20", 0.2f, 0.2f, "20"},
    };
    for (const Case& c : cases) {
        f.dialog.PxSize()->setEditText(QString::fromLatin1(c.typed));
        EXPECT_FLOAT_EQ(f.state.PrintScale, c.whileTyping) << c.typed;
        f.dialog.PxSize_LostFocus();
        EXPECT_FLOAT_EQ(f.state.PrintScale, c.afterLeaving) << c.typed;
        EXPECT_EQ(f.dialog.PxSize()->currentText(), QString::fromLatin1(c.shownAfter)) << c.typed;
    }
}

TEST(Printformer, CancelLeavesTheChosenPaperOnThePrinter)
{
    Fixture f(OnePrinter(Papers({1, 5, 9}), OnPaper(9)));
    f.ShowAndDo([&] {
        // The paper chosen is applied at once, and Cancel does not put back the earlier code 9.
        f.dialog.Combo2()->setCurrentIndex(1);
        f.dialog.Combo2_Click();
        f.dialog.Command2()->click();
    });
    EXPECT_EQ(f.state.PrintCopies, 0);
    EXPECT_EQ(f.Printer(0).PaperSize(), 5);
}

TEST(Printformer, MarksShowWhatThePrinterTookAndPrintAppliesThem)
{
    RecorderCapabilities capabilities = Papers({9});
    capabilities.qualities = {-3, -4};
    capabilities.colourModes = {1};
    RecorderSettings settings = OnPaper(9);
    settings.quality = -4;
    settings.colourMode = 1;
    settings.duplex = 2;
    Fixture f(OnePrinter(capabilities, settings));
    f.dialog.Load();
    PrinterRecorder& printer = f.Printer(0);
    // Joins the indices of the shown marks into one decimal number, so a single digit means
    // exactly one mark is shown.
    auto shownQuality = [&] {
        int shown = 0;
        for (int i = 1; i <= 4; ++i)
            if (Printformer::Shown(f.dialog.DPIFram(i))) shown = shown * 10 + i;
        return shown;
    };
    EXPECT_EQ(shownQuality(), 4);
    EXPECT_TRUE(Printformer::Shown(f.dialog.DPIcolorFram(1)));

    // The printer accepts only qualities -3 and -4, so the draft request is refused.
    f.dialog.DPIBox_Click(1);  // draft refused: the mark stays on the printer's quality
    EXPECT_EQ(shownQuality(), 4);
    f.dialog.DPIBox_Click(3);
    EXPECT_EQ(printer.PrintQuality(), -3);
    EXPECT_EQ(shownQuality(), 3);

    f.dialog.DPIColorIt_Click(2);  // colour refused
    EXPECT_TRUE(Printformer::Shown(f.dialog.DPIcolorFram(1)));
    EXPECT_FALSE(Printformer::Shown(f.dialog.DPIcolorFram(2)));

    f.dialog.PorL_MouseDown(2);
    EXPECT_EQ(printer.Orientation(), PrinterSetting::Landscape);
    EXPECT_FALSE(Printformer::Shown(f.dialog.ShapL(1)));
    EXPECT_TRUE(Printformer::Shown(f.dialog.ShapL(2)));

    f.dialog.Check1()->click();
    EXPECT_EQ(printer.Duplex(), PrinterSetting::Simplex);
    // The printer started at duplex 2; the first click set simplex, and the second click's request
    // for 0 is refused.
    f.dialog.Check1()->click();  // cleared asks for 0, which the printer refuses
    EXPECT_EQ(printer.Duplex(), PrinterSetting::Simplex);

    // Changed behind the dialog's back; Print puts back what the marks show.
    printer.SetOrientation(PrinterSetting::Portrait);
    printer.SetPrintQuality(-4);
    // Print sends orientation and quality again as the marks show them, overriding changes made on
    // the printer directly.
    f.dialog.Command1_Click();
    EXPECT_EQ(printer.Orientation(), PrinterSetting::Landscape);
    EXPECT_EQ(printer.PrintQuality(), -3);
    EXPECT_TRUE(f.prompt.Messages().isEmpty());
}

TEST(Printformer, NoPrinterMeansPrinterTroubleAndNoCopies)
{
    Fixture f({});
    // With no printers, loading fails, so ShowModal shows "Printer Trouble" and hands back no
    // copies.
    f.dialog.ShowModal(nullptr);  // returns at once: the loading failed
    EXPECT_EQ(f.prompt.MessageTexts(), QStringList{"Printer Trouble"});
    EXPECT_FALSE(f.dialog.Loaded());
    EXPECT_EQ(f.state.PrintCopies, 0);
}

// The printer list takes no typing, yet a keyboard user must get past it either way.
TEST(Printformer, TabAndShiftTabLeaveThePrinterList)
{
    Fixture f(OnePrinter(Papers({9}), OnPaper(9)));
    f.dialog.Load();
    f.dialog.show();
    f.dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.dialog));
    // Keyboard focus must be able to leave the printer box with both Tab and Shift+Tab.
    ExpectTabAndShiftTabLeave(f.dialog.Combo1(), f.prompt);
}
