#include "csveditor/data/LocaleDate.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// A date the grid writes in the system's short date reads back as the same day, whatever the
// system: a file saved and opened again keeps its dates as dates, and their days.
TEST(LocaleDate, EveryLocalesShortDateReadsBack) {
    const QDate zero(1899, 12, 30);
    const QDate days[] = {QDate(1900, 1, 1), QDate(1925, 6, 1), QDate(2024, 2, 29), QDate(2099, 12, 31)};
    for (const QLocale& system : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const LocaleInfo locale = LocaleInfo::FromLocale(system);
        for (const QDate& day : days) {
            const double serial = static_cast<double>(zero.daysTo(day));
            const QString text = LocaleDateText(serial, locale);
            EXPECT_EQ(ReadLocaleDate(QStringView(text), locale), serial)
                << system.name().toStdString() << " " << text.toStdString();
        }
    }
}

}  // namespace
