/*
 * Registers a loader for assets of kind "clip" during static initialisation, so that it is in
 * place without any call from elsewhere.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/core/AssetRecord.h"
#include "platform/core/Assets.h"

namespace plat {

PLAT_REFLECT_STRUCT(AudioClip) { t.field("file", &AudioClip::file).field("length", &AudioClip::length); }

namespace {

std::unique_ptr<Object> make_clip(const std::string& name, const Json& desc, std::string& error) {
  auto clip = load_asset_record<AudioClip>(name, desc, error);
  // Written as a negated comparison so that NaN is refused along with zero and negatives;
  // isfinite() then refuses infinity.
  if (clip && (!(clip->length > 0.0f) || !std::isfinite(clip->length))) {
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
