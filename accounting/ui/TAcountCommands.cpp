// The journal window's doors to the project commands, the invoice print, the chart-of-accounts
// editor and the settings window: the tool images, the project panel and the panel buttons.
#include "accounting/dialogs/ControlHandOvers.h"
#include "controls/LoadSave.h"
#include "accounting/ui/ExportDialogShowing.h"
#include "controls/Printformer.h"
#include "controls/SessionEndAnswer.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"
#include "accounting/dialogs/ConfigAccounts.h"
#include "accounting/dialogs/ExtraEntryNotes.h"
#include "accounting/dialogs/QXMainsettings.h"
#include "accounting/print/InvoicePrint.h"
#include "accounting/ui/CalculatorOpener.h"
#include "accounting/ui/EntryEditing.h"
#include "accounting/ui/JournalWidgets.h"
#include "accounting/ui/LedgerOpeners.h"
#include "accounting/ui/PanelCloser.h"
#include "accounting/ui/StatementOpeners.h"
#include "accounting/ui/PanelHelpTexts.h"
#include "accounting/ui/RunningOpeners.h"
#include "accounting/ui/ProjectCommands.h"
#include "accounting/ui/TAcount.h"
#include "accounting/ui/TypingSpot.h"
#include "common/ChangeMark.h"
#include <QApplication>
#include <QPushButton>
#include <QSessionManager>
#include <optional>

struct JournalCommandTools {
    JournalCommandTools(TAcount& window, JournalServices& s)
        : loadSave(FileDialogHandOverOf(s.state), s.prompt, ProgramFont{&s.project.UserFontName, &s.project.UserFontCharset},
                   s.screen),
          project(ProjectCommandServices{s.project, s.state, s.prompt, s.exit, s.locale, loadSave, window, s.screen}),
          services(s), sessionAnswer([&s] { return s.project.Revision(); })
    {
    }

    Printers& ThePrinters()
    {
        if (services.printers) return *services.printers;
        if (!ownPrinters) ownPrinters = Printers::Installed();
        return *ownPrinters;
    }

    std::function<void(QWidget*)> PrintSetup()
    {
        if (services.showPrintSetup) return services.showPrintSetup;
        return [this](QWidget* owner) {
            if (!ownPrintformer)
                ownPrintformer = std::make_unique<Printformer>(ThePrinters(), PrintSetupHandOverOf(services.state), services.prompt,
                                                               services.screen);
            ownPrintformer->ShowModal(owner);
        };
    }

    Clipboard& TheClipboard() { return services.clipboard ? *services.clipboard : ownClipboard; }
    ShellOpen& Shell() { return services.shell ? *services.shell : ownShell; }

    LoadSave loadSave;
    ProjectCommands project;
    JournalServices& services;
    QPointer<ConfigAccounts> chartEditor;
    // One settings window: a second click moves the open one to the pointer.
    QPointer<QXMainsettings> settingsWindow;
    std::unique_ptr<LedgerOpeners> ledgers;
    std::unique_ptr<StatementOpeners> statements;
    std::array<QPixmap, 8> toolPictures;  // the resting look of tool images 1 to 7
    // The session's end as the user answered it: the quit it makes asks no more.
    SessionEndAnswer sessionAnswer;

private:
    std::optional<Printers> ownPrinters;
    std::unique_ptr<Printformer> ownPrintformer;
    SystemClipboard ownClipboard;
    DesktopShellOpen ownShell;
};

void TAcount::JournalCommandToolsDeleter::operator()(JournalCommandTools* tools) const { delete tools; }

namespace {
// Where a press and its release count as on a tool image, in twips from its corner.
constexpr int ReleaseInside = 450;
constexpr int FrameBandLow = 10;
constexpr int FrameBandHigh = 440;

bool Within(QPoint twips, int low, int high)
{
    return twips.x() >= low && twips.x() <= high && twips.y() >= low && twips.y() <= high;
}
}  // namespace

