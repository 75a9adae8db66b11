// The calculator window's creation: its controls, tape rows and menus.
#include "calculator/ui/Rolling_Caculator.h"
#include "controls/HoldingSize.h"

#include "calculator/ui/ButtonDesign.h"
#include "calculator/ui/CalcLoadSave.h"
#include "calculator/ui/CalculatorSurface.h"
#include "calculator/ui/EFbutton.h"
#include "calculator/ui/RowDisplay.h"
#include "controls/ArialFont.h"
#include "controls/FigureBox.h"
#include "controls/QelVerticalScroll.h"
#include "controls/RefusedInput.h"
#include "controls/SuperButton.h"
#include "platform/PendingEvents.h"
#include "platform/Prompt.h"
#include "platform/WheelRule.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSessionManager>
#include <algorithm>

namespace {

const QString ProgramCaption = QStringLiteral("Quorvel 8.1");
constexpr int ClientWidthTwips = 10065;
constexpr int ClientHeightTwips = 6990;
constexpr int HighScoreRows = 20;

void Colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel* StyleLabel(QLabel* label, const QRect& place, const QColor& ink, const QColor& back, Qt::Alignment alignment,
                   const QFont& font) {
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFont(font);
    Colour(label, QPalette::WindowText, ink);
    Colour(label, QPalette::Window, back);
    label->setAutoFillBackground(true);
    return label;
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, const QRect& place, const QColor& ink, const QColor& back,
                  Qt::Alignment alignment, const QFont& font) {
    return StyleLabel(new QLabel(caption, parent), place, ink, back, alignment, font);
}

}  // namespace

Rolling_Caculator::Rolling_Caculator(CalculatorServices services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)),
      changes_([this] { return controller_->TapeData().Revision(); }),
      game_(services_.random ? services_.random : VoxaGame::FixedSequence()) {
    setFont(ArialFont(11.25));
    const NumberSeparators separators =
        CalculatorLayout::SeparatorsFromSample(services_.separatorSample, services_.fallbackSeparators);
    rowHeight_ = Px(390);
    if (Reduced()) {
        firstRowTop_ = Px(60);
        const int extraRows = CalculatorLayout::ReducedExtraRows(services_.screen.SizePixels().height(), rowHeight_);
        controller_ = std::make_unique<TapeController>(std::min(extraRows + 1, MaxTapeLength), separators,
                                                       EngineVariant::Reduced);
        CreateReducedControls();
        CreateReducedMenus();
        resize(Px(7515), Px(4140) + menuBar()->sizeHint().height());
        controller_->ClearAll();
        KeepThePlace();
        Form_Resize();
        HoldingSize::KeepControlsInside(*this);
        ShowTape();
        return;
    }
    setWindowTitle(ProgramCaption);
    firstRowTop_ = Px(1095);
    const QSize screen = services_.screen.SizePixels();
    const int extraRows = CalculatorLayout::ExtraRowsForScreen(std::max(screen.width(), screen.height()), rowHeight_);
    // Rows beyond what the tape can ever hold would have no element to show.
    controller_ = std::make_unique<TapeController>(std::min(extraRows + 1, MaxTapeLength), separators);

    CreateControls();
    CreateMenus();
    KeepThePlace();
    resize(Px(ClientWidthTwips), Px(ClientHeightTwips) + menuBar()->sizeHint().height());

    controller_->ClearAll();
    Form_Resize();
    HoldingSize::KeepControlsInside(*this);
    settings_.buttons = DefaultFunctionButtonTexts();
    if (!services_.settingsPath.isEmpty())
        settings_ = CalculatorSettingsFile::Read(services_.settingsPath, settings_);
    ApplyFunctionButtons();
    ShowTape();
    changes_.Reset();
    sessionAnswer_ = new SessionEndAnswer([this] { return controller_->TapeData().Revision(); }, this);
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager& manager) { SessionEnding(SaveChangesQuestion::SessionEndOf(manager)); });
}

// The keeper goes first: the focus leaving the controls as they go would otherwise ask this
// window, already gone but for its widget, about its place.
Rolling_Caculator::~Rolling_Caculator() { delete keeper_; }

