/*
 * Builds the editor's main window: a strip of tool buttons, open and save pictures and a hidden
 * find panel above a cSheet that fills the rest. Buttons come from a table and are found again by
 * object name to wire each to a sheet command; the busy ones run greyed under an hourglass. Once a
 * command ends, the keys go back to the current cell by a deferred job. One event filter serves
 * Enter in the find box and presses on the pictures. Closing and the session's end both ask about
 * unsaved changes, and sessionAnswer_ keeps the session's answer so the close does not ask again.
 */
#include "csveditor/ui/mySpread.h"
#include "controls/HoldingSize.h"

#include "csveditor/ui/SpreadButton.h"
#include "csveditor/ui/ToolPictures.h"
#include "controls/ArialFont.h"
#include "controls/DisabledWhile.h"
#include "controls/SaveChangesQuestion.h"
#include "csveditor/data/SheetFile.h"
#include "platform/HeldKeys.h"
#include "platform/PendingEvents.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSessionManager>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {
// The sheet sits this many pixels down; resizeEvent gives it the window's height less the same
// amount.
constexpr int SheetTop = 64;
// Twips, as every tool position is; divided by 15 it puts the buttons and pictures 4 pixels from
// the top.
constexpr int ToolTopTwips = 60;
const QColor ToolBarBack(0xF0, 0xF0, 0xF0);

// One button of the tool table, with position and size in twips; an empty tip leaves the button
// without a tooltip.
struct ToolDesign {
    const char* name;
    const char* caption;
    int left, width, height;
    uint32_t colour;
    const char* tip;
};
}  // namespace

// prompt_ is taken before services is moved into the sheet. The sheet exists before the tools are
// made, and resize comes before HoldingSize so that it starts from the final size.
mySpread::mySpread(SheetServices services, QString commandLine, QWidget* parent)
    : QWidget(parent), commandLine_(std::move(commandLine)) {
    const int tpp = services.twipsPerPixel;
    prompt_ = &services.prompt;
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToolBarBack);
    setPalette(palette);
    setFont(ArialFont(9));
    setWindowTitle(ProgramCaption());
    sheet_ = new cSheet(std::move(services), this);
    sheet_->move(0, SheetTop);
    MakePictures();
    MakeTools();
    MakeFindPanel();
    // Twips turned to pixels by the screen's own ratio: with 15 twips a pixel the window opens at
    // 960 by 454.
    resize(14400 / tpp, 6810 / tpp);
    HoldingSize::KeepControlsInside(*this);
    // The answer reads the model's revision through this function whenever it needs it.
    sessionAnswer_ = new SessionEndAnswer([this] { return sheet_->Model().Revision(); }, this);
    // The result of SessionEnding is not used here; only the answer it records counts later, in
    // closeEvent.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        SessionEnding(SaveChangesQuestion::SessionEndOf(manager));
    });
}

// Returns what the answer object decides; the question it may ask names the file from its path and
// saves through SaveFile(1) if the user chooses to save.
bool mySpread::SessionEnding(const SaveChangesQuestion::SessionEnd& session) {
    cSheet& sheet = *sheet_;
    return sessionAnswer_->Ask(session, [this, &sheet](const SaveChangesQuestion::SessionEnd& asking) {
        return SaveChangesQuestion::MayEndSession(asking, *prompt_, sheet.Changes(),
                                                  SaveChangesQuestion::DocumentName(sheet.Model().FilePath()),
                                                  [&sheet] { return sheet.SaveFile(1); });
    });
}

mySpread::~mySpread() = default;

// Every twip value is divided by 15: InsertRow's 1920, 1212 and 792 give left 128, width 80 and
// height 52 pixels.
SpreadButton* mySpread::MakeButton(const QString& name, const QString& caption, int leftTwips, int widthTwips,
                                   int heightTwips, uint32_t renderColour, const QString& tip) {
    auto* button = new SpreadButton(this);
    button->setObjectName(name);
    button->setGeometry(leftTwips / 15, ToolTopTwips / 15, widthTwips / 15, heightTwips / 15);
    button->SetBackColor(0xE0E0E0);
    button->SetBorder(3);
    button->SetFontSize(9);
    button->SetRenderColor(renderColour);
    button->SetCaption(caption);
    if (!tip.isEmpty()) button->setToolTip(tip);
    return button;
}

