// The win window's caption is never shown, but names it to the window system and to screen readers.
#include "form2.h"

Form2::Form2()
    : PictureWindow("You Win !!!", ":/pictures/win.png", QSize(403, 262))
{
    setObjectName("Form2");
    // The words of the picture, for those who cannot see it.
    setAccessibleDescription("What a logic you have! Try again... bet your luck won't last! Congratulations!");
}
