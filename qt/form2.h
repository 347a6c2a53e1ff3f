// The win window: opened when a game is won, gone at a click.
#pragma once

#include "picture_window.h"

class Form2 final : public PictureWindow {
public:
    Form2();
};
