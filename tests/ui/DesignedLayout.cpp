// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the windows' designed layout, as the layout headers give it, into a file of NAME=number lines that a test
// script sources (shell) or runs (Python, through runpy.run_path), so that no script copies a place or a size.
//   designed_layout OUTPUT
#include "ui/AboutLayout.h"
#include "ui/BoardGeometry.h"
#include "ui/GameWindowLayout.h"
#include "ui/MainMenuLayout.h"
#include "ui/SettingsLayout.h"

#include <cstdio>
#include <string>

namespace {

void number(std::FILE* out, const std::string& name, int value) { std::fprintf(out, "%s=%d\n", name.c_str(), value); }

// A control as NAME_LEFT, _TOP, _WIDTH, _HEIGHT, and the middle a click aims at as NAME_CENTRE_X and _CENTRE_Y.
void rect(std::FILE* out, const std::string& name, const layout::Rect& control)
{
    number(out, name + "_LEFT", control.left);
    number(out, name + "_TOP", control.top);
    number(out, name + "_WIDTH", control.width);
    number(out, name + "_HEIGHT", control.height);
    number(out, name + "_CENTRE_X", control.centre().x);
    number(out, name + "_CENTRE_Y", control.centre().y);
}

void point(std::FILE* out, const std::string& name, const layout::Point& corner)
{
    number(out, name + "_LEFT", corner.x);
    number(out, name + "_TOP", corner.y);
}

// A window's outer frame on the screen, as NAME_LEFT, _TOP, _WIDTH and _HEIGHT.
void frame(std::FILE* out, const std::string& name, const layout::Frame& window)
{
    point(out, name, window.position);
    number(out, name + "_WIDTH", window.outerSize.width);
    number(out, name + "_HEIGHT", window.outerSize.height);
}

void write(std::FILE* out)
{
    std::fputs("# The windows' designed layout in design pixels, written by the build from the layout headers of ui/.\n"
               "# Window places are screen coordinates of the outer frame; control places are in the client area.\n",
               out);
    number(out, "BOARD_TILES", game::TileCount);
    number(out, "BOARD_SIDE", board::Side);
    number(out, "BOARD_LEFT", board::Left);
    number(out, "BOARD_TOP", board::Top);
    number(out, "BOARD_TILE_SIZE", board::TileSize);
    number(out, "BOARD_TILE_PITCH", board::TilePitch);
    number(out, "BOARD_EXTENT", board::Extent);
    number(out, "PICTURE_SIDE", board::PictureSide);
    number(out, "PICTURES", game::PictureCount);

    frame(out, "GAME_WINDOW", gameWindow::Frame);
    rect(out, "GAME_WINDOW_PICTURE_AREA", gameWindow::PictureArea);

    frame(out, "MAIN_MENU", mainMenu::Frame);
    rect(out, "MAIN_MENU_START", mainMenu::Start);
    rect(out, "MAIN_MENU_SETTINGS", mainMenu::Settings);
    rect(out, "MAIN_MENU_QUIT", mainMenu::Quit);

    frame(out, "SETTINGS", settings::Frame);
    rect(out, "SETTINGS_HEADING", settings::Heading);
    number(out, "SETTINGS_DIFFICULTIES", game::DifficultyCount);
    for (int row = 0; row < game::DifficultyCount; ++row)
        rect(out, "SETTINGS_DIFFICULTY" + std::to_string(row + 1), settings::difficultyButton(row));
    rect(out, "SETTINGS_BACKGROUND_COLOUR", settings::BackgroundColour);
    rect(out, "SETTINGS_TILE_FONT", settings::TileFont);
    rect(out, "SETTINGS_OK", settings::Ok);

    frame(out, "ABOUT", about::Frame);
    rect(out, "ABOUT_DRAWING_AREA", about::DrawingArea);
    point(out, "ABOUT_MAKER", about::MakerCorner);
    point(out, "ABOUT_YEAR", about::YearCorner);
    point(out, "ABOUT_RIGHTS", about::RightsCorner);
    rect(out, "ABOUT_OK", about::Ok);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: designed_layout OUTPUT\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    write(out);
    if (std::ferror(out) | (std::fclose(out) != 0)) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
