// The win window: the win picture, its caption and the picture's words for screen readers.
#include "form2.h"

// The caption is never shown, but names the window to the window system and to screen readers.
Form2::Form2()
    : PictureWindow("You Win !!!", ":/pictures/win.png", QSize(403, 262))
{
    setObjectName("Form2");
    // The words of the picture, for those who cannot see it.
    setAccessibleDescription("What a logic you have! Try again... bet your luck won't last! Congratulations!");
}
