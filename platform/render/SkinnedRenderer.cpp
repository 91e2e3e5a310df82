/*
 * Reflects the same fields as MeshRenderer, through its shared reflect_renderer().
 */
#include "platform/render/SkinnedRenderer.h"

namespace plat {

PLAT_REFLECT(SkinnedRenderer) { reflect_renderer(t); }

}  // namespace plat
