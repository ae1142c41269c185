#pragma once
// The tempo a pattern is played at, in beats per minute, and the clicks
// that may count it in: what the slider, the box, the speed trainer, the
// preferences and the command line all accept.

constexpr int kMinTempo = 40;
constexpr int kMaxTempo = 600;

// Clicks before the first note: none, or one to eight.
constexpr int kCountInChoices[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kNumCountInChoices = 9;
