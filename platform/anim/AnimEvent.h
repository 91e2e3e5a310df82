#pragma once
// An animation event: at `time` seconds into its state, the named method is called on every component
// of the animator's own object that has it (the eraser's burst is bound this way in the scene).
#include <string>

#include "platform/core/TypeInfo.h"

namespace plat {

class GameObject;

struct AnimEvent {
  PLAT_STRUCT(AnimEvent)
  float time = 0.0f;
  std::string method;
  // The argument passed when the method takes one (by the method's own kind).
  int intArg = 0;
  float floatArg = 0.0f;
  std::string stringArg;
  bool boolArg = false;

  // Calls the method on `receiver`'s components; none having it is a logged error.
  void send_to(GameObject& receiver) const;
  // Whether some component of `receiver` has the method.
  bool receivable_by(const GameObject& receiver) const;
};

}  // namespace plat
