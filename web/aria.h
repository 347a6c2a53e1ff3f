// The browser's name for each role the design gives a control or a window:
// the one mapping that the markup, written when the page is built, and the
// program, which opens the picture windows, share.
#pragma once

#include "design.h"

// Empty where the design gives none: the element's own kind then says it.
constexpr const char* ariaRole(design::Role role)
{
    switch (role) {
    case design::Role::group:
        return "group";
    case design::Role::image:
        return "img";
    case design::Role::status:
        return "status";
    case design::Role::timer:
        return "timer";
    case design::Role::dialog:
        return "dialog";
    case design::Role::none:
        break;
    }
    return nullptr;
}
