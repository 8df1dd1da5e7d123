#pragma once

namespace pelm {

// Makes the windows of packages, goods and stock, staff, departments and the lists the windows choose from known to start-up, with their openers.
void RegisterCatalogueWindows();

} // namespace pelm
