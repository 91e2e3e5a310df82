/*
 * Walks the world's mesh renderers and swaps one mesh for another, matching by identity.
 */
#include "store_core/feedback/MeshReplacer.h"

#include "platform/core/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace game {

PLAT_REFLECT(MeshReplacer) {
  t.field("originalMesh", &MeshReplacer::originalMesh)
      .field("replacementMesh", &MeshReplacer::replacementMesh);
  t.method("FindAndReplaceMeshes", &MeshReplacer::FindAndReplaceMeshes);
}

void MeshReplacer::FindAndReplaceMeshes() {
  // Without this test, an unset originalMesh would match the renderers that have no mesh and give
  // them the replacement.
  if (!originalMesh) return;
  for (plat::MeshRenderer* r : object().world().find_objects_of_type<plat::MeshRenderer>(true))
    if (r->mesh == originalMesh.get()) r->mesh = replacementMesh;
}

}  // namespace game
