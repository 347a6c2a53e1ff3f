// The About window: the credits picture, its caption and the picture's words for screen readers.
#include "frm_about.h"

// The caption is never shown, but names the window to the window system and to screen readers.
frmAbout::frmAbout()
    : PictureWindow("About Quandrel", ":/pictures/about.png", QSize(301, 253))
{
    setObjectName("frmAbout");
    // The words of the picture, for those who cannot see it.
    setAccessibleDescription("Quandrel, by Torvane. Written by Torvane. Thanks to everyone who played. "
                             "God bless you all. www.torvane.example, torvane@example.com");
}
