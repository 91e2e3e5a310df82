#pragma once
// The device and rendering settings of a run. They are global: they keep their values across scene
// loads until set again. The window reads them (render scale, mip limit, frame-rate target) and
// injects what only it knows (the memory size, a real URL opener).
//   auto& device = engine.add_service<plat::Device>();  // headless: 4096 MB, a recording opener
//   device.set_system_memory_mb(ram_mb);                 // the window, from the system
//   device.set_url_opener(std::make_unique<ExecOpener>());
// Game code reaches it as plat::Device::current().
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Service.h"
#include "platform/device/UrlOpener.h"

namespace plat {

class RecordingUrlOpener;

class Device : public Service {
 public:
  static constexpr float kMinRenderScale = 0.1f, kMaxRenderScale = 2.0f;
  static constexpr int kMaxMipLimit = 3;
  static constexpr int kDefaultMemoryMb = 4096;
  static constexpr std::size_t kMaxUrlLength = 2048;

  Device();
  ~Device() override;

  // The current engine's settings; without a Device service, one shared headless instance.
  static Device& current();

  // The factor by which the 3D view is drawn relative to the screen, kept within 0.1 to 2.
  float render_scale() const { return render_scale_; }
  void set_render_scale(float scale);
  // Texture detail: 0 full resolution, each step halves it; kept within 0 to 3.
  int texture_mip_limit() const { return mip_limit_; }
  void set_texture_mip_limit(int limit);
  // Frames per second the window aims at; 0 or less: as fast as the display allows.
  int frame_rate_target() const { return frame_rate_; }
  void set_frame_rate_target(int fps);
  // The device's system memory in megabytes.
  int system_memory_mb() const { return memory_mb_; }
  void set_system_memory_mb(int mb) { memory_mb_ = mb; }

  // The culture names the game asked for. Recorded only: the game's number text is always en-US
  // (platform/text) and the process locale is never touched.
  const std::string& culture() const { return culture_; }
  const std::string& ui_culture() const { return ui_culture_; }
  void set_culture(std::string name) { culture_ = std::move(name); }
  void set_ui_culture(std::string name) { ui_culture_ = std::move(name); }

  // Hands an http or https address to the opener. Anything else (other schemes, blanks or control
  // characters, over-long text) is refused with a logged error and returns false.
  bool open_url(const std::string& url);
  static bool is_openable_url(std::string_view url);
  // The opener when it is the headless recorder, else nullptr.
  RecordingUrlOpener* recording();
  // nullptr puts the recorder back.
  void set_url_opener(std::unique_ptr<UrlOpener> opener);

 private:
  std::unique_ptr<UrlOpener> opener_;
  float render_scale_ = 1.0f;
  int mip_limit_ = 0;
  int frame_rate_ = 0;
  int memory_mb_ = kDefaultMemoryMb;
  std::string culture_;
  std::string ui_culture_;
};

}  // namespace plat
