/*
 * Runs a two-page dialog over two shared data sets, one for questions and one for the answers to a
 * single question. Reset loads the questions and opens the answers with a sentinel in place of a
 * question; choosing an entry in ComboBox1 reopens them for that text. The combo box is filled
 * again whenever the second page is entered, so it picks up changes made on the first. Adding and
 * deleting go through the SettingLists functions, after which the data set is reloaded and the
 * current row placed again. Closing the dialog closes both data sets.
 */
#include "PsxqszForm.h"

#include "DialogLayout.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "PelmarDM.h"
#include "Refuse.h"
#include "SettingLists.h"
#include "Ui.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pelm {

PELM_WINDOW(TpsxqszForm, psxqszForm)

namespace {

// Builds one tab: an optional widget on top, the grid taking the spare height, then the input line
// with its two buttons. Adding the widgets to the layout makes the new page their parent.
QWidget* page(QTableView* grid, QWidget* above, QLineEdit* edit, QPushButton* add, QPushButton* remove)
{
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    if (above)
        v->addWidget(above);
    v->addWidget(grid, 1);
    auto* line = new QHBoxLayout;
    line->addWidget(edit, 1);
    line->addWidget(add);
    line->addWidget(remove);
    v->addLayout(line);
    return w;
}

} // namespace

