/*
 * Checks that CommandLineFile::Resolved turns the program's arguments into one file name, resolved
 * against the folder it is given. No arguments give an empty name. A relative name is joined to
 * the folder, and one inside quotes keeps its quotes around the joined path. Several arguments
 * join with a blank, ".." is cleaned out, and an absolute name stays as it is.
 */
#include "platform/CommandLineFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CommandLineFile, ARelativeNameIsTakenFromTheStartFolderAndStaysSoWhenTheFolderChanges)
{
    QTemporaryDir start;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(start.isValid() && elsewhere.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(start.path()));
    // The expected names are built from the same currentPath the resolver is given, so both sides
    // spell the folder alike.
    const QString folder = QDir::currentPath();
    struct Case {
        QStringList arguments;
        QString expected;
    };
    const Case cases[] = {
        {{}, QString()},
        {{QStringLiteral("x/t.csv")}, folder + QStringLiteral("/x/t.csv")},
        {{QStringLiteral("\"x/My Books.cvn\"")}, QStringLiteral("\"") + folder + QStringLiteral("/x/My Books.cvn\"")},
        {{QStringLiteral("\"/abs/My Books.cvn\"")}, QStringLiteral("\"/abs/My Books.cvn\"")},
        {{QStringLiteral("x/My"), QStringLiteral("Books.cvn")}, folder + QStringLiteral("/x/My Books.cvn")},
        {{QStringLiteral("../up.Clc")}, QDir::cleanPath(folder + QStringLiteral("/../up.Clc"))},
        {{QStringLiteral("/abs/s.cvn")}, QStringLiteral("/abs/s.cvn")},
    };
    // All names are taken while the start folder is current; they are compared only after the
    // folder has moved.
    std::vector<QString> resolved;
    for (const Case& c : cases)
        resolved.push_back(CommandLineFile::Resolved(c.arguments, QDir::currentPath()));
    // A dialog that changes the folder later changes nothing of the names taken.
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    for (size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(resolved[k], cases[k].expected) << cases[k].arguments.join(u' ').toStdString();
    QDir::setCurrent(previous);
}
