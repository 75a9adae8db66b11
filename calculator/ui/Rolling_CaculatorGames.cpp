// The calculator window's two games: the timer, the shots and the tables of best scores.
#include "calculator/ui/Rolling_Caculator.h"

#include "platform/Prompt.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {
constexpr int GameOverPauseMs = 2000;
}  // namespace

void Rolling_Caculator::Voxa_Invaders_Go_Click(int index) {
    game_.Start(index);
    totalAmount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ArmGameTick();
    totalAmount_->setReadOnly(false);
    totalAmount_->setFocus(Qt::OtherFocusReason);
    for (int k = 0; k < VoxaGame::TablePlaces; ++k) {
        const HighScore& slot = settings_.scores[static_cast<size_t>(game_.ScoreBase() + k)];
        HiNames(k)->setText(slot.name.value_or(QString()));
        ScoreTitle(k)->setText(QString::number(slot.score));
    }
    allTimers_->show();
    allTimers_->raise();
}

void Rolling_Caculator::ShowGameDigits() {
    totalOverride_ = game_.Digits();
    overrideRun_ = controller_->TotalRuns();
    ShowTape();
}

void Rolling_Caculator::After(int ms, std::function<void()> then) {
    if (clock_) clock_(ms, this, std::move(then));
    else QTimer::singleShot(ms, this, std::move(then));
}

// Each tick arms the next at the interval the game has reached; a tick armed before the
// latest one, or after the game ended, does nothing.
void Rolling_Caculator::ArmGameTick() {
    const int run = ++tickRun_;
    After(game_.Interval(), [this, run] {
        if (run == tickRun_ && game_.Running()) GameTimer_Timer();
    });
}

void Rolling_Caculator::GameTimer_Timer() {
    if (game_.Tick()) {
        GameOver();
        return;
    }
    ShowGameDigits();
    ArmGameTick();
}

void Rolling_Caculator::TotalAmount_KeyDown(int16_t keyCode) {
    if (game_.Running() && game_.ShootKey(keyCode)) ShowGameDigits();
}

void Rolling_Caculator::GameOver() {
    const int score = game_.Score();
    const int base = game_.ScoreBase();
    game_.End();
    ++tickRun_;
    totalAmount_->setAlignment(Qt::AlignCenter);
    totalOverride_ = game_.GameOverText();
    overrideRun_ = controller_->TotalRuns();
    ShowTape();
    if (const std::optional<int> place = PlaceScore(settings_.scores, base, score)) {
        const std::optional<QString> name =
            services_.prompt.Input(QStringLiteral("Enter your Name..."), QStringLiteral("You have Scored a Top Position..."));
        settings_.scores[static_cast<size_t>(base + *place - 1)].name = name.value_or(QString());
    }
    allTimers_->hide();
    totalAmount_->setReadOnly(true);
    // A pause in which every key and click is dropped, so that shots still being fired do
    // not land on the tape; the window keeps painting meanwhile.
    inputPaused_ = true;
    qApp->installEventFilter(this);
    After(GameOverPauseMs, [this] { EndInputPause(); });
}

void Rolling_Caculator::EndInputPause() {
    inputPaused_ = false;
    qApp->removeEventFilter(this);
    BackFromGame();
}

// The game is over and its score has been read: the total box shows the tape's total again,
// and the keys go back to the caret's element with the caret where it was, as after any
// command the user did not aim at another row.
void Rolling_Caculator::BackFromGame() {
    totalOverride_.reset();
    if (controller_->TotalFocused()) controller_->FocusCaretRow();
    ShowTape();
    if (keeper_) keeper_->Restore();
}

bool Rolling_Caculator::DropsInput(QObject* watched, QEvent* event) const {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window() == this;
}
