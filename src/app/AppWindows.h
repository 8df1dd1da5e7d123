#pragma once

namespace pelm {

// Makes the shell's windows known to start-up (log-in, main window, shift change, password change,
// operators and rights), with their openers.
void RegisterAppWindows();

} // namespace pelm
