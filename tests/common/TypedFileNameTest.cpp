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

}  // namespace
