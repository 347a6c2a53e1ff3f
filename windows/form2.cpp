// The win window: the win picture, its caption and the picture's words for screen readers.
#include "form2.h"

#include "design.h"

Form2::Form2()
    : PictureWindow(design::form2::caption, design::form2::picture, design::form2::clientSize)
{
    setObjectName("Form2");
    setAccessibleDescription(design::form2::pictureWords);
}
