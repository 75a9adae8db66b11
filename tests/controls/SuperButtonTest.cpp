/*
 * Tests SuperButton from its colour and layout math up to its signals. Pure helpers come first:
 * gradient rows built from a colour split into parts, and caption centring. The ButtonOnWindow
 * fixture puts a PointedButton on a filled window, so probes at cut corners show the window's
 * colour. PointedButton lets a test decide whether the hover timer sees the pointer, and TimerTick
 * is called by hand to end the hover look. EventLog records signals in order so mouse and key
 * tests compare whole sequences. Later tests send held keys and quick clicks through the window
 * system, then check reading and writing properties through a PropertyBag.
 */
#include "controls/ArialFont.h"
#include "controls/SuperButton.h"

#include "ControlTestSupport.h"
#include "platform/ScriptedPrompt.h"
#include "tests/support/HeldKey.h"
#include "tests/support/WindowSystemInput.h"

#include <QKeyEvent>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QRgb Level(int level)
{
    return Grey(level);
}

// A button whose hover timer is told where the pointer is.
class PointedButton : public SuperButton {
public:
    using SuperButton::SuperButton;
    // Starts true so a Move over the button keeps it hovered; tests set it false before TimerTick
    // to drop the hover.
    bool pointerOver = true;

protected:
    bool PointerOverButton() const override { return pointerOver; }
};

// Records every event the button raises, in order.
struct EventLog {
    QStringList events;
    // The signals pass their values by reference; only the key or character code is logged.
    void Attach(SuperButton& b)
    {
        QObject::connect(&b, &SuperButton::Click, [this] { events << "Click"; });
        QObject::connect(&b, &SuperButton::DblClick, [this] { events << "DblClick"; });
        QObject::connect(&b, &SuperButton::KeyDown,
                         [this](int16_t& k, int16_t&) { events << QString("KeyDown %1").arg(k); });
        QObject::connect(&b, &SuperButton::KeyPress,
                         [this](int16_t& a) { events << QString("KeyPress %1").arg(a); });
        QObject::connect(&b, &SuperButton::KeyUp, [this](int16_t& k, int16_t&) { events << QString("KeyUp %1").arg(k); });
        QObject::connect(&b, &SuperButton::MouseDown, [this](int16_t&, int16_t&, float&, float&) { events << "MouseDown"; });
        QObject::connect(&b, &SuperButton::MouseUp, [this](int16_t&, int16_t&, float&, float&) { events << "MouseUp"; });
    }
};

TEST(ButtonGradient, RowsDarkenByTwoFromTheRenderColourAndTheHoverFace60Lighter)
{
    struct Case {
        uint32_t colour;
        int row;
        int normal;
        int hover;
    };
    // Normal rows fall by 2 per row from the colour's level: 0xC0C0C0 is 192, so row 0 is 190 and
    // row 24 is 192 - 50 = 142. Hover adds 60 to the unclipped value and then clips, so black's
    // row 0 is -2 + 60 = 58 and its row 29 is -60 + 60 = 0.
    const Case cases[] = {
        {0xC0C0C0, 0, 190, 250},  {0xC0C0C0, 24, 142, 202}, {0xFFFFFF, 0, 253, 255},
        {0xFFFFFF, 29, 195, 255}, {0xFFFFFF, 30, 193, 253}, {0x000000, 0, 0, 58},
        {0x000000, 28, 0, 2},     {0x000000, 29, 0, 0},
    };
    for (const Case& c : cases) {
        const auto parts = ControlColour::Split(c.colour);
        EXPECT_EQ(NormalGradient(parts, 40).rows[c.row], Level(c.normal)) << std::hex << c.colour << " row " << c.row;
        EXPECT_EQ(HoverGradient(parts, 40).rows[c.row], Level(c.hover)) << std::hex << c.colour << " row " << c.row;
    }
    // A height of 25 gives 26 rows. light is row 0 (190), and dark is the last row, 192 - 52 =
    // 140.
    const ButtonGradient normal = NormalGradient(ControlColour::Split(0xC0C0C0), 25);
    EXPECT_EQ(normal.rows.size(), 26u);
    EXPECT_EQ(normal.light, Level(190));
    EXPECT_EQ(normal.dark, Level(140));
    EXPECT_EQ(HoverGradient(ControlColour::Split(0xFFFFFF), 25).light, Level(255));
    // Hover light is the base level plus 60: 192 + 60 = 252, while white clips at 255.
    EXPECT_EQ(HoverGradient(ControlColour::Split(0xC0C0C0), 25).light, Level(252));
}

