#pragma once
// The pieces every hand-built store test scene has: the numbered sound clips, the toast template, the
// "Audio" object that plays the clips, and the panel toasts are shown in. Each fixture calls them in its
// own order, between the parts that are its own, so scenes keep their layout and creation order.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "store_core/feedback/NotificationHandler.h"
#include "store_core/feedback/SFXHandler.h"

namespace testsupport {

using SoundClips = std::vector<std::unique_ptr<plat::AudioClip>>;

// The 24 clips the sound handler plays by number: "sfx0" to "sfx23", each a tenth of a second long.
inline SoundClips store_sound_clips() {
  SoundClips clips;
  for (int i = 0; i < 24; ++i) {
    auto clip = std::make_unique<plat::AudioClip>();
    clip->name = "sfx" + std::to_string(i);
    clip->length = 0.1f;
    clips.push_back(std::move(clip));
  }
  return clips;
}

// The toast template: "Toast", its "Panel" at child 0, the "Text" label at child 0 of the panel.
inline plat::GameObject* make_toast_template(plat::World& w) {
  plat::GameObject* toast = w.create_template("Toast");
  w.create_template("Text", w.create_template("Panel", toast))->add<plat::Text>();
  return toast;
}

// "Audio" under the systems object: an AudioSource and the sound handler playing the clips by number.
inline game::SFXHandler* add_store_audio(plat::World& w, plat::GameObject* systems, const SoundClips& clips) {
  plat::GameObject* audio = w.create("Audio", systems);
  audio->add<plat::AudioSource>();
  auto* sfx = audio->add<game::SFXHandler>();
  for (const auto& c : clips) sfx->clips.emplace_back(c.get());
  return sfx;
}

// "Toasts" under parent (at the root when there is none), the panel its own handler shows toasts in.
inline game::NotificationHandler* add_toast_panel(plat::World& w, plat::GameObject* parent,
                                                  plat::GameObject* toastTemplate) {
  plat::GameObject* panel = w.create("Toasts", parent);
  auto* toasts = panel->add<game::NotificationHandler>();
  toasts->notifyContent = panel;
  toasts->notifyPrefab = toastTemplate;
  return toasts;
}

}  // namespace testsupport