void mySpread::MakeTools() {
    // Each name is the key that Tool looks up below, so the name, not the caption, decides which
    // command a button runs.
    static const ToolDesign designs[] = {
        {"InsertRow", "Insert\r\nRow", 1920, 1212, 792, 0x01B207, "Insert Row (CTRL-I)"},
        {"DeleteColumn", "Insert\r\nColumn", 3180, 1212, 792, 0x01B207, ""},
        {"DeleteRow", "Delete\r\nRow", 4500, 972, 792, 0x0000FF, ""},
        {"DeleteCol", "Delete\r\nColumn", 5520, 972, 792, 0x0000FF, ""},
        {"SortColumnAZ", "Sort\r\nColumn\r\nA-Z", 6600, 972, 792, 0x00B1C7, ""},
        {"SortColumnZA", "Sort\r\nColumn\r\nZ-A", 7620, 972, 792, 0x00B1C7, ""},
        {"SearchFn", "Find", 8700, 915, 795, 0xC00000, ""},
        {"LockTitles", "Show/Hide\r\nTitles", 9720, 1215, 795, 0x800080, "Show or Hide titles..."},
        {"uSx", "Show/Hide\r\nTotals", 10980, 1215, 795, 0x800080,
         "Show or Hide totals of all numbers in columns and rows..."},
        {"CellWth", "Cell\r\nWidth", 12240, 855, 795, 0x800080, ""},
    };
    for (const ToolDesign& design : designs)
        tools_.push_back(MakeButton(QString::fromLatin1(design.name), QString::fromLatin1(design.caption), design.left,
                                    design.width, design.height, design.colour, QString::fromLatin1(design.tip)));
    // Tool must find the name, since its result is connected as it stands.
    const auto busy = [this](const char* name, std::function<void()> operation) {
        SpreadButton* button = Tool(QString::fromLatin1(name));
        connect(button, &SpreadButton::Click, this, [this, button, operation] { RunBusy(button, operation); });
    };
    busy("InsertRow", [this] { sheet_->InsertRow(); });
    busy("DeleteColumn", [this] { sheet_->InsertCol(); });
    busy("DeleteRow", [this] { sheet_->DelRow(); });
    busy("DeleteCol", [this] { sheet_->DelCol(); });
    busy("SortColumnAZ", [this] { sheet_->SortRows(0); });
    busy("SortColumnZA", [this] { sheet_->SortRows(1); });
    // These commands run straight, without the busy look, and then hand the keys back.
    connect(Tool(QStringLiteral("LockTitles")), &SpreadButton::Click, this, [this] {
        sheet_->TitleOffs();
        GiveKeysToCurrentCell();
    });
    connect(Tool(QStringLiteral("uSx")), &SpreadButton::Click, this, [this] {
        sheet_->TotalOff();
        GiveKeysToCurrentCell();
    });
    connect(Tool(QStringLiteral("CellWth")), &SpreadButton::Click, this, [this] {
        sheet_->SetCellSz();
        GiveKeysToCurrentCell();
    });
    // The panel lies over the tool strip; the focus goes to its box, not back to the cell.
    connect(Tool(QStringLiteral("SearchFn")), &SpreadButton::Click, this, [this] {
        searchFrm_->show();
        searchFrm_->raise();
        findR_->setFocus();
    });
}

// A linear search by object name that returns the first match, or nullptr if no button has the
// name.
SpreadButton* mySpread::Tool(const QString& name) const {
    for (SpreadButton* button : tools_)
        if (button->objectName() == name) return button;
    return nullptr;
}

// The inner scope ends the busy state, re-enabling the button, before the focus moves to the cell.
void mySpread::RunBusy(SpreadButton* button, const std::function<void()>& operation) {
    {
        // The button greyed and the hourglass up while it runs, both given back however it ends.
        const DisabledWhile busy(*button, {.hourglass = true});
        operation();
    }
    GiveKeysToCurrentCell();
}

void mySpread::GiveKeysToCurrentCell() {
    // A command started under a held key runs once the key has been handled; the cell takes
    // the keys after it, or the command would close the editor again.
    PendingEvents::RunUnheld(sheet_, [this] { sheet_->FocusCurrentCell(); });
}

void mySpread::MakeFindPanel() {
    searchFrm_ = new QWidget(this);
    // From 8 to 641 pixels across, it covers the pictures and the first seven buttons; the titles,
    // totals and width buttons, from 648 on, stay in view.
    searchFrm_->setGeometry(120 / 15, 60 / 15, 9495 / 15, 795 / 15);
    searchFrm_->setAutoFillBackground(true);
    auto* label = new QLabel(QStringLiteral("Find :"), searchFrm_);
    label->setFont(ArialFont(12, true, true));
    label->move(120 / 15, 260 / 15);
    label->adjustSize();
    findR_ = new QLineEdit(searchFrm_);
    findR_->setFont(ArialFont(12));
    findR_->setGeometry(840 / 15, 260 / 15, 5715 / 15, 330 / 15);
    // Lets eventFilter catch Enter in the box.
    findR_->installEventFilter(this);
    const auto panelButton = [this](const QString& caption, int left, uint32_t colour) {
        auto* button = new SpreadButton(searchFrm_);
        button->setGeometry(left / 15, 180 / 15, 1335 / 15, 495 / 15);
        button->SetBackColor(0xE0E0E0);
        button->SetBorder(3);
        button->SetRenderColor(colour);
        button->SetCaption(caption);
        return button;
    };
    findCancel_ = panelButton(QStringLiteral("Cancel"), 6660, 0x0000FF);
    searchClm_ = panelButton(QStringLiteral("Find"), 8100, 0xC00000);
    searchClm_->setToolTip(QStringLiteral("Find..."));
    connect(findCancel_, &SpreadButton::Click, this, &mySpread::CloseFindPanel);
    // The panel's Find button searches at once with the box's current text, unlike Enter, which is
    // deferred.
    connect(searchClm_, &SpreadButton::Click, this, [this] { sheet_->FindCon(findR_->text()); });
    searchFrm_->hide();
}

