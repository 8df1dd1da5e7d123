/*
 * Edits the completion marks of one goods row through three fields. The opener calls Prepare with
 * the row's present marks and a target number. Confirming checks the entry and writes it to the
 * current row of the work table that number selects. The row itself is not remembered, so the
 * table's cursor must stay on it while the window is open.
 */
#include "ZcwcqkForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "PelmarDM.h"
#include "PostProduction.h"
#include "Refuse.h"
#include "Ui.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

namespace pelm {

PELM_WINDOW(TzcwcqkForm, zcwcqkForm)

TzcwcqkForm::TzcwcqkForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("zcwcqkForm"));
    setWindowTitle(QStringLiteral("制作完成情况"));
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    ComboBox1->addItems({PostProductionText::Unfinished, PostProductionText::Finished});
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    ComboBox2 = makeComboBox(this, QStringLiteral("ComboBox2"));
    // The casts give the list one element type; the three different widget classes would not be
    // deduced to a common one.
    for (QWidget* w : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(DateEdit1), static_cast<QWidget*>(ComboBox2)})
        w->setMinimumWidth(160);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    layOutEntryDialog(this,
                      {{QStringLiteral("完成情况："), ComboBox1},
                       {QStringLiteral("完成日期："), DateEdit1},
                       {QStringLiteral("负 责 人："), ComboBox2}},
                      {BitBtn1, BitBtn2});

    // The choice runs its handler only when the user makes it, never when the opener sets it.
    wire(ComboBox1, &QComboBox::activated, this, &TzcwcqkForm::ComboBox1Change);
    wire(BitBtn1, &QPushButton::clicked, this, &TzcwcqkForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TzcwcqkForm::BitBtn2Click);
    EnterAsTab(this);
}

void TzcwcqkForm::Prepare(int target, bool finished, const QDate& finishedOn, const QString& staff)
{
    FillStaffList(ComboBox2);
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->setCurrentIndex(finished ? 1 : 0);
    // The name is looked up in the list just refilled, so this must follow FillStaffList. A name
    // not found gives -1, which clears the selection.
    ComboBox2->setCurrentIndex(ComboBox2->findText(staff, Qt::MatchExactly));
    DateEdit1->setDate(finishedOn);
    CompletionTarget = target;
    ComboBox1->setFocus();
}

void TzcwcqkForm::ComboBox1Change()
{
    // The signal is also sent when the user picks the entry already selected, so choosing "已完成"
    // again replaces an earlier completion date with today.
    if (ComboBox1->currentText() == PostProductionText::Finished) {
        DateEdit1->setDate(ui::today());
    } else {
        DateEdit1->setDate(QDate());
        ComboBox2->setCurrentIndex(-1);
    }
}

void TzcwcqkForm::BitBtn1Click()
{
    CompletionEntry entry;
    entry.finished = ComboBox1->currentText() == PostProductionText::Finished;
    entry.dateText = DateEdit1->text();
    entry.staff = ComboBox2->currentIndex() >= 0 ? ComboBox2->currentText() : QString();
    // A refused entry leaves both the window and the work row as they were.
    if (Check r = CheckCompletion(entry)) {
        refuse(this, *r);
        return;
    }
    // Clears the shown fields in case a date or name was entered after "未完成" was chosen. The entry
    // was read before this, and MarksOf below works from that entry.
    if (!entry.finished) {
        ComboBox2->setCurrentIndex(-1);
        DateEdit1->setDate(QDate());
    }
    // A target other than 1 or 2 gives no table, and nothing is written.
    DataSet* work = CompletionTarget == 1 ? &DM().ADODS_tmphqtxsp
                    : CompletionTarget == 2 ? &DM().ADODS_tmphqzjsp
                                            : nullptr;
    // Without a current row there is nothing to mark; the window still closes as accepted.
    if (work && work->hasCurrent()) {
        const CompletionMarks marks = MarksOf(entry);
        // The three marks are set between one edit and one post, so they reach the work row
        // together.
        work->edit();
        work->setField(QStringLiteral("已完成"), marks.finished);
        work->setField(QStringLiteral("完成日期"), dateValue(marks.date));
        work->setField(QStringLiteral("负责人"), marks.staff);
        work->post();
    }
    accept();
}

void TzcwcqkForm::BitBtn2Click()
{
    reject();
}

} // namespace pelm
