#pragma once

namespace Main::AttributionUtils {

/// Tells the attribution service when the number of won battles is one of the milestones in the settings.
void SendWinCounts(int winCount);

}  // namespace Main::AttributionUtils
