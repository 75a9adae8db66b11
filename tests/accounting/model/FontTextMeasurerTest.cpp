/*
 * Checks that FontTextMeasurer measures text in its font and multiplies the result by its scale,
 * and that WidestAccountName picks the widest name when measured through it.
 */
#include "accounting/model/FontTextMeasurer.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// QFont metrics need a QGuiApplication. The function-local static creates it once on the first
// call, and the static argc and argv stay alive as long as it does.
QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "accounting_model_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

TEST(FontTextMeasurer, MeasuresInTheFontAndScalesToTheTargetsUnits) {
    App();
    QFont font(QStringLiteral("Arial"), 10);
    const FontTextMeasurer pixels(font);
    const FontTextMeasurer twips(font, nullptr, 15.0);
    const QString wide = QStringLiteral("MMMMMMMM");
    EXPECT_GT(pixels.TextWidth(wide), pixels.TextWidth(QStringLiteral("MMMM")));
    // The third constructor argument multiplies every width, here giving 15 times the unscaled
    // width.
    EXPECT_DOUBLE_EQ(twips.TextWidth(wide), 15.0 * pixels.TextWidth(wide));
    EXPECT_EQ(pixels.TextWidth(QString()), 0.0);

    ChartOfAccounts chart;
    chart.Clear(3);
    chart.SetAccountName(0, QStringLiteral("Bank"));
    chart.SetAccountName(1, QStringLiteral("Accumulated Depreciation"));
    chart.SetAccountName(2, QStringLiteral("Land"));
    EXPECT_EQ(WidestAccountName(chart, twips), QStringLiteral("Accumulated Depreciation"));
}

}  // namespace
