/*
 * Edits the rights of operators in two linked grids fed by two shared data sets: the operator
 * list, and a rights query whose parameter czry is the name of the list's current operator.
 * Choosing an operator writes the pending ticks, moves the list and reloads the query, in that
 * order. Ticks stay in the query as pending changes until ApplyPendingRights writes them, and
 * closing the query first would lose them. Both data sets are opened by Open and closed by
 * FormClose.
 */
#include "CzszForm.h"

#include "GridKit.h"
#include "GzrysingleForm.h"
#include "Operators.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

namespace {
const QString kRight = QStringLiteral("操作权限");
}

PELM_WINDOW(TczszForm, czszForm)

TczszForm::TczszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("czszForm"));
    setWindowTitle(QStringLiteral("操作人员权限设置"));

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"));
    DBGrid2 = makeGrid(this, QStringLiteral("DBGrid2"));
    BitBtn1 = new QPushButton(QStringLiteral("增加"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("删除"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton* b : {BitBtn1, BitBtn2})
        b->setAutoDefault(false);

    // Both grids select single cells, so the tick box of the row a click lands on stays visible.
    operatorModel_ = setupGrid(DBGrid1, &DM().ADODS_gzry, false);
    setColumnWidths(DBGrid1, {80});
    rightsModel_ = setupGrid(DBGrid2, &DM().ADOQ_czqx, false);
    // The first column gets width 0 and so stays out of sight. The tick boxes go to column 3 by
    // position, while rightColumn() finds the same field by name, so a change in the query's
    // column order has to be matched here.
    setColumnWidths(DBGrid2, {0, 100, 160, 80});
    rightsModel_->setCheckableColumn(3, true);
    // Mouse events of an item view arrive at its viewport and not at the view, so the filter has
    // to sit there.
    DBGrid2->viewport()->installEventFilter(this);

    DBGrid1->setFixedWidth(80 + 12 + 2 * DBGrid1->frameWidth() + DBGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    DBGrid2->setMinimumWidth(100 + 160 + 80 + 12 + 2 * DBGrid2->frameWidth()
                             + DBGrid2->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);

    auto* left = new QVBoxLayout;
    left->addWidget(DBGrid1, 1);
    left->addWidget(BitBtn1);
    left->addWidget(BitBtn2);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(DBGrid2, 1);
    resize(minimumSizeHint().width(), 460);

    wire(DBGrid1, &QTableView::clicked, this, &TczszForm::DBGrid1CellClick);
    // The cursor keys move the operator list too: the rights shown must always be the current operator's,
    // or "删除" would remove one operator while another's rights are on screen.
    wire(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                DataSet& list = DM().ADODS_gzry;
                // Acts only when the data set already stands on the grid's new row; otherwise the
                // name read below would belong to another operator.
                if (!current.isValid() || !list.isOpen() || list.currentRow() != current.row())
                    return;
                // The query's parameter tells whose rights are on screen. When it already matches
                // the list's operator, nothing is reloaded, so a mouse click that also changes the
                // current row does not need a second reload.
                const QString shown = DM().ADOQ_czqx.isOpen() ? DM().ADOQ_czqx.param(QStringLiteral("czry")).toString() : QString();
                if (shown != list.field(QStringLiteral("操作人员")).asString())
                    DBGrid1CellClick(current);
            });
    wire(BitBtn1, &QPushButton::clicked, this, &TczszForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TczszForm::BitBtn2Click);
}

void TczszForm::OpenFrom(QWidget*)
{
    TczszForm* f = czszForm();
    f->Open();
    ui::execModal(f);
}

// Gives -1 while the query is closed, which no valid index has as its column, so clicks are then
// ignored.
int TczszForm::rightColumn() const
{
    return DM().ADOQ_czqx.isOpen() ? DM().ADOQ_czqx.fieldIndex(kRight) : -1;
}

void TczszForm::Open()
{
    DataSet& list = DM().ADODS_gzry;
    // Closing before opening reads the operators again, even if the shared list was left open.
    // With no operators the rights query is closed as well, so no old rights remain on screen.
    list.close();
    list.open();
    if (list.isEmpty()) {
        DM().ADOQ_czqx.close();
        return;
    }
    LoadOperatorRights();
}

void TczszForm::LoadOperatorRights()
{
    DataSet& rights = DM().ADOQ_czqx;
    DataSet& list = DM().ADODS_gzry;
    // The query is closed before its parameter changes and reopened for the new name. This drops
    // unwritten ticks, so callers that want to keep them run ApplyPendingRights first. Without a
    // current operator the query stays closed.
    rights.close();
    if (!list.isOpen() || list.eof())
        return;
    rights.setParam(QStringLiteral("czry"), list.field(QStringLiteral("操作人员")).asString());
    rights.open();
    CentreColumnTitles(DBGrid2);
    CentreColumnTitles(DBGrid1);
}

void TczszForm::ApplyPendingRights()
{
    DataSet& rights = DM().ADOQ_czqx;
    if (rights.isOpen() && rights.hasPendingChanges())
        rights.updateBatch();
}

void TczszForm::DBGrid1CellClick(const QModelIndex& index)
{
    DataSet& list = DM().ADODS_gzry;
    if (!list.isOpen() || list.isEmpty() || !index.isValid())
        return;
    // Must come before the move and the reload: the ticks belong to the operator being left, and
    // the reload discards whatever is still pending.
    ApplyPendingRights();
    list.moveTo(index.row());
    LoadOperatorRights();
}

void TczszForm::ToggleRight(const QModelIndex& index)
{
    DataSet& rights = DM().ADOQ_czqx;
    if (!rights.isOpen() || rights.isEmpty() || !index.isValid() || index.column() != rightColumn())
        return;
    // The new state is derived from the one shown, and setData puts it into the query's pending
    // changes only. Two calls on the same cell bring back the first state.
    const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    rightsModel_->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool TczszForm::eventFilter(QObject* watched, QEvent* e)
{
    // A click anywhere in a 操作权限 cell inverts it; the grid's own check handling would only
    // react inside the small indicator and would invert it a second time.
    if (watched == DBGrid2->viewport() && e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        const QModelIndex index = DBGrid2->indexAt(me->position().toPoint());
        if (me->button() == Qt::LeftButton && index.isValid() && index.column() == rightColumn()) {
            ToggleRight(index);
            // Returning true ends the handling here, so the grid does not see this release and
            // cannot invert the box again.
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TczszForm::BitBtn1Click()
{
    // Ticks given so far are written first: the list shows its first operator after the add.
    ApplyPendingRights();
    TgzrysingleForm* add = gzrysingleForm();
    add->Clear();
    ui::execModal(add);
}

void TczszForm::BitBtn2Click()
{
    DataSet& list = DM().ADODS_gzry;
    if (!list.isOpen() || list.isEmpty() || list.eof())
        return;
    const QString name = list.field(QStringLiteral("操作人员")).asString();
    // Checked before the question is asked, so the user is not made to confirm a deletion that
    // would be refused anyway. DeleteOperator can still refuse afterwards.
    if (Check refused = CheckOperatorDeletable(name)) {
        refuse(this, *refused);
        return;
    }
    if (!ui::confirm(this, OperatorText::ConfirmDelete))
        return;
    // Remembered before the deletion, because the list is read again below and its position has to
    // be restored by row number.
    const int row = list.currentRow();
    if (Check refused = DeleteOperator(name)) {
        refuse(this, *refused);
        return;
    }
    DM().ADOQ_czqx.close();  // the deleted operator's pending ticks go with him
    // The list shows the operator that followed the deleted one (the one before, when he was last).
    list.requery();
    // With the last operator gone there is nothing to edit, so the window closes. The rights query
    // is already closed at this point, so the FormClose that reject() leads to has no ticks to
    // write.
    if (list.isEmpty()) {
        list.close();
        reject();
        return;
    }
    // Deleting row 1 of 5 stays on row 1, now the operator that followed. Deleting row 4, the
    // last, leaves 4 records, and min(4, 3) selects row 3.
    list.moveTo(qMin(row, list.recordCount() - 1));
    LoadOperatorRights();
}

void TczszForm::FormClose()
{
    // Writing comes first, since ApplyPendingRights does nothing on a closed query. Closing by the
    // title bar can get here twice, through closeEvent and then done(); the second pass finds the
    // query closed and writes nothing.
    ApplyPendingRights();
    DM().ADOQ_czqx.close();
    DM().ADODS_gzry.close();
}

void TczszForm::done(int r)
{
    // accept() and reject() both end in done(), so hooking it here covers the ways of leaving the
    // dialog that send no close event.
    FormClose();
    QDialog::done(r);
}

void TczszForm::closeEvent(QCloseEvent* e)
{
    FormClose();
    QDialog::closeEvent(e);
}

} // namespace pelm
