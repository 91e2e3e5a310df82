#pragma once
// The hand-off of a bar's restocker fill: when it has moved what it could from the restocker's box, the
// fill tells the restocker, which implements this on its component (in the layer above).
namespace game {

class RestockerFill {
 public:
  virtual void CheckOurBox() = 0;

 protected:
  ~RestockerFill() = default;
};

}  // namespace game
