/*
 * Implements the shared statement window. The statement is drawn into a kept image that a child
 * widget paints, shifted up by the scroll value, with the tool-bar background painted over its
 * top. Pointer moves feed the hover y into each redraw, and the drawing reports the folio under
 * the pointer so that a button release can open a drill-down ledger. A resize resizes the image
 * and runs LayOut, which draws once to measure the content height, sets the scroll range and draws
 * again. The tool images route to print, mail, copy and export, and a busy flag refuses
 * overlapping work.
 */
#include "accounting/statements/windows/StatementWindow.h"

#include "accounting/files/ExportSave.h"
#include "accounting/files/ProgressHook.h"
#include "accounting/files/MailDraft.h"
#include "accounting/ledgers/windows/ExportChoice.h"
#include "accounting/ledgers/windows/LedgerBoxes.h"
#include "accounting/ledgers/windows/ReportKeys.h"
#include "accounting/ledgers/windows/ReportPrinting.h"
#include "accounting/ledgers/windows/ReportToolBar.h"
#include "accounting/model/ReportFileError.h"
#include "accounting/model/StringTable.h"
#include "accounting/statements/windows/StatementPictures.h"
#include "common/Rounding.h"
#include "common/RuntimeError.h"
#include "controls/DisabledWhile.h"
#include "controls/ButtonUd.h"
#include "controls/CalanderForm.h"
#include "controls/QelVerticalScroll.h"
#include "controls/RefusedInput.h"
#include "accounting/print/ProjectJob.h"
#include "platform/RtfText.h"
#include "platform/DateStyles.h"
#include "platform/WheelRule.h"
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

namespace {
constexpr int ToolPixels = 32;
// Left edges of the tool images in twips, indexed like the Tool enum; every image sits 30 twips
// from the top.
constexpr std::array<int, 4> ToolLeftTwips{90, 630, 1125, 1620};
constexpr int ScrollTopTwips = 540;
// Used both for the scroll bar's width and as the right inset that keeps window drawings clear of
// it.
constexpr int ScrollWidthTwips = 450;
// String-table ids of each tool's tip, indexed like the Tool enum; 0 leaves that tool without a
// tip.
constexpr std::array<int, 4> ToolTips{157, 0, 158, 159};

// The failure's error number, or nothing when the work ended well.
std::optional<int> FailureOf(const std::function<void()>& work)
{
    // Only RuntimeError and bad_alloc become numbers; any other exception passes on to the caller.
    try {
        work();
    } catch (const RuntimeError& error) {
        return error.Number();
    } catch (const std::bad_alloc&) {
        return RuntimeErrorNumber::OutOfMemory;
    }
    return std::nullopt;
}
}  // namespace

const QString StatementWindow::NoStatementText = QStringLiteral("No statement to send, the last computation failed...");

