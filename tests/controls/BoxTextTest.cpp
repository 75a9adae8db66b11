// A box shows a stored text whole, however long, and the user's edits keep to its limit: what
// the box shows is always the text its owner last heard of, and it never grows past the limit
// unless the program put it there.
#include "controls/BoxText.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>

TEST(BoxText, UserEditsOfALongStoredTextKeepToTheLimitAndTheOwnerHearsEveryOne)
{
    QRandomGenerator random(48);
    const QString letters = QStringLiteral("0123456789abc.,-");
    const auto randomText = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i) text += letters.at(random.bounded(static_cast<int>(letters.size())));
        return text;
    };
    for (int round = 0; round < 200; ++round) {
        const int limit = random.bounded(1, 16);
        const QString stored = randomText(random.bounded(0, 3 * limit));
        QLineEdit box;
        QString heard = stored;
        QObject::connect(&box, &QLineEdit::textEdited, [&heard](const QString& text) { heard = text; });
        ShowUncut(&box, stored, limit);
        ASSERT_EQ(box.text(), stored);
        for (int step = 0; step < 30; ++step) {
            const QString before = box.text();
            const int at = random.bounded(static_cast<int>(before.size()) + 1);
            switch (random.bounded(4)) {
            case 0:
                box.setSelection(at, random.bounded(static_cast<int>(before.size()) - at + 1));
                QTest::keyClick(&box, letters.at(random.bounded(static_cast<int>(letters.size()))).toLatin1());
                break;
            case 1:
                box.setCursorPosition(at);
                QTest::keyClick(&box, Qt::Key_Backspace);
                break;
            case 2:
                box.setSelection(at, random.bounded(static_cast<int>(before.size()) - at + 1));
                box.insert(randomText(random.bounded(0, 2 * limit)));  // as a paste does
                break;
            default:
                box.setCursorPosition(at);
                QTest::keyClick(&box, letters.at(random.bounded(static_cast<int>(letters.size()))).toLatin1());
                break;
            }
            ASSERT_EQ(box.text(), heard) << "stored " << stored.toStdString();
            if (box.text() != before)
                ASSERT_LE(box.text().size(), std::max<qsizetype>(limit, before.size())) << before.toStdString();
        }
    }
}

// A later value shown in the same box is shown whole again, and a short one gives the box its
// limit back.
TEST(BoxText, EachValueShownSetsTheBoxAfresh)
{
    QLineEdit box;
    ShowUncut(&box, QStringLiteral("123456"), 3);
    box.setCursorPosition(6);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("12345"));
    ShowUncut(&box, QStringLiteral("abcdefgh"), 3);
    EXPECT_EQ(box.text(), QStringLiteral("abcdefgh"));
    ShowUncut(&box, QStringLiteral("x"), 3);
    box.setCursorPosition(1);
    QTest::keyClicks(&box, QStringLiteral("yzw"));
    EXPECT_EQ(box.text(), QStringLiteral("xyz"));
}
