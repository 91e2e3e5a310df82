// Sources, one-shots and music as the recorder hears them.
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tests/support/LogCheckedTest.h"

namespace plat {
namespace {

// Plays AudioSource components in an engine whose Audio service hands out a recorder, and checks
// the starts and stops that the recorder kept. Time moves only when a test ticks the engine by
// kFrame, so the end of a clip falls on a countable frame: 0.5 s is 50 ticks. The last two tests
// leave the fixture. One runs a source in an engine with no Audio service, the other builds clips
// from JSON through the shared Assets store.
constexpr std::int64_t kFrame = 10'000'000;

class Sound : public testsupport::LogCheckedTest {
 protected:
  void SetUp() override {
    rec = engine.add_service<Audio>().recording();
    // The clips are named by index, so rec->count("1") counts the starts of clips[1].
    for (int i = 0; i < 3; ++i) {
      clips[i].name = std::to_string(i);
      clips[i].length = 0.5f;
    }
    music.name = "Theme";
    music.length = 30.0f;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.tick(kFrame);
  }

  Engine engine;
  RecordingAudio* rec = nullptr;
  AudioClip clips[3];
  AudioClip music;
};

TEST_F(Sound, OneShotsOverlapAndAreNeverMerged) {
  GameObject* sfx = engine.world().create("SFX");
  auto* src = sfx->add<AudioSource>();
  frames(1);
  src->play_one_shot(&clips[1]);
  src->play_one_shot(&clips[1], 0.5f);  // the same sound twice in one frame plays twice
  src->play_one_shot(&clips[2]);
  EXPECT_FALSE(src->is_playing()) << "one-shots are not the source's own sound";
  frames(1);
  src->play_one_shot(&clips[1]);  // while the first ones still sound

  // Starts stand in call order: indexes 0 to 2 come from the first frame, index 3 from the next
  // one.
  const auto starts = rec->starts();
  ASSERT_EQ(starts.size(), 4u);
  EXPECT_EQ(rec->count("1"), 3u);
  EXPECT_EQ(rec->count("0"), 0u);
  EXPECT_EQ(starts[0].frame, starts[2].frame);
  EXPECT_EQ(starts[3].frame, starts[0].frame + 1);
  EXPECT_EQ(starts[1].volume, 0.5f);
  EXPECT_TRUE(starts[0].one_shot);
  EXPECT_EQ(starts[0].source.get(), sfx);
  EXPECT_EQ(starts[0].source_path, "SFX");
  // Same clip, same source and same frame, yet two voices: this is what shows that the two were
  // not merged.
  EXPECT_NE(starts[0].voice, starts[1].voice);
  EXPECT_TRUE(rec->looping().empty());
}

TEST_F(Sound, PlayReplacesStopEndsAndClipsEndByThemselves) {
  auto* src = engine.world().create("Door")->add<AudioSource>();
  src->clip = &clips[0];
  src->play();
  EXPECT_TRUE(src->is_playing());
  frames(49);
  EXPECT_TRUE(src->is_playing()) << "0.49 s into a 0.5 s clip";
  frames(1);
  EXPECT_FALSE(src->is_playing());

  src->play();
  src->play();  // replaces the sounding one
  // The four records are: the first play, the second play, the stop of that second voice, and its
  // replacement. The first clip ran out by itself and left no Stop record.
  ASSERT_EQ(rec->records().size(), 4u);
  EXPECT_EQ(rec->records()[2].kind, AudioRecord::Kind::Stop);
  EXPECT_EQ(rec->records()[2].voice.voice, rec->records()[1].voice.voice);
  src->stop();
  EXPECT_FALSE(src->is_playing());
  EXPECT_EQ(rec->records().back().kind, AudioRecord::Kind::Stop);
  const std::size_t n = rec->records().size();
  src->stop();  // nothing sounds: nothing to tell the output
  EXPECT_EQ(rec->records().size(), n);
}

TEST_F(Sound, MusicFollowsItsObjectsShownState) {
  GameObject* obj = engine.world().create_template("Music");
  auto* tmpl = obj->add<AudioSource>();
  tmpl->clip = &music;
  tmpl->loop = true;
  tmpl->play_on_awake = true;
  // The copy plays before any tick, so play_on_awake acts inside instantiate. One looping voice in
  // the recorder also shows that the template itself makes no sound.
  GameObject* m = engine.world().instantiate(*obj);
  EXPECT_TRUE(m->get<AudioSource>()->is_playing());
  ASSERT_EQ(rec->looping().size(), 1u);
  EXPECT_EQ(rec->looping()[0].clip_name, "Theme");

  // The settings button: off, on, off.
  bool status = false;
  // Press 0 hides the object, press 1 shows it, press 2 hides it again. Theme has then started
  // twice: at instantiate and at press 1.
  for (int press = 0; press < 3; ++press) {
    m->set_active(status);
    status = !status;
    frames(1);
    EXPECT_EQ(rec->looping().size(), press % 2 == 0 ? 0u : 1u) << "press " << press;
  }
  EXPECT_EQ(rec->count("Theme"), 2u) << "shown again, it starts again";
  frames(4000);  // 40 s: a loop outlasts its clip
  m->set_active(true);
  frames(4000);
  EXPECT_TRUE(m->get<AudioSource>()->is_playing());
}

TEST_F(Sound, SwitchedOffSourcesAreSilentAndDestroyedOnesStop) {
  GameObject* customer = engine.world().create("Customer");
  auto* own = customer->add<AudioSource>();
  own->play_one_shot(&clips[2]);
  frames(60);  // ended
  own->play_one_shot(&clips[2]);
  destroy(customer);
  // The destroyed object goes at the end of a frame, so the Stop is recorded only once this tick
  // has run.
  frames(1);
  // Only the clip still sounding is stopped.
  ASSERT_EQ(rec->records().size(), 3u);
  EXPECT_EQ(rec->records()[2].kind, AudioRecord::Kind::Stop);
  EXPECT_EQ(rec->records()[2].voice.voice, rec->records()[1].voice.voice);

  GameObject* bell = engine.world().create("Entrance");
  auto* src = bell->add<AudioSource>();
  src->set_enabled(false);
  // Refused because the component is off. The next try has the component on but its object hidden,
  // so each switch is tested alone.
  src->play_one_shot(&clips[0]);
  bell->set_active(false);
  src->set_enabled(true);
  src->play_one_shot(&clips[0]);
  src->play_one_shot(nullptr);
  EXPECT_EQ(rec->records().size(), 3u) << "nothing plays on a switched-off or hidden source";
}

TEST(SoundNoService, SourcesStillKeepTheirState) {
  Engine e;
  AudioClip c;
  c.length = 0.1f;
  auto* src = e.world().create("S")->add<AudioSource>();
  src->clip = &c;
  src->play();
  src->play_one_shot(&c);
  EXPECT_TRUE(src->is_playing());
  // Ten ticks make 0.1 s, the whole clip. The source tells that its sound has ended with no output
  // to ask.
  for (int i = 0; i < 10; ++i) e.tick(kFrame);
  EXPECT_FALSE(src->is_playing());
}

TEST(SoundClips, ClipAssetsFromDescriptions) {
  std::string err;
  auto* c = dynamic_cast<AudioClip*>(Assets::current().add(
      "clip", "Bell", nlohmann::json::parse(R"({"file": "sounds/bell.wav", "length": 0.8})"), err));
  ASSERT_NE(c, nullptr) << err;
  EXPECT_EQ(c->name, "Bell");
  EXPECT_FLOAT_EQ(c->length, 0.8f);
  // In turn: a zero length, a negative length, a file that is not a string, an unknown key, and
  // JSON that is not an object.
  for (const char* bad :
       {R"({"length": 0})", R"({"length": -2})", R"({"file": 3})", R"({"loudness": 1})", "[]"}) {
    err.clear();
    EXPECT_EQ(Assets::current().add("clip", "Bad", nlohmann::json::parse(bad), err), nullptr) << bad;
    EXPECT_NE(err.find("AudioClip 'Bad'"), std::string::npos) << err;
  }
  // The store is reached through a global accessor, so Bell would otherwise stay in it for later
  // tests.
  Assets::current().clear();
}

}  // namespace
}  // namespace plat
