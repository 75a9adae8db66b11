#pragma once
// The general journal listing window: whole entries between two dates for one account or for
// all, the entries not yet reconciled, or the hits of a notes or entry-ID search; what it is
// is fixed when it is made. It keeps the last selection and draws a page of it on its own
// kept image; a click on a row brings the journal window to that entry.
#include "accounting/ledgers/JournalSelection.h"
#include "accounting/ledgers/ReportDates.h"
#include "accounting/ledgers/windows/JournalListing.h"
#include "accounting/ledgers/windows/LedgerWindowServices.h"
#include "controls/ImageSurface.h"
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <utility>

class CalanderForm;
class LedgerPlace;
class QComboBox;
class QLineEdit;
class QLabel;
class QelVerticalScroll;
class ButtonUd;
class ToolImage;
class PageImage;

struct GeneralJournalServices {
    LedgerWindowServices ledger;
    // Shows the open/save dialog modally over `owner` with these types (the first chosen) and
    // captions; it leaves ChosenFileName ("" = cancelled) and FileTypeExt in the program state.
    std::function<void(QWidget* owner, const QStringList& patterns, const QString& caption, const QString& okCaption)>
        showSaveDialog;
};

// What a listing window searches for; only a search window uses it.
struct ListingSearch {
    int16_t kind = SearchKinds::Notes;
    QString text;
};

class GeneralJournal : public QWidget {
    Q_OBJECT
public:
    // Made and built at once, as its load does.
    GeneralJournal(GeneralJournalServices services, ListingKind kind, ListingSearch search = {},
                   QWidget* owner = nullptr);
    ~GeneralJournal() override;

    ListingKind Kind() const { return kind_; }
    // True for the unreconciled entries: only lines not yet reconciled find an entry.
    bool Audit = false;

    // The selection: the listed lines for the boxes' dates and account.
    void tReportAcc_Click();
    // Draws the listing from the scroll bar's row on.
    void JJournal_Change();
    void PrintJournal();
    void SaveJournal();

    // The window's and its scroll bar's back colour (the unreconciled entries' own).
    void SetBackColour(const QColor& colour);

    // --- Controls and state, for the handlers and tests ---------------------------------
    CalanderForm* DateSearch(int i) const { return dateSearch_[static_cast<size_t>(i)]; }
    QComboBox* tReportAcc() const { return tReportAcc_; }
    QLineEdit* FolioChoiceTx() const { return folioChoiceTx_; }
    ToolImage* CalcButton(int i) const { return calcButton_[static_cast<size_t>(i)]; }
    PageImage* PNPage(int k) const { return pnPage_[static_cast<size_t>(k)]; }
    QelVerticalScroll* JJournal() const { return jJournal_; }
    // True where the pointer is over the listed rows: below the tool bar, left of the scroll bar.
    bool IsOverListing(QPointF at) const;
    const JournalSelection& Listing() const { return listing_; }
    const JournalListingDrawn& Drawn() const { return drawn_; }
    const QImage& Picture() const { return image_.Image(); }
    int DateTyped() const { return dateTyped_; }
    bool Busy() const { return building_ || exporting_; }

    // The pointer over the window at `at` (window pixels); a release there.
    void PointerMoved(QPointF at);
    void PointerReleased(QPointF at);
    bool PageByKey(int keyCode);
    void PageImageDown(int k);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateToolBar();
    void FillAccountList();
    void SetDefaultDates();
    void ConnectHandlers();
    void LayOut();
    void BuildWith(QWidget* control);
    void RebuildWhenDatesTyped();
    // False, after saying so, when the last selection stopped part way or refused its dates.
    bool ListingToSend();
    // Dates no listing can be made for: said, and the window drops its listing.
    void RefuseDates(const ReportDates& dates);
    bool DatesJustRefused();
    bool DateBoxKeyPress(int k, int16_t& keyAscii);
    void DateBoxLostFocus(int k);
    bool FolioKeyPress(int keyAscii);
    // The box's date; nothing when its text is no date.
    std::optional<DateSerial> DateOfBox(int k);
    QString DateText(DateSerial day) const;
    const AmountSpan& ListedAmounts();

    GeneralJournalServices s_;
    ListingKind kind_;
    ListingSearch search_;
    JournalSelection listing_;
    // The span of the listed amounts, kept while neither the listing nor the journal changes:
    // taken per drawing it passed over the whole listing at every pointer move.
    AmountSpan listedAmounts_;
    std::optional<uint64_t> listedAmountsAt_;  // the project's revision it was taken at
    JournalListingDrawn drawn_;
    ImageSurface image_;
    QImage background_;
    QColor backColour_ = QColor(0xF0, 0xF0, 0xF0);
    double mouseY_ = 0;

    std::array<CalanderForm*, 2> dateSearch_{};
    QLabel* toLable_ = nullptr;
    QComboBox* tReportAcc_ = nullptr;
    QLineEdit* folioChoiceTx_ = nullptr;
    std::array<ToolImage*, 2> calcButton_{};
    std::array<PageImage*, 2> pnPage_{};
    ButtonUd* buttonBorderOver_ = nullptr;
    QelVerticalScroll* jJournal_ = nullptr;

    int dateTyped_ = 0;
    // The start and end date the last selection refused (nothing: no date), until one is accepted.
    std::optional<std::pair<std::optional<DateSerial>, std::optional<DateSerial>>> refusedDates_;
    bool building_ = false;
    LedgerPlace* place_ = nullptr;  // a child of this
    bool exporting_ = false;
};
