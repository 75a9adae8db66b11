// The journal window's entry work is kept by EntryEditing; these are the window's own doors
// to it and what it reads of the window.
#include "controls/QelVerticalScroll.h"
#include "accounting/ui/EntryEditing.h"
#include "accounting/ui/JournalWidgets.h"
#include "accounting/ui/TAcount.h"

QWidget* TAcount::ExtraNotes(int k) const { return extraNotes_[static_cast<size_t>(k)]; }
QWidget* TAcount::CompShadow() const { return compShadow_; }
QWidget* TAcount::CalcShadow() const { return calcShadow_; }

void TAcount::ForgetRowSelection()
{
    previousRow_ = -1;
    previousLine_ = -1;
}

bool TAcount::RowHoldsSelection(int index) const
{
    // The project's own selection counts too: an open, a paste or a delete changes it without
    // a row being selected.
    const Project& p = s_.project;
    return index == previousRow_ && scrollAcc_->Value() + index == previousLine_ && p.SelectedLine == previousLine_ &&
           p.EntryFirstLine <= p.SelectedLine && p.SelectedLine <= p.EntryLastLine;
}

void TAcount::EntryEditingDeleter::operator()(EntryEditing* entries) const { delete entries; }

void TAcount::CopyTheEntry() { entries_->CopyTheEntry(); }
void TAcount::PasteEntry() { entries_->PasteEntry(); }
void TAcount::DelEntry() { entries_->DelEntry(); }

void TAcount::AttachEntryEditing()
{
    static SystemClipboard systemClipboard;
    entries_.reset(new EntryEditing(*this, EntryEditingServices{s_.project, s_.state, s_.prompt,
                                                                s_.clipboard ? *s_.clipboard : systemClipboard,
                                                                s_.locale, s_.screen, [this] { SaveFile(0); },
                                                                [this] { LoadDATA(0); }}));
    entries_->Attach();
    // Copy, paste and delete run when the button is released over the image; the pressed look
    // and the hover frame are the tool bar's own.
    const std::pair<int, void (TAcount::*)()> tools[] = {
        {2, &TAcount::CopyTheEntry}, {3, &TAcount::PasteEntry}, {4, &TAcount::DelEntry}};
    for (const auto& [index, command] : tools) {
        connect(calcButton_[static_cast<size_t>(index)], &ImageButton::Released, this, [this, command = command](QPoint at) {
            const int x = s_.screen.ToTwips(at.x());
            const int y = s_.screen.ToTwips(at.y());
            if (x >= 0 && x <= 450 && y >= 0 && y <= 450) (this->*command)();
        });
    }
}
