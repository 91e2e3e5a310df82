// Device settings and opening web addresses.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/RecordingUrlOpener.h"

namespace plat {
namespace {

// Feeds each address to Device::open_url and compares both the returned bool and what the
// recording opener has stored. A refused address must leave the recording as it was and log
// exactly one error.
TEST(DeviceUrl, PlainLinksAreHandedOverVerbatimOthersRefused) {
  Log::clear();
  Engine e;
  Device& d = e.add_service<Device>();
  ASSERT_EQ(&Device::current(), &d);
  struct Case {
    std::string url;
    bool opens;
  };
  // The NUL case passes length 21: the 20 characters up to the last slash plus the NUL. Converted
  // from the bare literal, the string would stop before the NUL and become a plain link.
  const Case cases[] = {
      {"https://example.com/invite/corner-grocer", true},
      {"http://example.com/invite?a=1&b=2", true},
      // Shell syntax means nothing without a shell: handed over as it is, as one argument.
      {"https://example.com/$(rm${IFS}-rf${IFS}~);`id`|x", true},
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://", false},
      {"https:///path-without-host", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nrm -rf ~", false},
      {std::string("https://example.com/\0x", 21), false},
      {"https://example.com/" + std::string(3000, 'a'), false},
      {"HTTPS://EXAMPLE.COM", false},
  };
  std::size_t opened = 0, refused = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(d.open_url(c.url), c.opens) << c.url;
    c.opens ? ++opened : ++refused;
    // An ASSERT, because back() below needs a non-empty list.
    ASSERT_EQ(d.recording()->opened().size(), opened) << c.url;
    if (c.opens) {
      EXPECT_EQ(d.recording()->opened().back(), c.url);
    }
  }
  // Three of the 14 addresses open and 11 are refused, so 11 errors are expected. The count relies
  // on the Log::clear() at the top.
  EXPECT_EQ(Log::error_count(), refused);
  const auto argv = UrlOpener::desktop_argv(cases[2].url);
  ASSERT_EQ(argv.size(), 2u);
  EXPECT_EQ(argv[0], "xdg-open");
  EXPECT_EQ(argv[1], cases[2].url);
  Log::clear();
}

TEST(DeviceSettings, ValuesAreKeptInRangeAndOutliveSceneLoads) {
  Engine e;
  Device& d = e.add_service<Device>();
  EXPECT_EQ(d.render_scale(), 1.0f);
  EXPECT_EQ(d.texture_mip_limit(), 0);
  EXPECT_EQ(d.system_memory_mb(), Device::kDefaultMemoryMb);

  d.set_render_scale(0.75f);
  EXPECT_EQ(d.render_scale(), 0.75f);
  d.set_render_scale(0.0f);
  EXPECT_EQ(d.render_scale(), Device::kMinRenderScale);
  d.set_render_scale(9.0f);
  EXPECT_EQ(d.render_scale(), Device::kMaxRenderScale);
  // The 9.0f call left the maximum in place, so that is the value NaN must not replace.
  d.set_render_scale(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(d.render_scale(), Device::kMaxRenderScale) << "NaN keeps the old value";
  d.set_texture_mip_limit(-1);
  EXPECT_EQ(d.texture_mip_limit(), 0);
  d.set_texture_mip_limit(7);
  EXPECT_EQ(d.texture_mip_limit(), Device::kMaxMipLimit);
  // 1 lies inside the range and differs from the default 0, so a scene load that reset the limit
  // would show up below.
  d.set_texture_mip_limit(1);
  d.set_frame_rate_target(60);
  d.set_system_memory_mb(2100);
  d.set_culture("en-US");
  d.set_ui_culture("en-US");

  e.scenes().register_scene("Blank", [](World&, std::string&) { return true; });
  e.scenes().load("Blank");
  e.tick(10'000'000);
  e.tick(10'000'000);
  EXPECT_EQ(e.scenes().active(), "Blank");
  EXPECT_EQ(d.texture_mip_limit(), 1);
  EXPECT_EQ(d.frame_rate_target(), 60);
  EXPECT_EQ(d.system_memory_mb(), 2100);
  EXPECT_EQ(d.culture(), "en-US");
  EXPECT_EQ(d.ui_culture(), "en-US");
}

}  // namespace
}  // namespace plat
