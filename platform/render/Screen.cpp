/*
 * Holds the screen size in one process-wide variable, replaced as a whole.
 */
#include "platform/render/Screen.h"

namespace plat {
namespace {
Vec2 g_size{1280.0f, 720.0f};
}

Vec2 Screen::size() { return g_size; }
void Screen::set_size(Vec2 pixels) { g_size = pixels; }

}  // namespace plat
