#pragma once

namespace pelm {

// Makes the windows of booking and shooting of photo-package orders known to start-up, with their openers.
void RegisterIntakeWindows();

} // namespace pelm
