/*
 * A date entry control: a text box with a drop-down button that, when the control is clicked,
 * opens into a month grid of 42 day cells, weekday headers, month and year captions and two
 * month-stepping buttons. dayValue_, monthValue_ and yearValue_ hold the grid's month, CalcDate
 * refills the cells from them, and picking a cell writes the formatted date into the box and
 * closes the grid. shownDay_ remembers the day behind the text last written so that later reads
 * return that day. Geometry is kept in twips and converted through metrics_. Keys typed in the box
 * go out first as KeyDown and KeyPress, where the host may change or cancel them.
 */
#include "controls/CalanderForm.h"
#include "controls/ArialFont.h"

#include "common/Rounding.h"
#include "controls/ControlColour.h"
#include "controls/KeyCodes.h"
#include "controls/SuperButton.h"
#include "platform/DateStyles.h"
#include "platform/WheelRule.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>

namespace {
// The closed height and the open size are in twips; the closed width comes from
// calanderButtonWidthTwips_.
constexpr int ClosedHeightTwips = 450;
constexpr int OpenWidthTwips = 5505;
constexpr int OpenHeightTwips = 4620;
constexpr uint32_t CaptionColour = 0x1ADBB;
constexpr uint32_t OpenTextColour = 0xFF0000;

// One weekday header's caption, its left edge, width and height in twips, and its border style.
struct HeaderCell {
    const char* caption;
    int left;
    int width;
    int height;
    int border;
};
constexpr HeaderCell WeekdayHeader[7] = {
    {"Sun", 1395, 645, 315, 3}, {"Mon", 1980, 600, 270, 0}, {"Tue", 2565, 600, 315, 0},
    {"Wed", 3150, 600, 315, 0}, {"Thu", 3735, 600, 315, 0}, {"Fri", 4320, 600, 270, 0},
    {"Sat", 4875, 630, 315, 3},
};
}  // namespace

