// The game binary as a player or CI starts it: in a window under Xvfb (Mesa draws in software), with
// a scripted few seconds and a screenshot; headless; and with flags it cannot use.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <stb/stb_image.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "frontend/SceneRenderer.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SqliteSaveBackend.h"
#include "tests/Emulator.h"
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
    return gametest::own_program(args);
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
  if (gametest::under_emulation()) GTEST_SKIP() << "the window is built for another processor: not run";
  const std::string script = file("script.json", R"([
    {"at": 0.1, "axis": "Horizontal", "value": 1},
    {"at": 0.3, "key": "Left Shift", "hold": 0.2},
    {"at": 0.5, "tap": [640, 360]},
    {"at": 0.6, "axis": "Horizontal", "value": 0}
  ])");
  const std::string shot = file("shot.png");
  // The window run draws through Mesa's software threads, which the leak checker's stop-the-world
  // pass cannot always walk (it dies with "Tracer caught signal 11" on a loaded machine): leaks are
  // checked by every headless run, so this one runs without the leak pass.
  const ChildResult r = ChildProcess::run(in_xvfb(grocer({"--assets", kData, "--scene", "Tiny", "--for", "1",
                                                          "--script", script, "--screenshot", shot})),
                                          {"ASAN_OPTIONS=detect_leaks=0"});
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

// While the save cannot be written (here another program holds its write lock) the window shows a
// small notice in its bottom left corner; with the save writable there is none.
TEST_F(GameBinary, TheWindowSaysWhenProgressIsNotBeingSaved) {
  if (!ChildProcess::on_path("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (Debian xvfb)";
  if (gametest::under_emulation()) GTEST_SKIP() << "the window is built for another processor: not run";
  auto notice_pixels = [&](bool locked) {
    const fs::path saves = dir_ / (locked ? "locked" : "free");
    {
      plat::SaveStore store(std::make_unique<plat::SqliteSaveBackend>(saves));
      store.save("Balance", 700.0f);  // no first-run marker: the restore writes it in the first frame
    }
    sqlite3* other = nullptr;
    sqlite3_open((saves / std::string(plat::SqliteSaveBackend::kDatabase)).c_str(), &other);
    if (locked) sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const std::string shot = file(locked ? "locked.png" : "free.png");
    const ChildResult r = ChildProcess::run(in_xvfb({GROCER_BINARY, "--save-dir", saves.string(), "--scene",
                                                     "MainShopScene", "--for", "1", "--screenshot", shot}));
    sqlite3_close(other);  // lets the lock go
    EXPECT_NE(r.output.find("screenshot 1280x720 written"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("progress is not being saved") != std::string::npos, locked) << r.output;
    const Picture pic = load_png(shot);
    if (pic.w != 1280 || pic.h != 720) return -1;
    // The notice's amber letters (#FFCC4D).
    return pic.count(0, 640, 420, 720,
                     [](auto c) { return c.r > 200 && c.g > 150 && c.g < 230 && c.b < 120; });
  };
  EXPECT_GT(notice_pixels(true), 100);
  EXPECT_LT(notice_pixels(false), 20);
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

// The exit codes as --help states them, and the log file's frame and time before every line.
TEST_F(GameBinary, ExitCodesAndTheTimedLog) {
  const ChildResult help = ChildProcess::run(grocer({"--help"}));
  EXPECT_EQ(help.exit_code, 0);
  for (const char* line : {"  0  the run ended normally", "  1  the run ended, but errors were logged",
                           "  2  bad arguments or files", "  3  a script's face or walk_to could not finish"})
    EXPECT_NE(help.output.find(line), std::string::npos) << help.output;

  struct Case {
    const char* name;
    const char* script;
    int exit_code;
    const char* log_says;
  };
  const Case cases[] = {
      {"clean", R"([{"at": 0.1, "key": "Space"}])", 0, "[frame 50 t=0.500] stopped after 50 frames"},
      {"tap an object", R"([{"at": 0.1, "tap_object": "Crate"}])", 0,
       "[frame 9 t=0.090] script: tap_object 'Crate' at ("},
      {"refused click", R"([{"at": 0.1, "click": "UI/Nothing"}])", 1,
       "[frame 9 t=0.090] error: script: event 1 (click 'UI/Nothing') refused: not found"},
      // The camera has no look of its own here, so turning cannot work: the run stops with code 3.
      {"face fails", R"([{"at": 0.1, "face": "Crate"}, {"at": 0.2, "key": "Space"}])", 3,
       "script: event 1 (face 'Crate') failed: \"Mouse X\" does not turn the view"},
      {"walk times out", R"([{"at": 0.1, "walk_to": "Crate", "within": 0.1, "timeout": 0.2}])", 3,
       "script: event 1 (walk_to 'Crate') failed"},
  };
  for (const Case& c : cases) {
    const std::string script = file("script.json", c.script), log = file("game.log");
    std::filesystem::remove(log);
    const ChildResult r = ChildProcess::run(grocer({"--headless", "--assets", kData, "--scene", "Tiny",
                                                    "--for", "0.5", "--script", script, "--log", log}));
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(r.exit_code, c.exit_code) << c.name << "\n" << text;
    EXPECT_NE(text.find(c.log_says), std::string::npos) << c.name << "\n" << text;
    EXPECT_EQ(text.rfind("[frame 0 t=0.000] ", 0), 0u) << c.name << "\n" << text;
  }
}

// A script with a mistake stops the start with the file, the event and the field named.
TEST_F(GameBinary, AScriptWithAnUnknownFieldIsRefused) {
  const std::string script =
      file("script.json", R"([{"at": 0.1, "key": "Space"}, {"at": 0.2, "key": "Space", "hodl": 2}])");
  const ChildResult r = ChildProcess::run(
      grocer({"--headless", "--assets", kData, "--scene", "Tiny", "--for", "0.5", "--script", script}));
  EXPECT_EQ(r.exit_code, 2) << r.output;
  EXPECT_NE(r.output.find(script + ": event 2: unknown field \"hodl\" for \"key\""), std::string::npos)
      << r.output;
}

// --stats headless: the frame count and the simulation time per frame at the end, also in the dump.
TEST_F(GameBinary, HeadlessStatsAndStateDump) {
  const std::string dump = file("state.json");
  const ChildResult r = ChildProcess::run(grocer(
      {"--headless", "--assets", kData, "--scene", "Tiny", "--for", "0.5", "--stats", "--dump-state", dump}));
  ASSERT_EQ(r.exit_code, 0) << r.output;
  EXPECT_NE(r.output.find("frames 50, simulation per frame: median "), std::string::npos) << r.output;
  std::ifstream in(dump);
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(doc.is_object()) << r.output;
  EXPECT_EQ(doc["scene"], "Tiny");
  EXPECT_EQ(doc["frame"], 50);
  EXPECT_EQ(doc["frames"]["count"], 50);
  EXPECT_LE(doc["frames"]["simulation_us"]["median"], doc["frames"]["simulation_us"]["max"]);
  EXPECT_EQ(doc["player"]["camera"], "Camera");
  bool balance = false;
  for (const auto& e : doc["interface"]) balance = balance || e["path"] == "UI/Panel/Balance";
  EXPECT_TRUE(balance) << doc["interface"].dump();
}

}  // namespace
}  // namespace frontendtest
