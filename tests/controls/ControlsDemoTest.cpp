// Places every control on one window and saves a screenshot for a reviewer to look at.
#include "controls/ButtonUd.h"
#include "controls/CalanderForm.h"
#include "controls/MyFrame.h"
#include "controls/QelVerticalScroll.h"
#include "controls/RealhScroll.h"
#include "controls/SuperButton.h"
#include "controls/WaitScreen.h"

#include "ControlTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// The test can fail only on saving the image and on the wait screen's percent text. The picture
// itself is there for a person to inspect.
TEST(ControlsDemo, EveryControlOnOneWindow)
{
    QWidget window;
    window.resize(640, 400);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xE8, 0xEC, 0xF2));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    const char* looks[] = {"Border 0", "Border 1", "Border 2", "Border 3"};
    // Each of the four border styles gets a row, 34 pixels below the last. The left column holds a
    // plain button and the right column one with a render colour set, captioned "Hovered".
    for (int border = 0; border < 4; ++border) {
        auto* button = new SuperButton(&window);
        button->setGeometry(10, 10 + 34 * border, 100, 25);
        button->SetBorder(border);
        button->SetCaption(looks[border]);
        auto* hovered = new SuperButton(&window);
        hovered->setGeometry(120, 10 + 34 * border, 100, 25);
        hovered->SetBorder(border);
        hovered->SetRenderColor(0x1ADBB);
        hovered->SetCaption("Hovered");
    }
    // Row 146 continues the same 34-pixel step (10 + 34 × 4), just below the fourth border row.
    auto* pressed = new SuperButton(&window);
    pressed->setGeometry(10, 146, 100, 25);
    pressed->SetBorder(2);
    pressed->SetRenderColor(0x996633);
    pressed->SetCaption("Pressed");
    auto* label = new SuperButton(&window);
    label->setGeometry(120, 146, 100, 25);
    label->SetRenderColor(0x3366CC);
    label->SetCaption("Disabled");
    label->SetEnabled(false);

    auto* vertical = new QelVerticalScroll(&window);
    vertical->setGeometry(600, 10, 20, 300);
    auto* horizontal = new RealhScroll(&window);
    horizontal->setGeometry(10, 370, 400, 17);
    horizontal->SetValueLargeChange(25);

    auto* frame = new MyFrame(&window);
    frame->setGeometry(10, 185, 210, 80);
    auto* frameCaption = new QLabel("Etched frame", &window);
    frameCaption->move(20, 187);
    // A blue 32-pixel square sits inside the frame, and the ButtonUd is given exactly the same
    // geometry so it lies over the square.
    auto* tool = new QLabel(&window);
    tool->setGeometry(30, 215, 32, 32);
    tool->setStyleSheet("background: #3c78c8");
    auto* hoverFrame = new ButtonUd(&window);
    hoverFrame->setGeometry(30, 215, 32, 32);

    // Both date boxes are handed the address of this one style value.
    int16_t style = 2;
    auto* dateBox = new CalanderForm(&window, DateFormatting{&style, LocaleInfo::MonthFirst()});
    dateBox->move(230, 10);
    dateBox->SetText("14/03/2024");
    auto* closedBox = new CalanderForm(&window, DateFormatting{&style, LocaleInfo::MonthFirst()});
    closedBox->move(10, 280);
    closedBox->SetText("29/02/2024");
    window.show();
    // Only the direct children captioned "Hovered" get a mouse move, to a point inside their 100 ×
    // 25 area. The other buttons stay unhovered.
    for (SuperButton* hovered : window.findChildren<SuperButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (hovered->Caption() == "Hovered")
            Move(*hovered, QPointF(50, 12));
    // These interactions run after show(), so they reach widgets that are already visible.
    dateBox->UserControl_Click();
    vertical->SetValue(30);
    horizontal->SetValue(40);
    Press(*pressed, QPointF(50, 12));

    ProgressCounters counters;
    const GreyShadeTable shades = GreyShades();
    // The wait screen has no parent and sits outside the window. Its 63 steps, together with the
    // 100 passed here, are what the "63%" expected at the end rests on.
    WaitScreen wait(nullptr, QStringLiteral("Saving"), counters, 100, shades);
    for (int i = 0; i < 63; ++i)
        StepProgress(wait);

    // The wait screen is drawn 10 pixels below the window and leaves 10 pixels under it: the
    // height is window + wait + 20. The margins are filled with the window's background colour.
    QImage shot(window.width(), window.height() + wait.height() + 20, QImage::Format_RGB32);
    shot.fill(QColor(0xE8, 0xEC, 0xF2));
    QPainter painter(&shot);
    painter.drawImage(0, 0, Grab(window));
    painter.drawImage(10, window.height() + 10, Grab(wait));
    painter.end();

    // The file goes beside the test executable, and its path is printed so whoever runs the test
    // can find it.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("controls-demo.png");
    ASSERT_TRUE(shot.save(path));
    std::cout << "Controls demo screenshot: " << path.toStdString() << std::endl;
    EXPECT_EQ(counters.PercentText(wait.BarWidthTwips()), "63%");
}

}  // namespace