CalanderForm::CalanderForm(QWidget* parent, DateFormatting formatting, ProgramFont programFont,
                           ScreenMetrics metrics)
    : DrawnControl(parent, qRgb(0xF4, 0xF6, 0xFA)), formatting_(std::move(formatting)), programFont_(programFont),
      metrics_(metrics), today_(&DateSerials::Today)
{
    WheelRule::MarkValueBox(*this);
    dateX_ = new QLineEdit(this);
    dateX_->setFrame(false);
    dateX_->setAlignment(Qt::AlignCenter);
    dateX_->setMaxLength(DateBoxTypedLength(formatting_.locale));
    dateX_->installEventFilter(this);
    // textChanged fires for text the program sets as well as for typed text, so ShowDay, SetText
    // and ReadProperties also raise Change.
    connect(dateX_, &QLineEdit::textChanged, this, [this] { emit Change(); });

    // Six rows of seven cells on a 585-twip pitch, each 600 wide, so neighbours overlap by 15
    // twips; cell 9 lies in column 2, row 1, at 2565, 1305.
    for (int c = 0; c < 42; ++c) {
        SuperButton* cell = new SuperButton(this, programFont_);
        cell->setGeometry(Pixels(1395 + 585 * (c % 7), 720 + 585 * (c / 7), 600, 600));
        cell->SetFontSize(11.25);
        connect(cell, &SuperButton::Click, this, [this, c] { PickDay(c); });
        connect(cell, &SuperButton::MouseMove, this, [this, c](int16_t&, int16_t&, float&, float&) { ShowDayTip(c); });
        calandera_[static_cast<size_t>(c)] = cell;
    }
    // The headers, like the month and year captions below, are created disabled; CalcDate sets
    // each day cell's enabled state.
    for (int w = 0; w < 7; ++w) {
        const HeaderCell& h = WeekdayHeader[w];
        SuperButton* label = new SuperButton(this, programFont_);
        label->setGeometry(Pixels(h.left, 450, h.width, h.height));
        label->SetBorder(h.border);
        label->SetCaption(QString::fromLatin1(h.caption));
        label->SetEnabled(false);
        calander_[static_cast<size_t>(w)] = label;
    }
    auto makeCaption = [this](int left, int width) {
        SuperButton* b = new SuperButton(this, programFont_);
        b->setGeometry(Pixels(left, 90, width, 420));
        b->SetRenderColor(CaptionColour);
        b->SetFontSize(12);
        b->SetBorder(3);
        b->SetEnabled(false);
        return b;
    };
    cMonth_ = makeCaption(2115, 1500);
    cYear_ = makeCaption(3510, 1230);
    // The left arrow steps back one month and the right arrow forward one; both lie along the
    // grid's bottom edge.
    const struct {
        const char* caption;
        int left;
        int width;
    } changers[2] = {{"<", 1395, 2085}, {">", 3465, 2040}};
    for (int i = 0; i < 2; ++i) {
        SuperButton* b = new SuperButton(this, programFont_);
        b->setGeometry(Pixels(changers[i].left, 4230, changers[i].width, 375));
        b->SetFontSize(12);
        b->SetCaption(QString::fromLatin1(changers[i].caption));
        connect(b, &SuperButton::Click, this, [this, i] { StepMonth(i == 0 ? -1 : 1); });
        b->SetClicksOnEveryPress(true);  // a held key steps on through the months, as an arrow does
        mchange_[static_cast<size_t>(i)] = b;
    }

    // The closed look becomes the canvas background; the open look is kept so it can be painted
    // over a cleared canvas each time the grid opens.
    const QRect closed = Pixels(0, 0, calanderButtonWidthTwips_, ClosedHeightTwips);
    Canvas().SetBackgroundPicture(ClosedLookPicture(closed.size()));
    calanderButtonPicture_ = OpenLookPicture(Pixels(0, 0, 1995, 435).size());
    // The grid starts hidden. The Escape filter installed next reaches only the direct SuperButton
    // children that exist by then, so it has to follow the creation of every button above.
    SetGridVisible(false);
    // Escape closes the open month wherever in it the keys are.
    for (SuperButton* b : findChildren<SuperButton*>(Qt::FindDirectChildrenOnly))
        b->installEventFilter(this);

    // The grid starts on the month of the day today_ returns, and CalcDate captions and fills it.
    const QDate today = DateSerials::ToDate(today_());
    dayValue_ = static_cast<int16_t>(today.day());
    monthValue_ = static_cast<int16_t>(today.month());
    yearValue_ = static_cast<int16_t>(today.year());
    CalcDate();

    // At fewer than 15 twips per pixel (more than 96 pixels per inch), the text box's twip width
    // shrinks by the same ratio and its top moves to 20 twips.
    const double ratio = metrics_.TwipsPerPixel() / 15.0;
    if (ratio < 1) {
        dateXTwips_.moveTop(20);
        dateXTwips_.setWidth(dateXTwips_.width() * ratio);
    }
    // Reading an empty bag sets each property from the defaults that ReadProperties passes.
    ReadProperties(PropertyBag());
    // Hosts size each instance; a fresh box shows just its text and drop-down button.
    resize(ClosedSize());
}

QRect CalanderForm::Pixels(int left, int top, int width, int height) const
{
    return QRect(metrics_.ToPixels(left), metrics_.ToPixels(top), metrics_.ToPixels(width), metrics_.ToPixels(height));
}

QSize CalanderForm::ClosedSize() const
{
    return Pixels(0, 0, calanderButtonWidthTwips_, ClosedHeightTwips).size();
}

QSize CalanderForm::OpenSize() const
{
    return Pixels(0, 0, OpenWidthTwips, OpenHeightTwips).size();
}

// placedAt_ is cleared whether or not the position is restored. The canvas is synced after the
// resize, so it matches the closed size before it is cleared.
void CalanderForm::ShrinkToClosed()
{
    // Back where the host placed it, unless the host has placed it anew while the grid was open.
    if (placedAt_ && pos() == openedAt_)
        move(*placedAt_);
    placedAt_.reset();
    resize(ClosedSize());
    SyncCanvasSize();
    Canvas().Clear();
    update();
}

