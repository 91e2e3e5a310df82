#pragma once
// What the first-person kit keeps: the player's movement state and stance, and a log of the requests
// that changed them (tests read it: "standing still tells the kit once").
#include <cstdint>

namespace plat {

enum class Movement { Idling, Walking, Running };
enum class Stance { Standing, Crouching, Crawling, InAir };

struct KitRequest {
  enum class Kind { Movement, Stance };
  Kind kind = Kind::Movement;
  Movement movement = Movement::Idling;  // when kind is Movement
  Stance stance = Stance::Standing;      // when kind is Stance
  std::uint64_t frame = 0;               // the engine frame it was made in
};

}  // namespace plat
