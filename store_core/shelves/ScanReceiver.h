#pragma once
// The checkout's side of an item's slide to the scanner: the item's own prop component (in the layer
// above) books the sale when the slide's bookkeeping reaches it.
namespace game {

class ScanReceiver {
 public:
  // 0.1 s after the item reached the scanner, once it lies on the default layer with its outline off:
  // the receipt row, the total and the day's margin.
  virtual void scan_booked() = 0;
  // 0.01 s after that: the scan is over (flags cleared, the next item may be tapped).
  virtual void scan_finished() = 0;

 protected:
  ~ScanReceiver() = default;
};

}  // namespace game
