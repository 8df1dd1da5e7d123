#pragma once

namespace pelm {

// Makes the windows of the shop calendar, today's lists and customer queries known to start-up, with their openers.
void RegisterFrontdeskWindows();

} // namespace pelm
