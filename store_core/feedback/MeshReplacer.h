#pragma once
// A scene preparation tool: every renderer in the scene that draws `originalMesh` draws
// `replacementMesh` instead. Nothing in the game calls it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeInfo.h"

namespace plat {
class Mesh;
}

namespace game {

class MeshReplacer : public plat::Component {
  PLAT_COMPONENT(MeshReplacer)

  plat::Ref<plat::Mesh> originalMesh;
  plat::Ref<plat::Mesh> replacementMesh;

  void FindAndReplaceMeshes();
};

}  // namespace game