// The text box follows dateXTwips_, so changes to that rectangle take effect only when this runs,
// on a resize or a font size change.
void CalanderForm::PlaceDateX()
{
    dateX_->setGeometry(metrics_.ToPixels(dateXTwips_.left()), metrics_.ToPixels(dateXTwips_.top()),
                        metrics_.ToPixels(dateXTwips_.width()), metrics_.ToPixels(dateXTwips_.height()));
}

// A white text area, then a 26-pixel button at the right with a top-to-bottom shade and a triangle
// whose rows narrow downward. The shade falls from 236 by up to 40 levels: at h = 30, row 15 has
// level 216 and colour (186, 206, 216).
QImage CalanderForm::ClosedLookPicture(QSize size) const
{
    Surface s(qRgb(0xF4, 0xF6, 0xFA));
    s.Resize(size);
    const int w = size.width(), h = size.height();
    const int buttonLeft = w - 26;
    s.FilledBox(1, 1, buttonLeft - 2, h - 2, qRgb(255, 255, 255));
    s.Box(0, 0, buttonLeft - 1, h - 1, qRgb(122, 138, 153));
    for (int y = 0; y < h; ++y) {
        const int level = 236 - (y * 40) / std::max(h, 1);
        s.Line(buttonLeft, y, w, y, qRgb(level - 30, level - 10, level));
    }
    s.Box(buttonLeft, 0, w - 1, h - 1, qRgb(122, 138, 153));
    const int cx = buttonLeft + 12, cy = h / 2 - 2;
    for (int i = 0; i < 5; ++i)
        s.Line(cx - 4 + i, cy + i, cx + 5 - i, cy + i, qRgb(40, 52, 70));
    return s.Image();
}

// The same layout with a flat blue button and its triangle drawn upward from cy.
QImage CalanderForm::OpenLookPicture(QSize size) const
{
    Surface s(qRgb(0xF4, 0xF6, 0xFA));
    s.Resize(size);
    const int w = size.width(), h = size.height();
    const int buttonLeft = w - 26;
    s.FilledBox(1, 1, buttonLeft - 2, h - 2, qRgb(255, 255, 255));
    s.Box(0, 0, buttonLeft - 1, h - 1, qRgb(60, 100, 170));
    s.FilledBox(buttonLeft, 0, w - 1, h - 1, qRgb(150, 180, 220));
    s.Box(buttonLeft, 0, w - 1, h - 1, qRgb(60, 100, 170));
    const int cx = buttonLeft + 12, cy = h / 2 + 2;
    for (int i = 0; i < 5; ++i)
        s.Line(cx - 4 + i, cy - i, cx + 5 - i, cy - i, qRgb(20, 40, 80));
    return s.Image();
}

void CalanderForm::SetGridVisible(bool visible)
{
    for (SuperButton* b : calandera_)
        b->setVisible(visible);
    for (SuperButton* b : calander_)
        b->setVisible(visible);
    cMonth_->setVisible(visible);
    cYear_->setVisible(visible);
    for (SuperButton* b : mchange_)
        b->setVisible(visible);
}

// Sets only the box's text colour; foreColor_ is left as it is.
void CalanderForm::SetTextColour(uint32_t colour)
{
    QPalette palette = dateX_->palette();
    palette.setColor(QPalette::Text, QColor(ControlColour::Resolve(colour)));
    dateX_->setPalette(palette);
}

void CalanderForm::SetForeColor(uint32_t New_ForeColor)
{
    foreColor_ = New_ForeColor;
    SetTextColour(New_ForeColor);
    MarkChanged(QStringLiteral("ForeColor"));
}

void CalanderForm::SetEnabled(bool New_Enabled)
{
    setEnabled(New_Enabled);
    MarkChanged(QStringLiteral("Enabled"));
}

QString CalanderForm::Text() const
{
    return dateX_->text();
}

// Clearing shownDay_ makes the next read parse the new text, even when it equals the text ShowDay
// last wrote.
void CalanderForm::SetText(const QString& New_Text)
{
    shownDay_.reset();
    dateX_->setText(New_Text);
    MarkChanged(QStringLiteral("Text"));
}

