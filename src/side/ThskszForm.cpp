/*
 * Shows the dress list over the shared dataset DM().ADODS_hsk and passes the work on to the editor
 * window, the delete or the CSV export. Open has to run before the window is shown, because it
 * sets the picker mode and opens the dataset that the grid and the buttons work on. A double click
 * edits the dress in stock mode; in picker mode it writes the dress into the rental window and
 * closes this one. Closing runs FormClose, which leaves the shared dataset unfiltered and closed.
 */
#include "ThskszForm.h"

#include "DialogLayout.h"
#include "DressOrders.h"
#include "DressStock.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "ThsczForm.h"
#include "ThskszsForm.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(ThskszForm, hskszForm)

ThskszForm::ThskszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("hskszForm"));
    setWindowTitle(QStringLiteral("婚纱库设置"));

    Label1 = named(new QLabel(QStringLiteral("快速查询婚纱库："), this), QStringLiteral("Label1"));
    Edit1 = makeEdit(this, QStringLiteral("Edit1"));
    Edit1->setToolTip(QStringLiteral("请输入婚纱编号或婚纱名称进行查询"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("添加婚纱"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("修改"));
    BitBtn3 = makeButton(this, QStringLiteral("BitBtn3"), QStringLiteral("删除"));
    BitBtn5 = makeButton(this, QStringLiteral("BitBtn5"), QStringLiteral("导出"));
    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &DM().ADODS_hsk, {0, 90, 100, 90, 60, 60, 60, 60, 80, 50, 150, 0});
    DBGrid1->setToolTip(QStringLiteral("双击商品记录可以修改内容或者添加至摄影流程"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(Label1);
    bar->addWidget(Edit1);
    bar->addSpacing(20);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn5})
        bar->addWidget(b);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(DBGrid1, 1);
    resize(900, 520);

    wire(Edit1, &QLineEdit::textChanged, this, &ThskszForm::Edit1Change);
    wire(DBGrid1, &QTableView::doubleClicked, this, &ThskszForm::DBGrid1DblClick);
    wire(BitBtn1, &QPushButton::clicked, this, &ThskszForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &ThskszForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &ThskszForm::BitBtn3Click);
    wire(BitBtn5, &QPushButton::clicked, this, &ThskszForm::BitBtn5Click);
}

void ThskszForm::OpenFrom(QWidget*)
{
    ThskszForm* w = hskszForm();
    w->Open(0, QString());
    ui::execModal(w);
}

void ThskszForm::Open(int mode, const QString& state)
{
    DressPickerMode = mode;
    DressPickerState = state;
    DataSet& list = DM().ADODS_hsk;
    list.setFiltered(false);
    list.open();
    CentreColumnTitles(DBGrid1);
    Edit1->clear();
    // Called directly because clearing a box that is already empty emits no textChanged; either
    // way the list starts without a search.
    Edit1Change();
}

void ThskszForm::ReopenList(const QString& code)
{
    DataSet& list = DM().ADODS_hsk;
    // The position is read before open(), which reads the rows afresh and may move it.
    const int row = list.currentRow();
    list.open();
    CentreColumnTitles(DBGrid1);
    // Without a code, or when the code is not found, the old position is kept within the new
    // count. Deleting the last of 5 rows gives row 4 and count 4, so min(4, 3) moves to row 3.
    if (code.isEmpty() || !list.locate(QStringLiteral("婚纱编号"), code))
        list.moveTo(qMin(qMax(row, 0), list.recordCount() - 1));
}

void ThskszForm::Edit1Change()
{
    DataSet& list = DM().ADODS_hsk;
    // The old filter is switched off first, so an emptied box, or one holding only spaces, returns
    // below with the whole list showing.
    list.setFiltered(false);
    const QString typed = Edit1->text().trimmed();
    if (typed.isEmpty())
        return;
    list.setFilter(Filter::containsInAny({QStringLiteral("婚纱编号"), QStringLiteral("婚纱名称")}, typed));
    list.setFiltered(true);
}

void ThskszForm::DBGrid1DblClick()
{
    if (DressPickerMode == 0) {
        BitBtn2Click();
        return;
    }
    DataSet& list = DM().ADODS_hsk;
    if (!list.isOpen() || list.isEmpty())
        return;
    // The dress is held in a local Record because accept() leads through done() to FormClose,
    // which closes the list.
    const Record dress = list.current();
    ThsczForm* rental = hsczForm();
    rental->Edit6->setText(dress.text(QStringLiteral("婚纱编号")));
    // Only the rental state takes 租价; any other state takes 售价.
    rental->CurrencyEdit6->setValue(DressPickerState == DressOrderText::Rental ? dress.money(QStringLiteral("租价"))
                                                                               : dress.money(QStringLiteral("售价")));
    accept();
}

void ThskszForm::BitBtn1Click()
{
    ThskszsForm* editor = hskszsForm();
    editor->PrepareAdd();
    ui::execModal(editor);
}

void ThskszForm::BitBtn2Click()
{
    DataSet& list = DM().ADODS_hsk;
    if (!list.isOpen() || list.isEmpty())
        return;
    ThskszsForm* editor = hskszsForm();
    editor->PrepareEdit(list.current());
    ui::execModal(editor);
}

void ThskszForm::BitBtn3Click()
{
    DataSet& list = DM().ADODS_hsk;
    if (!list.isOpen() || list.isEmpty())
        return;
    // The id is read before the question, so the deletion applies to the dress that was current
    // when the button was pressed.
    const qint64 id = list.current().integer(QStringLiteral("编号"));
    if (!ui::confirm(this, DressText::ConfirmDelete))
        return;
    DeleteDress(id);
    ReopenList();
}

void ThskszForm::BitBtn5Click()
{
    DataSet& list = DM().ADODS_hsk;
    if (!list.isOpen())
        return;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString file = ui::chooseSaveFile(this, QStringLiteral("导出婚纱库"), dir + QStringLiteral("/婚纱库.csv"),
                                      QStringLiteral("CSV 文件 (*.csv)"));
    if (file.isEmpty())
        return;
    // The check ignores case: "stock" becomes "stock.csv", while "stock.CSV" stays as it is.
    if (!file.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        file += QStringLiteral(".csv");
    const std::vector<Record> dresses = list.rows();
    ExportDressesCsv(dresses, file);
    ui::warn(this, QStringLiteral("已导出%1件婚纱。").arg(dresses.size()));
}

void ThskszForm::FormClose()
{
    DataSet& list = DM().ADODS_hsk;
    list.setFiltered(false);
    list.close();
}

void ThskszForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

// QDialog::closeEvent rejects a visible dialog, which calls done(). FormClose can therefore run
// twice in one closing and has to stay repeatable.
void ThskszForm::closeEvent(QCloseEvent* e)
{
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