TEST(ButtonGradient, PartsFollowTheColourBytesAndSystemColoursGiveTheirIndexAsRed)
{
    const auto parts = ControlColour::Split(0x1ADBB);  // &HBBGGRR: blue 0x01, green 0xAD, red 0xBB
    EXPECT_EQ(parts.red, 0xBB);
    EXPECT_EQ(parts.green, 0xAD);
    EXPECT_EQ(parts.blue, 0x01);
    // With the top bit set, Split keeps the low byte as red and leaves green and blue at zero.
    const auto system = ControlColour::Split(0x80000014);
    EXPECT_EQ(system.red, 0x14);
    EXPECT_EQ(system.green, 0);
    EXPECT_EQ(system.blue, 0);
}

TEST(ButtonCaption, IsCentredWithHalvesToEven)
{
    // (100 - 40) / 2 = 30 and (25 - 15) / 2 = 5.
    EXPECT_EQ(CaptionPosition(100, 25, 40, 15), QPoint(30, 5));
    EXPECT_EQ(CaptionPosition(101, 25, 40, 14), QPoint(30, 6));   // 30.5 -> 30, 5.5 -> 6
    EXPECT_EQ(CaptionPosition(103, 26, 40, 15), QPoint(32, 6));   // 31.5 -> 32, 5.5 -> 6
    EXPECT_EQ(CaptionPosition(20, 10, 40, 15), QPoint(-10, -2));  // -2.5 -> -2
}

// One parent window so that the corners cut out of the shape show what lies behind.
struct ButtonOnWindow : ::testing::Test {
    QWidget window;
    PointedButton* button = nullptr;
    // The window's fill colour; a probe that reads it sees through a cut corner of the button.
    static constexpr QRgb Behind = 0xFF00A000;

    void SetUp() override
    {
        window.resize(120, 60);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(Behind));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        button = new PointedButton(&window);
        button->setGeometry(10, 10, 80, 25);
        window.show();
    }
    // Coordinates are relative to the button, which sits at 10,10. The whole window is grabbed so
    // that cut corners show Behind.
    QRgb At(int x, int y) { return Grab(window).pixel(10 + x, 10 + y); }
    // Moves to the button's middle, which enters the hover look while pointerOver is true.
    void Hover() { Move(*button, QPointF(40, 12)); }
};

