// The window built without sound output (GAME_SOUND_OUTPUT=OFF, as the arm64 cross build is: Debian's
// arm64 SDL2_mixer cannot be installed beside the desktop one). There is never a sound device, so the
// window runs the game silent, as it does on a machine without one.
#include "frontend/MixerOutput.h"

namespace frontend {

std::unique_ptr<MixerOutput> MixerOutput::open(const AssetFiles&, std::string& why_not) {
  why_not = "this build has no sound output";
  return nullptr;
}

MixerOutput::~MixerOutput() = default;
void MixerOutput::start(const plat::VoiceStart&) {}
void MixerOutput::stop(std::uint64_t) {}

}  // namespace frontend
