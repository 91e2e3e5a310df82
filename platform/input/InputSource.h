#pragma once
// Where input comes from: the window's events, a test script, a replayed file. Each source reports
// what happened since the last frame, once per frame, at the start of the input phase.
#include <cstdint>

namespace plat {

class InputFrame;

class InputSource {
 public:
  virtual ~InputSource() = default;
  // `now_ns`: the engine time of the frame being built.
  virtual void poll(InputFrame& frame, std::int64_t now_ns) = 0;
};

}  // namespace plat
