// The names the soaks' reports give the buttons.
#include "soak_events.h"

const char* buttonName(Button button)
{
    switch (button) {
    case Button::left:
        return "left";
    case Button::right:
        return "right";
    case Button::middle:
        return "middle";
    }
    return "?";
}