TEST_F(ButtonOnWindow, EachBorderStyleDrawsItsEdgesInTheNormalAndHoverLooks)
{
    // Default colour, 25 rows: normal light 190, dark 140; hover light 252, dark 200.
    const int sw = 80, sh = 25;
    struct Probe {
        int border;
        bool hovered;
        int x, y;
        QRgb colour;
    };
    const QRgb white = Level(255);
    const Probe probes[] = {
        {0, false, sw - 2, 5, Level(140)}, {0, false, sw - 1, 5, Level(190)}, {0, false, 10, 12, Level(166)},
        {0, true, sw - 2, 5, Level(200)},  {0, true, sw - 1, 5, Level(252)},  {0, true, 10, 12, Level(226)},
        {1, false, 1, 12, Level(190)},     {1, false, 2, 12, Level(140)},     {1, false, 0, 12, Level(166)},
        {1, true, 1, 12, Level(252)},      {1, true, 2, 12, Level(200)},      {1, false, sw - 2, 12, Level(190)},
        {2, false, 0, 12, Level(140)},     {2, false, sw - 1, 12, Level(190)}, {2, false, 10, sh - 1, Level(190)},
        {2, true, 0, 12, Level(252)},      {2, true, sw - 1, 12, white},      {2, true, 10, sh - 1, white},
        {3, false, 3, 0, Level(190)},      {3, false, 0, 0, Behind},          {3, false, sw - 1, sh - 3, Behind},
        {3, true, 0, 0, Behind},           {3, true, 3, 0, Level(250)},       {3, true, 0, 3, Level(244)},
        {7, false, sw - 1, 5, Level(180)}, {7, false, 1, 12, Level(166)},
    };
    // Each probe first returns to the normal look by clearing pointerOver and ticking the timer,
    // so an earlier probe's hover does not carry over.
    for (const Probe& p : probes) {
        SCOPED_TRACE(QString("border %1 %2 at %3,%4").arg(p.border).arg(p.hovered ? "hovered" : "normal").arg(p.x).arg(p.y).toStdString());
        button->SetBorder(p.border);
        button->pointerOver = false;
        button->TimerTick();  // back to the normal look
        if (p.hovered)
            Hover();
        EXPECT_EQ(At(p.x, p.y), p.colour);
    }
    // With border 3 the button's corner pixel is cut from its shape, so childAt finds the window
    // at 10,10 but the button three columns in.
    button->SetBorder(3);
    EXPECT_NE(window.childAt(10, 10), button) << "a click on a cut corner goes to the window";
    EXPECT_EQ(window.childAt(13, 10), button);
}

TEST_F(ButtonOnWindow, CaptionIsWhiteOnTheNormalFaceAndDarkEdgeWhilePressed)
{
    button->SetCaption("MMMM");
    const QPoint c = button->CaptionPos();
    // Counts pixels of one colour from the caption's left column (never before 0) to three columns
    // short of the right edge.
    auto countOf = [&](QRgb colour) {
        const QImage image = Grab(*button);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = std::max(c.x(), 0); x < image.width() - 3; ++x)
                count += image.pixel(x, y) == colour;
        return count;
    };
    EXPECT_GT(countOf(Level(255)), 10);
    EXPECT_TRUE(button->SurfaceFont().bold());
    // While pressed, no white pixels remain and the caption draws in DarkEdgeColor.
    Press(*button, QPointF(40, 12));
    EXPECT_EQ(countOf(Level(255)), 0);
    EXPECT_GT(countOf(button->DarkEdgeColor()), 10);
}

TEST_F(ButtonOnWindow, ClicksThatLeaveTheButtonRaiseNothingAndTheTimerEndsThePressedLook)
{
    EventLog log;
    log.Attach(*button);
    button->SetBorder(2);
    Hover();
    Press(*button, QPointF(40, 12));
    EXPECT_EQ(At(79, 12), Level(140)) << "pressed look: the outer box in the dark edge colour";
    // Column 200 is outside the 80-wide button, so neither MouseUp nor Click is raised.
    Release(*button, QPointF(200, 12));
    EXPECT_EQ(log.events, QStringList{"MouseDown"});
    EXPECT_EQ(At(79, 12), Level(140)) << "the pressed look stays after a release outside";
    button->pointerOver = false;
    // Only a tick that finds the pointer gone ends the hover, stops the timer and brings back the
    // normal edge level 190.
    button->TimerTick();
    EXPECT_FALSE(button->Hovering());
    EXPECT_FALSE(button->TimerRunning());
    EXPECT_EQ(At(79, 12), Level(190));
}

TEST_F(ButtonOnWindow, ReleaseOnTheEdgeRaisesNoMouseUpButInsideRaisesMouseUpThenClick)
{
    EventLog log;
    log.Attach(*button);
    Press(*button, QPointF(40, 12));
    Release(*button, QPointF(40, 12));
    EXPECT_EQ(log.events, (QStringList{"MouseDown", "MouseUp", "Click"}));
    log.events.clear();
    Press(*button, QPointF(40, 12));
    // Column 0 and row 0 lie on the button's edge; a release there raises no MouseUp.
    Release(*button, QPointF(0, 12));
    Press(*button, QPointF(40, 12));
    Release(*button, QPointF(40, 0));
    EXPECT_FALSE(log.events.contains("MouseUp"));
}

