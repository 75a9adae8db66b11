/*
 * Builds and runs the progress window of a long job. The constructor sizes the window from twips,
 * paints the shaded band into background_, adds the caption label and two nested picture boxes
 * (the track and the filled part), centres the window, and then shows it. StepProgress advances
 * the shared counters, widens the filled part and prints the percentage on both boxes. Start and
 * StepProgress both go through ProgressWindowCheck::Check first, so a hidden window is reported
 * and shown again.
 */
#include "controls/WaitScreen.h"
#include "controls/ArialFont.h"

#include "controls/ControlColour.h"
#include "controls/Surface.h"
#include "platform/MousePointer.h"
#include "platform/PendingEvents.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ProgressWindowCheck {
namespace {
// Declared ahead so that Start can call it before its definition further down.
void Check(WaitScreen& screen);
}  // namespace
}  // namespace ProgressWindowCheck

namespace {
constexpr int HeightTwips = 825;
const QRgb WindowBack = qRgb(0xF0, 0xF0, 0xF0);
}  // namespace

WaitScreen::WaitScreen(QWidget* owner, const JobTitle& title, ProgressCounters& counters, int32_t lastLine,
                       const GreyShadeTable& shades, ProgramFont programFont, ScreenMetrics metrics)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint),
      job_(new JobInput::Job(title.typeAhead)),
      counters_(counters),
      metrics_(metrics)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(ArialFont(8.25, true));

    // Widths are given for 15 twips per pixel and scale with the screen: at 12 twips per pixel the
    // window is lround(3210 × 0.8) = 2568 twips wide.
    const double scale = metrics_.TwipsPerPixel() / 15.0;
    widthTwips_ = static_cast<int>(std::lround(3210 * scale));
    labelWidthTwips_ = static_cast<int>(std::lround(2970 * scale));
    const QSize outer(metrics_.ToPixels(widthTwips_), metrics_.ToPixels(HeightTwips));
    setFixedSize(outer);

    // The shaded band: the top 30 rows darken step by step, the next 30 lighten again.
    Surface band(WindowBack);
    band.Resize(outer);
    // Row i takes shade i and row i + 30 takes shade 31 − i, so rows 1 to 30 run through shades 1
    // to 30 and rows 31 to 60 run back from 30 to 1. Row 0 and the rows below 60 keep WindowBack.
    for (int i = 1; i <= 30; ++i) {
        band.Line(0, i, outer.width(), i, ControlColour::Resolve(shades[i]));
        band.Line(0, i + 30, outer.width(), i + 30, ControlColour::Resolve(shades[31 - i]));
    }
    band.Box(0, 0, outer.width() - 1, outer.height() - 1, qRgb(0x80, 0x80, 0x80));
    background_ = band.Image();

    label2_ = new QLabel(this);
    label2_->setGeometry(metrics_.ToPixels(90), metrics_.ToPixels(90), metrics_.ToPixels(labelWidthTwips_),
                         metrics_.ToPixels(285));
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette labelPalette = label2_->palette();
    labelPalette.setColor(QPalette::WindowText, QColor(ControlColour::Resolve(0x404040)));
    label2_->setPalette(labelPalette);
    const QFont labelFont =
        ScaledFont(programFont.Name().isEmpty() ? QStringLiteral("Arial") : programFont.Name(), 12, true, true);
    label2_->setFont(labelFont);
    label2_->setText(title.caption);

    shape1_ = new PictureBox(this);
    shape1_->setGeometry(metrics_.ToPixels(90), metrics_.ToPixels(384), metrics_.ToPixels(3000), metrics_.ToPixels(375));
    shape1_->SetPicture(TrackPicture(shape1_->size()));
    shape1_->SetForeColour(qRgb(0, 0, 0));
    shape1_->SetPrintFont(font());
    shape2_ = new PictureBox(shape1_);
    // The filled part starts with zero width. The picture it gets has the track's full size, and
    // SetFilledWidthTwips then gives it at least one twip.
    shape2_->setGeometry(0, 0, 0, metrics_.ToPixels(370));
    shape2_->SetPicture(FillPicture(shape1_->size()));
    shape2_->SetForeColour(qRgb(255, 255, 255));
    shape2_->SetPrintFont(font());
    SetFilledWidthTwips(1);

    // The window centres on the owner's screen, or on the primary screen without an owner. With no
    // screen at all it keeps its position.
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    MousePointer::Set(PointerShape::Hourglass);
    counters_.Reset(lastLine);
    show();
}

