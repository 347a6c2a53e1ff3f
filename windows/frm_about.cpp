// The About window: the credits picture, its caption and the picture's words for screen readers.
#include "frm_about.h"

#include "design.h"
#include "identity.h"

frmAbout::frmAbout()
    : PictureWindow(design::frmAbout::caption, design::frmAbout::picture, design::frmAbout::clientSize)
{
    setObjectName("frmAbout");
    // The words of the picture, for those who cannot see it.
    setAccessibleDescription(QString("Quandrel, by %1. Written by %1. Thanks to everyone who played. "
                                     "God bless you all. %2, %3")
                                 .arg(maker, makerWeb, makerMail));
}
