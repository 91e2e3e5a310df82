#include "frontend/MixerOutput.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "frontend/SoundSynth.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace frontend {
namespace {
constexpr int kChannels = 32, kMaxChannels = 128;
}

std::unique_ptr<MixerOutput> MixerOutput::open(const AssetFiles& files, std::string& why_not) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why_not = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    why_not = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  std::unique_ptr<MixerOutput> out(new MixerOutput(files));
  out->channel_voice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
  return out;
}

MixerOutput::~MixerOutput() {
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  // SDL's audio stays initialised until the process ends (see SdlWindow: no driver unload).
}

Mix_Chunk* MixerOutput::chunk_for(const plat::VoiceStart& v) {
  const std::string key = v.clip_name + (v.loop ? "#loop" : "");
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  const std::string file = v.clip ? v.clip->file : std::string();
  if (auto path = files_.find(file)) {
    chunk = Mix_LoadWAV(path->string().c_str());
    if (!chunk) plat::Log::error("sound \"" + file + "\" cannot be played: " + Mix_GetError());
  }
  if (!chunk) {
    // A looping clip is the music; any other the effect of its number in the clip table.
    const std::string wav = SoundSynth::wav(
        v.loop ? SoundSynth::music() : SoundSynth::effect(SoundSynth::clip_number(v.clip_name, file)));
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  }
  chunks_[key] = chunk;
  return chunk;
}

void MixerOutput::start(const plat::VoiceStart& v) {
  Mix_Chunk* chunk = chunk_for(v);
  if (!chunk) return;
  int ch = Mix_PlayChannel(-1, chunk, v.loop ? -1 : 0);
  if (ch < 0 && channel_voice_.size() < kMaxChannels) {
    // Every channel is busy: open more and try once again.
    channel_voice_.resize(
        static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(channel_voice_.size()) * 2)), 0);
    ch = Mix_PlayChannel(-1, chunk, v.loop ? -1 : 0);
  }
  if (ch < 0) return;  // more sounds at once than the mixer holds: this one is dropped
  Mix_Volume(ch, static_cast<int>(std::clamp(v.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  channel_voice_[static_cast<std::size_t>(ch)] = v.voice;
}

void MixerOutput::stop(std::uint64_t voice) {
  for (std::size_t ch = 0; ch < channel_voice_.size(); ++ch) {
    if (channel_voice_[ch] != voice) continue;
    channel_voice_[ch] = 0;
    // A voice that has ended by itself may have left its channel to another one already.
    if (Mix_Playing(static_cast<int>(ch))) Mix_HaltChannel(static_cast<int>(ch));
  }
}

}  // namespace frontend
