/*
 * Runs a modal entry dialog for walk-in visitors, one registration after another. OpenFrom has
 * Prepare load the staff, the studio captions and the day's count before the window is shown.
 * Ticks in the studio boxes are turned into text in Memo1, and saving gathers the widgets into a
 * WalkinEntry for SaveWalkin, which either returns a refusal to show or lets the form empty itself
 * for the next couple. The boxes and captions_ are tied by position, so Prepare has to fill
 * captions_ before a tick can be put into words.
 */
#include "ZgForm.h"

#include "DialogLayout.h"
#include "EntryKit.h"
#include "GridKit.h"
#include "InputMethod.h"
#include "Refuse.h"
#include "Session.h"
#include "Ui.h"
#include "WalkinRegister.h"
#include "WindowRegistry.h"
#include "Wire.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <memory>
#include <vector>

namespace pelm {

PELM_WINDOW(TzgForm, zgForm)

namespace {

QLabel* headingPanel(QWidget* parent, const QString& name, int pointSize, const QColor& colour)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // The height follows the font size: 16 points give at least 48 pixels, 11 points at least 33.
    l->setMinimumHeight(pointSize * 3);
    QFont f = l->font();
    f.setPointSize(pointSize);
    f.setBold(true);
    l->setFont(f);
    // As with the font above, palette() gives a read-only value, so a copy is changed and set back
    // on this label alone.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

QPlainTextEdit* memo(QWidget* parent, const QString& name)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setFixedHeight(64);
    return m;
}

} // namespace

TzgForm::TzgForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("zgForm"));
    setWindowTitle(QStringLiteral("值柜"));

    Panel1 = headingPanel(this, QStringLiteral("Panel1"), 16, QColor(128, 0, 0));
    Panel2 = headingPanel(this, QStringLiteral("Panel2"), 11, QColor(0, 0, 160));

    // Created in tab order.
    Edit1 = makeEdit(this, QStringLiteral("Edit1"), false, 150);
    Edit2 = makeEdit(this, QStringLiteral("Edit2"), false, 150);
    Edit3 = makeEdit(this, QStringLiteral("Edit3"), false, 150);
    DateEdit1 = makeDateEdit(this, QStringLiteral("DateEdit1"));
    Edit4 = makeEdit(this, QStringLiteral("Edit4"), false, 150);
    Edit5 = makeEdit(this, QStringLiteral("Edit5"), false, 150);
    auto* studios = new QGroupBox(QStringLiteral("来之前比较过几家影楼"), this);
    // Object names count from 1 and the list from 0, so CheckBoxes[0] is CheckBox1. The captions
    // stay blank here because Prepare sets them at each opening.
    for (int i = 0; i < kComparedStudioBoxes; ++i) {
        auto* box = new QCheckBox(studios);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        CheckBoxes << box;
    }
    Memo1 = memo(this, QStringLiteral("Memo1"));
    Memo2 = memo(this, QStringLiteral("Memo2"));
    ComboBox1 = makeComboBox(this, QStringLiteral("ComboBox1"));
    // Editable together with NoInsert lets the clerk type a chance of their own without adding it
    // to the list.
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(SigningChances());
    CheckBox13 = named(new QCheckBox(QStringLiteral("是否需要与该客户继续联系以促其签单"), this), QStringLiteral("CheckBox13"));
    ComboBox2 = makeComboBox(this, QStringLiteral("ComboBox2"), 120);
    BitBtn1 = makeButton(this, QStringLiteral("BitBtn1"), QStringLiteral("保存"));
    BitBtn2 = makeButton(this, QStringLiteral("BitBtn2"), QStringLiteral("关闭"));

    auto* basics = new QGroupBox(QStringLiteral("基本资料"), this);
    auto* b = new QGridLayout(basics);
    const QList<QPair<QString, QWidget*>> fields{
        {QStringLiteral("男士姓名"), Edit1}, {QStringLiteral("女士姓名"), Edit2},
        {QStringLiteral("联系电话"), Edit3}, {QStringLiteral("婚    期"), DateEdit1},
        {QStringLiteral("工作单位"), Edit4}, {QStringLiteral("住    址"), Edit5},
    };
    // Two label and field pairs share a row: i = 3 lands in row 1, with its label in column 2 and
    // its field in column 3.
    for (int i = 0; i < fields.size(); ++i) {
        const int row = i / 2;
        const int col = (i % 2) * 2;
        b->addWidget(new QLabel(fields[i].first, basics), row, col, Qt::AlignRight);
        b->addWidget(fields[i].second, row, col + 1);
    }

    auto* s = new QGridLayout(studios);
    // Four boxes to a row: index 5 goes to row 1, column 1.
    for (int i = 0; i < CheckBoxes.size(); ++i)
        s->addWidget(CheckBoxes[i], i / 4, i % 4);

    auto* content = new QGroupBox(QStringLiteral("具体内容"), this);
    auto* c = new QGridLayout(content);
    c->addWidget(new QLabel(QStringLiteral("比较过几家影楼"), content), 0, 0, Qt::AlignRight | Qt::AlignTop);
    c->addWidget(Memo1, 0, 1, 1, 4);
    c->addWidget(new QLabel(QStringLiteral("交谈内容"), content), 1, 0, Qt::AlignRight | Qt::AlignTop);
    c->addWidget(Memo2, 1, 1, 1, 4);
    c->addWidget(new QLabel(QStringLiteral("签单成功率"), content), 2, 0, Qt::AlignRight);
    c->addWidget(ComboBox1, 2, 1);
    c->addWidget(CheckBox13, 2, 2, 1, 3);
    c->addWidget(new QLabel(QStringLiteral("值柜门市"), content), 3, 0, Qt::AlignRight);
    c->addWidget(ComboBox2, 3, 1);
    // Column 4 holds no widget of its own, only the tail of the wide ones, so it can take the
    // spare width while the combo boxes in column 1 stay compact.
    c->setColumnStretch(4, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(24);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(Panel2);
    layout->addWidget(basics);
    layout->addWidget(studios);
    layout->addWidget(content);
    layout->addLayout(buttons);
    // The window is held to its size hint, so it adapts when Prepare hides boxes, and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    FollowInputMethod({Edit1, Edit2, Edit3, Edit4, Edit5, Memo1, Memo2});
    EnterAsTab(this, true);

    // toggled also fires when code changes a box, not just on a click, which is why ClearEntry has
    // to silence the boxes.
    for (QCheckBox* box : CheckBoxes)
        wire(box, &QCheckBox::toggled, this, &TzgForm::CheckBox1Click);
    wire(BitBtn1, &QPushButton::clicked, this, &TzgForm::BitBtn1Click);
    wire(BitBtn2, &QPushButton::clicked, this, &TzgForm::BitBtn2Click);
}