QRect Rolling_Caculator::Px(const QRect& twips) const {
    return QRect(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
}

SuperButton* Rolling_Caculator::MakeButton(const ButtonDesign& design, QWidget* parent) {
    auto* button = new SuperButton(parent);
    button->setGeometry(Px(design.twips));
    button->SetBackColor(design.back);
    button->SetRenderColor(design.render);
    button->SetFontSize(design.fontSize);
    button->SetBorder(design.border);
    button->SetCaption(design.caption);
    if (!design.toolTip.isEmpty()) button->setToolTip(design.toolTip);
    return button;
}

void Rolling_Caculator::CreateControls() {
    surface_ = new CalculatorSurface(Px(QRect(90, 135, 7350, 870)), Px(QRect(4050, 1080, 3390, 1005)), this);
    setCentralWidget(surface_);
    CreateTapeRows();

    totalAmount_ = new FigureBox(surface_);
    totalAmount_->setGeometry(Px(QRect(450, 315, 6870, 495)));
    totalAmount_->setAlignment(Qt::AlignCenter);
    totalAmount_->setMaxLength(100);
    totalAmount_->setReadOnly(true);
    totalAmount_->setFont(ArialFont(18, true));
    totalAmount_->setToolTip(QStringLiteral("Grand Total..."));
    totalAmount_->installEventFilter(this);

    op11_ = new QLabel(QStringLiteral("="), surface_);
    op11_->move(Px(225), Px(405));
    op11_->setFont(ArialFont(15.75, true));
    op11_->adjustSize();

    scrollNum_ = new QelVerticalScroll(surface_);
    scrollNum_->setGeometry(Px(QRect(3555, 1080, 465, 5865)));
    scrollNum_->SetBackColor(Bgr(224, 224, 224));
    scrollNum_->SetValueLargeChange(1);
    scrollNum_->SetValueMax(0);
    connect(scrollNum_, &QelVerticalScroll::Change, this, [this] {
        if (!showing_) ScrollNum_Change();
    });
    LetTheWheelScrollTheRows();

    auto* memory = new FigureLabel(surface_);
    memory->setText(QStringLiteral("0"));
    mBuff_ = StyleLabel(memory, Px(QRect(4095, 1125, 3300, 300)), QColor(192, 64, 0), QColor(255, 224, 192),
                        Qt::AlignHCenter, ArialFont(11.25, true));
    CreateKeys();
    CreateHighScorePanel();

    totalAmount_->raise();
    scrollNum_->raise();
    allTimers_->raise();
    connect(this, &Rolling_Caculator::TotalAmountKeyDown, this,
            [this](int16_t& keyCode, int16_t&) { TotalAmount_KeyDown(keyCode); });
}

void Rolling_Caculator::CreateTapeRows() {
    const int rows = controller_->RowControls();
    shownRows_.assign(static_cast<size_t>(rows), TapeRowView{});
    for (int k = 0; k < rows; ++k) {
        auto* op = new SuperButton(centralWidget());
        op->setGeometry(Px(45), firstRowTop_ + k * rowHeight_ + 1, Px(465), rowHeight_);
        op->SetFontSize(11.25);
        op->SetBorder(3);
        op->SetRenderColor(OperatorColour(u'+'));
        op->SetCaption(QStringLiteral("+"));
        op->raise();
        connect(op, &SuperButton::Click, this, [this, k] { Op_Click(k); });
        // Each click turns the operator on (+, -, x, /, ^).
        op->SetCountsEveryClick(true);
        op_.push_back(op);

        auto* box = new FigureBox(centralWidget());
        box->setGeometry(Px(450), firstRowTop_ + k * rowHeight_, Px(3090), rowHeight_);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setMaxLength(RowBoxMaxLength);
        box->setFont(ArialFont(14.25));
        box->setFrame(true);
        box->installEventFilter(this);
        box->raise();
        connect(box, &QLineEdit::textEdited, this, [this, k, box](const QString& text) {
            controller_->RowTextEdited(k, text, box->cursorPosition());
            ShowTape();
        });
        // A key or paste the full box leaves out is told as the tape tells what it refuses.
        TellRefusedInput(*box, services_.prompt);
        connect(box, &QLineEdit::cursorPositionChanged, this, [this, k](int, int position) {
            if (!showing_) controller_->RowCaretMoved(k, position);
        });
        // A box that loses the focus drops its selection; the keypad key that took the focus
        // still replaces what was selected, so only selections made while focused count.
        connect(box, &QLineEdit::selectionChanged, this, [this, k, box] {
            if (box->hasFocus() && !showing_)
                controller_->RowSelectionChanged(k, box->selectionStart(), box->selectionLength());
        });
        calAmount_.push_back(box);
    }
}

// The rows are the tape's: the wheel over any of them, or over its operator, moves the tape as
// the scroll bar's arrows do, and never edits the row under the pointer; the keys typed on the
// bar go on in the rows.
void Rolling_Caculator::LetTheWheelScrollTheRows() {
    for (QWidget* box : calAmount_) WheelRule::MarkScrolledPage(*box, *scrollNum_);
    for (QWidget* op : op_) WheelRule::MarkScrolledPage(*op, *scrollNum_);
    // Reached by Tab, the bar holds the focus; a key typed there is the rows' (eventFilter).
    scrollNum_->installEventFilter(this);
}

// The bar and the buttons drawn here are tools by their kind: a click on one chooses no row, and
// the keys go back to the caret's element once it has run.
void Rolling_Caculator::KeepThePlace() {
    keeper_ = new PlaceKeeper(*this, *this, this);
    // A menu closed by Escape leaves the menu bar holding the keys for its own titles, and one
    // closed by its title gives them to no row: either way the next figure would be lost. Once
    // the menu has gone, and the command it ran has run, the keys go back to the caret's row.
    for (QAction* title : menuBar()->actions()) {
        if (QMenu* menu = title->menu()) connect(menu, &QMenu::aboutToHide, keeper_, &PlaceKeeper::RestoreSoon);
    }
}

bool Rolling_Caculator::ShowsPlace(const QWidget& widget) const {
    return std::find(calAmount_.begin(), calAmount_.end(), &widget) != calAmount_.end();
}

void Rolling_Caculator::CreateKeys() {
    for (const ButtonDesign& design : MemoryKeyDesign()) {
        SuperButton* key = MakeButton(design, surface_);
        const int index = design.index;
        connect(key, &SuperButton::Click, this, [this, index] { MemoryRc_Click(index); });
        key->installEventFilter(this);  // leaving the key takes the memory look off the total
        memoryRc_.push_back(key);
    }
    for (const ButtonDesign& design : KeypadDesign(controller_->Separators().decimal)) AddKeypadKey(design, surface_);
    pieValue_ = MakeButton(PieValueDesign(), surface_);
    connect(pieValue_, &SuperButton::Click, this, &Rolling_Caculator::PieValue_Click);
    pieValue_->installEventFilter(this);  // a figure typed on it goes to the row
    for (const ButtonDesign& design : FunctionButtonDesign()) {
        SuperButton* button = MakeButton(design, surface_);
        const int index = design.index;
        connect(button, &SuperButton::Click, this, [this, index] { Stific_Click(index); });
        button->installEventFilter(this);  // a figure typed on it goes to the row
        stific_.push_back(button);
    }
}

// The keypad types into the current row: a key gives the focus back to the row, and a character
// typed while a key has the focus goes to the row too.
void Rolling_Caculator::AddKeypadKey(const ButtonDesign& design, QWidget* parent) {
    SuperButton* key = MakeButton(design, parent);
    const int index = design.index;
    connect(key, &SuperButton::Click, this, [this, index] { CalC_Button_Click(index); });
    key->SetClicksOnEveryPress(KeypadKeyRepeats(index));
    key->SetCountsEveryClick(KeypadKeyCountsEveryClick(index));
    key->installEventFilter(this);
    calCButton_.push_back(key);
}

void Rolling_Caculator::CreateHighScorePanel() {
    allTimers_ = new QWidget(surface_);
    allTimers_->setGeometry(Px(QRect(45, 1080, 3975, 5865)));
    Colour(allTimers_, QPalette::Window, QColor(255, 224, 192));
    allTimers_->setAutoFillBackground(true);
    const QColor pink(255, 192, 192);
    best_ = MakeLabel(allTimers_, QStringLiteral("Top 20 Scores"), Px(QRect(45, 45, 3885, 285)), Qt::red, pink,
                      Qt::AlignHCenter, ArialFont(11.25, true));
    for (int k = 0; k < HighScoreRows; ++k) {
        const int y = 405 + 270 * k;
        hiNames_.push_back(MakeLabel(allTimers_, QString(), Px(QRect(45, y, 2800, 285)), Qt::black, pink, Qt::AlignLeft,
                                     font()));
        scoreTitle_.push_back(MakeLabel(allTimers_, QString(), Px(QRect(2925, y, 1005, 285)), Qt::black, pink,
                                        Qt::AlignRight, font()));
    }
    allTimers_->hide();
}

// The accounting program's calculator: the tape with its operators and scroll bar, the total
// below the rows and the reduced keypad.
void Rolling_Caculator::CreateReducedControls() {
    setWindowTitle(QStringLiteral("Ferrowin 5"));
    // Owned by the window that opened it, it stays above that window: window systems keep
    // only a dialog-type window above its owner (an ordinary one gets no transient-for link).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* client = new QWidget(this);
    Colour(client, QPalette::Window, QColor(240, 240, 240));
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    CreateTapeRows();
    Op(0)->hide();
    totalAmount_ = new FigureBox(client);
    totalAmount_->setGeometry(Px(QRect(450, 1000, 3090 + 255, 390)));
    totalAmount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalAmount_->setMaxLength(100);
    totalAmount_->setReadOnly(true);
    totalAmount_->setFont(ArialFont(14.25, true));
    totalAmount_->setToolTip(QStringLiteral("Total..."));
    totalAmount_->installEventFilter(this);

    op11_ = new QLabel(QStringLiteral("="), client);
    op11_->setFont(ArialFont(15.75, true));
    op11_->adjustSize();

    scrollNum_ = new QelVerticalScroll(client);
    scrollNum_->setGeometry(Px(QRect(3600, 45, 420, 7035)));
    scrollNum_->SetValueLargeChange(1);
    scrollNum_->SetValueMax(0);
    connect(scrollNum_, &QelVerticalScroll::Change, this, [this] {
        if (!showing_) ScrollNum_Change();
    });
    LetTheWheelScrollTheRows();
    for (const ButtonDesign& design : ReducedKeypadDesign(controller_->Separators().decimal))
        AddKeypadKey(design, client);
    totalAmount_->raise();
    scrollNum_->raise();
}

void Rolling_Caculator::CreateReducedMenus() {
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    clearTotal_ = edit->addAction(QStringLiteral("Clear"), this, &Rolling_Caculator::Clear_Total_Click);
    cM_ = edit->addAction(QStringLiteral("Copy..."), this, &Rolling_Caculator::C_m_Click);
    pM_ = edit->addAction(QStringLiteral("Paste..."), this, &Rolling_Caculator::P_m_Click);
    sortNm_ = edit->addAction(QStringLiteral("Sort..."), this, &Rolling_Caculator::SortNm_Click);

    QMenu* decimals = menuBar()->addMenu(QStringLiteral("Decimals"));
    auto* decimalsGroup = new QActionGroup(this);
    const QList<QPair<int, QString>> places = {
        {0, QStringLiteral("None")}, {1, QStringLiteral("1x")}, {2, QStringLiteral("2x")}, {3, QStringLiteral("3x")},
        {4, QStringLiteral("4x")}, {5, QStringLiteral("5x")}, {6, QStringLiteral("6x")}, {24, QStringLiteral("24x")},
        {VariableDecimals, QStringLiteral("Variable")}};
    for (const auto& [count, caption] : places) {
        const int n = count;
        QAction* item = decimals->addAction(caption, this, [this, n] { dp1_Click(n); });
        item->setCheckable(true);
        item->setActionGroup(decimalsGroup);
        item->setData(n);
        dp1_.push_back(item);
    }
    dp1(2)->setChecked(true);

    QMenu* settings = menuBar()->addMenu(QStringLiteral("Settings"));
    auto* totalGroup = new QActionGroup(this);
    const QStringList modes = {QStringLiteral("Calculator..."), QStringLiteral("Average Calculator..."),
                               QStringLiteral("Mean Calculator..."), QStringLiteral("Mode Calculator...")};
    for (int i = 0; i < 4; ++i) {
        calcFuntions_[i] = settings->addAction(modes[i], this, [this, i] { CalcFuntions_Click(i); });
        calcFuntions_[i]->setCheckable(true);
        calcFuntions_[i]->setActionGroup(totalGroup);
    }
    calcFuntions_[0]->setChecked(true);
}

QAction* Rolling_Caculator::dp1(int i) const {
    if (Reduced()) {
        for (QAction* item : dp1_)
            if (item->data().toInt() == i) return item;
        return nullptr;
    }
    if (i == VariableDecimals) return dp1_.back();
    return dp1_.at(static_cast<size_t>(i));
}

void Rolling_Caculator::CreateMenus() {
    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    clearTotal_ = options->addAction(QStringLiteral("Clear All..."), this, &Rolling_Caculator::Clear_Total_Click);
    options->addSeparator();
    // Chosen from the keyboard too: the file job runs once the key has been handled.
    ld_[0] = options->addAction(QStringLiteral("Open Calculation..."), this,
                                [this] { PendingEvents::RunUnheld(this, [this] { LD_Click(0); }); });
    ld_[1] = options->addAction(QStringLiteral("Save Calculation..."), this,
                                [this] { PendingEvents::RunUnheld(this, [this] { LD_Click(1); }); });
    options->addSeparator();
    cM_ = options->addAction(QStringLiteral("Copy Numbers..."), this, &Rolling_Caculator::C_m_Click);
    pM_ = options->addAction(QStringLiteral("Paste Numbers..."), this, &Rolling_Caculator::P_m_Click);
    options->addSeparator();
    sortNm_ = options->addAction(QStringLiteral("Sort Numbers..."), this, &Rolling_Caculator::SortNm_Click);
    options->addSeparator();
    printCalc_ = options->addAction(QStringLiteral("Print Calculation..."), this, &Rolling_Caculator::PrintCalc_Click);

    QMenu* decimals = menuBar()->addMenu(QStringLiteral("Decimals"));
    auto* decimalsGroup = new QActionGroup(this);
    const QStringList captions = {QStringLiteral("0"), QStringLiteral("0.0"), QStringLiteral("0.00"),
                                  QStringLiteral("0.000"), QStringLiteral("0.0000"), QStringLiteral("0.00000"),
                                  QStringLiteral("0.000000"), QStringLiteral("Variable")};
    for (int i = 0; i < captions.size(); ++i) {
        const int places = i < 7 ? i : VariableDecimals;
        QAction* item = decimals->addAction(captions[i], this, [this, places] { dp1_Click(places); });
        item->setCheckable(true);
        item->setActionGroup(decimalsGroup);
        dp1_.push_back(item);
    }
    dp1_.back()->setChecked(true);

    QMenu* total = menuBar()->addMenu(QStringLiteral("Total"));
    auto* totalGroup = new QActionGroup(this);
    const QStringList modes = {QStringLiteral("Numbers..."), QStringLiteral("Average..."), QStringLiteral("Mean..."),
                               QStringLiteral("Mode...")};
    for (int i = 0; i < 4; ++i) {
        calcFuntions_[i] = total->addAction(modes[i], this, [this, i] { CalcFuntions_Click(i); });
        calcFuntions_[i]->setCheckable(true);
        calcFuntions_[i]->setActionGroup(totalGroup);
    }
    calcFuntions_[0]->setChecked(true);

    QMenu* games = menuBar()->addMenu(QStringLiteral("Games"));
    voxaInvadersGo_[0] = games->addAction(QStringLiteral("Start Voxa Invaders..."), this,
                                          [this] { Voxa_Invaders_Go_Click(0); });
    voxaInvadersGo_[1] = games->addAction(QStringLiteral("Start Voxa Blaster..."), this,
                                          [this] { Voxa_Invaders_Go_Click(1); });
}
