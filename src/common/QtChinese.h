#pragma once

namespace pelm {

// Qt's own texts in Chinese: the file choosers, the print dialog, the standard buttons and the
// line edits' right-click menu. Loads Qt's Chinese translation from Qt's translations folder
// (Debian's qt6-translations-l10n) into the running application, once; false when it is not there.
bool LoadQtChineseTranslation();

} // namespace pelm