void TAcount::AttachCommands()
{
    tools_.reset(new JournalCommandTools(*this, s_));

    // The hover frame is only a look: the tool image under it takes the mouse.
    buttonBorderOver_->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 1; i <= 7; ++i) {
        ImageButton* image = calcButton_[static_cast<size_t>(i)];
        tools_->toolPictures[static_cast<size_t>(i)] = image->pixmap();
        connect(image, &ImageButton::Pressed, this, [this, i] { ToolImagePressed(i); });
        connect(image, &ImageButton::Hovered, this, [this, i](QPoint at) { ToolImageMoved(i, at); });
        connect(image, &ImageButton::Released, this, [this, i](QPoint at) { ToolImageReleased(i, at); });
    }

    using Button = ProjectButton;
    auto project = [this](Button b) { return projectButtons_[static_cast<size_t>(b)]; };
    connect(project(Button::NewJEntries), &SuperButton::Click, this, &TAcount::NewJEntries_Click);
    connect(project(Button::OpenPrject), &SuperButton::MouseDown, this, [this](int16_t&, int16_t&, float&, float&) {
        HideProjectPanel();
        LoadDATA(0);
    });
    connect(project(Button::Saveit), &SuperButton::Click, this, [this] {
        HideProjectPanel();
        SaveFile(0);
    });
    connect(project(Button::SaAsAccount), &SuperButton::MouseUp, this, [this](int16_t&, int16_t&, float&, float&) {
        HideProjectPanel();
        SaveFile(1);
    });
    auto helpOnMove = [this](SuperButton* button, std::function<QString()> text) {
        connect(button, &SuperButton::MouseMove, this, [this, text](int16_t&, int16_t&, float&, float&) {
            if (HelpMode()) Helper(text());
        });
    };
    helpOnMove(project(Button::NewJEntries), &ProjectHelp::NewProject);
    helpOnMove(project(Button::SaAsAccount), &ProjectHelp::SaveAs);
    // The panel goes away as soon as a key is typed or the window is pressed outside it, and when
    // another window takes the focus. A move of the focus within the window is no reason: the
    // keeper gives the keys back to the line typed in right after the click that opened it.
    projectPanelCloser_ = new PanelCloser(*newEMain_, *calcButton_[7], [this] { HideProjectPanel(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && newEMain_->isVisible() && now->window() != newEMain_->window()) HideProjectPanel();
    });

    for (size_t k = 0; k < panelButtons_.size(); ++k)
        helpOnMove(panelButtons_[k], [this, k] {
            return PanelHelpTexts::WindowButton(static_cast<int>(k), panelButtons_[k]->Caption());
        });
    helpOnMove(userOps_, &PanelHelpTexts::Settings);
    connect(PanelButton(Panel::EditAccounts), &SuperButton::Click, this, &TAcount::EditAccounts_Click);
    tools_->ledgers = std::make_unique<LedgerOpeners>(*this, s_, tools_->ThePrinters(), tools_->PrintSetup());
    connect(PanelButton(Panel::TAcountSelection), &SuperButton::Click, this,
            [this] { tools_->ledgers->TAcountSelection_Click(); });
    AttachRunningOpeners(*this, s_, *tools_->ledgers, tools_->TheClipboard(), tools_->Shell(), tools_->loadSave);
    AttachCalculatorOpener(*this, s_, tools_->TheClipboard(), *calcButtons0_, *calcGr0_);
    AttachStatementOpeners();
    connect(userOps_, &SuperButton::Click, this, &TAcount::UserOps_Click);
    WatchProjectEdits();
}

// --- Unsaved changes --------------------------------------------------------------------------

void TAcount::WatchProjectEdits()
{
    // The project counts its own edits; the caption hears of them from the commands.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        SessionEnding(SaveChangesQuestion::SessionEndOf(manager));
    });
}

bool TAcount::SessionEnding(const SaveChangesQuestion::SessionEnd& session)
{
    return tools_->sessionAnswer.Ask(
        session, [this](const SaveChangesQuestion::SessionEnd& asking) { return tools_->project.MayEndSession(asking); });
}

