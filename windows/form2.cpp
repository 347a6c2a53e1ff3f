// The win window's caption is never shown, but names it to the window system.
#include "form2.h"

Form2::Form2()
    : PictureWindow("You Win !!!", ":/pictures/win.png", QSize(403, 262))
{
    setObjectName("Form2");
}