// The window's kept drawing; the pointer over it hovers and drills down.
class StatementSurface : public QWidget {
public:
    // Keeps a reference to the window's image, so it paints whatever the last Redraw left there.
    StatementSurface(StatementWindow& window, const ImageSurface& image)
        : QWidget(&window), window_(window), image_(image)
    {
        // Tracking delivers moves with no button held, which the hover highlight depends on.
        setMouseTracking(true);
        // The image is drawn from the origin over the widget, so Qt is told not to clear the
        // background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, image_.Image());
    }
    void mouseMoveEvent(QMouseEvent* event) override { window_.SurfaceMouseMove(event->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* event) override { window_.SurfaceMouseUp(event->button()); }

private:
    StatementWindow& window_;
    const ImageSurface& image_;
};

// The image starts at 1×1 and gets the surface's size in resizeEvent; its background colour
// differs when another instance of the program is running.
StatementWindow::StatementWindow(StatementWindowServices services, QWidget* owner, QSize designTwips)
    : QMainWindow(owner, Qt::Window), s_(std::move(services)),
      image_(QSize(1, 1), s_.screen.TwipsPerPixel(),
             s_.anotherInstanceRunning ? StatementColours::OtherInstance : StatementColours::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The first drawing measures its columns in the design font.
    image_.SetFontName(QStringLiteral("Arial"));
    image_.SetFontSize(14.25);
    image_.SetFontBold(true);
    surface_ = new StatementSurface(*this, image_);
    setCentralWidget(surface_);

    frame_ = new ButtonUd(surface_);
    // Clicks pass through the frame to the tool image beneath, since the frame is raised above the
    // images.
    frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame_->resize(ToolPixels, ToolPixels);
    frame_->hide();
    // Needs frame_ to exist already, because each tool image is given it.
    CreateToolImages();

    scroll_ = new QelVerticalScroll(surface_);
    // No scroll range until LayOut has measured a drawing.
    scroll_->SetValueMax(0);
    scroll_->SetValueLargeChange(200);
    scroll_->SetValueSmallChange(200);
    scroll_->hide();
    // Each change of the scroll value redraws at the new offset.
    connect(scroll_, &QelVerticalScroll::Change, this, &StatementWindow::Redraw);
    WheelRule::MarkScrolledSheet(*surface_, *scroll_);

    setMinimumSize(Pixels(5000), Pixels(2000));
    resize(Pixels(designTwips.width()), Pixels(designTwips.height()));
}

StatementWindow::~StatementWindow() = default;

QWidget* StatementWindow::Surface() const { return surface_; }

int StatementWindow::Pixels(double twips) const
{
    // Rounds half to even: at 15 twips per pixel, 90 twips give 6 pixels and 7.5 twips give 0.5,
    // which rounds to 0.
    return static_cast<int>(RoundHalfEven(twips / s_.screen.TwipsPerPixel()));
}

void StatementWindow::PlaceAtTwips(QWidget* child, int x, int y, int width, int height) const
{
    child->move(Pixels(x), Pixels(y));
    // A size is applied only when both values are positive, so the default zeros leave the child's
    // size alone.
    if (width > 0 && height > 0)
        child->resize(Pixels(width), Pixels(height));
}

void StatementWindow::CreateToolImages()
{
    for (int i = 0; i < 4; ++i) {
        auto* image = new ToolImage(surface_, StatementPictures::Tool(i, ToolPixels, false),
                                    StatementPictures::Tool(i, ToolPixels, true), frame_, s_.screen);
        image->setGeometry(Pixels(ToolLeftTwips[static_cast<size_t>(i)]), Pixels(30), ToolPixels, ToolPixels);
        if (ToolTips[static_cast<size_t>(i)] != 0)
            image->setToolTip(LoadResString(ToolTips[static_cast<size_t>(i)]));
        // The lambda captures i by value, so each image keeps its own tool index for RunTool.
        connect(image, &ToolImage::Activated, this, [this, i] { RunTool(i); });
        tools_[static_cast<size_t>(i)] = image;
    }
    // Raised after all the images so the frame is drawn over whichever one it outlines.
    frame_->raise();
}

StatementDrawContext StatementWindow::ContextFor(bool onWindow) const
{
    StatementDrawContext ctx;
    ctx.onWindow = onWindow;
    ctx.hoverY = hoverY_;
    // PrintScale multiplies font sizes in the drawing; zero or less counts as 1.
    ctx.printScale = s_.state.PrintScale > 0 ? s_.state.PrintScale : 1.0;
    ctx.fontName = TextOf(s_.project.UserFontName);
    if (ctx.fontName.isEmpty())
        ctx.fontName = QStringLiteral("Arial");
    ctx.fontCharset = s_.project.UserFontCharset;
    // An amount under the scroll bar could not be read whole.
    if (onWindow)
        ctx.rightInset = ScrollWidthTwips;
    return ctx;
}

NumberStyle StatementWindow::Numbers() const { return NumberStyle::Of(s_.state); }

OutputLocale StatementWindow::OutputLocaleOf() const
{
    OutputLocale locale;
    locale.system = s_.locale;
    locale.numbers = Numbers();
    locale.language = s_.language;
    locale.twipsPerPixel = s_.screen.TwipsPerPixel();
    // Without a today service the date is 0.
    locale.today = s_.today ? s_.today() : 0;
    return locale;
}

void StatementWindow::Redraw()
{
    image_.Cls();
    if (ShowsBackground() && !s_.background.isNull())
        image_.PaintPicture(s_.background, QRectF(0, 0, s_.background.width() * image_.UnitsPerPixel(),
                                                   s_.background.height() * image_.UnitsPerPixel()));
    // Drawing starts above the image by the scroll value, so a scroll of 400 places the first line
    // at y -400.
    const double top = -static_cast<double>(scroll_->Value());
    image_.SetCurrentX(0);
    image_.SetCurrentY(top);
    // Reset first so that a failed drawing leaves no stale folio for a click to drill into.
    hoverFolio_.reset();
    try {
        const StatementDrawResult drawn = DrawOn(image_, ContextFor(true));
        hoverFolio_ = drawn.hoverFolio;
        // endY minus the negative top gives the full height whatever the scroll: a top of -400 and
        // an endY of 2600 give 3000, plus ContentPad.
        contentHeight_ = drawn.endY - top + ContentPad();
    } catch (const std::exception&) {
        // A drawing that fails keeps what it drew so far.
    }
    // Painted after the statement so that it covers the rows scrolled under the top.
    PaintToolBar();
    AfterDraw();
    surface_->update();
}

void StatementWindow::PaintToolBar()
{
    if (s_.toolBar.isNull())
        return;
    // The image is only exposed as const, so the tool bar is painted onto it through a cast.
    QImage& picture = const_cast<QImage&>(image_.Image());
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, s_.toolBar);
}

