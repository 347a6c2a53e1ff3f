// The About window's caption is never shown, but names it to the window system.
#include "frm_about.h"

frmAbout::frmAbout()
    : PictureWindow("About Quandrel", ":/pictures/about.png", QSize(301, 253))
{
    setObjectName("frmAbout");
}
