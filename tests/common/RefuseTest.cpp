/*
 * Calls refuse() once on a shown window filled with text, date, money, combo, memo and spin
 * controls, then checks what it left behind. The request carries a message, an icon, the object
 * name of the control to focus and the object names of the controls to empty. ScriptedUi records
 * the message, so the test can read it back while the controls are inspected directly.
 */
#include "EntryKit.h"
#include "Refuse.h"
#include "ScriptedUi.h"

#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace pelm;

TEST(Refuse, ShowsTheMessageEmptiesWhatItNamesAndFocusesTheNamedControl)
{
    ui::ScriptedUi ui;
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    // The object names are the only link between the request and the controls, so they must match
    // the strings passed to refuse(). Adding to the layout also makes the window the parent that
    // deletes the control.
    auto add = [&](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        layout->addWidget(w);
    };
    auto* name = new QLineEdit(QStringLiteral("李娜"));
    auto* date = new DateEdit;
    auto* amount = new CurrencyEdit;
    auto* staff = new QComboBox;
    auto* origin = new QComboBox;
    auto* remarks = new QTextEdit(QStringLiteral("外景"));
    // The emptied spin edit is expected at 1, the first bound given here, not at 0.
    auto* count = new SpinEdit(1, 99);
    auto* phone = new QLineEdit(QStringLiteral("13800000000"));
    add(name, "Edit1");
    add(date, "Edit2");
    add(amount, "Edit3");
    add(staff, "ComboBox1");
    add(origin, "ComboBox2");
    add(remarks, "Memo1");
    add(count, "SpinEdit1");
    add(phone, "Edit4");
    date->setDate(QDate(2026, 6, 1));
    amount->setValue(Money::fromYuan(12.5));
    staff->setEditable(true);
    staff->setEditText(QStringLiteral("王五"));
    origin->addItems({QStringLiteral("朋友介绍"), QStringLiteral("网络")});
    // A combo box without an edit line is emptied by index: 1 becomes -1, with both entries still
    // in the list.
    origin->setCurrentIndex(1);
    count->setValue(5);
    window.show();
    window.activateWindow();
    // hasFocus() is true only in an active window, so without this wait the last check could fail
    // for no fault of refuse().
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus starts on another control, so the final check passes only if it was moved.
    name->setFocus();

    refuse(&window, {QStringLiteral("请输入联系电话！"), Icon::Exclamation, QStringLiteral("Edit4"),
                     {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3"), QStringLiteral("ComboBox1"),
                      QStringLiteral("ComboBox2"), QStringLiteral("Memo1"), QStringLiteral("SpinEdit1")}});

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("提示信息"));
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("请输入联系电话！"));
    EXPECT_EQ(ui.messages[0].icon, Icon::Exclamation);
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_TRUE(date->text().isEmpty());
    EXPECT_FALSE(date->date().isValid());
    EXPECT_EQ(amount->value(), Money::fromYuan(0.0));
    EXPECT_TRUE(staff->currentText().isEmpty());
    EXPECT_EQ(origin->currentIndex(), -1);
    EXPECT_EQ(origin->count(), 2) << "the list keeps its entries";
    EXPECT_TRUE(remarks->toPlainText().isEmpty());
    EXPECT_EQ(count->value(), 1);
    EXPECT_EQ(phone->text(), QStringLiteral("13800000000")) << "what it does not name stays";
    EXPECT_TRUE(phone->hasFocus());
}
