#pragma once
// The keyboard's place of a ledger window kept through the moves the user did not aim at
// another box: the account number box clicked, its caret at the end of the account's folio,
// then a move (a tool, the menu, B/F, the scroll bar, a row), with and without three notches
// of the wheel over the rows first, then a key and a figure. The key and the figure act as
// they do with no move at all: the figure lands in the box the key left the place in.
#include "controls/CalanderForm.h"
#include "tests/support/KeyRollover.h"
#include "tests/support/WindowSystemInput.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace LedgerPlaceCases {

struct Move {
    const char* name;
    std::function<void()> act;
};

struct Key {
    const char* name;
    int key;  // 0: the figure alone
};

inline const std::vector<Key>& Keys()
{
    static const std::vector<Key> keys = {
        {"a figure", 0}, {"Tab", Qt::Key_Tab}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End}, {"Return", Qt::Key_Return},
    };
    return keys;
}

// The box that has the keys, as the user would name it.
template <typename LedgerWindow>
std::string NameOf(LedgerWindow& w, const QWidget* widget)
{
    if (!widget) return "nothing";
    if (widget == w.FolioChoiceTx()) return "the account number box";
    if (widget == w.tReportAcc() || w.tReportAcc()->isAncestorOf(widget)) return "the account box";
    for (int k = 0; k < 2; ++k)
        if (w.DateSearch(k)->isAncestorOf(widget)) return "date box " + std::to_string(k);
    return widget->metaObject()->className();
}

// The window made larger and back, as a user drags its corner.
inline Move Resized(QWidget& window)
{
    return {"the window resized", [&window] {
                const QSize size = window.size();
                window.resize(size + QSize(40, 40));
                QApplication::processEvents();
                window.resize(size);
            }};
}

// "10" typed into the account number box, B/F clicked, then "0": the box's text after.
inline QString FiguresTypedAcrossBF(QLineEdit& folio, QWidget& bf)
{
    QTest::mouseClick(&folio, Qt::LeftButton);
    KeyRollover::Type(QStringLiteral("10"));
    QTest::mouseClick(&bf, Qt::LeftButton);
    QApplication::processEvents();
    KeyRollover::Type(QStringLiteral("0"));
    return folio.text();
}

// What the user sees of the boxes after the key and the figure.
struct Outcome {
    std::string focus;
    QString folio;
    QString account;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

inline void PrintTo(const Outcome& o, std::ostream* os)
{
    *os << "focus " << o.focus << ", account number \"" << o.folio.toStdString() << "\", account \""
        << o.account.toStdString() << '"';
}

inline void Notches(QWidget& over, int notches)
{
    for (int k = 0; k < notches; ++k) WindowSystemInput::QueueWheel(&over, -120);
    WindowSystemInput::Deliver();
}

// The window's boxes and what starts each case afresh in one window.
struct Window {
    QWidget& window;
    QLineEdit& folio;
    QComboBox& account;
    QWidget& rows;                       // where the wheel turns
    std::function<void()> chooseAccount;  // the account built, its folio in the number box
    std::function<std::string(const QWidget*)> nameOf;
};

// The window system hands the activation back to the window once a build's progress window or a
// menu has gone; the offscreen screen does not.
inline void ActivationBack(QWidget& window)
{
    WindowSystemInput::Deliver();
    if (QApplication::activeWindow() == &window) return;
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

inline Outcome Run(const Window& w, const Move* move, int notches, const Key& key)
{
    w.chooseAccount();
    ActivationBack(w.window);
    QTest::mouseClick(&w.folio, Qt::LeftButton, {}, QPoint(2, w.folio.height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(w.folio.hasFocus());
    w.folio.end(false);
    Notches(w.rows, notches);
    if (move) move->act();
    ActivationBack(w.window);
    if (key.key != 0) {
        KeyRollover::Down(key.key);
        KeyRollover::Up(key.key);
        ActivationBack(w.window);
    }
    KeyRollover::Type(QStringLiteral("7"));
    return {w.nameOf(QApplication::focusWidget()), w.folio.text(), w.account.currentText()};
}

// Every move, with none and three notches before it, against the same key with no move.
inline void ExpectEveryMoveKeepsThePlace(const Window& w, const std::vector<Move>& moves)
{
    for (const Key& key : Keys()) {
        const Outcome still = Run(w, nullptr, 0, key);
        if (key.key == 0) {
            // The figure after the folio, in the box the user clicked.
            EXPECT_EQ(still.focus, w.nameOf(&w.folio));
            EXPECT_TRUE(still.folio.endsWith(u'7')) << still.folio.toStdString();
        }
        for (const Move& move : moves)
            for (const int notches : {0, 3}) {
                SCOPED_TRACE(std::string(move.name) + ", " + std::to_string(notches) + " notches, " + key.name);
                EXPECT_EQ(Run(w, &move, notches, key), still);
            }
    }
}

}  // namespace LedgerPlaceCases
