#pragma once
// The chart-of-accounts editor: fourteen rows of account number and name over the chart,
// a column of account types, and buttons to add, delete, copy and print accounts. Every
// keystroke goes straight into the chart; closing checks the whole chart and stays open
// while an account lacks a number or a name or two accounts share one.
#include "common/Currency.h"
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"
#include "platform/Clipboard.h"
#include "platform/Printers.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"
#include "platform/ShellOpen.h"

#include <QDialog>
#include <QPoint>
#include <array>
#include <cstdint>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QLabel;
class QFrame;
class QelVerticalScroll;
class SuperButton;
class AccountTypeFrame;

struct ConfigAccountsServices {
    Project& project;
    ProgramState& state;
    Prompt& prompt;
    Clipboard& clipboard;
    ShellOpen& shell;
    Printers& printers;
    // Shows the print set-up dialog modally over `owner`; it leaves PrintCopies (0 =
    // cancelled) and PrintScale in the program state.
    std::function<void(QWidget* owner)> showPrintSetup;
    ScreenMetrics screen = ScreenMetrics::Primary();
    // Where the help page is written before it is opened; "" = the temporary folder.
    QString helpFolder;
};

class ConfigAccounts : public QDialog {
    Q_OBJECT
public:
    static constexpr int Rows = 14;
    static constexpr int TypeCount = 9;

    explicit ConfigAccounts(ConfigAccountsServices services, QWidget* parent = nullptr);

    // Shows the editor modally; returns once it has closed.
    void ShowModal();

    // --- Handlers, public so that tests act as a user would ---------------------------------
    void Insert_Account_Click();
    void Delete_Account_Click();
    void Copy_All_Click();
    void PrintAccounts_Click();
    void HelpOnline_Click();
    void Dsh_Click();
    void CurrentAsset_Click(int type);
    void ScrollAcc_Change();
    // Draws the 14 rows from the chart.
    void DrawRows();

    // --- Controls and fields --------------------------------------------------------------------
    QLineEdit* Folio(int row) const { return folio_[static_cast<size_t>(row)]; }
    QLineEdit* RenameAccount(int row) const { return renameAccount_[static_cast<size_t>(row)]; }
    QLabel* BSP(int row) const { return bsp_[static_cast<size_t>(row)]; }
    QelVerticalScroll* ScrollAcc() const { return scrollAcc_; }
    AccountTypeFrame* Asset_Border(int type) const { return typeFrames_[static_cast<size_t>(type)]; }
    SuperButton* PrintAccounts() const { return printAccounts_; }
    SuperButton* Copy_All() const { return copyAll_; }
    SuperButton* Delete_Account() const { return deleteAccount_; }
    SuperButton* Insert_Account() const { return insertAccount_; }
    SuperButton* HelpOnline() const { return helpOnline_; }
    QPushButton* Dsh() const { return dsh_; }
    QPlainTextEdit* ANote() const { return aNote_; }
    QPlainTextEdit* ANote2() const { return aNote2_; }
    int32_t SelectedAccount() const { return selectedAccount_; }
    int16_t SelectedRow() const { return selectedRow_; }
    int16_t FlaggedAccount() const { return flaggedAccount_; }
    Currency FolioBeforeEdit() const { return folioBeforeEdit_; }
    // Ends of the line from the selected row to its type's frame, in pixels of the window.
    QPoint FollowLineFrom() const { return followFrom_; }
    QPoint FollowLineTo() const { return followTo_; }

signals:
    // The close has begun: the drill-down ledger and the search listing are to be closed and
    // the journal window's first account list emptied, whether or not the close goes through.
    void CloseStarted();
    // The chart passed its checks and the editor closes: the journal window refills its
    // account lists from the chart and shows the journal from its first line.
    void ChartChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class BoxKind { Folio, Name };

    // Building.
    void BuildControls();
    void SetCaptions();
    QRect Twips(int left, int top, int width, int height) const;
    // A figure's box shows a folio too wide for it cut with a mark, not as another folio.
    QLineEdit* MakeBox(int left, int top, int width, int maxLength, bool figure);
    SuperButton* MakeButton(int left, int top, int width, int height, uint32_t renderColour);

    // Rows and selection.
    int FirstVisible() const;
    int ScrollMax() const;
    QLineEdit* Box(BoxKind kind, int row) const;
    void StyleBox(QLineEdit* box, const QColor& text, const QColor& background, bool bold);
    void SelectRow(int row);
    void ShowSelectedType();
    void ShowHiddenBoxes();

    // Editing.
    void FolioEdited(int row, const QString& text);
    void NameEdited(int row, const QString& text);
    void FolioGotFocus(int row);
    void FolioLostFocus(int row);
    void PutFolioBack(int row);
    bool KeyDown(BoxKind kind, int row, const QKeyEvent& key);
    void ArrowUp(BoxKind kind, int row);
    void ArrowDown(BoxKind kind, int row);
    void MoveTo(BoxKind kind, int row, int caret);
    void ScrollOneRow(BoxKind kind, int step, int row);
    // Moves the rows by `move` under the row box that keeps the focus, as the keys do at the
    // first and last row.
    void ScrollUnderBox(BoxKind kind, int row, const std::function<void()>& move);
    // A wheel turn over the rows while a row box holds the focus; false when none does.
    bool TurnUnderFocusedBox(QEvent& wheel);
    void NoteEdited();
    void DetailsEdited();

    // Output.
    void PrintChart();
    bool CloseChecksPass();

    QChar Separator() const;
    QString FolioInLocale(Currency folio) const;

    ConfigAccountsServices s_;
    Project& project_;
    ChartOfAccounts& chart_;

    int32_t selectedAccount_ = 0;
    int16_t selectedRow_ = 0;
    int16_t flaggedAccount_ = -1;
    Currency folioBeforeEdit_;
    bool checkingFolio_ = false;  // a message of the number checks is up
    bool turningUnderBox_ = false;  // the bar is taking a turn the rows' rule has let through
    uint64_t chartRevisionAtOpen_ = 0;  // the chart's count of changes once the rows were drawn

    std::array<QLineEdit*, Rows> folio_{};
    std::array<QLineEdit*, Rows> renameAccount_{};
    std::array<QLabel*, Rows> bsp_{};
    std::array<AccountTypeFrame*, TypeCount> typeFrames_{};
    QFrame* columnLine_ = nullptr;
    QWidget* followLine_ = nullptr;
    QelVerticalScroll* scrollAcc_ = nullptr;
    SuperButton* printAccounts_ = nullptr;
    SuperButton* copyAll_ = nullptr;
    SuperButton* deleteAccount_ = nullptr;
    SuperButton* insertAccount_ = nullptr;
    SuperButton* helpOnline_ = nullptr;
    QPushButton* dsh_ = nullptr;
    QPlainTextEdit* aNote_ = nullptr;
    QPlainTextEdit* aNote2_ = nullptr;
    QPoint followFrom_;
    QPoint followTo_;
};
