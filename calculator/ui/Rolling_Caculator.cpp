// The calculator window's creation: its controls, tape rows and menus.
#include "calculator/ui/Rolling_Caculator.h"

#include "calculator/ui/ButtonDesign.h"
#include "calculator/ui/CalculatorSurface.h"
#include "calculator/ui/RowDisplay.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <algorithm>

namespace {

const QString ProgramCaption = QStringLiteral("Quorvel 8.1");
constexpr int ClientWidthTwips = 10065;
constexpr int ClientHeightTwips = 6990;
constexpr int HighScoreRows = 20;

QFont ArialFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void Colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, const QRect& place, const QColor& ink, const QColor& back,
                  Qt::Alignment alignment, const QFont& font) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFont(font);
    Colour(label, QPalette::WindowText, ink);
    Colour(label, QPalette::Window, back);
    label->setAutoFillBackground(true);
    return label;
}

}  // namespace

Rolling_Caculator::Rolling_Caculator(CalculatorServices services) : services_(std::move(services)) {
    setWindowTitle(ProgramCaption);
    setFont(ArialFont(11.25));
    const NumberSeparators separators =
        CalculatorLayout::SeparatorsFromSample(services_.separatorSample, services_.fallbackSeparators);
    rowHeight_ = Px(390);
    firstRowTop_ = Px(1095);
    const QSize screen = services_.screen.SizePixels();
    const int extraRows = CalculatorLayout::ExtraRowsForScreen(std::max(screen.width(), screen.height()), rowHeight_);
    // Rows beyond what the tape can ever hold would have no element to show.
    controller_ = std::make_unique<TapeController>(std::min(extraRows + 1, MaxTapeLength), separators);

    CreateControls();
    CreateMenus();
    resize(Px(ClientWidthTwips), Px(ClientHeightTwips) + menuBar()->sizeHint().height());

    controller_->ClearAll();
    Form_Resize();
    if (services_.readSettings) services_.readSettings();
    ShowTape();
}

Rolling_Caculator::~Rolling_Caculator() = default;

QRect Rolling_Caculator::Px(const QRect& twips) const {
    return QRect(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
}

SuperButton* Rolling_Caculator::MakeButton(const ButtonDesign& design) {
    auto* button = new SuperButton(surface_);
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

    totalAmount_ = new QLineEdit(surface_);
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

    CreateTapeRows();

    scrollNum_ = new QelVerticalScroll(surface_);
    scrollNum_->setGeometry(Px(QRect(3555, 1080, 465, 5865)));
    scrollNum_->SetBackColor(Bgr(224, 224, 224));
    scrollNum_->SetValueLargeChange(1);
    scrollNum_->SetValueMax(0);
    connect(scrollNum_, &QelVerticalScroll::Change, this, [this] {
        if (showing_) return;
        controller_->ScrollChanged(scrollNum_->Value());
        ShowTape();
    });
    connect(scrollNum_, &QelVerticalScroll::KeyDown, this, [this](int16_t&, int16_t&) {
        controller_->ScrollBarKey();
        ShowTape();
    });

    mBuff_ = MakeLabel(surface_, QStringLiteral("0"), Px(QRect(4095, 1125, 3300, 300)), QColor(192, 64, 0),
                       QColor(255, 224, 192), Qt::AlignHCenter, ArialFont(11.25, true));
    CreateKeys();
    CreateHighScorePanel();

    totalAmount_->raise();
    scrollNum_->raise();
    allTimers_->raise();
    gameTimer_.setInterval(1000);
}

void Rolling_Caculator::CreateTapeRows() {
    const int rows = controller_->RowControls();
    shownRows_.assign(static_cast<size_t>(rows), TapeRowView{});
    for (int k = 0; k < rows; ++k) {
        auto* op = new SuperButton(surface_);
        op->setGeometry(Px(45), firstRowTop_ + k * rowHeight_ + 1, Px(465), rowHeight_);
        op->SetFontSize(11.25);
        op->SetBorder(3);
        op->SetRenderColor(OperatorColour(u'+'));
        op->SetCaption(QStringLiteral("+"));
        op->raise();
        connect(op, &SuperButton::Click, this, [this, k] { Op_Click(k); });
        op_.push_back(op);

        auto* box = new QLineEdit(surface_);
        box->setGeometry(Px(450), firstRowTop_ + k * rowHeight_, Px(3090), rowHeight_);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setMaxLength(40);
        box->setFont(ArialFont(14.25));
        box->setFrame(true);
        box->installEventFilter(this);
        box->raise();
        connect(box, &QLineEdit::textEdited, this, [this, k, box](const QString& text) {
            controller_->RowTextEdited(k, text, box->cursorPosition());
        });
        connect(box, &QLineEdit::cursorPositionChanged, this, [this, k](int, int position) {
            if (!showing_) controller_->RowCaretMoved(k, position);
        });
        calAmount_.push_back(box);
    }
}

void Rolling_Caculator::CreateKeys() {
    for (const ButtonDesign& design : MemoryKeyDesign()) {
        SuperButton* key = MakeButton(design);
        const int index = design.index;
        connect(key, &SuperButton::Click, this, [this, index] { MemoryRc_Click(index); });
        key->installEventFilter(this);
        memoryRc_.push_back(key);
    }
    for (const ButtonDesign& design : KeypadDesign(controller_->Separators().decimal)) {
        SuperButton* key = MakeButton(design);
        const int index = design.index;
        connect(key, &SuperButton::Click, this, [this, index] { CalC_Button_Click(index); });
        calCButton_.push_back(key);
    }
    pieValue_ = MakeButton(PieValueDesign());
    connect(pieValue_, &SuperButton::Click, this, &Rolling_Caculator::PieValue_Click);
    for (const ButtonDesign& design : FunctionButtonDesign()) stific_.push_back(MakeButton(design));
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

QAction* Rolling_Caculator::dp1(int i) const {
    if (i == VariableDecimals) return dp1_.back();
    return dp1_.at(static_cast<size_t>(i));
}

void Rolling_Caculator::CreateMenus() {
    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    clearTotal_ = options->addAction(QStringLiteral("Clear All..."), this, &Rolling_Caculator::Clear_Total_Click);
    options->addSeparator();
    ld_[0] = options->addAction(QStringLiteral("Open Calculation..."));
    ld_[1] = options->addAction(QStringLiteral("Save Calculation..."));
    options->addSeparator();
    cM_ = options->addAction(QStringLiteral("Copy Numbers..."), this, &Rolling_Caculator::C_m_Click);
    pM_ = options->addAction(QStringLiteral("Paste Numbers..."), this, &Rolling_Caculator::P_m_Click);
    options->addSeparator();
    sortNm_ = options->addAction(QStringLiteral("Sort Numbers..."), this, &Rolling_Caculator::SortNm_Click);
    options->addSeparator();
    printCalc_ = options->addAction(QStringLiteral("Print Calculation..."));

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
    voxaInvadersGo_[0] = games->addAction(QStringLiteral("Start Voxa Invaders..."));
    voxaInvadersGo_[1] = games->addAction(QStringLiteral("Start Voxa Blaster..."));
}
