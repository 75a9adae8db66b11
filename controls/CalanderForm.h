#pragma once
// The date box: a one-line text holding a date as text, with a drop-down button that opens a
// month grid of day buttons. Picking a day writes it into the text in the program's date
// style and closes the grid. Beside its text and the month the grid shows, the box keeps the
// day behind a text the program wrote, for as long as the text is what the program wrote: a
// style of two-figure years cannot tell 1925 from 2025 in the text alone.
#include "common/DateSerial.h"
#include "controls/DateFormatting.h"
#include "controls/DrawnControl.h"
#include "controls/MonthGrid.h"
#include "controls/ProgramFont.h"
#include "controls/PropertyBag.h"
#include "platform/ScreenMetrics.h"

#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QLineEdit;
class SuperButton;

class CalanderForm : public DrawnControl {
    Q_OBJECT
public:
    explicit CalanderForm(QWidget* parent = nullptr, DateFormatting formatting = {}, ProgramFont programFont = {},
                          ScreenMetrics metrics = ScreenMetrics::Primary());

    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t New_ForeColor);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool New_Enabled);
    QString Text() const;
    void SetText(const QString& New_Text);
    // Writes the day in the date style and keeps it behind the text.
    void ShowDay(DateSerial day);
    // The day ShowDay wrote while the text is still the one it wrote (whatever was typed and
    // taken back in between), else the text read in the date
    // style, shown again in the style's own form; nullopt when the text is no date.
    std::optional<DateSerial> ReadDay();
    // The same without touching the text, 0 when it holds no date.
    DateSerial Day() const;
    QString DateToolTipText() const;
    void SetDateToolTipText(const QString& New_ToolTipText);
    QString FontName() const;
    void SetFontName(const QString& New_FontName);
    float FontSize() const;
    void SetFontSize(float New_FontSize);  // also rescales the text box to the screen
    bool FontBold() const;
    void SetFontBold(bool New_FontBold);
    bool FontItalic() const;
    void SetFontItalic(bool New_FontItalic);
    int16_t FontCharset() const { return fontCharset_; }
    void SetFontCharset(int16_t New_Fontcharset) { fontCharset_ = New_Fontcharset; }
    uint32_t BackColor() const { return backColor_; }
    void SetBackColor(uint32_t New_BackColor);

    void JLostFocus();         // closes the month grid
    void UserControl_Click();  // opens or closes the month grid
    void CalcDate();           // rebuilds the grid for the shown month

    // ReadDay, 0 when the text names no day.
    DateSerial ReadDate();

    DateSerial TheDate() const;  // 0 when the shown day, month and year form no date
    void SetTheDate(DateSerial New_TheDate);

    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // What the grid shows, for hosts and tests.
    bool DropDownOpen() const { return dropDownOpen_ != 0; }
    int MonthValue() const { return monthValue_; }
    int YearValue() const { return yearValue_; }
    SuperButton* DayCell(int index) const { return calandera_[static_cast<size_t>(index)]; }
    SuperButton* MonthChange(int index) const { return mchange_[static_cast<size_t>(index)]; }
    SuperButton* MonthCaption() const { return cMonth_; }
    SuperButton* YearCaption() const { return cYear_; }
    QLineEdit* DateX() const { return dateX_; }
    QSize ClosedSize() const;
    QSize OpenSize() const;

    // Tests fix the day that counts as today.
    void SetTodaySource(std::function<DateSerial()> today) { today_ = std::move(today); }

signals:
    void Change();
    void Click();
    void DblClick();
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);

protected:
    // The closed look (text area and drop-down button) and the open look of the button part.
    virtual QImage ClosedLookPicture(QSize size) const;
    virtual QImage OpenLookPicture(QSize size) const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect Pixels(int left, int top, int width, int height) const;
    void PlaceDateX();
    void CloseGrid();
    void ShrinkToClosed();  // back to the closed size and look, where the host placed it
    // The part of the host's surface its window shows, in the host's coordinates; with
    // `onScreen`, only what of it lies on the screen.
    QRect ReachInHost(bool onScreen) const;
    void PlaceOpenGridWithinReach();
    void MakeRoomForOpenGrid();
    void PickDay(int index);
    void StepMonth(int direction);
    void ShowDayTip(int index);
    void SetGridVisible(bool visible);
    bool FilterKeyPress(QKeyEvent* event);
    // Escape pressed with the month open: closed, the key used up.
    bool CancelsMonth(QEvent* event);
    void SetTextColour(uint32_t colour);
    void ChangeFont(const std::function<void(QFont&)>& change, const QString& key);

    DateFormatting formatting_;
    ProgramFont programFont_;
    ScreenMetrics metrics_;
    std::function<DateSerial()> today_;

    QLineEdit* dateX_ = nullptr;
    std::array<SuperButton*, 42> calandera_{};
    std::array<SuperButton*, 7> calander_{};
    SuperButton* cMonth_ = nullptr;
    SuperButton* cYear_ = nullptr;
    std::array<SuperButton*, 2> mchange_{};
    QImage calanderButtonPicture_;
    int calanderButtonWidthTwips_ = 1995;
    QRectF dateXTwips_{45, 45, 1470, 258};

    int16_t dropDownOpen_ = 0;
    int16_t dayValue_ = 1;
    int16_t monthValue_ = 1;
    int16_t yearValue_ = 2000;
    DateSerial chosenDate_ = 0;
    struct ShownDay {
        DateSerial day;
        QString text;
    };
    std::optional<ShownDay> shownDay_;
    // Where the host placed the box, while the open grid stands moved to lie whole in view.
    std::optional<QPoint> placedAt_;
    QPoint openedAt_;
    std::optional<DateSerial> KeptDay() const;
    uint32_t foreColor_ = 0;
    uint32_t backColor_ = 0x80000005;
    int16_t fontCharset_ = 0;
    bool forwardingKey_ = false;
};
