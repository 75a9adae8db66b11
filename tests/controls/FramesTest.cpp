/*
 * Checks two frame controls by their drawn pixels and by hit testing. The hover frame's picture is
 * 33 rows high, and its see-through checkerboard also shapes the widget's mask, so clicks on those
 * pixels fall through to the parent. The etched frame's layout puts its top edge through the
 * middle of a text line, and its shadow and highlight rectangles sit one pixel apart.
 */
#include "controls/ButtonUd.h"
#include "controls/ControlColour.h"
#include "controls/MyFrame.h"

#include "ControlTestSupport.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(HoverFrame, PictureHasItsEdgesAndASeeThroughCheckerboard)
{
    const QImage picture = ButtonUd::FramePicture();
    ASSERT_EQ(picture.size(), QSize(32, 33));
    EXPECT_EQ(picture.pixel(0, 10), qRgb(196, 196, 195));
    EXPECT_EQ(picture.pixel(10, 0), qRgb(196, 196, 195));
    EXPECT_EQ(picture.pixel(31, 10), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(10, 31), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(10, 32), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(1, 2), qRgb(0, 0, 0));
    // Inside the edges, the top-left checker square is darker than the white corner at (30, 30).
    EXPECT_LT(qRed(picture.pixel(1, 1)), qRed(picture.pixel(30, 30)));
    EXPECT_EQ(picture.pixel(30, 30), qRgb(255, 255, 255));
}

TEST(HoverFrame, ClicksOnSeeThroughPixelsReachTheWindowBelow)
{
    QWidget window;
    window.resize(80, 80);
    ButtonUd* frame = new ButtonUd(&window);
    frame->setGeometry(10, 10, 32, 32);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int clicks = 0;
    QObject::connect(frame, &ButtonUd::Click, [&] { ++clicks; });
    // With the frame at (10, 10), frame pixel (2, 1) is window pixel (12, 11); it lies outside the
    // mask, so no child is found there and a click reaches the window.
    EXPECT_FALSE(frame->mask().contains(QPoint(2, 1)));
    EXPECT_TRUE(frame->mask().contains(QPoint(2, 2)));
    EXPECT_EQ(window.childAt(12, 11), nullptr);
    EXPECT_EQ(window.childAt(12, 12), frame);
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(clicks, 1);
}

TEST(EtchedFrame, LayoutPutsTheTopEdgeThroughTheFirstLine)
{
    const EtchedFrameLayout layout = LayoutEtchedFrame(100, 80, 15);
    EXPECT_EQ(layout.top, 8);  // 7.5 to even
    // The highlight starts one pixel right of and below the shadow, and its bottom, the last row
    // 79, is two rows under the shadow's.
    EXPECT_EQ(layout.highlight, QRect(QPoint(1, 9), QPoint(99, 79)));
    EXPECT_EQ(layout.shadow, QRect(QPoint(0, 8), QPoint(98, 77)));
    EXPECT_EQ(LayoutEtchedFrame(100, 80, 13).top, 6);  // 6.5 to even
}

TEST(EtchedFrame, DrawsShadowAndHighlightAndRedrawsOnANewBackground)
{
    QWidget window;
    MyFrame* frame = new MyFrame(&window);
    frame->resize(100, 80);
    window.show();
    const int top = LayoutEtchedFrame(100, 80, frame->Canvas().TextHeight(frame->SurfaceFont())).top;
    const QRgb shadow = ControlColour::Resolve(ControlColour::ButtonShadow);
    const QRgb highlight = ControlColour::Resolve(ControlColour::Highlight3D);
    const QImage image = Grab(*frame);
    EXPECT_EQ(image.pixel(0, 40), shadow);
    EXPECT_EQ(image.pixel(1, 40), highlight);
    EXPECT_EQ(image.pixel(98, 40), shadow);
    EXPECT_EQ(image.pixel(99, 40), highlight);
    EXPECT_EQ(image.pixel(50, top), shadow);
    EXPECT_EQ(image.pixel(50, top + 1), highlight);
    EXPECT_EQ(image.pixel(50, 77), shadow);
    EXPECT_EQ(image.pixel(50, 78), qRgb(0xF0, 0xF0, 0xF0)) << "one background row above the bottom highlight";
    EXPECT_EQ(image.pixel(50, 79), highlight);
    EXPECT_EQ(image.pixel(50, top - 1), qRgb(0xF0, 0xF0, 0xF0));
    // The value's low byte is red, so 0x00FFFF paints yellow, while the edges keep the shadow
    // colour.
    frame->SetBackCol(0x00FFFF);
    EXPECT_EQ(Grab(*frame).pixel(50, 40), qRgb(255, 255, 0));
    EXPECT_EQ(Grab(*frame).pixel(0, 40), shadow);
}

}  // namespace