void WaitScreen::Start()
{
    ProgressWindowCheck::Check(*this);
    PendingEvents::Process();
}

WaitScreen::~WaitScreen()
{
    // The job ends before this window's parts go: the events let through at its end may reach it.
    hide();
    job_.reset();
    MousePointer::Set(PointerShape::Default);
}

int WaitScreen::BarWidthTwips() const
{
    return metrics_.ToTwips(shape1_->width());
}

void WaitScreen::SetFilledWidthTwips(int32_t twips)
{
    // The width is clamped to 1 twip at least and to the track's width at most: 0 gives 1 twip,
    // and anything past the track gives a full bar.
    const int pixels = metrics_.ToPixels(std::clamp(twips, 1, BarWidthTwips()));
    shape2_->resize(pixels, shape2_->height());
}

QImage WaitScreen::TrackPicture(QSize size)
{
    Surface s(qRgb(255, 255, 255));
    s.Resize(size);
    for (int y = 0; y < size.height(); ++y) {
        // The grey runs from 252 at the top towards 228 at the bottom. With 25 rows the last row
        // is 252 − 576/25 = 229. The max guards a zero height.
        const int level = 252 - (y * 24) / std::max(size.height(), 1);
        s.Line(0, y, size.width(), y, qRgb(level, level, level));
    }
    s.Box(0, 0, size.width() - 1, size.height() - 1, qRgb(160, 160, 160));
    return s.Image();
}

QImage WaitScreen::FillPicture(QSize size)
{
    Surface s(qRgb(40, 90, 170));
    s.Resize(size);
    for (int y = 0; y < size.height(); ++y) {
        // t runs from 0 to just under 60, so with 25 rows the last row is (70 − 28, 130 − 57, 210
        // − 57) = (42, 73, 153).
        const int t = (y * 60) / std::max(size.height(), 1);
        s.Line(0, y, size.width(), y, qRgb(70 - t / 2, 130 - t, 210 - t));
    }
    return s.Image();
}

void WaitScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The back colour goes down first, so any part of the window that background_ does not reach
    // is still painted.
    painter.fillRect(rect(), QColor(WindowBack));
    painter.drawImage(QPoint(0, 0), background_);
}

namespace ProgressWindowCheck {
namespace {
Handler handler = nullptr;

// Many jobs share a caption ("Processing"): the owner's class tells them apart.
QString JobName(const WaitScreen& screen)
{
    const QWidget* owner = screen.parentWidget();
    // Without an owner only the caption is reported.
    if (!owner)
        return screen.Label2()->text();
    return screen.Label2()->text() + QStringLiteral(" (") + QString::fromLatin1(owner->metaObject()->className()) +
           u')';
}

void Check(WaitScreen& screen)
{
    if (screen.isVisible())
        return;
    // The handler hears of the hidden window before it is shown again. With no handler set the
    // window is only shown.
    if (handler)
        handler(JobName(screen));
    screen.show();
}
}  // namespace

Handler SetHandler(Handler replacement)
{
    // The previous handler is returned so that a test can put it back.
    const Handler before = handler;
    handler = replacement;
    return before;
}
}  // namespace ProgressWindowCheck

void StepProgress(WaitScreen& screen)
{
    ProgressWindowCheck::Check(screen);
    ProgressCounters& counters = screen.Counters();
    const double barWidth = screen.BarWidthTwips();
    // When the counters report no step, nothing is resized, redrawn or pumped.
    if (!counters.StepProgress(barWidth))
        return;
    screen.SetFilledWidthTwips(counters.ProgressWidth);
    const QString text = counters.PercentText(barWidth);
    const ScreenMetrics& metrics = screen.Metrics();
    // The text's left edge is 1400 twips at 15 twips per pixel and scales like the window's
    // widths.
    const int x = metrics.ToPixels(1400.0 * metrics.TwipsPerPixel() / 15.0);
    const int y = metrics.ToPixels(75);
    // The filled box is a child of the track at (0, 0), so the same text at the same point lies in
    // the same place on both. It shows white where the bar is filled and black beyond it.
    for (PictureBox* box : {screen.Shape1(), screen.Shape2()}) {
        box->Cls();
        box->Print(text, x, y);
    }
    PendingEvents::Process();
}