QString CalanderForm::DateToolTipText() const
{
    return dateX_->toolTip();
}

void CalanderForm::SetDateToolTipText(const QString& New_ToolTipText)
{
    dateX_->setToolTip(New_ToolTipText);
    MarkChanged(QStringLiteral("DateToolTipText"));
}

QString CalanderForm::FontName() const
{
    return dateX_->font().family();
}

void CalanderForm::ChangeFont(const std::function<void(QFont&)>& change, const QString& key)
{
    QFont font = dateX_->font();
    change(font);
    dateX_->setFont(font);
    MarkChanged(key);
}

void CalanderForm::SetFontName(const QString& New_FontName)
{
    ChangeFont([&](QFont& font) { font.setFamily(New_FontName); }, QStringLiteral("FontName"));
}

// Divides out the font scale, so the size read back is the size asked for: at scale 1.2, a box
// shown at 12 points reports 10.
float CalanderForm::FontSize() const
{
    return static_cast<float>(dateX_->font().pointSizeF() / FontScale());
}

// A size of zero or less keeps the current point size. The box's twip size is then multiplied by
// the twips-per-pixel ratio over 15, which is 1 at 15 twips per pixel, and the box is placed
// again.
void CalanderForm::SetFontSize(float New_FontSize)
{
    QFont font = dateX_->font();
    if (New_FontSize > 0)
        font.setPointSizeF(ScaledPoints(New_FontSize));
    dateX_->setFont(font);
    const double ratio = metrics_.TwipsPerPixel() / 15.0;
    dateXTwips_.setWidth(dateXTwips_.width() * ratio);
    dateXTwips_.setHeight(dateXTwips_.height() * ratio);
    PlaceDateX();
    MarkChanged(QStringLiteral("FontSize"));
}

bool CalanderForm::FontBold() const
{
    return dateX_->font().bold();
}

void CalanderForm::SetFontBold(bool New_FontBold)
{
    ChangeFont([&](QFont& font) { font.setBold(New_FontBold); }, QStringLiteral("FontBold"));
}

bool CalanderForm::FontItalic() const
{
    return dateX_->font().italic();
}

void CalanderForm::SetFontItalic(bool New_FontItalic)
{
    ChangeFont([&](QFont& font) { font.setItalic(New_FontItalic); }, QStringLiteral("FontItalic"));
}

void CalanderForm::SetBackColor(uint32_t New_BackColor)
{
    backColor_ = New_BackColor;
    QPalette palette = dateX_->palette();
    palette.setColor(QPalette::Base, QColor(ControlColour::Resolve(New_BackColor)));
    dateX_->setPalette(palette);
    MarkChanged(QStringLiteral("BackColor"));
}

// Properties go straight to the box without MarkChanged. A FontSize that is missing or not
// positive becomes 10 points, scaled like every other font.
void CalanderForm::ReadProperties(const PropertyBag& bag)
{
    foreColor_ = bag.Read(QStringLiteral("ForeColor"), 0u).toUInt();
    SetTextColour(foreColor_);
    setEnabled(bag.Read(QStringLiteral("Enabled"), true).toBool());
    dateX_->setText(bag.Read(QStringLiteral("Text"), QString()).toString());
    dateX_->setToolTip(bag.Read(QStringLiteral("DateTipText"), QString()).toString());
    QFont font(bag.Read(QStringLiteral("FontName"), QStringLiteral("Courier New")).toString());
    const double size = bag.Read(QStringLiteral("FontSize"), 10).toDouble();
    font.setPointSizeF(ScaledPoints(size > 0 ? size : 10));
    font.setBold(bag.Read(QStringLiteral("FontBold"), false).toBool());
    font.setItalic(bag.Read(QStringLiteral("FontItalic"), false).toBool());
    dateX_->setFont(font);
    backColor_ = bag.Read(QStringLiteral("BackColor"), 0x80000005u).toUInt();
    QPalette palette = dateX_->palette();
    palette.setColor(QPalette::Base, QColor(ControlColour::Resolve(backColor_)));
    dateX_->setPalette(palette);
}

