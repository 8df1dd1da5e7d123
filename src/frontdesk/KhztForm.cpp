/*
 * Shows the status of the orders in one grid and narrows it by a text typed for one of four
 * columns. Prepare reads the list once per opening; after that a search only sets a filter on the
 * loaded rows and does not reopen the list. The filter is state of the shared data set, not of the
 * window, so Prepare, each search and FormClose switch it off first. OpenFrom prepares the window
 * and then runs it modally.
 */
#include "KhztForm.h"

#include "CustomerStatus.h"
#include "DialogLayout.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "Ui.h"
#include "WaitCursor.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TkhztForm, khztForm)

namespace {

DataSet& list()
{
    return DM().ADODS_khzt;
}

// 客户编号, 会员卡号, 男宾姓名, 女宾姓名, 套系名称; 预约, 拍照, 选片, 取件; 欠款金额 (in red).
const QList<int> kWidths{70, 70, 70, 70, 70, 40, 40, 40, 40, 65};
// Counted from 0, so this is the tenth entry of kWidths, 欠款金额. It has to move along if a column is
// put in before it.
constexpr int kOwedColumn = 9;

} // namespace

TkhztForm::TkhztForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("khztForm"));
    setWindowTitle(CustomerStatusText::Caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    Label1 = new QLabel(CustomerStatusText::HintLine1 + QLatin1Char('\n') + CustomerStatusText::HintLine2, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(pal);

    auto radio = [this](const char* name, const char* caption) {
        auto* b = new QRadioButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    RadioButton1 = radio("RadioButton1", "按男宾姓名");
    RadioButton2 = radio("RadioButton2", "按女宾姓名");
    RadioButton3 = radio("RadioButton3", "按会员卡号");
    RadioButton4 = radio("RadioButton4", "按套系名称");
    // The group keeps exactly one of the four chosen, which ChosenSearch relies on.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        group->addButton(b);
    RadioButton1->setChecked(true);

    Edit1 = makeEdit(this, QStringLiteral("Edit1"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("查询"));

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &list(), kWidths);
    setColumnTextColour(DBGrid1, kOwedColumn, Qt::red);

    auto* search = new QHBoxLayout;
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        search->addWidget(b);
    search->addSpacing(12);
    search->addWidget(Edit1);
    search->addWidget(BitBtn1);
    search->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(search);
    layout->addWidget(DBGrid1, 1);
    resize(760, 520);

    FollowInputMethod({Edit1});
    wire(BitBtn1, &QPushButton::clicked, this, &TkhztForm::BitBtn1Click);
}

void TkhztForm::OpenFrom(QWidget*)
{
    TkhztForm* f = khztForm();
    f->Prepare();
    ui::execModal(f);
}

void TkhztForm::Prepare()
{
    const WaitCursor wait;
    // A filter left switched on would hide rows of the freshly read list, while the cleared search
    // field suggests that all are shown.
    list().setFiltered(false);
    list().close();
    list().open();
    CentreColumnTitles(DBGrid1);
    RadioButton1->setChecked(true);
    Edit1->clear();
}

StatusSearch TkhztForm::ChosenSearch() const
{
    if (RadioButton2->isChecked())
        return StatusSearch::Bride;
    if (RadioButton3->isChecked())
        return StatusSearch::Card;
    if (RadioButton4->isChecked())
        return StatusSearch::Package;
    // The groom's name is what remains when none of the other three is chosen, so RadioButton1
    // needs no test.
    return StatusSearch::Groom;
}

void TkhztForm::BitBtn1Click()
{
    // Switched off before the new filter is built, so a search that gives an empty filter ends
    // here with the whole list showing. A search also starts from all loaded rows, not from the
    // result of the one before.
    list().setFiltered(false);
    const Filter f = CustomerStatusFilter(ChosenSearch(), Edit1->text());
    if (f.isEmpty())
        return;
    list().setFilter(f);
    list().setFiltered(true);
}

void TkhztForm::FormClose()
{
    // Both the filter and the rows are given up, so the shared data set is left unfiltered and
    // closed.
    list().setFiltered(false);
    list().close();
}

void TkhztForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
