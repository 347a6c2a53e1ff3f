// The About window: the credits picture, gone at a click.
#pragma once

#include "picture_window.h"

class frmAbout final : public PictureWindow {
public:
    frmAbout();
};
