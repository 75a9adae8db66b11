#include "common/TypedFileName.h"

#include <gtest/gtest.h>

namespace {

// With or without the type's extension a name stands for one file; a save lets the chosen type
// replace another of the suite's extensions, an open never turns a typed name into another file.
TEST(TypedFileName, ANameWithOrWithoutItsTypesExtensionIsOneFile)
{
    const struct {
        const char* typed;
        const char* extension;
        const char* open;
        const char* save;
    } cases[] = {
        {"small", ".cvn", "small.cvn", "small.cvn"},
        {"small.cvn", ".cvn", "small.cvn", "small.cvn"},
        {"small.CVN", ".cvn", "small.CVN", "small.CVN"},  // the home platform's names ignore case
        {"q1.2024", ".cvn", "q1.2024.cvn", "q1.2024.cvn"},
        {"q1.2024.cvn", ".cvn", "q1.2024.cvn", "q1.2024.cvn"},
        {"May.txt", ".csv", "May.txt.csv", "May.csv"},
        {"May.TXT", ".QXA", "May.TXT.QXA", "May.QXA"},
        {"x.qxa", ".QXA", "x.qxa", "x.qxa"},
        {"report.txt", ".Clc", "report.txt.Clc", "report.Clc"},
        {"my.calc", ".Clc", "my.calc.Clc", "my.calc.Clc"},
        {"my.calc.Clc", ".Clc", "my.calc.Clc", "my.calc.Clc"},
        {"small.", ".csv", "small.csv", "small.csv"},
        {"", ".Clc", ".Clc", ".Clc"},
        {"/data/v1.2/report", ".csv", "/data/v1.2/report.csv", "/data/v1.2/report.csv"},
        {"/data/v1.txt/report", ".csv", "/data/v1.txt/report.csv", "/data/v1.txt/report.csv"},
        {"/data/v1.2/", ".csv", "/data/v1.2/.csv", "/data/v1.2/.csv"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        const QString extension = QString::fromLatin1(c.extension);
        EXPECT_EQ(NameOfType(typed, extension, TypedNameUse::Open), QString::fromLatin1(c.open)) << c.typed;
        EXPECT_EQ(NameOfType(typed, extension, TypedNameUse::Save), QString::fromLatin1(c.save)) << c.typed;
    }
}

// A name that leaves its file no name of its own (blank, an extension alone) or that begins with
// a dot would save a file named by blanks or a hidden one, which no list of the programs shows.
TEST(TypedFileName, ABlankNameOrOneBeginningWithADotNamesNoFile)
{
    const struct {
        const char* typed;
        bool lacks;
    } cases[] = {
        {".Clc", true},   {".clc", true},     {".", true},        {".cvn", true},    {"  ", true},
        {"   .Clc", true}, {" .csv", true},   {" .", true},       {"\t", true},      {".dat", true},
        {".dat.csv", true}, {"..", true},     {".hidden.txt", true},
        {"a", false},     {" a", false},      {"a .Clc", false},  {"  .xyz", false}, {"a.", false},
        {"q1.2024", false}, {"Clc", false},   {"x.Clc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LacksAName(QString::fromLatin1(c.typed)), c.lacks) << c.typed;
}

// A message about a file not found names the file the user named: the listed type's file for a
// name without an extension of its own, the name itself for one typed whole.
TEST(TypedFileName, TheFileLookedForIsTheOneTheUserNamed)
{
    const struct {
        const char* typed;
        const char* lookedFor;
    } cases[] = {
        {"nosuch", "nosuch.cvn"},         {"nosuch.cvn", "nosuch.cvn"}, {"nosuch.CVN", "nosuch.CVN"},
        {"nosuch.", "nosuch.cvn"},        {"nosuch.txt", "nosuch.txt"}, {"base.csv", "base.csv"},
        {"q1.2024", "q1.2024"},           {"notes.dat", "notes.dat"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameLookedFor(QString::fromLatin1(c.typed), QStringLiteral(".cvn")), QString::fromLatin1(c.lookedFor))
            << c.typed;
}

}  // namespace
