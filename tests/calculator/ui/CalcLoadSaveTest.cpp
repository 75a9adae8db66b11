/*
 * Checks that the calculation dialog turns a typed name into the calculation file name it hands
 * back through vars.ChosenFileName, and that it refuses names that name no calculation. Prepare
 * sets the title and caption before show, and the dialog starts with an empty name box, a list
 * filtered to ".Clc" and its border hidden. Each refused name must sound once, show
 * NoFileNameNotice and leave the dialog open.
 */
#include "calculator/ui/CalcLoadSave.h"
#include "controls/SuperButton.h"
#include "platform/ScriptedPrompt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CalcLoadSaveTest, EveryNameComesBackAsACalculation) {
    MainsVars vars;
    ScriptedPrompt prompt;
    CalcLoadSave dialog(vars, prompt, ScreenMetrics(QSize(1024, 768), 15));
    dialog.Prepare(QStringLiteral("Save Calculation..."), QStringLiteral("Save"));
    dialog.show();
    EXPECT_EQ(dialog.txtSearchSpec()->text(), QString());  // no name, no extension alone
    EXPECT_EQ(dialog.DriveList()->ExtensionFilter(), QStringLiteral(".Clc"));
    EXPECT_FALSE(dialog.Borderture()->isVisible());

    // Per the table, ".Clc" is added to a bare or dotted name and put in place of ".txt", and a
    // name ending in ".Clc" in any case is kept as typed.
    const struct { const char* typed; const char* chosen; } cases[] = {
        {"report.txt", "report.Clc"}, {"my.calc", "my.calc.Clc"}, {"my.calc.Clc", "my.calc.Clc"},
        {"budget", "budget.Clc"},     {"budget.CLC", "budget.CLC"},
    };
    for (const auto& c : cases) {
        dialog.show();
        dialog.txtSearchSpec()->setText(QString::fromLatin1(c.typed));
        emit dialog.Command1(1)->Click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(vars.ChosenFileName, QString::fromLatin1(c.chosen));
    }
    // An extension alone, blanks or a name beginning with a dot name no calculation that a list
    // shows: the dialog stays and says why.
    for (const char* typed : {".Clc", ".clc", ".", "  ", "  .Clc", ".dat", ".tape.Clc"}) {
        // Clears the prompt first so that Sounds and MessageTexts count only this name's refusal.
        prompt.Clear();
        dialog.show();
        dialog.txtSearchSpec()->setText(QString::fromLatin1(typed));
        emit dialog.Command1(1)->Click();
        EXPECT_TRUE(dialog.isVisible()) << typed;
        EXPECT_EQ(prompt.Sounds(), 1) << typed;
        EXPECT_EQ(prompt.MessageTexts(), QStringList{NoFileNameNotice}) << typed;
        // Button 2 cancels, so ChosenFileName must stay empty after every refused name.
        emit dialog.Command1(2)->Click();
        EXPECT_EQ(vars.ChosenFileName, QString());
    }
}

}  // namespace
