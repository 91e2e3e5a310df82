// The game binary as a player or CI starts it: in a window under Xvfb (Mesa draws in software), with
// a scripted few seconds and a screenshot; headless; and with flags it cannot use.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stb/stb_image.h>
#include <unistd.h>

#include "frontend/SceneRenderer.h"
#include "tests/frontend/ChildProcess.h"

namespace frontendtest {
namespace {

namespace fs = std::filesystem;

const std::string kData = std::string(GAME_SOURCE_DIR) + "/tests/frontend/data";

class GameBinary : public ::testing::Test {
 public:
  GameBinary() {
    dir_ = fs::temp_directory_path() / ("grocer-frontend-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~GameBinary() override { fs::remove_all(dir_); }

  std::string file(const std::string& name, const std::string& text = {}) {
    const fs::path p = dir_ / name;
    if (!text.empty()) std::ofstream(p) << text;
    return p.string();
  }
  // The game with the test's own save folder, so that no run touches the user's saves.
  std::vector<std::string> grocer(std::vector<std::string> args) {
    args.insert(args.begin(), {GROCER_BINARY, "--save-dir", (dir_ / "saves").string()});
    return args;
  }
  std::vector<std::string> in_xvfb(std::vector<std::string> args) {
    args.insert(args.begin(), {"xvfb-run", "-a", "-s", "-screen 0 1280x720x24"});
    return args;
  }

  fs::path dir_;
};

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  struct Rgb {
    int r, g, b;
  };
  Rgb at(int x, int y) const {
    const unsigned char* p = &px[(static_cast<std::size_t>(y) * w + x) * 3];
    return Rgb{p[0], p[1], p[2]};
  }
  static int distance(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }
  // Pixels in [x0, x1) x [y0, y1) for which `pred` holds.
  template <class F>
  int count(int x0, int y0, int x1, int y1, F pred) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += pred(at(x, y)) ? 1 : 0;
    return n;
  }
};

Picture load_png(const std::string& path) {
  Picture p;
  int n = 0;
  unsigned char* data = stbi_load(path.c_str(), &p.w, &p.h, &n, 3);
  if (data) {
    p.px.assign(data, data + static_cast<std::size_t>(p.w) * p.h * 3);
    stbi_image_free(data);
  }
  return p;
}

// The room of tests/frontend/data/scenes/Tiny.json after a scripted second: the floor fills the lower
// part, the back wall the middle, the balance label sits on its dark panel in the top left corner and
// the outlined crate has its yellow ring.
TEST_F(GameBinary, ScreenshotOfAScriptedSecondShowsTheRoomAndTheBalance) {
  if (!ChildProcess::on_path("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (Debian xvfb)";
  const std::string script = file("script.json", R"([
    {"at": 0.1, "axis": "Horizontal", "value": 1},
    {"at": 0.3, "key": "Left Shift", "hold": 0.2},
    {"at": 0.5, "tap": [640, 360]},
    {"at": 0.6, "axis": "Horizontal", "value": 0}
  ])");
  const std::string shot = file("shot.png");
  const ChildResult r = ChildProcess::run(in_xvfb(grocer(
      {"--assets", kData, "--scene", "Tiny", "--for", "1", "--script", script, "--screenshot", shot})));
  ASSERT_EQ(r.exit_code, 0) << r.output;
  EXPECT_NE(r.output.find("screenshot 1280x720 written"), std::string::npos) << r.output;

  const Picture pic = load_png(shot);
  ASSERT_EQ(pic.w, 1280);
  ASSERT_EQ(pic.h, 720);
  const Picture::Rgb sky{static_cast<int>(std::lround(frontend::SceneRenderer::kBackground.r * 255)),
                         static_cast<int>(std::lround(frontend::SceneRenderer::kBackground.g * 255)),
                         static_cast<int>(std::lround(frontend::SceneRenderer::kBackground.b * 255))};
  const Picture::Rgb floor = pic.at(640, 650), wall = pic.at(900, 200);
  // Not blank: the floor and the wall are drawn, in colours of their own.
  EXPECT_GT(Picture::distance(floor, sky), 40);
  EXPECT_GT(Picture::distance(wall, sky), 40);
  EXPECT_GT(Picture::distance(wall, floor), 40);
  EXPECT_GT(pic.count(0, 400, 1280, 720, [&](auto c) { return Picture::distance(c, floor) < 30; }), 200000)
      << "the floor should fill most of the lower part";
  // The balance: light glyphs on the dark panel.
  const int panel = pic.count(16, 16, 296, 80, [](auto c) { return c.r + c.g + c.b < 200; });
  const int glyphs = pic.count(16, 16, 296, 80, [](auto c) { return c.r + c.g + c.b > 600; });
  EXPECT_GT(panel, 8000);
  EXPECT_GT(glyphs, 300);
  EXPECT_EQ(pic.count(16, 16, 296, 80, [&](auto c) { return Picture::distance(c, wall) < 20; }), 0);
  // The outline ring around the crate (#FFC000).
  EXPECT_GT(
      pic.count(300, 250, 700, 500, [](auto c) { return c.r > 230 && c.g > 170 && c.g < 215 && c.b < 40; }),
      200);
}

TEST_F(GameBinary, HeadlessRunsWithAScriptAndExitsCleanly) {
  const std::string script = file("script.json", R"([{"at": 0.1, "axis": "Vertical", "value": 1},
                                                      {"at": 0.2, "key": "Space"}])");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> env;
    const char* says;
  };
  const Case cases[] = {
      {"asked for", {"--headless"}, {}, "running headless for 0.500000 s"},
      {"no display",
       {},
       {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="},
       "no window (no display): running headless"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--assets", kData, "--scene",  "Tiny",
                                     "--for",    "0.5", "--script", script};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ChildResult r = ChildProcess::run(grocer(args), c.env);
    EXPECT_EQ(r.exit_code, 0) << c.name << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.name << "\n" << r.output;
    EXPECT_NE(r.output.find("stopped after 50 frames"), std::string::npos) << c.name << "\n" << r.output;
  }
}

TEST_F(GameBinary, FlagsItCannotUseStopItWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--for", "soon"}, "--for needs a number of seconds"},
      {{"--screenshot", "x.png"}, "--screenshot needs --for SECONDS"},
      {{"--headless", "--for", "1", "--screenshot", "x.png"}, "--screenshot needs the window"},
      {{"--script", "/nonexistent/script.json", "--headless"}, "cannot read the script file"},
      {{"--assets", "/nonexistent/assets", "--headless"},
       "the assets folder \"/nonexistent/assets\" does not exist"},
      {{"--assets", kData, "--scene", "Nowhere", "--headless", "--for", "0.1"},
       "there is no scene \"Nowhere\""},
      {{"--assets", kData, "--scene", "Broken", "--headless", "--for", "0.1"},
       "scenes/Broken.json: object 'Floor': MeshRenderer.shape"},
      {{"--assets", kData, "--scene", "Tiny", "--for", "0.1", "--screenshot", "x.png"},
       "--screenshot needs a window: no display"},
  };
  for (const Case& c : cases) {
    const ChildResult r = ChildProcess::run(grocer(c.args), {"DISPLAY=", "WAYLAND_DISPLAY="});
    EXPECT_NE(r.exit_code, 0) << c.says << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
}

}  // namespace
}  // namespace frontendtest