bool TAcount::MayLeaveProject()
{
    if (!tools_)
        return true;
    // Typed after the session's question was answered: that answer does not cover it.
    StoreTypedBox();
    if (tools_->sessionAnswer.CoversClose())
        return true;
    return tools_->project.MayLeaveProject();
}

void TAcount::ResetProjectChanges()
{
    if (tools_)
        tools_->project.ResetChanges();
}

bool TAcount::ProjectChanged() const
{
    return tools_ && tools_->project.Changes().Check();
}

// --- Tool images ------------------------------------------------------------------------------
// A pressed tool image shows its grey picture until the pointer leaves it or the button is
// released; the picture is swapped rather than the image hidden, so that the image keeps the
// mouse until the release.

void TAcount::ToolImagePressed(int i)
{
    calcButton_[static_cast<size_t>(i)]->setPixmap(greyButton_[static_cast<size_t>(i)]->pixmap());
}

void TAcount::ShowToolImage(int i)
{
    calcButton_[static_cast<size_t>(i)]->setPixmap(tools_->toolPictures[static_cast<size_t>(i)]);
}

void TAcount::ToolImageMoved(int i, QPoint at)
{
    const QPoint twips(s_.screen.ToTwips(at.x()), s_.screen.ToTwips(at.y()));
    if (Within(twips, FrameBandLow, FrameBandHigh)) {
        if (toolFrameAt_ != i || toolPointerX_ != twips.x()) {
            buttonBorderOver_->move(calcButton_[static_cast<size_t>(i)]->x(), buttonBorderOver_->y());
            buttonBorderOver_->show();
            toolFrameAt_ = i;
        }
        toolPointerX_ = twips.x();
    } else {
        buttonBorderOver_->hide();
        ShowToolImage(i);
    }
}

void TAcount::ToolImageReleased(int i, QPoint at)
{
    const QPoint twips(s_.screen.ToTwips(at.x()), s_.screen.ToTwips(at.y()));
    if (Within(twips, 0, ReleaseInside)) {
        switch (i) {
        case 1: PrintInvoice(); break;
        case 5: LoadDATA(0); break;
        case 6: SaveFile(0); break;
        case 7:
            if (newEMain_->isVisible()) {
                HideProjectPanel();
            } else {
                // The keys stay with the box typed in: the panel is a tool's, not a place.
                newEMain_->show();
                newEMain_->raise();
                projectPanelCloser_->Watch();
            }
            break;
        default: break;  // copy, paste and delete belong to the entry commands
        }
    }
    buttonBorderOver_->hide();
    ShowToolImage(i);
}

// --- Project commands -------------------------------------------------------------------------

void TAcount::LoadDATA(int32_t Ld) { tools_->project.LoadDATA(Ld); }
void TAcount::SaveFile(int16_t Index) { tools_->project.SaveFile(Index); }
QString TAcount::PlainCaption() const
{
    return ChangeMark::Unmarked(windowTitle(), ProjectCommands::CaptionStart());
}
void TAcount::NewJEntries_Click() { tools_->project.NewJEntries_Click(); }

// --- Invoice ----------------------------------------------------------------------------------

void TAcount::PrintInvoice()
{
    PrintServices print{tools_->ThePrinters(), s_.prompt, tools_->PrintSetup()};
    Invoice_Print(s_.project, s_.state, s_.locale, print, this);
}

// --- Chart of accounts and settings -----------------------------------------------------------

void TAcount::EditAccounts_Click()
{
    JournalCommandTools& t = *tools_;
    ConfigAccounts editor(ConfigAccountsServices{s_.project, s_.state, s_.prompt, t.TheClipboard(), t.Shell(),
                                                 t.ThePrinters(), t.PrintSetup(), s_.screen, {}});
    t.chartEditor = &editor;
    connect(&editor, &ConfigAccounts::CloseStarted, this, [this] {
        // The search listing shows the old names; it loads afresh when next used.
        if (SearchJournal) SearchJournal->close();
        tools_->ledgers->Defaults().Unload(DrillDownLedger);
        EmptyAccountLists();
    });
    connect(&editor, &ConfigAccounts::ChartChanged, this, [this] {
        FillAccountLists(s_.project.Chart);
        // The page goes back to its start under the line typed in, which keeps the keys.
        entries_->Typing().FollowKeptLine();
        scrollAcc_->SetValue(0);
    });
    editor.ShowModal();
    t.project.Changes().Check();
}

