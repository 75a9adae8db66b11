#include "accounting/ledgers/windows/GeneralJournalPrint.h"

#include "accounting/ledgers/windows/JournalListing.h"
#include "accounting/ledgers/windows/NoteWrapping.h"
#include "accounting/model/Project.h"
#include "controls/FontFit.h"

#include <algorithm>

namespace {
constexpr double HeadingPoints = 12;
constexpr double BodyPoints = 8.16;
constexpr double DateGap = 100;        // twips between the date and the account column
constexpr double CreditIndent = 500;   // a credit line's account stands further right
constexpr double AmountGap = 200;
constexpr double NumberGap = 100;      // twips at least between an amount and the text before it
constexpr double PageNumberInset = 500;
constexpr double EntryGap = 90;

class JournalPages {
public:
    JournalPages(const GeneralJournalPrintout& p, DrawingSurface& s, int& counter)
        : p_(p), s_(s), counter_(counter), W_(0.95 * s.ScaleWidth()), bottom_(s.ScaleHeight()),
          range_(QStringLiteral("Dated from ") + p.startText + QStringLiteral(" to the ") + p.endText)
    {
    }

    void Draw()
    {
        s_.SetFontName(p_.fontName);
        s_.SetFontCharset(p_.fontCharset);
        s_.SetFontBold(true);
        s_.SetFontItalic(false);
        s_.SetFontUnderline(false);
        s_.SetFontSize(HeadingPoints * p_.printScale);
        s_.Print();
        PrintOnSheetCentre(p_.businessName);
        s_.Print();
        PrintOnSheetCentre(QStringLiteral("General Journal"));
        FitBody();
        s_.Print();
        const std::vector<int32_t>& index = *p_.lineIndex;
        for (size_t i = 0; i < index.size(); ++i)
            PrintListedLine(i);
        s_.EndDoc();
    }

private:
    // The names give way to the amounts; where that is not enough, or a date would start left
    // of the page, the body font shrinks. The lines are printed regular.
    void FitBody()
    {
        const bool bold = s_.FontBold();
        s_.SetFontBold(false);
        s_.SetFontSize(BodyPoints * p_.printScale);
        const QString date = WidestDateText();
        const AmountSpan amounts = ListedAmountSpan(*p_.project, *p_.lineIndex);
        FitFontSize(s_, BodyPoints * p_.printScale, [&] {
            PlanColumns(amounts);
            const double leastName = s_.TextWidth(QStringLiteral("MMM"));
            const double amountsRoom = W_ - 0.2 * W_ - CreditIndent - leastName;
            return std::min(Room(amountsRoom, 2 * (widest_ + AmountGap + NumberGap)),
                            Room(0.1 * W_ - DateGap, s_.TextWidth(date)));
        });
        s_.SetFontBold(bold);
    }

    static double Room(double room, double needed) { return needed > 0 ? room / needed : 1; }

    // The widest of the dates the lines show, each date measured once where it changes.
    QString WidestDateText() const
    {
        QString widest;
        double widestWidth = 0;
        const std::vector<int32_t>& index = *p_.lineIndex;
        for (size_t i = 0; i < index.size(); ++i) {
            if (i > 0 && LineAt(i).EntryDate == LineAt(i - 1).EntryDate)
                continue;
            const QString text = p_.dateText(LineAt(i).EntryDate);
            const double width = s_.TextWidth(text);
            if (width > widestWidth) {
                widest = text;
                widestWidth = width;
            }
        }
        return widest;
    }

    // The debit and credit columns widen for the widest amount, in the regular body font the
    // lines are printed in; the account number column moves left with them and cuts the name.
    void PlanColumns(const AmountSpan& amounts)
    {
        const bool bold = s_.FontBold();
        s_.SetFontBold(false);
        widest_ = amounts.Widest([&](Currency a) { return AmountTextLeadingZero(a, p_.decimals, p_.style); },
                                 [&](const QString& text) { return s_.TextWidth(text); });
        s_.SetFontBold(bold);
        const double amountColumn = std::max(0.12 * W_, widest_ + AmountGap + NumberGap);
        debitRight_ = std::min(0.88 * W_, W_ - amountColumn);
        numberLeft_ = std::min(0.66 * W_, debitRight_ - amountColumn - 0.1 * W_);
    }

    // Centred on the whole sheet, not on its printable part.
    void PrintOnSheetCentre(const QString& text)
    {
        s_.SetCurrentX((s_.PageWidth() - s_.TextWidth(text)) / 2);
        s_.Print(text, true);
    }

