#pragma once
// A sound clip: a file under assets/ that the window's mixer plays, and its length, which headless
// runs use to know when a played clip has ended.
// Description (kind "clip"): {"file": "sounds/bell.wav", "length": 0.8}   (length in seconds, > 0)
#include <string>

#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

namespace plat {

class AudioClip : public Object {
  PLAT_STRUCT(AudioClip)
  std::string name;  // the asset name (not a description field)
  std::string file;
  float length = 1.0f;
};

}  // namespace plat
