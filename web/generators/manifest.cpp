// Writes the page's web app manifest, which lets a browser put the game on a
// home screen: its name, its icons, plain and maskable, at the sizes a home
// screen asks for (WEB_ICON_SIZES, from the build), and the windows' face
// colour from the design for the bar above it and the screen it opens on.
#include "css.h"
#include "design.h"
#include "identity.h"

#include <cstdio>
#include <string>

namespace {

constexpr int iconSizes[]{WEB_ICON_SIZES};

std::string icon(const std::string& file, int size, const char* purpose)
{
    const std::string side = std::to_string(size);
    return R"({"src": "icons/)" + file + side + R"(.png", "sizes": ")" + side + "x" + side
           + R"(", "type": "image/png", "purpose": ")" + purpose + R"("})";
}

std::string icons()
{
    std::string list;
    for (const int size : iconSizes) {
        for (const std::string& each : {icon("sun", size, "any"), icon("sun_maskable", size, "maskable")})
            list += (list.empty() ? "\n    " : ",\n    ") + each;
    }
    return "[" + list + "\n  ]";
}

}

int main()
{
    const std::string name = programName;
    const std::string colour = css::colour(design::look.face);
    const std::string manifest = "{\n"
                                 R"(  "name": ")" + name + "\",\n"
                                 R"(  "short_name": ")" + name + "\",\n"
                                 R"(  "start_url": ".",)" "\n"
                                 R"(  "scope": ".",)" "\n"
                                 R"(  "display": "standalone",)" "\n"
                                 R"(  "orientation": "any",)" "\n"
                                 R"(  "theme_color": ")" + colour + "\",\n"
                                 R"(  "background_color": ")" + colour + "\",\n"
                                 R"(  "icons": )" + icons() + "\n"
                                 "}";
    std::puts(manifest.c_str());
    return 0;
}