LedgerOpeners& TAcount::Ledgers() const { return *tools_->ledgers; }

// --- Statements -------------------------------------------------------------------------------

void TAcount::AttachStatementOpeners()
{
    JournalCommandTools& t = *tools_;
    SaveDialogOpener saveDialog = [this](QWidget* owner, const QStringList& patterns, const QString& caption,
                                         const QString& okCaption) {
        ShowExportDialog(tools_->loadSave, owner, patterns, caption, okCaption, s_.project.ProjectPath);
    };
    t.statements = std::make_unique<StatementOpeners>(
        *this, s_,
        StatementOpenerTools{t.ThePrinters(), t.PrintSetup(), std::move(saveDialog), t.TheClipboard(), t.Shell(),
                             t.ledgers->Defaults()});
    connect(PanelButton(Panel::Trial_Button), &SuperButton::Click, this, [this] { tools_->statements->Trial_Button_Click(); });
    connect(PanelButton(Panel::Income_Button), &SuperButton::Click, this,
            [this] { tools_->statements->Income_Button_Click(); });
    connect(PanelButton(Panel::Balance_Button), &SuperButton::Click, this,
            [this] { tools_->statements->Balance_Button_Click(); });
}

StatementOpeners& TAcount::Statements() const { return *tools_->statements; }

void TAcount::CloseIncomeStatement()
{
    if (tools_ && tools_->statements)
        tools_->statements->CloseIncomeStatement();
}

void TAcount::CloseSingleLedgersAndStatements()
{
    if (tools_ && tools_->statements) {
        tools_->statements->CloseIncomeStatement();
        tools_->statements->CloseTrialBalance();
    }
    if (SearchJournal)
        SearchJournal->close();
    // The drill-down ledgers are made afresh, from the new project, at the next drill-down.
    if (tools_ && tools_->ledgers) {
        tools_->ledgers->Defaults().Unload(DrillDownLedger);
        tools_->ledgers->Defaults().Unload(DrillDownRunningBalance);
    }
}

void TAcount::ProjectReplaced()
{
    if (!entries_) return;
    entries_->Typing().Forget();
    entries_->DropDateBox();
}

void TAcount::StoreTypedBox()
{
    if (entries_) entries_->StoreTypedBox();
}

void TAcount::CloseChartEditor()
{
    if (tools_->chartEditor) tools_->chartEditor->close();
}

void TAcount::UserOps_Click()
{
    QPointer<QXMainsettings>& w = tools_->settingsWindow;
    if (!w) {
        w = new QXMainsettings(
            QXMainsettingsServices{s_.project, s_.state, s_.settings, s_.prompt, s_.locale, s_.screen, {}, {}}, this);
        connect(w, &QXMainsettings::RowFontChanged, this,
                [this](const QString& fontName, int16_t) { ApplySettingsFont(fontName); });
        // The settings are edited in place; OK is the window's only way out.
        connect(w->OKu(), &QPushButton::clicked, this, [this] { tools_->project.Changes().Check(); });
    }
    w->ShowAtPointer(s_.pointerPosition());
}

void TAcount::ApplySettingsFont(const QString& fontName)
{
    for (Row& row : rows_)
        for (QWidget* w : {static_cast<QWidget*>(row.journalId), static_cast<QWidget*>(row.folio),
                           static_cast<QWidget*>(row.accountName), static_cast<QWidget*>(row.amount),
                           static_cast<QWidget*>(row.note), static_cast<QWidget*>(row.dateLabel),
                           static_cast<QWidget*>(row.lrec)}) {
            QFont f = w->font();
            f.setFamily(fontName);
            w->setFont(f);
        }
}
