// Says what the game shows, for whoever times its frames.
#pragma once

namespace Main {

/// Has `OnScreen` name the state of the round and the open forms.
void DescribeScreenForTimings();

}  // namespace Main