void TzgForm::OpenFrom(QWidget*)
{
    TzgForm* f = zgForm();
    f->Prepare();
    ui::execModal(f);
}

void TzgForm::Prepare()
{
    FillStaffList(ComboBox2);
    captions_ = ComparedStudioCaptions();
    // A box without a row in the table has nothing to stand for: it is not offered.
    for (int i = 0; i < CheckBoxes.size(); ++i) {
        // value(i) gives an empty string past the end of the list, so a box without a caption is
        // blanked before it is hidden.
        CheckBoxes[i]->setText(captions_.value(i));
        CheckBoxes[i]->setVisible(i < captions_.size());
    }
    ClearEntry();
    Panel1->setText(WelcomeLine(StudioName));
    ShowCount();
    Edit1->setFocus();
}

// Serves both opening and saving, so it leaves ComboBox2 alone; the staff list is refilled only by
// Prepare.
void TzgForm::ClearEntry()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->clear();
    DateEdit1->setDate(QDate());
    {
        // The vector keeps every blocker alive until the closing brace, so the boxes are unticked
        // silently. Without it, each ticked box would run CheckBox1Click and rewrite Memo1 along
        // the way.
        std::vector<std::unique_ptr<QSignalBlocker>> quiet;
        for (QCheckBox* box : CheckBoxes) {
            quiet.push_back(std::make_unique<QSignalBlocker>(box));
            box->setChecked(false);
        }
    }
    // With the signals blocked nothing else empties this memo, and it may also hold typed text.
    Memo1->clear();
    Memo2->clear();
    ComboBox1->setCurrentIndex(0);
    // The box may be showing typed text that is no list item, so the visible text is put back as
    // well as the index.
    ComboBox1->setEditText(ComboBox1->itemText(0));
    CheckBox13->setChecked(false);
}

// The number is asked for again on each call instead of being counted up here, and the day is read
// afresh with it.
void TzgForm::ShowCount()
{
    Panel2->setText(VisitorsLine(VisitorsOn(ui::today())));
}

WalkinEntry TzgForm::Entry() const
{
    WalkinEntry e;
    e.groom = Edit1->text();
    e.bride = Edit2->text();
    e.phone = Edit3->text();
    e.wedding = DateEdit1->date();
    // The date value alone cannot tell whether the typed text was readable, so that goes along as
    // a flag of its own.
    e.weddingReadable = DateEdit1->hasValidText();
    e.employer = Edit4->text();
    e.address = Edit5->text();
    e.chance = ComboBox1->currentText();
    e.followUp = CheckBox13->isChecked();
    e.compared = Memo1->toPlainText();
    e.talk = Memo2->toPlainText();
    // With no clerk selected the index is -1, and the entry then carries an empty name.
    e.clerk = ComboBox2->currentIndex() >= 0 ? ComboBox2->currentText() : QString();
    return e;
}

void TzgForm::CheckBox1Click()
{
    // One flag per box, hidden ones included, so this list can be longer than captions_; position
    // i means the same studio in both.
    QList<bool> ticked;
    for (QCheckBox* box : CheckBoxes)
        ticked << box->isChecked();
    // The memo is replaced as a whole, so remarks typed into it last only until the next tick.
    Memo1->setPlainText(ComparedStudiosText(captions_, ticked));
}

void TzgForm::BitBtn1Click()
{
    // A Check that holds a value means refusal. The early return keeps the entry on screen, so the
    // clerk can correct it and save again.
    if (Check refused = SaveWalkin(Entry(), ui::today())) {
        refuse(this, *refused);
        return;
    }
    ui::warn(this, WalkinText::Saved);
    // The clerk stays chosen for the next visitor.
    ClearEntry();
    ShowCount();
    Edit1->setFocus();
}

void TzgForm::BitBtn2Click()
{
    // Closes without saving; whatever is still in the fields is cleared by Prepare at the next
    // opening.
    reject();
}

} // namespace pelm