// FontSize is written with the scale divided out, matching what ReadProperties scales back in.
void CalanderForm::WriteProperties(PropertyBag& bag) const
{
    bag.Write(QStringLiteral("ForeColor"), foreColor_, 0u);
    bag.Write(QStringLiteral("Enabled"), isEnabled(), true);
    bag.Write(QStringLiteral("Text"), Text(), QString());
    bag.Write(QStringLiteral("DateTipText"), DateToolTipText(), QString());
    bag.Write(QStringLiteral("FontName"), FontName(), QString());
    bag.Write(QStringLiteral("FontSize"), FontSize(), 0.0f);
    bag.Write(QStringLiteral("FontBold"), FontBold(), false);
    bag.Write(QStringLiteral("FontItalic"), FontItalic(), false);
    bag.Write(QStringLiteral("BackColor"), backColor_, 0x80000005u);
}

// The remembered text is read back from the box rather than taken from the formatted string, so it
// equals what the box holds after its length limit, which is exactly what KeptDay compares
// against.
void CalanderForm::ShowDay(DateSerial day)
{
    dateX_->setText(FormatDateByStyle(day, formatting_.Style(), formatting_.locale));
    shownDay_ = ShownDay{day, dateX_->text()};
    MarkChanged(QStringLiteral("Text"));
}

// Answers the remembered day only while the box still shows the text written with it; any edit
// makes the text be parsed again.
std::optional<DateSerial> CalanderForm::KeptDay() const
{
    if (shownDay_ && shownDay_->text == dateX_->text())
        return shownDay_->day;
    return std::nullopt;
}

// Unlike ReadDay, this leaves both the box and the remembered day untouched.
DateSerial CalanderForm::Day() const
{
    return KeptDay().value_or(ParseDateByStyle(Text(), formatting_.Style(), formatting_.locale));
}

// A text that parses but formats to nothing is returned without being remembered. A text that
// formats differently is rewritten through ShowDay, which raises Change. A text already in the
// style's form is only remembered.
std::optional<DateSerial> CalanderForm::ReadDay()
{
    if (const std::optional<DateSerial> kept = KeptDay())
        return kept;
    const std::optional<DateSerial> day = ReadDateByStyle(Text(), formatting_.Style(), formatting_.locale);
    // The box shows what was read, in the style's own form, and keeps the day behind it: a
    // two-figure year read once must not move to another century when read again.
    const QString shown = day ? FormatDateByStyle(*day, formatting_.Style(), formatting_.locale) : QString();
    if (shown.isEmpty())
        return day;
    if (shown != Text())
        ShowDay(*day);
    else
        shownDay_ = ShownDay{*day, shown};
    return day;
}

// 0 when the text gives no date.
DateSerial CalanderForm::ReadDate()
{
    return ReadDay().value_or(0);
}

// 0 when the three fields make no valid date or FromDate gives none.
DateSerial CalanderForm::TheDate() const
{
    return DateSerials::FromDate(QDate(yearValue_, monthValue_, dayValue_)).value_or(0);
}

// A serial that maps to no valid date is ignored, leaving the chosen date and the grid as they
// were.
void CalanderForm::SetTheDate(DateSerial New_TheDate)
{
    const QDate date = DateSerials::ToDate(New_TheDate);
    if (!date.isValid())
        return;
    chosenDate_ = New_TheDate;
    dayValue_ = static_cast<int16_t>(date.day());
    monthValue_ = static_cast<int16_t>(date.month());
    yearValue_ = static_cast<int16_t>(date.year());
    CalcDate();  // also captions the month and the year
}

