#pragma once

namespace pelm {

// Makes the windows of cash, daily and monthly accounts, staff pay and business analysis known to start-up, with their openers.
void RegisterFinanceWindows();

} // namespace pelm