void mySpread::CloseFindPanel() {
    // The keys go back before the panel hides: a panel hidden with the focus would pass it on
    // down the window's chain as Tab does, and a cell editor reached so selects all it shows.
    sheet_->TakeKeysBack();
    searchFrm_->hide();
}

// Each picture comes in a plain and a pressed form at the same place, both 52 pixels square; the
// pressed one, index 1, stays hidden until a press.
void mySpread::MakePictures() {
    const int size = 780 / 15;
    const auto picture = [this, size](int left, const QImage& image, const QString& tip) {
        auto* label = new QLabel(this);
        label->setGeometry(left / 15, ToolTopTwips / 15, size, size);
        label->setPixmap(QPixmap::fromImage(image));
        label->setToolTip(tip);
        label->installEventFilter(this);
        return label;
    };
    loadSpread_[0] = picture(180, ToolPictures::OpenPicture(size, false), QStringLiteral("Open Project (CTRL-O)"));
    loadSpread_[1] = picture(180, ToolPictures::OpenPicture(size, true), QStringLiteral("Open Project (CTRL-O)"));
    saveSpread_[0] = picture(1065, ToolPictures::SavePicture(size, false), QStringLiteral("Save Project (CTRL-S)"));
    // The pressed save picture sits one pixel right of the plain one: 1080 / 15 is 72, 1065 / 15
    // is 71.
    saveSpread_[1] = picture(1080, ToolPictures::SavePicture(size, true), QStringLiteral("Save Project (CTRL-S)"));
    loadSpread_[1]->hide();
    saveSpread_[1]->hide();
}

// The release reaches the same label as its press, since the pressed widget keeps the mouse until
// release; a press only shows the pressed look, and the release does the work.
void mySpread::PictureMouse(QLabel* picture, QEvent::Type type) {
    const bool press = type == QEvent::MouseButtonPress;
    if (picture == loadSpread_[0]) {
        if (press) {
            loadSpread_[1]->show();
            loadSpread_[1]->raise();
            return;
        }
        // The pressed look goes before loading starts.
        loadSpread_[1]->hide();
        sheet_->LoadFile();
    } else if (picture == saveSpread_[0]) {
        if (press) {
            saveSpread_[1]->show();
            saveSpread_[1]->raise();
            return;
        }
        // The pressed look stays while the save runs.
        sheet_->SaveFile();
        saveSpread_[1]->hide();
    }
}

bool mySpread::eventFilter(QObject* watched, QEvent* event) {
    // The text is taken when the key arrives, not when the deferred search runs.
    if (watched == findR_ && (event->type() == QEvent::KeyPress)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The search is a job, run once the key has been handled; the find box then takes
            // the focus back from the cell the search opened, for the next Enter.
            PendingEvents::RunUnheld(this, [this, text = findR_->text()] {
                sheet_->FindCon(text);
                findR_->setFocus();
            });
            return true;  // the Enter itself is swallowed
        }
    }
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    // Returning true keeps the labels from handling the press and release themselves.
    if (mouse && (watched == loadSpread_[0] || watched == saveSpread_[0])) {
        PictureMouse(static_cast<QLabel*>(watched), event->type());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Escape, wherever in the window no box took it (the find box, a cell found), closes the find
// panel as its Cancel does: the keys go back to the cell.
void mySpread::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape counts; the keypad flag is ignored, so the keypad's own Escape counts
    // too.
    const bool escape = event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!escape || !searchFrm_->isVisible()) return QWidget::keyPressEvent(event);
    // A repeat from a held Escape is swallowed without acting, so holding it closes the panel
    // once.
    if (!HeldKeys::Repeats(*event)) CloseFindPanel();
}

bool mySpread::event(QEvent* event) {
    // Sent on every activation; Form_Activate keeps its load to the first.
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(event);
}

void mySpread::Form_Activate() {
    // The file named on the command line loads once per window, on its first activation, and never
    // when the command line is empty.
    if (commandLine_.isEmpty() || activated_ != 0) return;
    activated_ = 1;
    // Every quote is dropped, not just outer ones: "my file.csv" becomes my file.csv.
    const QString name = QString(commandLine_).remove(u'"');
    // After the activation has been handled, so that the window is up behind the progress.
    sheet_->LoadFile(name);
}

void mySpread::resizeEvent(QResizeEvent*) {
    // Smaller than this the grid keeps its size, so that its slots never vanish.
    if (width() <= 300 || height() <= 150) return;
    sheet_->resize(width(), height() - SheetTop);
    // SelectCu closes the editors and redraws from the bars for the new size.
    sheet_->SelectCu();
}

void mySpread::closeEvent(QCloseEvent* event) {
    // The session's end that the user answered quits the program without a second question.
    if (!sessionAnswer_->CoversClose() && !sheet_->MayLeave()) {
        event->ignore();
        return;
    }
    // End runs only once the close is accepted.
    sheet_->End();
    event->accept();
}