void CalanderForm::CalcDate()
{
    // Captions and cell settings are written only when they differ from what the buttons already
    // show.
    if (cMonth_->Caption() != FullMonthName(monthValue_))
        cMonth_->SetCaption(FullMonthName(monthValue_));
    if (cYear_->Caption() != QString::number(yearValue_))
        cYear_->SetCaption(QString::number(yearValue_));
    // Each grid cell goes to the button of the same index, so the grid must hold no more than the
    // 42 cells made in the constructor.
    const MonthGrid grid = BuildMonthGrid(yearValue_, monthValue_, today_(), chosenDate_);
    for (size_t c = 0; c < grid.cells.size(); ++c) {
        SuperButton* button = calandera_[c];
        const ::DayCell& cell = grid.cells[c];
        button->SetEnabled(cell.enabled);
        if (button->Caption() != cell.caption)
            button->SetCaption(cell.caption);
        if (button->RenderColor() != cell.renderColor)
            button->SetRenderColor(cell.renderColor);
    }
}

void CalanderForm::UserControl_Click()
{
    // A click while the grid is open closes it and sets text colour 0; otherwise the click opens
    // it.
    if (dropDownOpen_ == 1) {
        Canvas().Clear();
        dropDownOpen_ = 0;
        SetGridVisible(false);
        ShrinkToClosed();
        SetTextColour(0);
        return;
    }
    dropDownOpen_ = 1;
    SetTextColour(OpenTextColour);
    // The open grid lies over its neighbours in the window: they would hide its month and
    // year and take the clicks meant for its days.
    raise();
    // The widget grows before it is placed and its canvas synced, so the canvas has the open size
    // when the open picture and outline are drawn on it.
    resize(OpenSize());
    PlaceOpenGridWithinReach();
    SyncCanvasSize();
    Canvas().Clear();
    Canvas().PaintPicture(calanderButtonPicture_, 0, 0);
    const QSize open = OpenSize();
    Canvas().Box(0, 0, open.width() - 1, open.height() - 1, qRgb(60, 100, 170));
    SetGridVisible(true);
    update();
    // Day() parses without touching the box, and a zero or invalid serial counts as no date;
    // otherwise the grid opens on the typed date's month with that day chosen.
    const DateSerial typed = Day();
    if (typed != 0 && DateSerials::ToDate(typed).isValid()) {
        SetTheDate(typed);
    } else {
        // No date in the box: today's month, today chosen and written into the box.
        const DateSerial today = today_();
        SetTheDate(today);
        ShowDay(today);
    }
}

// The result is in the host's coordinates, the same ones pos() uses, and is empty when there is no
// host. Each ancestor up to the window trims it to that ancestor's area mapped into the host.
QRect CalanderForm::ReachInHost(bool onScreen) const
{
    const QWidget* host = parentWidget();
    if (!host)
        return {};
    // What of the host its own ancestors and the window leave visible...
    QRect reach = host->rect();
    for (const QWidget* w = host; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* above = w->parentWidget();
        reach &= QRect(host->mapFrom(above, QPoint(0, 0)), above->size());
    }
    // ...and the screen shows: a window may reach past the screen's edge.
    if (const QScreen* screen = host->screen(); screen && onScreen) {
        const QRect available = screen->availableGeometry();
        reach &= QRect(host->mapFromGlobal(available.topLeft()), available.size());
    }
    return reach;
}

void CalanderForm::MakeRoomForOpenGrid()
{
    QWidget* window = this->window();
    const QScreen* screen = window->screen();
    // Nothing is done without a screen, when the control is its own window, or when the window is
    // hidden, maximized or full screen.
    if (!screen || window == this || !window->isVisible() || window->isMaximized() || window->isFullScreen())
        return;
    const QSize open = OpenSize();
    const QRect available = screen->availableGeometry();
    // A window too small for the grid grows by what the grid lacks, as far as the screen allows.
    const QSize lacking = (open - ReachInHost(false).size()).expandedTo(QSize(0, 0));
    // An open size of 367 x 308 against a reach of 300 x 320 lacks 67 x 0. A 400 x 350 window then
    // asks for 467 x 350, capped at the screen's area less the frame and never smaller than it is
    // now.
    if (lacking != QSize(0, 0)) {
        const QSize frameExtra = window->frameGeometry().size() - window->size();
        const QSize grown =
            (window->size() + lacking).boundedTo(available.size() - frameExtra).expandedTo(window->size());
        if (grown != window->size())
            window->resize(grown);
    }
    // A window reaching past the screen's edge, so far that the grid cannot lie whole in what
    // shows of it, comes back onto the screen.
    const QSize offScreen = (open - ReachInHost(true).size()).expandedTo(QSize(0, 0));
    if (offScreen == QSize(0, 0))
        return;
    // The frame's right and bottom are pulled in first and its left and top last, so a frame
    // larger than the screen ends with its top-left on the screen's top-left.
    QRect frame = window->frameGeometry();
    if (frame.right() > available.right())
        frame.moveRight(available.right());
    if (frame.bottom() > available.bottom())
        frame.moveBottom(available.bottom());
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    if (frame.topLeft() != window->frameGeometry().topLeft())
        window->move(frame.topLeft());
}