TEST_F(ButtonOnWindow, CharacterKeysRaiseKeyPressAndOnlySpaceReturnAndEnterClick)
{
    EventLog log;
    log.Attach(*button);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_A);
    QTest::keyClick(button, Qt::Key_Escape);
    QTest::keyClick(button, Qt::Key_Left);  // no character: no KeyPress, no Click
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
    QApplication::sendEvent(button, &del);  // nor Delete, whose text is the DEL character
    // Return and Space give 13 and 32 for both KeyDown and KeyPress. Left (37) raises no KeyPress.
    // Delete shows only KeyDown 46 because a lone press event is sent, with no release.
    EXPECT_EQ(log.events, (QStringList{"KeyDown 13", "KeyPress 13", "Click", "KeyUp 13",  //
                                       "KeyDown 32", "KeyPress 32", "Click", "KeyUp 32",  //
                                       "KeyDown 65", "KeyPress 97", "KeyUp 65",           //
                                       "KeyDown 27", "KeyPress 27", "KeyUp 27",           //
                                       "KeyDown 37", "KeyUp 37", "KeyDown 46"}));
}

// A focused button is pressed as on every desktop. Escape and the keys held with Ctrl go on to
// the window (a dialog's cancel, a shortcut); a character meant for a box is refused aloud.
TEST_F(ButtonOnWindow, FocusedButtonTakesSpaceReturnAndEnterAndRefusesWhatIsTyped)
{
    ScriptedPrompt prompt;
    // A window filter records each key press that reaches the window and never consumes it.
    struct WindowKeys : QObject {
        QList<int> keys;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                keys << static_cast<QKeyEvent*>(event)->key();
            return false;
        }
    } reachingWindow;
    window.installEventFilter(&reachingWindow);
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
        int sounds;
        bool reachesWindow;
    } cases[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier, 1, 0, false},
        {"Return", Qt::Key_Return, Qt::NoModifier, 1, 0, false},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier, 1, 0, false},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, 0, 0, true},
        {"a letter", Qt::Key_A, Qt::NoModifier, 0, 1, false},
        {"a figure", Qt::Key_5, Qt::NoModifier, 0, 1, false},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, 0, 1, false},
        {"Ctrl and a letter", Qt::Key_D, Qt::ControlModifier, 0, 0, true},
        {"an arrow", Qt::Key_Down, Qt::NoModifier, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // prompt.Sounds counts the refusals the button sounds; it is cleared for each case.
        prompt.Clear();
        reachingWindow.keys.clear();
        int clicks = 0;
        // The connection is made per case and dropped after, so each case counts only its own
        // clicks.
        const QMetaObject::Connection counting = QObject::connect(button, &SuperButton::Click, [&clicks] { ++clicks; });
        QTest::keyClick(button, c.key, c.modifiers);
        QObject::disconnect(counting);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(prompt.Sounds(), c.sounds);
        EXPECT_EQ(reachingWindow.keys.contains(c.key), c.reachesWindow);
    }
}

// A key held on a button clicks a command once; a button that types (a calculator's figure)
// clicks on every repeat.
TEST_F(ButtonOnWindow, AHeldKeyClicksOnceUnlessTheButtonClicksWhileHeld)
{
    // Held keys go through the window system, so the window must be active before they are sent.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        const char* name;
        int key;
        bool clicksWhileHeld;
        int clicks;
    } cases[] = {
        {"Enter on a command", Qt::Key_Return, false, 1},
        {"Space on a command", Qt::Key_Space, false, 1},
        {"Enter on a typing key", Qt::Key_Return, true, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button->SetClicksOnEveryPress(c.clicksWhileHeld);
        button->setFocus();
        int clicks = 0;
        const QMetaObject::Connection counting =
            QObject::connect(button, &SuperButton::Click, [&clicks] { ++clicks; });
        // The typing case expects 6 clicks from a hold passed 5, so such a button clicks on the
        // first press and again on each repeat.
        HeldKey::Hold(c.key, Qt::NoModifier, 5);
        QObject::disconnect(counting);
        EXPECT_EQ(clicks, c.clicks);
    }
}