void StatementWindow::LayOut()
{
    const int inner = surface_->height();
    const int top = Pixels(ScrollTopTwips);
    // At least one pixel high, even when the surface is shorter than the scroll bar's top.
    scroll_->setGeometry(surface_->width() - Pixels(ScrollWidthTwips), top, Pixels(ScrollWidthTwips),
                         std::max(1, inner - top));
    // The range comes from the drawing's height as it is now.
    Redraw();
    const double innerTwips = inner * static_cast<double>(s_.screen.TwipsPerPixel());
    if (contentHeight_ > innerTwips) {
        // The range is how far the content exceeds the window less ScrollAllowance: content 6000
        // twips, window 4000 and allowance 500 give 6000 - 3500 = 2500.
        const double range = contentHeight_ - (innerTwips - ScrollAllowance());
        // Clamped to 0..INT32_MAX because the scroll value is a 32-bit integer.
        scroll_->SetValueMax(static_cast<int32_t>(std::clamp(range, 0.0, double(INT32_MAX))));
        scroll_->show();
    } else {
        scroll_->hide();
        scroll_->SetValueMax(0);
        // Content that fits is shown from its top; a leftover offset would hide its first rows.
        if (scroll_->Value() != 0)
            scroll_->SetValue(0);
    }
    // Drawn again because the scroll value and the bar's visibility may have changed since the
    // measuring pass.
    Redraw();
}

void StatementWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (isMinimized())
        return;
    // The image must match the surface before LayOut, which draws into it and reads the surface
    // height.
    image_.Resize(surface_->size());
    LayOut();
}

void StatementWindow::SurfaceMouseMove(QPoint pixels)
{
    // Any move over the drawing hides the tool frame.
    frame_->hide();
    const QPoint twips(s_.screen.ToTwips(pixels.x()), s_.screen.ToTwips(pixels.y()));
    const double y = HoverYAt(twips);
    // Redraws only when the y, as HoverYAt reads it, changes.
    if (y == hoverY_)
        return;
    hoverY_ = y;
    Redraw();
}

void StatementWindow::SurfaceMouseUp(Qt::MouseButton button)
{
    // Nothing happens while busy, when no row is under the pointer, when the folio is 0 or below,
    // or without a drill-down service.
    if (busy_ || !hoverFolio_ || hoverFolio_->Raw() <= 0 || !s_.drillDown)
        return;
    const QString account = s_.project.Chart.AccountNameOfFolio(*hoverFolio_);
    const DateSerial date = DrillDownDate();
    // The window stays disabled while the drill-down window is built and shown; the middle button
    // does nothing.
    const DisabledWhile window(*this);
    if (button == Qt::LeftButton)
        s_.drillDown(DrillDownKind::RunningBalance, date, account);
    else if (button == Qt::RightButton)
        s_.drillDown(DrillDownKind::Ledger, date, account);
}

void StatementWindow::RunTool(int i)
{
    // The window shows no figures after a failed computation: a printout, draft, copy or file
    // of that would read as a statement of no balances.
    if (computationFailed_) {
        s_.prompt.Message(NoStatementText, MessageButtons::Ok);
    } else {
        // File errors raised by any tool are shown through the prompt and do not propagate.
        RunReportingFileErrors(s_.prompt, [&] {
            switch (i) {
            case PrintTool: PrintStatement(); break;
            // The e-mail body and the copied texts render every row of the statement.
            case MailTool: InJob(ProcessingCaption(), [this] { Mail(); }); break;
            case CopyTool: InJob(ProcessingCaption(), [this] { Copy(); }); break;
            case ExportTool: Export(); break;
            default: break;
            }
        });
    }
    // Whatever the outcome, the frame hides and the tool's image returns to its resting look.
    frame_->hide();
    tools_[static_cast<size_t>(i)]->Rest();
}

void StatementWindow::PrintStatement()
{
    // While another job holds the window, the guard converts to false and the print is dropped.
    const DisabledWhile busy = HoldBusy();
    if (!busy)
        return;
    PrintServices print{s_.printers, s_.prompt, s_.showPrintSetup};
    // Each copy is drawn from 0,0 and not from the scroll offset, so the whole statement reaches
    // the paper.
    PrintReportCopies(print, s_.state, s_.screen.TwipsPerPixel(), this, [this](DrawingSurface& target) {
        if (ShowsBackground() && !s_.background.isNull())
            target.PaintPicture(s_.background, QRectF(0, 0, target.ScaleWidth(), target.PageHeight()));
        target.SetCurrentX(0);
        target.SetCurrentY(0);
        // Each Print() with no text moves down one line.
        for (int k = 0; k < PrinterLeadLines(); ++k)
            target.Print();
        DrawOn(target, ContextFor(false));
        target.EndDoc();
    });
    // The set-up dialog leaves its scale in the shared state; resetting it keeps the window's next
    // drawing at screen size.
    s_.state.PrintScale = 1.0f;
    // Nothing is highlighted after a print until the pointer moves again.
    hoverY_ = -1;
    Redraw();
}

