/*
 * Wires the journal window's calculator image. Hovering shows the overlay picture and, in help
 * mode, the calculator help text. A press hides the overlay, and a release opens another reduced
 * calculator, which is recorded in the program state.
 */
#include "accounting/ui/CalculatorOpener.h"

#include "accounting/ui/JournalWidgets.h"
#include "accounting/ui/PanelHelpTexts.h"
#include "accounting/ui/TAcount.h"
#include "calculator/ui/CalculatorLayout.h"
#include "calculator/ui/ReducedCalculator.h"
#include "calculator/ui/Rolling_Caculator.h"

Rolling_Caculator* CalcButtons_MouseUp(TAcount& window, JournalServices& services, Clipboard& clipboard)
{
    const ReducedCalculatorHandOver handOver{clipboard, services.prompt, services.screen,
                                             CalculatorLayout::SeparatorSampleOf(services.locale.Separators()),
                                             services.locale.Separators()};
    ProgramState& state = services.state;
    // Each call creates another window with the journal window as its parent, appends it to
    // CalculatorWindows and raises CalculatorWindowCount.
    Rolling_Caculator* calculator = NewReducedCalculator(handOver, &window);
    state.CalculatorWindows.append(calculator);
    calculator->show();
    ++state.CalculatorWindowCount;
    return calculator;
}

void AttachCalculatorOpener(TAcount& window, JournalServices& services, Clipboard& clipboard, ImageButton& image,
                            QWidget& hoverPicture)
{
    // The hover picture is only a look: the image under it keeps the mouse and its tip.
    hoverPicture.setAttribute(Qt::WA_TransparentForMouseEvents);
    hoverPicture.raise();
    // The connections are tied to the journal window, but the lambdas capture hoverPicture,
    // services and clipboard by reference, so those must outlive it.
    QObject::connect(&image, &ImageButton::Hovered, &window, [&window, &hoverPicture](QPoint) {
        hoverPicture.show();
        if (window.HelpMode()) window.Helper(PanelHelpTexts::Calculator());
    });
    QObject::connect(&image, &ImageButton::Pressed, &window, [&hoverPicture] { hoverPicture.hide(); });
    QObject::connect(&image, &ImageButton::Released, &window,
                     [&window, &services, &clipboard](QPoint) { CalcButtons_MouseUp(window, services, clipboard); });
}
