// SPDX-License-Identifier: MIT
#pragma once
// A table walk whose next step needs a value that the step before loaded
// (the next state, how far to move on) waits for each load in turn: one
// chain of dependent loads, slower than code that branches on the same
// decisions, whose branches the processor predicts and runs ahead of.
// Where the value is nearly always one known without that load, taking
// it through a branch gives the processor the same prediction to run on.

namespace lumic::text {

// `actual`, returned as `likely` where the two are equal. `likely` must
// not depend on the load that gave `actual` (a constant, or an entry of a
// table indexed by the input). It is read again, volatile, on that way:
// so the compiler neither merges the two ways back into `actual` nor
// reads it before the branch.
template <typename T>
inline T TakeLikely(T actual, const T& likely) {
  if (actual != likely) return actual;
  return *static_cast<const volatile T*>(&likely);
}

}  // namespace lumic::text
