#pragma once
// The CSV editor's main window: a tool bar of push buttons and the open and save pictures,
// a find panel over the left of the tool bar, and the grid filling the rest. The window holds
// no table data: every tool calls one operation of the grid.
#include "controls/SessionEndAnswer.h"
#include "csveditor/ui/cSheet.h"

#include <QWidget>
#include <QEvent>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class SpreadButton;

class mySpread : public QWidget {
    Q_OBJECT
public:
    // `commandLine`: the program's argument, a file to open at the first activation.
    mySpread(SheetServices services, QString commandLine, QWidget* parent = nullptr);
    ~mySpread() override;

    cSheet* cSheet1() const { return sheet_; }
    SpreadButton* Tool(const QString& name) const;
    QWidget* SearchFrm() const { return searchFrm_; }
    QLineEdit* FindR() const { return findR_; }
    SpreadButton* SearchClm() const { return searchClm_; }
    SpreadButton* FindCancel() const { return findCancel_; }
    QLabel* LoadSpread(int index) const { return loadSpread_[static_cast<size_t>(index)]; }
    QLabel* SaveSpread(int index) const { return saveSpread_[static_cast<size_t>(index)]; }

    // The first activation hands the command-line file to the grid; later ones do nothing.
    void Form_Activate();
    // The session is ending: the question about a changed table, when the session lets the
    // program ask; true when it may end.
    bool SessionEnding(const SaveChangesQuestion::SessionEnd& session);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SpreadButton* MakeButton(const QString& name, const QString& caption, int leftTwips, int widthTwips,
                             int heightTwips, uint32_t renderColour, const QString& tip);
    void MakeTools();
    void MakeFindPanel();
    void MakePictures();
    // A tool that may take a while: hourglass, the button disabled, then the keys to the cell.
    void RunBusy(SpreadButton* button, const std::function<void()>& operation);
    // After a tool: the current cell takes the keys, as after the same command from its key.
    void GiveKeysToCurrentCell();
    void PictureMouse(QLabel* picture, QEvent::Type type);
    // The find panel closed: the keys go back to the current cell as they were there, or to
    // the cell a search found.
    void CloseFindPanel();

    cSheet* sheet_ = nullptr;
    QString commandLine_;
    int activated_ = 0;
    std::vector<SpreadButton*> tools_;
    QWidget* searchFrm_ = nullptr;
    QLineEdit* findR_ = nullptr;
    SpreadButton* searchClm_ = nullptr;
    SpreadButton* findCancel_ = nullptr;
    std::array<QLabel*, 2> loadSpread_{};
    std::array<QLabel*, 2> saveSpread_{};
    // The session's end as the user answered it: the quit it makes asks no more.
    SessionEndAnswer* sessionAnswer_ = nullptr;
    Prompt* prompt_ = nullptr;
};
