#pragma once
// The keyboard's place of a ledger window: the box the user was typing in (a date box, the
// account box or the account number box) and its caret and selection, kept by the window's
// PlaceKeeper through every move of the focus the user did not aim: a build, the B/F box, the
// menu, a tool image, the scroll bar and the page images, the wheel, a resize. The boxes never
// scroll away, so the place is always shown; the next key after any of these lands in it.
//
// A box becomes the place when the user chooses it (a click, Tab, a shortcut), when the window
// gives it the focus of its own accord (a row clicked hands the keys to the account number box:
// the window names it, Name), or when it is the first box the window's keys reach.
#include "accounting/ledgers/windows/LedgerBoxes.h"
#include "platform/PlaceKeeper.h"

#include <QObject>
#include <QPointer>
#include <QString>

class Prompt;
class QLineEdit;

class LedgerPlace : public QObject, private KeyboardPlace {
public:
    // Keeps the place of `window`'s boxes; owned by the window.
    LedgerPlace(QWidget& window, const LedgerBoxWidgets& boxes, Prompt& prompt);

    // The window gave `box` (one of its boxes, or a part of one) the focus: the keys go there.
    void Name(QWidget& box);
    // The box that is the place now; null before any is.
    QWidget* Box() const { return box_; }

private:
    bool HasPlace() const override { return box_ != nullptr; }
    bool PlaceGone() const override { return false; }
    bool ShowsPlace(const QWidget& widget) const override;
    QWidget* WidgetShowingPlace() override;
    void FocusPlace(QWidget& widget) override;
    void BringPlaceIntoView() override {}
    void FocusLeaving(QWidget& widget) override;
    void PlaceChosen(QWidget& widget) override;
    void Refuse() override;

    // The box `widget` belongs to, as the focus rests on it: the date's text, the folio box, the
    // account box; null for any other widget.
    QWidget* BoxOf(const QWidget* widget) const;
    static QLineEdit* EditOf(QWidget* box);
    void FocusChanged(QWidget* old, QWidget* now);

    QWidget& window_;
    LedgerBoxWidgets boxes_;
    Prompt& prompt_;
    QPointer<QWidget> box_;
    // The caret and selection of the place as the focus left it.
    struct Caret {
        QPointer<QWidget> box;
        QString text;
        int caret = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };
    Caret left_;
    bool focusing_ = false;
    PlaceKeeper keeper_;
};