void CalanderForm::PlaceOpenGridWithinReach()
{
    MakeRoomForOpenGrid();
    // Reach is measured after the window may have grown or moved.
    const QRect reach = ReachInHost(true);
    if (reach.isEmpty())
        return;
    // The grid opens right and down from the text; where that is cut off, the whole box moves
    // left or up until every day lies whole where the user can see and click it.
    QRect open(pos(), OpenSize());
    // Moving right and bottom before left and top keeps the top-left in reach when the reach is
    // smaller than the grid. With the control at x 300, a grid 367 wide and reach ending at 599,
    // the grid's right edge at 666 moves to 599, which puts its left at 233.
    if (open.right() > reach.right())
        open.moveRight(reach.right());
    if (open.bottom() > reach.bottom())
        open.moveBottom(reach.bottom());
    if (open.left() < reach.left())
        open.moveLeft(reach.left());
    if (open.top() < reach.top())
        open.moveTop(reach.top());
    // placedAt_ and openedAt_ are set only when the control moves, so otherwise ShrinkToClosed
    // restores nothing.
    if (open.topLeft() == pos())
        return;
    placedAt_ = pos();
    openedAt_ = open.topLeft();
    move(openedAt_);
}

// Leaves the text colour as it is; callers that reset it do so themselves.
void CalanderForm::CloseGrid()
{
    dropDownOpen_ = 0;
    Canvas().Clear();
    SetGridVisible(false);
    ShrinkToClosed();
}

void CalanderForm::PickDay(int index)
{
    // The picked day comes from the cell's caption; the month and year stay those the grid shows.
    dayValue_ = static_cast<int16_t>(calandera_[static_cast<size_t>(index)]->Caption().toInt());
    ShowDay(TheDate());
    // The clicked day took the focus; closing the grid hides it, which would send the focus on
    // to whatever control comes next in the window. The user goes on in the date's text.
    const QWidget* focus = window()->focusWidget();
    if (focus && focus != dateX_ && isAncestorOf(focus))
        dateX_->setFocus(Qt::OtherFocusReason);
    CloseGrid();
    // Click comes last, once the box holds the picked date and the grid is closed.
    emit Click();
}

void CalanderForm::StepMonth(int direction)
{
    // Stepping back from month 1 gives month 12 of the year before; stepping forward from 12 gives
    // month 1 of the next.
    int month = monthValue_ + direction;
    int year = yearValue_;
    if (month < 1) {
        month = 12;
        --year;
    } else if (month > 12) {
        month = 1;
        ++year;
    }
    if (!MonthInRange(year, month))
        return;  // the grid stays on the first or last month there is
    monthValue_ = static_cast<int16_t>(month);
    yearValue_ = static_cast<int16_t>(year);
    CalcDate();
}

void CalanderForm::ShowDayTip(int index)
{
    SuperButton* cell = calandera_[static_cast<size_t>(index)];
    // The tip joins the day, the month caption and the year caption with spaces, and is set on
    // each pointer move over the cell.
    cell->setToolTip(cell->Caption() + QLatin1Char(' ') + cMonth_->Caption() + QLatin1Char(' ') + cYear_->Caption());
}

