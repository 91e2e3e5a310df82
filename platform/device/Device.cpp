/*
 * Keeps a run's device settings inside their ranges and hands checked web addresses to a
 * replaceable opener. Callers share one instance through current(), so a value set there is what
 * later readers get. An opener exists from construction on, and an address reaches it only after
 * is_openable_url() accepts it.
 */
#include "platform/device/Device.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/RecordingUrlOpener.h"

namespace plat {

Device::Device() : opener_(std::make_unique<RecordingUrlOpener>()) {}

Device::~Device() = default;

Device& Device::current() {
  if (Engine::has_current())
    if (Device* d = Engine::current().service<Device>()) return *d;
  static Device fallback;
  return fallback;
}

void Device::set_render_scale(float scale) {
  // NaN would pass through clamp, as every comparison with it is false. Infinity is dropped here
  // too, not clamped to a limit.
  if (!std::isfinite(scale)) {
    Log::info("render scale: not a number, kept at " + std::to_string(render_scale_));
    return;
  }
  render_scale_ = std::clamp(scale, kMinRenderScale, kMaxRenderScale);
}

void Device::set_texture_mip_limit(int limit) { mip_limit_ = std::clamp(limit, 0, kMaxMipLimit); }

void Device::set_frame_rate_target(int fps) { frame_rate_ = std::max(fps, 0); }

bool Device::is_openable_url(std::string_view url) {
  if (url.size() > kMaxUrlLength) return false;
  std::string_view rest;
  if (url.substr(0, 8) == "https://")
    rest = url.substr(8);
  else if (url.substr(0, 7) == "http://")
    rest = url.substr(7);
  else
    return false;
  if (rest.empty() || rest[0] == '/') return false;  // needs a host
  // Read as unsigned, so bytes from 0x80 up do not count as control characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;  // blanks and control characters
  return true;
}

bool Device::open_url(const std::string& url) {
  if (!is_openable_url(url)) {
    Log::error("open_url: refused an address that is not a plain http(s) link (" +
               std::to_string(url.size()) + " characters)");
    return false;
  }
  return opener_->open(url);
}

RecordingUrlOpener* Device::recording() { return dynamic_cast<RecordingUrlOpener*>(opener_.get()); }

void Device::set_url_opener(std::unique_ptr<UrlOpener> opener) {
  // Null becomes a recorder because open_url() uses opener_ without a check.
  opener_ = opener ? std::move(opener) : std::make_unique<RecordingUrlOpener>();
}

}  // namespace plat
