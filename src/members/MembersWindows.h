#pragma once

namespace pelm {

// Makes the windows of members, referrers and customer surveys known to start-up, with their openers.
void RegisterMembersWindows();

} // namespace pelm
