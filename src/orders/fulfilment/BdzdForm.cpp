/*
 * Lists the payments of one order and previews a receipt for the row chosen. OpenOn reloads the
 * shared dataset ADOQ_bdzd for the order number before showing the window, and the print handlers
 * take that dataset's current row, so the grid's selection and the receipt rest on the same state.
 * Leaving the window closes the dataset.
 */
#include "BdzdForm.h"

#include "DialogLayout.h"
#include "GoodsVouchers.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "Session.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TbdzdForm, bdzdForm)

namespace {

const QList<int> kWidths = {70, 70, 70, 70, 80, 90, 60, 70, 70, 0};

} // namespace

TbdzdForm::TbdzdForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("bdzdForm"));
    setWindowTitle(QStringLiteral("补打收款单"));
    // setWindowFlags replaces the whole set, so each title bar button wanted has to be named here.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(760, 360);

    SpeedButton1 = makeToolButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("打印"), QStyle::SP_FileDialogDetailedView,
                                  Qt::ToolButtonTextBesideIcon);
    SpeedButton3 = makeToolButton(this, QStringLiteral("SpeedButton3"), QStringLiteral("退出"), QStyle::SP_DialogCloseButton,
                                  Qt::ToolButtonTextBesideIcon);
    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &DM().ADOQ_bdzd, kWidths);

    auto* tools = new QHBoxLayout;
    tools->addWidget(SpeedButton1);
    tools->addWidget(SpeedButton3);
    tools->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(DBGrid1, 1);

    wire(SpeedButton1, &QToolButton::clicked, this, &TbdzdForm::SpeedButton1Click);
    wire(SpeedButton3, &QToolButton::clicked, this, &TbdzdForm::SpeedButton3Click);
    wire(DBGrid1, &QTableView::doubleClicked, this, &TbdzdForm::DBGrid1DblClick);
}

void TbdzdForm::OpenOn(const QString& customerNo, QWidget*)
{
    TbdzdForm* f = bdzdForm();
    DataSet& payments = DM().ADOQ_bdzd;
    // The dataset is closed before khbh changes and opened after it, so that the rows listed
    // belong to this order and not to the one shown before.
    payments.close();
    payments.setParam(QStringLiteral("khbh"), customerNo);
    payments.open();
    CentreColumnTitles(f->DBGrid1);
    setColumnWidths(f->DBGrid1, kWidths);
    // The cast gives null for another kind of model, and the two amount columns are then left as
    // they are.
    if (auto* model = qobject_cast<DataSetModel*>(f->DBGrid1->model()))
        model->setMoneyFields({QStringLiteral("金额"), QStringLiteral("欠款")});
    ui::execModal(f);
}

void TbdzdForm::SpeedButton1Click()
{
    DataSet& payments = DM().ADOQ_bdzd;
    // An order without payments has no current row, and the click then does nothing.
    if (!payments.hasCurrent())
        return;
    ui::preview(this, ReceiptReprint(payments.current(), CurrentOperator));
}

void TbdzdForm::DBGrid1DblClick()
{
    SpeedButton1Click();
}

void TbdzdForm::SpeedButton3Click()
{
    reject();
}

void TbdzdForm::FormClose()
{
    DM().ADOQ_bdzd.close();
}

void TbdzdForm::done(int r)
{
    // Each way out that ends in done, such as reject from 退出, releases the dataset here.
    FormClose();
    QDialog::done(r);
}

void TbdzdForm::closeEvent(QCloseEvent* e)
{
    // QDialog::closeEvent rejects a visible dialog, which leads to done, so FormClose can run
    // twice in one closing and must bear that.
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
