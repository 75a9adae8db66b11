#pragma once
// The calculator program's window: the total box, the tape rows with their operator buttons
// and scroll bar, the memory keys, the keypad, the function buttons and the menus. The tape's
// behaviour lives in TapeController; the window forwards its controls' events there and shows
// the state that comes back.
#include "calculator/ui/CalculatorLayout.h"
#include "calculator/ui/FunctionButtonEditor.h"
#include "calculator/ui/TapeController.h"
#include "calculator/ui/VoxaGame.h"
#include "common/DocumentChanges.h"
#include "controls/SessionEndAnswer.h"
#include "platform/PlaceKeeper.h"
#include "platform/ScreenMetrics.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class CalcLoadSave;
class Clipboard;
class EFbutton;
class Printers;
class Prompt;
class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QelVerticalScroll;
class SuperButton;
class CalculatorSurface;

// Calls `then` once, `ms` milliseconds from now, unless `context` is gone by then. The games'
// ticks and the pause after a game run on it; tests hand in one they advance themselves.
using GameClock = std::function<void(int ms, QObject* context, std::function<void()> then)>;

// The calculator's program-wide hand-over values.
struct MainsVars {
    QString ChosenFileName;
};

// What the program hands its window. The reduced variant is the accounting program's
// calculator window: no function buttons, memory, games, files, printing or command line.
struct CalculatorServices {
    MainsVars& vars;
    Clipboard& clipboard;
    Prompt& prompt;
    ScreenMetrics screen;
    // The locale's 1000.1 with two decimals and grouping, and the separators to use when it
    // shows none.
    QString separatorSample;
    NumberSeparators fallbackSeparators;
    QString commandLine;
    // The settings file, read at creation and written at close; "" keeps none.
    QString settingsPath;
    // Where the tape prints; none: printing does nothing.
    Printers* printers = nullptr;
    // The games' digits; unset: the same sequence on every run.
    VoxaGame::RandomSource random;
    // Shows the calculation dialog modally over the window; unset: the dialog's own showing.
    std::function<void(CalcLoadSave&, QWidget*)> showFileDialog;
    EngineVariant variant = EngineVariant::Full;
};

// The keyboard's place is the caret's element and its caret position on the tape, kept by the
// window's PlaceKeeper: a row box is only the slot that shows it now.
class Rolling_Caculator : public QMainWindow, private KeyboardPlace {
    Q_OBJECT
public:
    // A parent makes the window one it owns (stays above it, closes with it).
    explicit Rolling_Caculator(CalculatorServices services, QWidget* parent = nullptr);
    ~Rolling_Caculator() override;

    TapeController& Controller() { return *controller_; }
    int K() const { return static_cast<int>(calAmount_.size()) - 1; }
    int LastTapeRow() const { return controller_->LastTapeRow(); }
    bool Started() const { return started_; }
    const CalculatorLayout::MaximiseToggle& Maximise() const { return maximise_; }

    QLineEdit* TotalAmount() const { return totalAmount_; }
    QLabel* Op11() const { return op11_; }
    QLineEdit* CalAmount(int i) const { return calAmount_.at(static_cast<size_t>(i)); }
    SuperButton* Op(int i) const { return op_.at(static_cast<size_t>(i)); }
    QelVerticalScroll* ScrollNum() const { return scrollNum_; }
    QLabel* M_Buff() const { return mBuff_; }
    SuperButton* MemoryRc(int i) const { return memoryRc_.at(static_cast<size_t>(i)); }
    SuperButton* CalC_Button(int i) const { return calCButton_.at(static_cast<size_t>(i)); }
    SuperButton* PieValue() const { return pieValue_; }
    SuperButton* Stific(int i) const { return stific_.at(static_cast<size_t>(i)); }
    QWidget* All_Timers() const { return allTimers_; }
    QLabel* Best() const { return best_; }
    QLabel* HiNames(int k) const { return hiNames_.at(static_cast<size_t>(k)); }
    QLabel* ScoreTitle(int k) const { return scoreTitle_.at(static_cast<size_t>(k)); }
    const VoxaGame& Game() const { return game_; }
    const CalculatorSettings& Settings() const { return settings_; }
    EFbutton* Editor() const;
    CalcLoadSave* FileDialog() const { return fileDialog_.get(); }
    bool InputPaused() const { return inputPaused_; }
    // The games' clock; unset: Qt's timers.
    void SetGameClock(GameClock clock) { clock_ = std::move(clock); }
    bool Reduced() const { return services_.variant == EngineVariant::Reduced; }

