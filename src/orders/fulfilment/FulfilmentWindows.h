#pragma once

namespace pelm {

// Makes the windows of selection, post-production, pickup and order checks known to start-up, with their openers.
void RegisterFulfilmentWindows();

} // namespace pelm