TpsxqszForm::TpsxqszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("psxqszForm"));
    setWindowTitle(QStringLiteral("客户拍摄需求设置"));

    DBGrid1 = makeGrid(this, QStringLiteral("DBGrid1"));
    Edit1 = makeEdit(this, QStringLiteral("Edit1"));
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("添加"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("删除"));

    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"), 200);
    DBGrid2 = makeGrid(this, QStringLiteral("DBGrid2"));
    Edit2 = makeEdit(this, QStringLiteral("Edit2"));
    BitBtn4 = makeButton(this, QStringLiteral("BitBtn4"), QStringLiteral("添加"));
    BitBtn5 = makeButton(this, QStringLiteral("BitBtn5"), QStringLiteral("删除"));

    setupGrid(DBGrid1, &DM().ADODS_xqwt);
    // A width of 0 keeps a column from view while its value can still be read from the record.
    setColumnWidths(DBGrid1, {0, 300});
    setupGrid(DBGrid2, &DM().ADOQ_xqda);
    setColumnWidths(DBGrid2, {0, 300, 0});

    auto* chooser = new QWidget;
    auto* c = new QHBoxLayout(chooser);
    c->setContentsMargins(0, 0, 0, 0);
    c->addWidget(new QLabel(QStringLiteral("请选择给哪个问题添加答案："), chooser));
    c->addWidget(ComboBox1, 1);

    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    PageControl1->addTab(page(DBGrid1, nullptr, Edit1, BitBtn1, BitBtn2), QStringLiteral("客户需求问题设置"));
    PageControl1->addTab(page(DBGrid2, chooser, Edit2, BitBtn4, BitBtn5), QStringLiteral("客户需求答案设置"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    resize(420, 400);

    FollowInputMethod({Edit1, Edit2});
    wire(BitBtn1, &QPushButton::clicked, this, &TpsxqszForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TpsxqszForm::BitBtn2Click);
    wire(PageControl1, &QTabWidget::currentChanged, this, &TpsxqszForm::PageControl1Change);
    wire(ComboBox1, &QComboBox::currentIndexChanged, this, &TpsxqszForm::ComboBox1Change);
    wire(BitBtn4, &QPushButton::clicked, this, &TpsxqszForm::BitBtn4Click);
    wire(BitBtn5, &QPushButton::clicked, this, &TpsxqszForm::BitBtn5Click);
}

void TpsxqszForm::OpenFrom(QWidget*)
{
    TpsxqszForm* f = psxqszForm();
    f->Reset();
    ui::execModal(f);
}

void TpsxqszForm::Reset()
{
    DataSet& questions = DM().ADODS_xqwt;
    questions.close();
    questions.open();
    // The answers grid is opened with the sentinel instead of being left closed, as no question
    // has been chosen yet.
    openAnswers(kEmptyGridSentinel);
    Edit1->clear();
    Edit2->clear();
    const QSignalBlocker blocker(PageControl1);
    PageControl1->setCurrentIndex(0);
}

void TpsxqszForm::openAnswers(const QString& question)
{
    DataSet& answers = DM().ADOQ_xqda;
    // The parameter takes effect when the query is opened, so the set is closed first, then given
    // the question, then opened.
    answers.close();
    answers.setParam(QStringLiteral("xqwt"), question);
    answers.open();
}

void TpsxqszForm::BitBtn1Click()
{
    qint64 id = 0;
    // A refusal leaves the typed text in Edit1, so the user can correct it.
    if (auto r = AddRequirementQuestion(Edit1->text(), &id)) {
        refuse(this, *r);
        return;
    }
    DataSet& questions = DM().ADODS_xqwt;
    questions.close();
    questions.open();
    // Reloading loses the position, so the new row is found again by the id that the insert
    // returned.
    questions.locate(QStringLiteral("编号"), id);
    Edit1->clear();
    Edit1->setFocus();
}

void TpsxqszForm::BitBtn2Click()
{
    DataSet& questions = DM().ADODS_xqwt;
    if (!questions.isOpen() || questions.isEmpty() || questions.eof())
        return;
    if (!ui::confirm(this, ListText::ConfirmDeleteQuestion))
        return;
    // Record and row number are taken before the delete, because the requery changes what is
    // current.
    const Record q = questions.current();
    const int row = questions.currentRow();
    DeleteRequirementQuestion(q.integer(QStringLiteral("编号")), q.text(QStringLiteral("客户需求问题")));
    questions.requery();
    // Keeps the selection at the same place, or on the new last row: deleting row 2 of three
    // leaves two rows, and qMin(2, 1) gives 1. When the only row is deleted, moveTo receives -1.
    questions.moveTo(qMin(row, questions.recordCount() - 1));
}

void TpsxqszForm::PageControl1Change(int page)
{
    if (page != 1)
        return;
    {
        // Filling an empty combo box selects its first entry and emits currentIndexChanged;
        // unblocked, that would open the first question's answers before the user has chosen
        // anything.
        const QSignalBlocker blocker(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(DM().readList(ListSql::RequirementQuestions));
        // With no entry selected currentText is empty, so adding an answer is refused until a
        // question is picked.
        ComboBox1->setCurrentIndex(-1);
    }
    // Drops the answers of an earlier choice, to match the combo box that now shows none.
    openAnswers(kEmptyGridSentinel);
}

void TpsxqszForm::ComboBox1Change()
{
    if (ComboBox1->currentText().isEmpty())
        return;
    openAnswers(ComboBox1->currentText());
}

void TpsxqszForm::BitBtn4Click()
{
    qint64 id = 0;
    if (auto r = AddRequirementAnswer(ComboBox1->currentText(), Edit2->text(), &id)) {
        refuse(this, *r);
        return;
    }
    // Reopening with the chosen question also brings in the new answer, which locate then makes
    // current.
    openAnswers(ComboBox1->currentText());
    DM().ADOQ_xqda.locate(QStringLiteral("编号"), id);
    Edit2->clear();
    Edit2->setFocus();
}

void TpsxqszForm::BitBtn5Click()
{
    DataSet& answers = DM().ADOQ_xqda;
    if (!answers.isOpen() || answers.isEmpty() || answers.eof())
        return;
    // Same repositioning as for questions, but without a confirmation, since nothing else is
    // deleted with an answer.
    const int row = answers.currentRow();
    DeleteRequirementAnswer(answers.current().integer(QStringLiteral("编号")));
    answers.requery();
    answers.moveTo(qMin(row, answers.recordCount() - 1));
}

void TpsxqszForm::FormClose()
{
    DM().ADODS_xqwt.close();
    DM().ADOQ_xqda.close();
}

void TpsxqszForm::done(int r)
{
    // accept and reject both end in done, so the data sets are closed whichever way the dialog
    // finishes.
    FormClose();
    QDialog::done(r);
}

} // namespace pelm