void StatementWindow::CopyTexts(const QString& text, const QString& rtf)
{
    // Cleared first so that no older clipboard format stays beside the new text and RTF pair.
    s_.clipboard.Clear();
    s_.clipboard.SetTextAndRtf(text, RtfText::DocumentBytes(rtf));
}

void StatementWindow::MailDraft(const QString& baseName, const QString& body, const QString& subject)
{
    try {
        ComposeMailDraft(baseName, body, subject, MailDraftTarget{s_.mailFolder, s_.producer, s_.shell});
    } catch (const std::exception&) {
        // The draft is a convenience; the mail program reports its own troubles.
    }
}

bool StatementWindow::ExportStatement(const QStringList& patterns,
                                      const std::function<ExportFile(const QString& ext)>& build)
{
    const DisabledWhile busy = HoldBusy();
    // False without a dialog service as well as while busy, so the caller sees that no file was
    // written.
    if (!busy || !s_.showSaveDialog)
        return false;
    const std::optional<ExportChoice> choice = ChooseExportFile(
        s_.state, [&] { s_.showSaveDialog(this, patterns, LoadResString(166), LoadResString(165)); });
    // A cancelled dialog yields no choice and no file.
    if (!choice)
        return false;
    return RunReportingFileErrors(s_.prompt, [&] {
        // The CharacterLoss that SaveAskingBeforeLoss settles is handed to the save of the built
        // file.
        SaveAskingBeforeLoss(s_.prompt, patterns, [&](CharacterLoss loss) {
            InJob(QStringLiteral("Saving"), [&] {
                const ExportFile file = build(choice->type);
                if (choice->type == QStringLiteral("rtf"))
                    Copy();
                SaveExportFile(choice->path, file, loss);
            });
        });
    });
}

void StatementWindow::InJob(const QString& caption, const std::function<void()>& work)
{
    // The window's outputs leave the statement as it was shown: keys typed meanwhile still count.
    RunProjectJob(*this, KeepingTypeAhead(caption), s_.project, s_.state, s_.screen, work);
}

DisabledWhile StatementWindow::HoldBusy()
{
    return DisabledWhile({.keepFocusIn = this, .busyFlag = &busy_});
}

bool StatementWindow::Compute(const std::function<void(ProgressHook&)>& work)
{
    const std::optional<int> failure = RunJournalPass(*this, s_.project, s_.state, s_.screen, [&](ProgressHook& progress) {
        // A RuntimeError or bad_alloc from the work becomes its error number inside the journal
        // pass; Outcome records and reports it after the pass has returned.
        return FailureOf([&] { work(progress); });
    });
    return Outcome(failure);
}

bool StatementWindow::Rearrange(const std::function<void()>& work)
{
    // Rearranging no figures brings none back: only a computation ends a failed state.
    const std::optional<int> failure = FailureOf(work);
    return failure ? Outcome(failure) : true;
}

void StatementWindow::RefuseDates(const QString& refusal)
{
    // Flagged before DropFigures so that the tools refuse at once; the message comes after the
    // window is emptied.
    computationFailed_ = true;
    DropFigures();
    s_.prompt.Message(refusal, MessageButtons::Ok);
}

bool StatementWindow::Outcome(std::optional<int> failure)
{
    // A success clears the failed state, so a good computation lets the tools send again.
    computationFailed_ = failure.has_value();
    if (failure)
        ReportFileError(*failure, s_.prompt);
    return !computationFailed_;
}

void StatementWindow::TakeDateBox(CalanderForm& box)
{
    // The window filters the box's events in order to swallow the repeats of a held Return.
    box.DateX()->installEventFilter(this);
    TellRefusedInput(*box.DateX(), s_.prompt);
    dateTexts_.push_back(box.DateX());
}

bool StatementWindow::DateKeyIsEnter(int16_t& keyAscii) const
{
    if (keyAscii == ReportKeys::Enter)
        return true;
    // Any other key goes to RefuseDateKey, which receives keyAscii by reference.
    RefuseDateKey(keyAscii, s_.locale, s_.prompt);
    return false;
}

bool StatementWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A repeated Return is swallowed only when it comes from a registered date box; every other
    // event goes on to the base filter.
    if (RepeatsHeldReturn(*event) && std::find(dateTexts_.begin(), dateTexts_.end(), watched) != dateTexts_.end())
        return true;
    return QMainWindow::eventFilter(watched, event);
}
