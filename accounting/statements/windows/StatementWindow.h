#pragma once
// What the trial balance, income statement and balance sheet windows share: a kept drawing
// of the statement under the tool bar, drawn by the statement's one routine at minus the
// scroll value; the row under the pointer and the drill-down of a click into the ledgers; the
// scroll range from the drawing's height; the four tool images; and one guard that refuses a
// second computation, print or export while one runs.
#include "accounting/ledgers/outputs/ExportFile.h"
#include "accounting/ledgers/outputs/OutputLocale.h"
#include "accounting/statements/windows/StatementDrawing.h"
#include "accounting/statements/windows/StatementWindowServices.h"
#include "controls/DisabledWhile.h"
#include "controls/ImageSurface.h"
#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class ButtonUd;
class CalanderForm;
class ProgressHook;
class QelVerticalScroll;
class ToolImage;
class StatementSurface;

class StatementWindow : public QMainWindow {
    Q_OBJECT
public:
    enum Tool { PrintTool = 0, MailTool = 1, CopyTool = 2, ExportTool = 3 };

    StatementWindow(StatementWindowServices services, QWidget* owner, QSize designTwips);
    ~StatementWindow() override;

    // Clears the drawing and draws the statement at minus the scroll value, then the tool-bar
    // background over its top.
    void Redraw();
    // The scroll bar's range from the last drawing's height, then a redraw.
    void LayOut();

    // The pointer over the drawing (pixels of the surface) and a button coming up there.
    void SurfaceMouseMove(QPoint pixels);
    void SurfaceMouseUp(Qt::MouseButton button);
    // Tool image i came up: print, e-mail, copy or export. A failure of any of them is shown
    // through the file-error message.
    void RunTool(int i);
    // What the tools say when there is no statement to send.
    static const QString NoStatementText;

    QelVerticalScroll* ScrollBar() const { return scroll_; }
    ToolImage* CalcButton(int i) const { return tools_[static_cast<size_t>(i)]; }
    ButtonUd* ButtonBorderOver() const { return frame_; }
    QWidget* Surface() const;
    const QImage& Picture() const { return image_.Image(); }
    std::optional<Currency> HoverFolio() const { return hoverFolio_; }
    double HoverY() const { return hoverY_; }
    // The whole drawing's height in twips with the room below it; sets the scroll range.
    double ContentHeight() const { return contentHeight_; }
    bool Busy() const { return busy_; }

protected:
    // The statement's drawing routine on `target`.
    virtual StatementDrawResult DrawOn(DrawingSurface& target, const StatementDrawContext& ctx) = 0;
    // Room kept below the drawing, and how much of the window the scroll range leaves shown.
    virtual double ContentPad() const = 0;
    virtual double ScrollAllowance() const = 0;
    // The date the drill-down ledgers end at: the day the date box holds as it stands.
    virtual DateSerial DrillDownDate() const = 0;
    // The pointer's y as the statement reads it (the balance sheet ignores its right strip).
    virtual double HoverYAt(QPoint twips) const { return twips.y(); }
    // After each drawing on the window.
    virtual void AfterDraw() {}
    // The background picture under the window's drawing and under every printed copy.
    virtual bool ShowsBackground() const { return false; }
    // Lines printed before the statement on paper.
    virtual int PrinterLeadLines() const { return 0; }

    virtual void Mail() = 0;
    virtual void Copy() = 0;
    virtual void Export() = 0;

    // Print set-up dialog, then one document per copy; PrintScale is 1 again afterwards,
    // whatever happened, so the window never stays drawn at the print's scale.
    void PrintStatement();
    // The clipboard gets the plain text and the RTF document together.
    void CopyTexts(const QString& text, const QString& rtf);
    // The e-mail draft; the mail program reports its own troubles.
    void MailDraft(const QString& baseName, const QString& body, const QString& subject);
    // The save dialog with these types; then the file the builder makes for the chosen type.
    // An RTF file also puts the statement on the clipboard. True when a file was written.
    bool ExportStatement(const QStringList& patterns, const std::function<ExportFile(const QString& ext)>& build);

    // A computation, print or export holds the window; a second one is refused meanwhile (the
    // guard converts to false). The drawing takes no clicks and the date box that had the focus
    // has it back after, whichever way the work ends.
    [[nodiscard]] DisabledWhile HoldBusy();

    StatementDrawContext ContextFor(bool onWindow) const;
    OutputLocale OutputLocaleOf() const;
    NumberStyle Numbers() const;
    // Runs a computation as a job: the window disabled, the progress window shown, owned by this
    // window, and stepped through the hook. The progress window is gone again before a
    // failure shows the file-error message of its number. False after a failure: the window
    // then drops its figures, and its title names no date, since none was computed.
    bool Compute(const std::function<void(ProgressHook&)>& work);
    // The figures, already computed, rearranged (another layout): a failure counts as a failed
    // computation and is shown the same way. False after a failure.
    bool Rearrange(const std::function<void()>& work);
    // True from a failed computation until the window's figures are replaced again; the tools
    // then send nothing and say so.
    bool ComputationFailed() const { return computationFailed_; }
    // Dates the statement cannot be computed for (no date, or a period that ends before it
    // starts): counted as a failed computation; the window drops its figures, then says so.
    void RefuseDates(const QString& refusal);
    // The window shows no statement at all, and lays itself out for that.
    virtual void DropFigures() = 0;
    // The statement's date box, built by the statement: its typed characters and its length
    // limit tell what they leave out, and a held Return recomputes on its first press only.
    void TakeDateBox(CalanderForm& box);
    // A date box takes what DateBoxTakes lets through, telling what it refuses; true for Enter,
    // which recomputes.
    bool DateKeyIsEnter(int16_t& keyAscii) const;
    // Places a child at designed twips (x, y) with a designed size.
    void PlaceAtTwips(QWidget* child, int x, int y, int width = 0, int height = 0) const;
    int Pixels(double twips) const;

    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    StatementWindowServices s_;

private:
    // Renders or sends the figures as a job over this window.
    void InJob(const QString& caption, const std::function<void()>& work);
    bool Outcome(std::optional<int> failure);
    void CreateToolImages();
    void PaintToolBar();

    StatementSurface* surface_ = nullptr;
    ImageSurface image_;
    QelVerticalScroll* scroll_ = nullptr;
    ButtonUd* frame_ = nullptr;
    std::array<ToolImage*, 4> tools_{};
    std::vector<const QObject*> dateTexts_;  // the texts of the date boxes
    std::optional<Currency> hoverFolio_;
    double hoverY_ = -1;
    double contentHeight_ = 0;
    bool busy_ = false;
    bool computationFailed_ = false;
};
