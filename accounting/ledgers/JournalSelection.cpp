/*
 * SelectJournalLines runs a JournalSelector inside RunBuild, which refuses a busy type-ahead or
 * reversed dates and turns a thrown exception into the outcome. The selector first settles the
 * account from the combo's text, filling the selection's account fields. It then walks the journal
 * entry by entry up to LastLineToRead and appends every line of an entry when one of its lines is
 * a hit inside the dates and the entry touches the account. Entries are never split or repeated,
 * so LineIndex stays ascending.
 */
#include "accounting/ledgers/JournalSelection.h"

#include "accounting/files/ProgressHook.h"
#include "accounting/ledgers/LedgerAccount.h"
#include "accounting/ledgers/LedgerBuildSupport.h"
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"
#include "accounting/model/StringTable.h"

#include <QStringView>

#include <algorithm>

namespace {

// The string-table text that ChooseAccount compares the account text with to tell "all accounts".
constexpr int AllText = 207;

class JournalSelector {
public:
    // ChooseAccount runs in the initialiser list and fills the selection's account fields before
    // Run; lastLine_ may be negative, hence the floor of 0 in the reserve.
    JournalSelector(const Project& project, const ProgramState& state, const SelectionRequest& request,
                    ProgressHook* progress, JournalSelection& selection)
        : project_(project), request_(request), progress_(progress), selection_(selection),
          account_(ChooseAccount(project, state, request, selection)), lastLine_(LastLineToRead(project))
    {
        // Room for every line at once: a large block is only paid for as far as it is
        // written, and the list never needs moving while it grows.
        selection_.LineIndex.reserve(static_cast<size_t>(std::max(lastLine_ + 1, 0)));
    }

    // Entry by entry: the bounds of each are found once, and an entry is listed at its
    // first hit, whole and only once.
    void Run()
    {
        // Each pass starts just after the previous entry's last line, so every line up to
        // lastLine_ falls in exactly one entry; a negative lastLine_ lists nothing.
        for (int32_t first = 0; first <= lastLine_;) {
            const int32_t last = EntryLastLine(first);
            ListIfHit(first, last);
            first = last + 1;
        }
    }

private:
    // A name that is no account gives folio 0, which forces the "all" text, so such a name lists
    // every account; the folio box is filled only for a real account.
    static LedgerAccount ChooseAccount(const Project& project, const ProgramState& state,
                                       const SelectionRequest& request, JournalSelection& selection)
    {
        const QString all = LoadResString(AllText);
        const Currency folio = project.Chart.FolioOfAccountName(request.AccountText);
        selection.SelectedFolio = folio;
        selection.AccountText = folio.IsZero() ? all : request.AccountText;
        // True also when the combo already shows the "all" text itself.
        selection.AllAccounts = selection.AccountText == all;
        if (!folio.IsZero() && !selection.AllAccounts)
            selection.FolioText =
                FolioText(folio, NumberStyle::Of(state).DecimalSeparator, project.DashFolios != 0);
        // Its matching is consulted only when AllAccounts is false, since IsAccountLine and
        // TouchesAccount test that first.
        return LedgerAccount(folio);
    }

    const JournalLine& Line(int32_t i) const { return project_.JournalLines[static_cast<size_t>(i)]; }

    // The entry runs to the first line whose notes hold more than blanks, or to LastLine.
    int32_t EntryLastLine(int32_t first) const
    {
        // A journal that ends without an ending line still closes its last entry at lastLine_.
        int32_t last = first;
        while (last < lastLine_ && !EndsEntry(Line(last)))
            ++last;
        return last;
    }

    void ListIfHit(int32_t first, int32_t last)
    {
        // Worked out at the entry's first hit by kind and date and reused for later hits, so the
        // entry is scanned for the account at most once.
        int touches = -1;  // whether the entry touches the account: not yet known
        for (int32_t i = first; i <= last; ++i) {
            // Called for each line read up to the entry's first listed hit; the rest of a listed
            // entry is appended without a step.
            if (progress_)
                progress_->StepWhenPassed(i);
            const JournalLine& line = Line(i);
            // Only the hit line's own EntryDate must lie within StartDate..EndDate inclusive; the
            // entry's other lines are listed whatever their dates.
            if (!IsHit(line) || line.EntryDate < request_.StartDate || line.EntryDate > request_.EndDate)
                continue;
            // Recorded even when the entry then turns out not to touch the account.
            selection_.ScanFirstLine = first;
            selection_.ScanLastLine = last;
            if (touches < 0)
                touches = TouchesAccount(first, last) ? 1 : 0;
            if (touches == 0)
                continue;
            // Appends from the entry's first line, not from the hit, and returns so the entry is
            // listed once.
            for (int32_t k = first; k <= last; ++k)
                selection_.LineIndex.push_back(k);
            return;
        }
    }

    bool IsHit(const JournalLine& line) const
    {
        switch (request_.Kind) {
        case ListingKind::Unreconciled:
            // A reconciled line is never a hit; an unreconciled one falls through to the Journal
            // test.
            if (line.ReconcileState != ReconcileStates::NotReconciled)
                return false;
            [[fallthrough]];
        case ListingKind::Journal:
            return IsAccountLine(line);
        // The search ignores the account here, but ListIfHit still requires the entry to touch it.
        case ListingKind::Search:
            return Holds(line);
        }
        // Reached only for a Kind value outside the enum.
        return false;
    }

    bool IsAccountLine(const JournalLine& line) const
    {
        return selection_.AllAccounts || account_.Matches(line.AccountFolio);
    }

    bool Holds(const JournalLine& line) const
    {
        // Only the first EntryIdText::Length characters of the ID are searched, without regard to
        // case.
        if (request_.SearchKind == SearchKinds::EntryId)
            return QStringView(line.EntryId.Data(), EntryIdText::Length)
                .contains(request_.SearchText, Qt::CaseInsensitive);
        return line.Notes.contains(request_.SearchText, Qt::CaseInsensitive);
    }

    bool TouchesAccount(int32_t first, int32_t last) const
    {
        if (selection_.AllAccounts)
            return true;
        // Any line of the entry on the account counts; a main account also matches its
        // sub-accounts' lines.
        for (int32_t k = first; k <= last; ++k)
            if (account_.Matches(Line(k).AccountFolio))
                return true;
        return false;
    }

    const Project& project_;
    const SelectionRequest& request_;
    ProgressHook* progress_;
    JournalSelection& selection_;
    LedgerAccount account_;
    int32_t lastLine_;
};

}  // namespace

JournalSelection SelectJournalLines(const Project& project, const ProgramState& state,
                                    const SelectionRequest& request, ProgressHook* progress)
{
    // On a failure part-way, LineIndex keeps the entries appended so far and Outcome says it
    // stopped.
    return RunBuild<JournalSelection>(state, request.StartDate, request.EndDate, SelectionMessage,
                                      [&](JournalSelection& selection) {
                                          JournalSelector(project, state, request, progress, selection).Run();
                                      });
}
