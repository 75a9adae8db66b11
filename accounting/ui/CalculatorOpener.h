#pragma once
// The journal window's calculator image: every release of a mouse button that ends a press on
// it opens a new, independent calculator window, owned by the journal window and kept in
// CalculatorWindows.
#include "accounting/ui/JournalServices.h"

class ImageButton;
class Rolling_Caculator;
class TAcount;

void AttachCalculatorOpener(TAcount& window, JournalServices& services, Clipboard& clipboard, ImageButton& image);

// One more calculator window, shown beside the journal window.
Rolling_Caculator* CalcButtons_MouseUp(TAcount& window, JournalServices& services, Clipboard& clipboard);
