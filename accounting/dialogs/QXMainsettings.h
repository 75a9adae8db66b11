#pragma once
// The user-settings window: automatic entry IDs, business name and details, project
// password, date style, decimal places of each report, and the display font with its
// character set. Every control writes its setting into the project as it changes; OK also
// keeps the font in the per-user settings store and closes the window.
#include "accounting/dialogs/FontChoices.h"
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"
#include "platform/LocaleInfo.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"
#include "platform/SettingsStore.h"

#include <QDialog>
#include <QPoint>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class Prompt;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

struct QXMainsettingsServices {
    Project& project;
    ProgramState& state;
    SettingsStore& settings;
    Prompt& prompt;  // tells the keys the boxes leave out
    LocaleInfo locale;
    ScreenMetrics screen = ScreenMetrics::Primary();
    // The platform's fonts; the screen's when not given.
    std::shared_ptr<const FontProbe> fonts;
    // Today's day number for the date style list; the system date when not given.
    std::function<DateSerial()> today;
};

class QXMainsettings : public QDialog {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 11685;
    static constexpr int HeightTwips = 3225;
    static constexpr int ReportCount = 5;

    // Loads the window from the current settings; it deletes itself when OK closes it.
    explicit QXMainsettings(QXMainsettingsServices services, QWidget* owner = nullptr);

    // Where the window's top-left corner goes, in pixels, for a pointer at `pointer`
    // (pixels): its left edge at the pointer, its bottom 530 twips above it. Nothing keeps
    // it on the screen.
    static QPoint TopLeftAtPointer(QPoint pointer, const ScreenMetrics& screen);
    // Lets pending window messages run, places the window at the pointer and shows it
    // modeless over its owner.
    void ShowAtPointer(QPoint pointer);

    // --- Handlers, public so that tests act as a user would ---------------------------------
    void Combo2_Click(int index);   // a font picked from the list
    void FontChange();              // Combo2's text changed
    void Combo1_Click(int index);   // a character set picked
    void DateStyle_Click(int index);
    void OKu_Click();

    // --- Controls --------------------------------------------------------------------------------
    QComboBox* Combo2() const { return combo2_; }
    QComboBox* Combo1() const { return combo1_; }
    QComboBox* DateStyle() const { return dateStyle_; }
    QLineEdit* Bname() const { return bname_; }
    QPlainTextEdit* BusAddress() const { return busAddress_; }
    QLineEdit* EnterPassWord() const { return enterPassWord_; }
    QCheckBox* Aincress() const { return aincress_; }
    QPushButton* OKu() const { return oku_; }
    // Report 0 Journals, 1 T-Accounts, 2 Trial Balance, 3 Income Statement, 4 Balance Sheet;
    // option k stands for k decimal places.
    QRadioButton* DecimalOption(int report, int places) const;
    QGroupBox* DecimalFrame(int report) const { return decimalFrames_[static_cast<size_t>(report)]; }

signals:
    // The journal rows take this font name and character set.
    void RowFontChanged(const QString& fontName, int16_t characterSet);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QRect Twips(int left, int top, int width, int height) const;
    QGroupBox* Frame(QWidget* parent, int left, int top, int width, int height);
    void LoadSettings();
    void ShowCharacterSet();
    int16_t& DecimalsOf(int report);
    void ShowDecimals(int report);

    QXMainsettingsServices s_;
    Project& project_;
    std::shared_ptr<const FontProbe> fonts_;
    bool okClose_ = false;

    QComboBox* combo2_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QComboBox* dateStyle_ = nullptr;
    QLineEdit* bname_ = nullptr;
    QPlainTextEdit* busAddress_ = nullptr;
    QLineEdit* enterPassWord_ = nullptr;
    QCheckBox* aincress_ = nullptr;
    QPushButton* oku_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QGroupBox* cnameBusiness_ = nullptr;
    QGroupBox* dec_ = nullptr;
    QGroupBox* frame7_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    std::array<QGroupBox*, ReportCount> decimalFrames_{};
    std::array<QButtonGroup*, ReportCount> decimalGroups_{};
};
