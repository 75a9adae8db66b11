#pragma once
// The journal window's calculator image: every release of a mouse button that ends a press on
// it opens a new, independent calculator window, owned by the journal window and kept in
// CalculatorWindows. A mouse move over the image lays its hover picture over it, and a press
// takes the picture away again.
#include "accounting/ui/JournalServices.h"

class ImageButton;
class QWidget;
class Rolling_Caculator;
class TAcount;

void AttachCalculatorOpener(TAcount& window, JournalServices& services, Clipboard& clipboard, ImageButton& image,
                            QWidget& hoverPicture);

// One more calculator window, shown beside the journal window.
Rolling_Caculator* CalcButtons_MouseUp(TAcount& window, JournalServices& services, Clipboard& clipboard);