// Three quick clicks, the second of them a double click as the toolkit makes it: a command
// clicks on the first and third and tells the double click; a button whose every press types
// or counts clicks on all three.
TEST_F(ButtonOnWindow, AQuickSecondClickClicksAButtonWhoseEveryPressCounts)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        const char* name;
        bool everyPress;
        int clicks;
    } cases[] = {{"a command", false, 2}, {"a typing key", true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button->SetClicksOnEveryPress(c.everyPress);
        int clicks = 0, doubles = 0;
        const QMetaObject::Connection counting = QObject::connect(button, &SuperButton::Click, [&clicks] { ++clicks; });
        const QMetaObject::Connection doubling = QObject::connect(button, &SuperButton::DblClick, [&doubles] { ++doubles; });
        WindowSystemInput::QueueQuickClicks(button, 3);
        // Deliver processes the queued input, so Click and DblClick are counted only after it
        // returns.
        WindowSystemInput::Deliver();
        QObject::disconnect(counting);
        QObject::disconnect(doubling);
        EXPECT_EQ(clicks, c.clicks);
        // Both kinds of button raise DblClick exactly once; only the click count differs.
        EXPECT_EQ(doubles, 1);
    }
}

TEST_F(ButtonOnWindow, DisabledButtonKeepsItsNormalFaceAndRaisesNothing)
{
    EventLog log;
    log.Attach(*button);
    button->SetEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 12));
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_TRUE(log.events.isEmpty());
    // The face keeps the normal middle level 166, the same level as the border 0 normal probe.
    EXPECT_EQ(At(10, 12), Level(166));
}

TEST(SuperButtonProperties, CaptionFillsAnEmptyProgramFontAndFontSizeWaitsForTheNextRender)
{
    std::optional<QString> userFontName;
    int16_t charset = 0;
    // ProgramFont points at the test's own name and charset, so the test can see what SetCaption
    // writes into them.
    SuperButton button(nullptr, ProgramFont{&userFontName, &charset});
    button.resize(80, 25);
    button.show();
    button.SetCaption("Save");
    // A caption set while the program font name is empty fills that name with Arial.
    EXPECT_EQ(userFontName.value_or("none"), "Arial");
    const QPoint before = button.CaptionPos();
    // SetFontSize stores the size at once, but the caption position stays put until ButtonRender
    // recomputes it.
    button.SetFontSize(20);
    EXPECT_EQ(button.FontSize(), 20);
    EXPECT_EQ(button.CaptionPos(), before);
    button.ButtonRender();
    EXPECT_NE(button.CaptionPos(), before);
}

TEST(SuperButtonProperties, StoredPropertiesRoundTripAndDefaultsAreLeftOut)
{
    SuperButton button;
    PropertyBag empty;
    button.WriteProperties(empty);
    // A freshly made button writes none of these defaults into the bag.
    EXPECT_FALSE(empty.Contains("Caption") || empty.Contains("RenderColor") || empty.Contains("Fontsize"));

    PropertyBag bag;
    bag.Set("Caption", "Go");
    bag.Set("RenderColor", 0x1ADBBu);
    bag.Set("Fontsize", 11.25f);
    bag.Set("Border", 3);
    SuperButton loaded;
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.Caption(), "Go");
    EXPECT_EQ(loaded.RenderColor(), 0x1ADBBu);
    // Fontsize is read as given, but the surface font holds ScaledPoints of it; writing gives back
    // the unscaled 11.25.
    EXPECT_DOUBLE_EQ(loaded.SurfaceFont().pointSizeF(), ScaledPoints(11.25));
    EXPECT_EQ(loaded.Border(), 3);
    PropertyBag written;
    loaded.WriteProperties(written);
    EXPECT_FLOAT_EQ(written.Read("Fontsize", 0).toFloat(), 11.25f);
    EXPECT_EQ(written.Read("Border", 0).toInt(), 3);
}

}  // namespace
