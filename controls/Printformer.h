#pragma once
// The print set-up dialog every print command shows first. It applies the printer, paper,
// orientation, quality, colour mode and duplex to the program's current printer while it is
// open, and hands back the number of copies (0 = cancelled) and the font scale of the print
// through its hand-over. It stays loaded between showings and keeps the user's choices.
#include "platform/Printers.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class PrintformerMark;
class PrintformerPicture;

// The program-wide values the dialog writes: copies (0 = cancelled) and the print's font
// scale (1.0 = 100 %).
struct PrintSetupHandOver {
    int16_t* PrintCopies = nullptr;
    float* PrintScale = nullptr;
};

class Printformer : public QDialog {
    Q_OBJECT
public:
    static constexpr int MaxPapers = 42;

    Printformer(Printers& printers, PrintSetupHandOver handOver, Prompt& prompt,
                ScreenMetrics screen = ScreenMetrics::Primary(), QWidget* parent = nullptr);

    // Loads the dialog when it is not loaded, then shows it modally, centred on `owner`.
    void ShowModal(QWidget* owner);
    bool Loaded() const { return loaded_; }
    // The loading steps; a failure after the printer list shows "Printer Trouble" and
    // unloads the dialog with no copies.
    void Load();
    // Back to the design state; the next showing loads afresh.
    void Unload();
    // Probes the current printer's paper codes and refills the paper list.
    void AllPages();

    // --- Handlers, public so that tests drive them as a user would --------------------------
    void Combo1_Click();
    void Combo2_Click();
    void PorL_MouseDown(int index);
    void DPIBox_Click(int index);
    void DPIColorIt_Click(int index);
    void Check1_Click();
    void PxSize_Change();
    void PxSize_LostFocus();
    void VScroll1_Change();
    void Command1_Click();
    void Command2_Click();

    // --- Controls and fields -------------------------------------------------------------------
    QComboBox* Combo1() const { return combo1_; }
    QComboBox* Combo2() const { return combo2_; }
    QComboBox* PxSize() const { return pxSize_; }
    QLineEdit* Copying() const { return copying_; }
    QScrollBar* VScroll1() const { return vScroll1_; }
    QPushButton* Check1() const { return check1_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }
    PrintformerPicture* PorL(int i) const { return porL_[static_cast<size_t>(i - 1)]; }
    PrintformerPicture* DPIBox(int i) const { return dpiBox_[static_cast<size_t>(i - 1)]; }
    PrintformerPicture* DPIColorIt(int i) const { return dpiColorIt_[static_cast<size_t>(i - 1)]; }
    PrintformerMark* ShapL(int i) const { return shapL_[static_cast<size_t>(i - 1)]; }
    PrintformerMark* DPIFram(int i) const { return dpiFram_[static_cast<size_t>(i - 1)]; }
    PrintformerMark* DPIcolorFram(int i) const { return dpiColorFram_[static_cast<size_t>(i - 1)]; }
    // A mark counts as shown by its own flag, whether or not the dialog is on the screen.
    static bool Shown(const QWidget* mark);

    const std::array<int16_t, MaxPapers>& PaperCodes() const { return paperCodes_; }
    int16_t PaperCount() const { return paperCount_; }
    int16_t InitialPaper() const { return initialPaper_; }
    int16_t PaperChoice() const { return paperChoice_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ResetControls();
    QGroupBox* Frame(const QString& caption, int x, int y, int w, int h);
    QRect Twips(int x, int y, int w, int h) const;
    PrinterDevice& Printer() const { return printers_.Current(); }
    void ShowQualityMark(int quality);
    void SelectPaper(int position);
    void Problem() const;

    Printers& printers_;
    PrintSetupHandOver handOver_;
    Prompt& prompt_;
    ScreenMetrics screen_;
    bool loaded_ = false;

    std::array<int16_t, MaxPapers> paperCodes_{};
    int16_t paperCount_ = 0;
    int16_t initialPaper_ = 0;
    // Kept for the whole run, like the probe that found it.
    int16_t paperChoice_ = 0;

    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QComboBox* pxSize_ = nullptr;
    QLineEdit* copying_ = nullptr;
    QScrollBar* vScroll1_ = nullptr;
    QPushButton* check1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    std::array<PrintformerPicture*, 2> porL_{};
    std::array<PrintformerPicture*, 4> dpiBox_{};
    std::array<PrintformerPicture*, 2> dpiColorIt_{};
    std::array<PrintformerMark*, 2> shapL_{};
    std::array<PrintformerMark*, 4> dpiFram_{};
    std::array<PrintformerMark*, 2> dpiColorFram_{};
};
