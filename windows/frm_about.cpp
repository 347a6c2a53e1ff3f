// The About window: the credits picture, its caption and the picture's words for screen readers.
#include "frm_about.h"

#include "identity.h"

frmAbout::frmAbout()
    : PictureWindow(design::frmAbout)
{
    // The words of the picture, for those who cannot see it.
    setAccessibleDescription(QString("%1, by %2. Written by %2. Thanks to everyone who played. God bless you all. %3, %4")
                                 .arg(programName, maker, makerWeb, makerMail));
}
