/*
 * Shows the overdue orders in a grid over the shared query ADOQ_yqwqkh and prints them. OpenFrom
 * calls Prepare, which reads the query for today, before the modal run; the grid and the printout
 * then use those same rows. Closing by button or window frame passes through done, which closes
 * the query, so the next opening has to read it again.
 */
#include "WqjkhForm.h"

#include "DialogLayout.h"
#include "GridKit.h"
#include "OverduePickups.h"
#include "PelmarDM.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "WqjkhreportForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TwqjkhForm, wqjkhForm)

namespace {

// 会员卡号, 男宾姓名, 女宾姓名 70; 约定取件日期, 电话 90; 通信地址 120; 工作单位 100; the rest 70.
const QList<int> kWidths{70, 70, 70, 90, 90, 120, 100, 70, 70, 70, 70, 70};
// Counted from 0: the fourth column, 约定取件日期.
constexpr int kPickupDateColumn = 3;

const char* const kHint = "通过查看逾期未取件客户名单，可以通知客户有时间来取件，"
                          "当客户很忙时可以告诉客户我们的保留期是有期限的。";

} // namespace

TwqjkhForm::TwqjkhForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("wqjkhForm"));
    setWindowTitle(QStringLiteral("逾期未取件客户"));
    // This replaces the dialog's default flags, so it must name the title bar and close button as
    // well as maximise.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    auto* hint = new QLabel(QString::fromUtf8(kHint), this);
    hint->setWordWrap(true);
    QPalette pal = hint->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    hint->setPalette(pal);
    SpeedButton1 = makeButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("打印"));
    SpeedButton2 = makeButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("关闭"));
    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &DM().ADOQ_yqwqkh, kWidths);
    setColumnTextColour(DBGrid1, kPickupDateColumn, Qt::red);

    auto* top = new QHBoxLayout;
    top->addWidget(hint, 1);
    top->addWidget(SpeedButton1);
    top->addWidget(SpeedButton2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    resize(960, 560);

    wire(SpeedButton1, &QPushButton::clicked, this, &TwqjkhForm::SpeedButton1Click);
    wire(SpeedButton2, &QPushButton::clicked, this, &TwqjkhForm::SpeedButton2Click);
}

void TwqjkhForm::OpenFrom(QWidget*)
{
    TwqjkhForm* f = wqjkhForm();
    f->Prepare();
    ui::execModal(f);
}

void TwqjkhForm::Prepare()
{
    OpenOverduePickups(ui::today());
    CentreColumnTitles(DBGrid1);
}

void TwqjkhForm::SpeedButton1Click()
{
    DataSet& list = DM().ADOQ_yqwqkh;
    // A closed query prints as an empty list, which still gives the headings.
    ui::preview(this, OverduePickupsPrintout(list.isOpen() ? list.rows() : std::vector<Record>{}));
}

void TwqjkhForm::SpeedButton2Click()
{
    // reject leads to done, where the query is closed.
    reject();
}

void TwqjkhForm::FormClose()
{
    DM().ADOQ_yqwqkh.close();
}

void TwqjkhForm::done(int r)
{
    // Runs before the base class hides the dialog and ends the modal loop.
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
