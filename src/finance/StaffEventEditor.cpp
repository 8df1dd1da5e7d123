/*
 * One dialog for adding and changing both kinds of staff event; the kind picks the captions, the
 * field names and the list behind it. The caller runs PrepareAdd or PrepareEdit first, which fill
 * the fields and set the mode that the save uses. Saving checks the entry, stores it, refreshes
 * the list and accepts the dialog. A refused entry or a failed save skips the accept, so the
 * dialog stays open with what was typed.
 */
#include "StaffEventEditor.h"

#include "DataSet.h"
#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "Refuse.h"
#include "Ui.h"
#include "Wire.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelm {

StaffEventEditor::StaffEventEditor(StaffEventKind kind, const QString& objectName, const QStringList& hint,
                                   QWidget* parent)
    : QDialog(parent), kind_(kind)
{
    const StaffEventNames& n = staffEventNames(kind);
    setObjectName(objectName);
    setWindowTitle(n.caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    // Names can only be picked from the filled list, not typed.
    ComboBox1->setEditable(false);
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 220);
    CurrencyEdit1 = makeMoneyEdit(this, QStringLiteral("CurrencyEdit1"));
    // The field lets negative amounts through, so any limit on the sign is up to CheckStaffEvent.
    CurrencyEdit1->setNegativeAllowed(true);
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), false, 220);
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("退出"));

    auto* panel = new QLabel(hint.join(QLatin1Char('\n')), this);
    panel->setWordWrap(true);
    panel->setStyleSheet(QStringLiteral("background: white; color: rgb(0,0,128); padding: 8px; border: 1px solid #c0c0c0;"));
    // Prefix for the reason, amount and date labels. A kind other than Reward is labelled as a
    // penalty.
    const QString verb = kind == StaffEventKind::Reward ? QStringLiteral("奖励") : QStringLiteral("处罚");
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("员工姓名："), ComboBox1);
    fields->addRow(verb + QStringLiteral("原因："), Edit1);
    fields->addRow(verb + QStringLiteral("金额："), CurrencyEdit1);
    fields->addRow(QStringLiteral("经理签字："), Edit2);
    fields->addRow(verb + QStringLiteral("日期："), DateEdit1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setFixedSize(420, 330);

    // Each call puts its second widget right after its first, so the pairs have to run in this
    // sequence to form one chain.
    setTabOrder(ComboBox1, Edit1);
    setTabOrder(Edit1, CurrencyEdit1);
    setTabOrder(CurrencyEdit1, Edit2);
    setTabOrder(Edit2, DateEdit1);
    setTabOrder(DateEdit1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    EnterAsTab(this);
    FollowInputMethod({Edit1, Edit2});

    wire(BitBtn1, &QPushButton::clicked, this, &StaffEventEditor::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &StaffEventEditor::BitBtn2Click);
}

void StaffEventEditor::PrepareAdd()
{
    FillStaffList(ComboBox1);
    Edit1->clear();
    Edit2->clear();
    DateEdit1->setDate(ui::today());
    CurrencyEdit1->setValue(Money());
    // EditedRecordNo keeps what an earlier edit left there; it has meaning only while AddMode is
    // false.
    AddMode = true;
}

void StaffEventEditor::PrepareEdit(const Record& row)
{
    const StaffEventNames& n = staffEventNames(kind_);
    FillStaffList(ComboBox1);
    // The list must be filled before the search. A name that is no longer in it gives index -1,
    // which leaves nothing selected, and the save then sees an empty name.
    ComboBox1->setCurrentIndex(ComboBox1->findText(row.text(QStringLiteral("员工姓名")), Qt::MatchExactly));
    Edit1->setText(row.text(n.reason));
    Edit2->setText(row.text(QStringLiteral("经理签字")));
    DateEdit1->setDate(row.date(n.day));
    CurrencyEdit1->setValue(row.money(n.amount));
    AddMode = false;
    // The number is taken now, so the save still refers to this row if the list moves to another
    // one meanwhile.
    EditedRecordNo = row.integer(QStringLiteral("编号"));
}

void StaffEventEditor::reopenList(qint64 recordNo)
{
    // The list keeps its period and person filter; it shows the saved row when there is one.
    DataSet& list = staffEventList(kind_);
    if (list.isOpen())
        list.requery();
    else
        list.open();
    // A failed save passes 0, which skips the search.
    if (recordNo > 0)
        list.locate(QStringLiteral("编号"), recordNo);
}

void StaffEventEditor::BitBtn1Click()
{
    // The values follow the member order of StaffEvent. Four of the five are strings, so swapping
    // two of them would still compile.
    const StaffEvent e{ComboBox1->currentText(), Edit1->text(), CurrencyEdit1->value(), Edit2->text(), DateEdit1->text()};
    if (auto r = CheckStaffEvent(kind_, e)) {
        refuse(this, *r);
        return;
    }
    qint64 saved = 0;
    try {
        saved = SaveStaffEvent(kind_, e, AddMode, EditedRecordNo);
    } catch (...) {
        // A failed save leaves the list showing what the table holds.
        reopenList(0);
        // Rethrows the original exception, so the caller still learns of the failure once the list
        // is refreshed.
        throw;
    }
    // The number comes from the save itself, as that of an added row is not known beforehand.
    reopenList(saved);
    accept();
}

void StaffEventEditor::BitBtn2Click()
{
    reject();
}

} // namespace pelm
