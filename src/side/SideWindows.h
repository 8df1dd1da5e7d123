#pragma once

namespace pelm {

// Makes the windows of single items, dress rental, videography and make-up known to start-up, with their openers.
void RegisterSideWindows();

} // namespace pelm