    const JournalLine& LineAt(size_t i) const { return p_.project->JournalLines[static_cast<size_t>((*p_.lineIndex)[i])]; }

    void Heading(size_t i)
    {
        if (i > 0)
            s_.NewPage();
        ++counter_;
        const QString page = QStringLiteral("Page ") + QString::number(counter_);
        s_.Print();
        s_.SetCurrentX(s_.ScaleWidth() - s_.TextWidth(page) - PageNumberInset);
        s_.Print(page, false);
        s_.SetFontUnderline(true);
        s_.SetCurrentX((s_.ScaleWidth() - s_.TextWidth(range_)) / 2);
        s_.Print(range_, true);
        s_.Print();  // the range's own closing line break
        s_.SetFontUnderline(false);
        s_.Print();
    }

    bool Passes(double height) const { return s_.CurrentY() + height > bottom_; }

    void PrintListedLine(size_t i)
    {
        const JournalLine& line = LineAt(i);
        s_.SetFontBold(true);
        // The date range with the empty line its closing break leaves.
        if (i == 0 || Passes(2 * s_.TextHeight()))
            Heading(i);
        s_.SetFontBold(false);
        if (i == 0 || line.EntryDate != LineAt(i - 1).EntryDate)
            PrintEndingAt(s_, p_.dateText(line.EntryDate), 0.1 * W_ - DateGap, false);
        if (line.Side == LineSide::Debit || line.Side == LineSide::Credit)
            PrintAccountLine(i, line);
        s_.SetFontBold(true);
        s_.SetFontItalic(true);
        PrintNote(i, line);
        s_.SetFontItalic(false);
    }

    void PrintAccountLine(size_t i, const JournalLine& line)
    {
        const bool debit = line.Side == LineSide::Debit;
        PrintCutBefore(s_, p_.project->Chart.AccountNameOfFolio(line.AccountFolio), 0.1 * W_ + (debit ? 0 : CreditIndent),
                       numberLeft_);
        s_.SetCurrentX(numberLeft_);
        s_.Print(u' ' + PlainNumberText(line.AccountFolio, p_.style.DecimalSeparator), false);
        const QString amount = AmountTextLeadingZero(line.Amount, p_.decimals, p_.style);
        if (Passes(s_.TextHeight()))
            Heading(i);
        PrintEndingAt(s_, amount, (debit ? debitRight_ : W_) - AmountGap, true);
    }

    void PrintNote(size_t i, const JournalLine& line)
    {
        const QString notes = line.Notes.trimmed();
        if (notes.isEmpty())
            return;
        QString text = notes.section(u'_', 0, 0);
        if (!line.EntryId.TrimmedText().trimmed().isEmpty())
            text += QStringLiteral(" / ") + line.EntryId.ToQString();
        if (Passes(s_.TextHeight()))
            Heading(i);
        const double limit = s_.ScaleWidth() - 0.1 * W_;
        const std::vector<WrappedNoteLine> lines =
            WrapNoteLines(text, [&](const QString& o) { return s_.TextWidth(o) < limit; });
        for (size_t k = 0; k < lines.size(); ++k) {
            // A line keeps the place its last character gave it, even once cut back or trimmed.
            s_.SetCurrentX((s_.ScaleWidth() - s_.TextWidth(lines[k].built)) / 2);
            s_.Print(lines[k].text, true);
            if (k + 1 < lines.size() && Passes(s_.TextHeight()))
                Heading(i);
        }
        if (Passes(EntryGap))
            Heading(i);
        s_.SetCurrentY(s_.CurrentY() + EntryGap);
    }

    const GeneralJournalPrintout& p_;
    DrawingSurface& s_;
    int& counter_;
    double W_;
    double widest_ = 0;  // the widest amount text
    double debitRight_ = 0;
    double numberLeft_ = 0;
    double bottom_;
    QString range_;
};
}  // namespace

void DrawGeneralJournal(const GeneralJournalPrintout& printout, DrawingSurface& surface, int& pageCounter)
{
    static const std::vector<int32_t> none;
    GeneralJournalPrintout p = printout;
    if (!p.lineIndex || !p.project)
        p.lineIndex = &none;
    if (!p.dateText)
        p.dateText = [](DateSerial) { return QString(); };
    JournalPages(p, surface, pageCounter).Draw();
}