// Closes the grid as a second click does: canvas cleared, text colour 0, grid hidden, closed size
// restored.
void CalanderForm::JLostFocus()
{
    Canvas().Clear();
    SetTextColour(0);
    SetGridVisible(false);
    ShrinkToClosed();
    dropDownOpen_ = 0;
}

void CalanderForm::resizeEvent(QResizeEvent*)
{
    // The canvas follows the widget's size, and the text box is placed again from its twips.
    SyncCanvasSize();
    PlaceDateX();
}

void CalanderForm::mouseReleaseEvent(QMouseEvent* event)
{
    // A left release inside the control opens or closes the grid; a release after the pointer has
    // left the control does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        UserControl_Click();
}

bool CalanderForm::FilterKeyPress(QKeyEvent* event)
{
    // KeyDown passes keyCode where the host may change it. Setting it to 0 swallows the key.
    // Changing it to another code sends the box a new key press with that code, flagged by
    // forwardingKey_ so the filter lets it through without raising KeyDown again.
    int16_t keyCode = KeyCodes::FromQtKey(event->key());
    const int16_t typedCode = keyCode;
    int16_t shift = KeyCodes::ShiftFromModifiers(event->modifiers());
    emit KeyDown(keyCode, shift);
    if (keyCode == 0 && typedCode != 0)
        return true;  // the host cancelled the key
    if (keyCode != typedCode) {
        QKeyEvent replaced(QEvent::KeyPress, KeyCodes::FromKeyCode(keyCode), event->modifiers());
        forwardingKey_ = true;
        QApplication::sendEvent(dateX_, &replaced);
        forwardingKey_ = false;
        return true;
    }
    // Tab and Delete raise no KeyPress: the box moves the focus on and deletes as any box does.
    int16_t keyAscii = KeyCodes::KeyAsciiOf(*event);
    // A key with no character raises no KeyPress and reaches the box unchanged.
    if (keyAscii == 0)
        return false;
    const int16_t typedAscii = keyAscii;
    emit KeyPress(keyAscii);
    if (keyAscii == 0)
        return true;
    if (keyAscii != typedAscii) {
        // A character replaced in KeyPress reaches the box as a key press carrying the new
        // character: 'a' (97) changed to 'A' (65) types A.
        QKeyEvent replaced(QEvent::KeyPress, event->key(), event->modifiers(), QString(QChar(keyAscii)));
        forwardingKey_ = true;
        QApplication::sendEvent(dateX_, &replaced);
        forwardingKey_ = false;
        return true;
    }
    return false;
}

bool CalanderForm::CancelsMonth(QEvent* event)
{
    // Only an Escape with no modifier but the keypad flag closes the grid, and only while it is
    // open.
    if (event->type() != QEvent::KeyPress || dropDownOpen_ == 0) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier)) return false;
    // As a second click on the drop-down button does: no day is picked, nothing is raised, and
    // the keys go back to the date's text from the day or arrow that took them.
    const QWidget* focus = window()->focusWidget();
    if (focus && focus != dateX_ && isAncestorOf(focus)) dateX_->setFocus(Qt::OtherFocusReason);
    CloseGrid();
    SetTextColour(0);
    return true;
}

bool CalanderForm::eventFilter(QObject* watched, QEvent* event)
{
    // Escape is checked for the box and for each direct child that carries this filter, but not
    // for keys this control forwards itself.
    if (!forwardingKey_ && (watched == dateX_ || watched->parent() == this) && CancelsMonth(event)) return true;
    // Every other watched object, and every forwarded key, goes to the base filter.
    if (watched != dateX_ || forwardingKey_)
        return DrawnControl::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return FilterKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        KeyCodes::KeyArgs k = KeyCodes::KeyArgsOf(*static_cast<QKeyEvent*>(event));
        // Key releases and double clicks are reported, and the box still receives them.
        emit KeyUp(k.keyCode, k.shift);
        return false;
    }
    case QEvent::MouseButtonDblClick:
        emit DblClick();
        return false;
    default:
        return DrawnControl::eventFilter(watched, event);
    }
}
