// The About window: the credits picture, its caption and the picture's words for screen readers.
#include "frm_about.h"

frmAbout::frmAbout()
    : PictureWindow(design::frmAbout)
{
    setAccessibleDescription(QString::fromStdString(design::aboutPictureWords()));
}
