// Figures typed into the journal's amount and account-number boxes in each locale the suite
// supports: read as the locale writes them, or, as the box is left, refused with the sound and
// the figure named as typed; the line then holds no amount and no account, never the figures
// before a separator the locale does not put there, and the box shows it holds none.
#include "EntriesWindowFixture.h"
#include "accounting/model/RowValueParsing.h"
#include "accounting/model/StringTable.h"

#include <QLocale>

namespace {

TEST_F(EntriesWindowTest, TypedFiguresAreReadAsTheLocaleWritesThemOrRefusedAsTheBoxIsLeft)
{
    struct Case { const char* locale; const char* text; const char* amount; const char* folio; };
    const Case cases[] = {
        {"en_US", "12.50", "12.5", "12.5"},      {"en_US", "12,5", nullptr, nullptr},
        {"en_US", "1,234.56", "1234.56", nullptr}, {"de_DE", "12.50", nullptr, nullptr},
        {"de_DE", "1.234,56", "1234.56", nullptr}, {"de_DE", "1020.1", nullptr, nullptr},
        {"de_DE", "1,0", "1", "1"},              {"fr_FR", "1.0", nullptr, nullptr},
        {"sv_SE", "12,5", "12.5", "12.5"},       {"hu_HU", "1,234.56", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        locale = LocaleInfo::FromLocale(QLocale(QString::fromLatin1(c.locale)));
        FillJournal(3);
        auto w = StartWindow();
        ASSERT_TRUE(w);
        w->ScrollAcc()->SetValue(0);
        const QString text = QString::fromLatin1(c.text);
        const auto leave = [&](QLineEdit* box, const char* expected, auto held, const QString& notice) {
            prompt.Clear();
            Type(box, text);
            EXPECT_EQ(box->text(), text);  // every key went in: none dropped to join the others
            EXPECT_EQ(prompt.Sounds(), 0);
            Focus(w->AccNote(1));
            EXPECT_EQ(held(), expected ? *Currency::Parse(QString::fromLatin1(expected)) : Currency());
            if (expected) {
                EXPECT_EQ(prompt.Sounds(), 0);
            } else {
                EXPECT_EQ(prompt.Sounds(), 1);
                EXPECT_EQ(w->HelpWindow()->Text(), text + QStringLiteral(" - ") + notice);
            }
        };
        leave(w->DebitAmountText(0), c.amount, [&] { return Line(0).Amount; },
              UnreadAmountNotice(locale.decimalSeparator, locale.groupSeparator));
        if (!c.amount) EXPECT_EQ(w->DebitAmountText(0)->text(), QString());
        leave(w->DebitFolio(0), c.folio, [&] { return Line(0).AccountFolio; }, LoadResString(291));
        // A box shows what its line holds: a refused figure is not left on show.
        if (!c.folio) EXPECT_EQ(w->DebitFolio(0)->text(), QString());
    }
}

// Where a space groups the thousands, an amount typed with any of the spaces figures are
// written with (the space bar, or pasted from another program) is read alike, key by key.
TEST_F(EntriesWindowTest, AnAmountGroupedByAnySpaceIsReadAsTheLocaleGroupsIt)
{
    for (const char* name : {"fr_FR", "sv_SE", "hu_HU"}) {
        for (const QChar space : {QChar(0x202F), QChar(0x00A0), QChar(u' ')}) {
            const QString text = QStringLiteral("1") + space + QStringLiteral("440,00");
            SCOPED_TRACE(std::string(name) + " U+" + QString::number(space.unicode(), 16).toStdString());
            locale = LocaleInfo::FromLocale(QLocale(QString::fromLatin1(name)));
            FillJournal(3);
            auto w = StartWindow();
            ASSERT_TRUE(w);
            w->ScrollAcc()->SetValue(0);
            QLineEdit* box = w->DebitAmountText(0);
            Type(box, QString());
            prompt.Clear();
            for (const QChar c : text)
                QTest::sendKeyEvent(QTest::Click, box, c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown,
                                    QString(c), Qt::NoModifier);
            EXPECT_EQ(box->text(), text);
            Focus(w->AccNote(1));
            EXPECT_EQ(Line(0).Amount, Currency::FromWhole(1440));
            EXPECT_EQ(prompt.Sounds(), 0);
        }
    }
}

}  // namespace
