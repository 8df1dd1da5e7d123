/*
 * Shows the shared staff data set in a grid and runs adding, modifying and deleting from it.
 * Open() fills the department filter, reopens the data and goes modal; choosing a department then
 * filters the same data set in place. The add and modify buttons prepare the editor's fields and
 * mode before showing it, and the editor calls OpenStaff() here after a successful save. Every way
 * of closing passes through FormClose(), which switches the filter off and closes the data set.
 */
#include "YgszForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "GridSizing.h"
#include "PelmarDM.h"
#include "Staff.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"
#include "YgszsForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TygszForm, ygszForm)

namespace {
// One width per grid column, in column order. The constructor uses the same list to work out the
// dialog's width, so the two stay in step.
const QList<int> kWidths{0, 80, 80, 100, 80, 120, 80, 80, 80, 80, 80, 80, 80, 80, 0, 150};

DataSet& staff()
{
    return DM().ADODS_ygxx;
}

// Selects the entry equal to text. findText gives -1 when there is none, which leaves nothing
// selected instead of the previous employee's value.
void selectExactly(QComboBox* box, const QString& text)
{
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(box->findText(text));
}
} // namespace

TygszForm::TygszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ygszForm"));
    setWindowTitle(QStringLiteral("员工设置"));

    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"), 140);
    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"), &staff(), kWidths);
    BitBtn1 = new QPushButton(QStringLiteral("添加员工"), this);
    BitBtn2 = new QPushButton(QStringLiteral("修改员工"), this);
    BitBtn3 = new QPushButton(QStringLiteral("删除员工"), this);
    BitBtn4 = new QPushButton(QStringLiteral("关闭"), this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("请选择所在部门："), this));
    top->addWidget(ComboBox1);
    top->addStretch();
    const QList<QPushButton*> buttons{BitBtn1, BitBtn2, BitBtn3, BitBtn4};
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setObjectName(QStringLiteral("BitBtn%1").arg(i + 1));
        // A button in a QDialog is auto-default unless told otherwise, and Enter would then click
        // it.
        buttons[i]->setAutoDefault(false);
        top->addWidget(buttons[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    // All sixteen columns where the screen has room; on a smaller screen the grid scrolls sideways.
    const int wanted = gridWidthFor(DBGrid1, kWidths) + layout->contentsMargins().left() + layout->contentsMargins().right();
    // With 1366 pixels available the dialog is at most 1326 wide.
    const QScreen* shown = screen();
    resize(shown ? qMin(wanted, shown->availableGeometry().width() - 40) : wanted, 520);

    wire(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    wire(BitBtn1, &QPushButton::clicked, this, &TygszForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TygszForm::BitBtn2Click);
    wire(BitBtn3, &QPushButton::clicked, this, &TygszForm::BitBtn3Click);
    wire(BitBtn4, &QPushButton::clicked, this, &TygszForm::BitBtn4Click);
    wire(DBGrid1, &QTableView::doubleClicked, this, [this] { DBGrid1DblClick(); });
}

void TygszForm::Open()
{
    {
        // Filling the box changes its index; unblocked, that would run ComboBox1Change on the data
        // set halfway through.
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItem(StaffText::AllDepartments);
        ComboBox1->addItems(DM().readList(ListSql::DepartmentNames));
        ComboBox1->setCurrentIndex(0);
    }
    // Index 0 was chosen with signals blocked, so the filter has to be switched off by hand to
    // match it.
    staff().setFiltered(false);
    OpenStaff();
    ui::execModal(this);
}

void TygszForm::OpenStaff()
{
    DataSet& list = staff();
    // Closing first makes open() fetch the rows again, so a saved or deleted employee shows up in
    // the grid.
    list.close();
    list.open();
    CentreColumnTitles(DBGrid1);
}

void TygszForm::ComboBox1Change()
{
    DataSet& list = staff();
    list.setFiltered(false);
    // Entry 0 stands for all departments, and -1 means no choice; both leave the filter off.
    if (ComboBox1->currentIndex() > 0) {
        list.setFilter(Filter::equals(QStringLiteral("所在部门"), ComboBox1->currentText()));
        list.setFiltered(true);
    }
}

void TygszForm::BitBtn1Click()
{
    TygszsForm* editor = ygszsForm();
    editor->FillLists();
    editor->Clear();
    editor->AddMode = 1;
    editor->Edit1->setReadOnly(false);
    ui::execModal(editor);
}

void TygszForm::BitBtn2Click()
{
    DataSet& list = staff();
    if (!list.isOpen() || list.isEmpty())
        return;
    const Record row = list.current();
    TygszsForm* editor = ygszsForm();
    // Must come before the selectExactly calls, since it empties both lists and their selection.
    editor->FillLists();
    editor->Edit1->setText(row.text(QStringLiteral("员工姓名")));
    editor->Edit2->setText(row.text(QStringLiteral("身份证号")));
    editor->Edit3->setText(row.text(QStringLiteral("联系电话")));
    editor->Edit4->setText(row.text(QStringLiteral("通讯地址")));
    editor->Memo1->setPlainText(row.text(QStringLiteral("备注")));
    selectExactly(editor->ComboBox1, row.text(QStringLiteral("岗位级别")));
    selectExactly(editor->ComboBox2, row.text(QStringLiteral("所在部门")));
    editor->DateEdit1->setDate(row.date(QStringLiteral("出生日期")));
    editor->DateEdit2->setDate(row.date(QStringLiteral("合同日期")));
    editor->CurrencyEdit1->setValue(row.money(QStringLiteral("岗位工资")));
    editor->CurrencyEdit2->setValue(row.money(QStringLiteral("基本工资")));
    editor->CurrencyEdit3->setValue(row.money(QStringLiteral("医疗保险")));
    editor->CurrencyEdit4->setValue(row.money(QStringLiteral("养老保险")));
    editor->CurrencyEdit5->setValue(row.money(QStringLiteral("工龄工资")));
    // ShowPhoto() reads PhotoPath, so the path is set first.
    editor->PhotoPath = row.text(QStringLiteral("照片"));
    editor->ShowPhoto();
    editor->AddMode = 0;
    editor->EditedRowId = row.integer(QStringLiteral("编号"));
    // BitBtn1Click sets this back to false, so neither mode depends on how the editor was last
    // left.
    editor->Edit1->setReadOnly(true);
    ui::execModal(editor);
}

void TygszForm::BitBtn3Click()
{
    DataSet& list = staff();
    if (!list.isOpen() || list.isEmpty())
        return;
    if (!ui::confirm(this, StaffText::ConfirmDelete))
        return;
    // Row and position are read before the deletion, because OpenStaff() reloads the list.
    const Record row = list.current();
    const int at = list.currentRow();
    DeleteStaff(row.integer(QStringLiteral("编号")), row.text(QStringLiteral("员工姓名")));
    OpenStaff();
    // Stays at the same position, or moves to the new last row: deleting at 4 with 4 records left
    // gives row 3.
    list.moveTo(qMin(at, list.recordCount() - 1));
}

void TygszForm::BitBtn4Click()
{
    reject();
}

void TygszForm::DBGrid1DblClick()
{
    BitBtn2Click();
}

void TygszForm::FormClose()
{
    staff().setFiltered(false);
    staff().close();
}

// accept() and reject() both end here, so the data set is closed whichever way the dialog
// finishes.
void TygszForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TygszForm::closeEvent(QCloseEvent* e)
{
    // The base handler rejects a visible dialog, which leads to done() and a second FormClose();
    // its steps must therefore bear repeating.
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