    QAction* Clear_Total() const { return clearTotal_; }
    QAction* LD(int i) const { return ld_[i]; }
    QAction* C_m() const { return cM_; }
    QAction* P_m() const { return pM_; }
    QAction* SortNm() const { return sortNm_; }
    QAction* PrintCalc() const { return printCalc_; }
    QAction* dp1(int i) const;
    QAction* CalcFuntions(int i) const { return calcFuntions_[i]; }
    QAction* Voxa_Invaders_Go(int i) const { return voxaInvadersGo_[i]; }

    // The window's own routines, as the menus and other parts run them.
    void Clear_Total_Click();
    void C_m_Click();
    void P_m_Click();
    void SortNm_Click();
    void dp1_Click(int index);
    void CalcFuntions_Click(int index);
    void CalC_Button_Click(int index);
    void PieValue_Click();
    void MemoryRc_Click(int index);
    void Op_Click(int index);
    void ScrollNum_Change();
    void Stific_Click(int index);
    // The editor's "Use": the calculator's buttons take these.
    void UseFunctionButtons(const FunctionButtonSet& buttons);
    // 0 open through the dialog, 1 save through it, 5 open ChosenFileName.
    void LD_Click(int index);
    void PrintCalc_Click();
    void Voxa_Invaders_Go_Click(int index);
    void GameTimer_Timer();
    // Keys on the total box: a shot while a game runs.
    void TotalAmount_KeyDown(int16_t keyCode);
    // The layout pass.
    void Form_Resize();
    // First activation: Clear All, focus on the first row, a calculation named on the command line.
    void Form_Activate();
    // Shows the controller's state on the controls (after every event).
    void ShowTape();
    // A changed tape that holds anything is asked about before it is lost: true when it may go.
    bool MayLeaveTape();
    // The session is ending: the same question, when the session lets the program ask.
    bool SessionEnding(const SaveChangesQuestion::SessionEnd& session);

signals:
    // Keys pressed on the total box (it takes no characters itself).
    void TotalAmountKeyDown(int16_t& KeyCode, int16_t& Shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateReducedControls();
    void CreateReducedMenus();
    void ReducedLayout();
    void ApplyFunctionButtons();
    // Shows the open/save dialog for LD(index); false when it was cancelled.
    bool ChooseCalculationFile(int index);
    void OpenCalculation(const QString& name);
    bool SaveCalculation(const QString& name);
    // Yes to the question: into the open calculation, or through the save dialog without one.
    bool SaveOnWayOut();
    void GameOver();
    void ShowGameDigits();
    void EndInputPause();
    void BackFromGame();
    void After(int ms, std::function<void()> then);
    void ArmGameTick();
    bool DropsInput(QObject* watched, QEvent* event) const;
    void CreateTapeRows();
    void LetTheWheelScrollTheRows();
    void CreateKeys();
    void CreateHighScorePanel();
    void CreateMenus();
    SuperButton* MakeButton(const struct ButtonDesign& design, QWidget* parent);
    void AddKeypadKey(const struct ButtonDesign& design, QWidget* parent);
    bool IsKeypadKey(QObject* watched) const;
    // A key typed while a keypad key or the scroll bar has the focus, or in a row that a scroll
    // gave another element: the keeper hands it to the caret's element, brought back.
    bool TypeInCaretRow(QKeyEvent* key);
    // The keeper's questions about the caret's element.
    bool HasPlace() const override;
    bool PlaceGone() const override;
    bool ShowsPlace(const QWidget& widget) const override;
    QWidget* WidgetShowingPlace() override;
    void FocusPlace(QWidget& widget) override;
    void BringPlaceIntoView() override;
    void Refuse() override;
    // The keeper made once the controls are.
    void KeepThePlace();
    QRect Px(const QRect& twips) const;
    int Px(int twips) const { return services_.screen.ToPixels(twips); }
    int RowOf(QObject* watched) const;
    bool RowEvent(int row, QEvent* event);
    void NoteKeyPress(QObject* watched, const QKeyEvent& key);
    void TellRowRefusal(const QKeyEvent& key);
    // The tape moved the caret for the key about to act in `box` (into a reduced row's
    // parentheses): the box's caret goes there first.
    void PutCaretWhereTheKeyActs(QLineEdit& box, int caretBefore);
    void FocusLeaving(QWidget& widget) override;
    void ApplyRow(int i);
    void ApplyFocus();
    void ToggleMaximise();
    void SpringBackSize();
    int ReducedLeastHeight() const;

    CalculatorServices services_;
    std::unique_ptr<TapeController> controller_;
    PlaceKeeper* keeper_ = nullptr;
    CalculatorSettings settings_;
    QPointer<EFbutton> editor_;
    std::unique_ptr<CalcLoadSave> fileDialog_;
    // The calculation last opened or saved: saving it again replaces it without a question.
    QString openCalculation_;
    // The tape's changes since it was opened or saved, or the window was made.
    DocumentChanges changes_;
    // The session's end as the user answered it: the quit it makes asks no more.
    SessionEndAnswer* sessionAnswer_ = nullptr;
    VoxaGame game_;
    // What the total box shows instead of the total (a game's digits, its score) until the
    // total is next recomputed.
    std::optional<QString> totalOverride_;
    int overrideRun_ = 0;
    bool inputPaused_ = false;
    CalculatorLayout::MaximiseToggle maximise_;
    bool started_ = false;
    bool showing_ = false;  // ShowTape is running: the controls' own notifications are ours
    // The keys held down, each with the row it was pressed in.
    std::map<int, int> keysDown_;
    // The held key whose refusal has been told, or that a keypad key took: its repeats, which
    // come to the row once the keypad has given the focus back, are refused without a sound.
    int heldKeyTold_ = 0;
    int rowHeight_ = 26;
    int firstRowTop_ = 73;

    CalculatorSurface* surface_ = nullptr;
    QLineEdit* totalAmount_ = nullptr;
    QLabel* op11_ = nullptr;
    std::vector<QLineEdit*> calAmount_;
    std::vector<SuperButton*> op_;
    std::vector<TapeRowView> shownRows_;
    QelVerticalScroll* scrollNum_ = nullptr;
    QLabel* mBuff_ = nullptr;
    std::vector<SuperButton*> memoryRc_;
    std::vector<SuperButton*> calCButton_;
    SuperButton* pieValue_ = nullptr;
    std::vector<SuperButton*> stific_;
    QWidget* allTimers_ = nullptr;
    QLabel* best_ = nullptr;
    std::vector<QLabel*> hiNames_;
    std::vector<QLabel*> scoreTitle_;
    GameClock clock_;
    // Counts the ticks armed, so that only the latest armed one runs the game.
    int tickRun_ = 0;

    QAction* clearTotal_ = nullptr;
    QAction* ld_[2] = {};
    QAction* cM_ = nullptr;
    QAction* pM_ = nullptr;
    QAction* sortNm_ = nullptr;
    QAction* printCalc_ = nullptr;
    std::vector<QAction*> dp1_;  // 0..6, then Variable
    QAction* calcFuntions_[4] = {};
    QAction* voxaInvadersGo_[2] = {};
};
