#pragma once

class QFileDialog;

namespace pelm {

// Qt's own texts in Chinese: the file choosers, the print dialog, the standard buttons and the
// line edits' right-click menu. Loads Qt's Chinese translation from Qt's translations folder
// (Debian's qt6-translations-l10n) into the running application, once; false when it is not there.
bool LoadQtChineseTranslation();

// Qt's own file chooser writes a file's date in the system's language ("27 Dec 2026" on a machine set
// to English or to C): this one writes it as the Chinese date the rest of the program shows.
void ShowFileDatesInChinese(QFileDialog& dialog);

} // namespace pelm
