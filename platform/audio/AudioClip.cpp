#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/core/Assets.h"

namespace plat {

PLAT_REFLECT_STRUCT(AudioClip) { t.field("file", &AudioClip::file).field("length", &AudioClip::length); }

namespace {

class NoSceneRefs : public RefResolver {
 public:
  Object* resolve(std::string_view text, std::string& error) override {
    error = "a clip description cannot name other objects ('" + std::string(text) + "')";
    return nullptr;
  }
};

std::unique_ptr<Object> make_clip(const std::string& name, const Json& desc, std::string& error) {
  auto clip = std::make_unique<AudioClip>();
  clip->name = name;
  NoSceneRefs refs;
  if (!StructInfo::of<AudioClip>().load(clip.get(), desc, refs, error)) {
    error = "AudioClip '" + name + "': " + error;
    return nullptr;
  }
  if (!(clip->length > 0.0f) || !std::isfinite(clip->length)) {
    error = "AudioClip '" + name + "': length must be a positive number of seconds";
    return nullptr;
  }
  return clip;
}

[[maybe_unused]] const bool registered = [] {
  Assets::current().register_kind("clip", make_clip);
  return true;
}();

}  // namespace
}  // namespace plat
