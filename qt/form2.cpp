// The win window: the win picture, its caption and the picture's words for screen readers.
#include "form2.h"

Form2::Form2()
    : PictureWindow(design::Form2)
{
}
