/*
 * Answers with the kWindowNotBuilt notice over the asking window.
 */
#include "DressPhoto.h"

#include "Ui.h"
#include "WindowRegistry.h"

namespace pelm {

void ShowDressPhoto(QWidget* from, const QString&)
{
    ui::info(from, kWindowNotBuilt);
}

} // namespace pelm
