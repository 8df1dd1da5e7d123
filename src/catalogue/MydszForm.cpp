/*
 * Edits the score that belongs to each satisfaction grade. The fields mirror the current row of
 * the shared data set ADODS_myd: showCurrent fills them after Reset and after a click in the grid.
 * Saving writes the score to that row, reads the list again and returns to the same position. The
 * data set is open from Reset until done closes it.
 */
#include "MydszForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "SettingLists.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TmydszForm, mydszForm)

TmydszForm::TmydszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("mydszForm"));
    setWindowTitle(QStringLiteral("满意度设置"));

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"));
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 120);
    // The grade's name is shown for orientation and cannot be typed over; saving passes on just
    // the row's number and the score.
    Edit1->setReadOnly(true);
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), false, 120);
    installDigitFilter(Edit2, QLatin1Char('-'));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));

    setupGrid(DBGrid1, &DM().ADODS_myd);
    // The first column gets width 0 and so stays out of sight, leaving the grade and its score.
    setColumnWidths(DBGrid1, {0, 100, 100});
    DBGrid1->setMinimumWidth(200 + 12 + 24);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("客户评定"), Edit1);
    fields->addRow(QStringLiteral("对应分数"), Edit2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addSpacing(12);
    right->addLayout(buttons);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(DBGrid1);
    layout->addLayout(right);
    resize(480, 240);

    wire(DBGrid1, &QTableView::clicked, this, &TmydszForm::DBGrid1CellClick);
    // Qt emits editingFinished on Enter or when the field loses focus, so an emptied score turns
    // into 0 as soon as the user moves on.
    wire(Edit2, &QLineEdit::editingFinished, this, &TmydszForm::Edit2Exit);
    wire(BitBtn1, &QPushButton::clicked, this, &TmydszForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TmydszForm::BitBtn2Click);
}

void TmydszForm::OpenFrom(QWidget*)
{
    TmydszForm* f = mydszForm();
    f->Reset();
    ui::execModal(f);
}

void TmydszForm::Reset()
{
    // Cleared first because showCurrent leaves the fields untouched when the list has no rows; old
    // values would otherwise remain.
    Edit1->clear();
    Edit2->clear();
    DataSet& grades = DM().ADODS_myd;
    grades.close();
    grades.open();
    showCurrent();
}

void TmydszForm::showCurrent()
{
    DataSet& grades = DM().ADODS_myd;
    // Reading the current record needs an open list that stands on a row.
    if (!grades.isOpen() || grades.isEmpty() || grades.eof())
        return;
    const Record grade = grades.current();
    Edit1->setText(grade.text(QStringLiteral("客户评定")));
    // The score is read as an integer and formatted anew, so the field shows a plain whole number.
    Edit2->setText(QString::number(grade.integer(QStringLiteral("对应分数"))));
}

void TmydszForm::DBGrid1CellClick()
{
    showCurrent();
}

void TmydszForm::Edit2Exit()
{
    if (Edit2->text().isEmpty())
        Edit2->setText(QStringLiteral("0"));
}

void TmydszForm::BitBtn1Click()
{
    DataSet& grades = DM().ADODS_myd;
    // With no current row there is nothing to save to, and the click ends without a message.
    if (!grades.isOpen() || grades.isEmpty() || grades.eof())
        return;
    // Called here as well, since this slot can run without the field having lost focus; an empty
    // score is then saved as 0.
    Edit2Exit();
    // The position is noted before the requery and restored after it, so the user stays on the row
    // just saved.
    const int row = grades.currentRow();
    // On a refusal the list is not read again and the typed score stays in the field for
    // correction.
    if (auto r = SaveSatisfactionScore(grades.current().integer(QStringLiteral("编号")), Edit2->text())) {
        refuse(this, *r);
        return;
    }
    grades.requery();
    grades.moveTo(row);
    // Reached only when the save was not refused, and shown after the grid already holds the newly
    // read rows.
    ui::warn(this, ListText::Saved);
}

void TmydszForm::BitBtn2Click()
{
    reject();
}

void TmydszForm::FormClose()
{
    DM().ADODS_myd.close();
}

// The dialog ends through this method whether by 关闭, Escape or the window's close button, so the
// data set does not stay open.
void TmydszForm::done(int r)
{
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
