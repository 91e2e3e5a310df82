#pragma once
// Told when an object's pose stamp changes: the object or an ancestor moved, turned or was scaled, it
// was given another parent, or its layer changed. Services that mirror objects (physics) register one
// per object they hold, so that they look again only at what changed. The call comes from inside the
// change itself: note what changed and do the work later; never change objects or run game code here.
namespace plat {

class PoseWatcher {
 public:
  virtual void pose_changed() = 0;

 protected:
  ~PoseWatcher() = default;
};

}  // namespace plat
