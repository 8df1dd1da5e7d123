/*
 * Edits one goods category: a name and a tick for physical goods. The category list fills the
 * fields and sets AddMode and EditedRowId before showing the dialog. Saving passes these to
 * SaveCategory and, if it is accepted, has the list reload before closing; cancelling writes
 * nothing.
 */
#include "SplbszsForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "InputMethod.h"
#include "GoodsCategories.h"
#include "Refuse.h"
#include "SplbszForm.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pelm {

PELM_WINDOW(TsplbszsForm, splbszsForm)

TsplbszsForm::TsplbszsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("splbszsForm"));
    setWindowTitle(QStringLiteral("商品类别设置"));

    auto* note = new QLabel(QStringLiteral("请注意实物商品和非实物商品的区别，实物商品有库存数量，非实物商品是指外加"
                                           "加工或者服务性的商品，没有库存数量。是实物商品就打勾，不是实物就不打。"),
                            this);
    note->setObjectName(QStringLiteral("Label2"));
    note->setWordWrap(true);
    // A word-wrapped label has no natural width of its own; fixing it gives the note a definite
    // height for the layout.
    note->setFixedWidth(340);
    Edit1 = makeEdit(this, QStringLiteral("Edit1"));
    CheckBox1 = named(new QCheckBox(QStringLiteral("实物商品"), this), QStringLiteral("CheckBox1"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 18, 24, 16);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(12);
    grid->addWidget(note, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("商品类别名称："), this), 1, 0);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(CheckBox1, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(16);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 0, 1, 2);
    // Ties the dialog to its layout's size hint, so the user can't resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    wire(BitBtn1, &QPushButton::clicked, this, &TsplbszsForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TsplbszsForm::BitBtn2Click);
    FollowInputMethod({Edit1});
    EnterAsTab(this);
}

void TsplbszsForm::BitBtn1Click()
{
    // Only AddMode 1 counts as adding; any other value saves to the row EditedRowId. A refusal
    // keeps the dialog open with the input intact.
    if (auto r = SaveCategory({Edit1->text(), CheckBox1->isChecked()}, AddMode == 1, EditedRowId)) {
        refuse(this, *r);
        return;
    }
    // The list is still open underneath, so reloading it before accept means it already shows the
    // change when this dialog disappears.
    splbszForm()->OpenCategories();
    accept();
}

void TsplbszsForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
