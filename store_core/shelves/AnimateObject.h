#pragma once
// The motion component of every item model. Its flight into a shelf slot: the item rises from its box
// slot to the slot's rise point (the box slot object's first child) in 0.2 s, sine-in; it then becomes a
// child of the destination slot (GlobalVariables.shelfParent, read at that moment and again for the
// second leg) with its rotation turning to identity, drops into the slot in 0.17 s, bounce-out, and on
// landing plays a placing sound, leaves a small dust effect under the slot and grows to scale 1.
//
// Only one item flies at a time in the whole store: MoveTo raises GlobalVariables.itemLerp before it
// returns and the landing lowers it; both shelf fills wait for it before they send the next item. An item
// destroyed in flight lowers the flag too, so no fill waits for a landing that can never come.
//
// Its slide to the scanner: MoveToScan slides the item to the scanner's end point (entry 0 of
// ShopVariable.EndCheckoutSlots) in 0.7 s, sine-in; 0.1 s after arrival the item drops under physics on the
// default layer with its outline off, and the checkout books it (ScanReceiver on the same object); 0.01 s
// later the checkout ends the scan.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeInfo.h"

namespace game {

class AnimateObject : public plat::Component {
  PLAT_COMPONENT(AnimateObject)

  static constexpr float kRiseSeconds = 0.2f;
  static constexpr float kDropSeconds = 0.17f;
  static constexpr float kTurnSeconds = 0.2f;
  static constexpr float kGrowSeconds = 0.2f;
  static constexpr float kShortWait = 0.001f;  // at least one frame

  plat::Ref<plat::GameObject> targetTr;  // run-time: the rise point of the current flight

  // Starts the flight into GlobalVariables.shelfParent.
  void MoveTo();
  // First leg: after a frame, rise to the target's position (taken then) over `duration`.
  plat::Routine MoveToTransformCoroutine(plat::Ref<plat::GameObject> targetTransform, float duration);
  // Second leg: after a frame, drop into the destination slot.
  plat::Routine MoveToSlot();
  static constexpr float kScanSlideSeconds = 0.7f;
  static constexpr float kScanBookWait = 0.1f;
  static constexpr float kScanEndWait = 0.01f;

  // Starts the slide to the scanner.
  void MoveToScan();
  // The slide's arrival: starts ScanComplete.
  void Complete();
  // The bookkeeping after the slide.
  plat::Routine ScanComplete();
  // A compressed flight that nothing in the game calls.
  void NPCMover();
  // Landing: the end of the second leg.
  void OnTweenComplete();
  // The end of the first leg.
  void OutComplete();

  // True from MoveTo until the landing.
  bool in_flight() const { return flying_; }

  void on_destroy() override;

 private:
  bool flying_ = false;
};

}  // namespace game
