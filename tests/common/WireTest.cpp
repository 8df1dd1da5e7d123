/*
 * Checks that wire() connects a signal to a handler in such a way that an exception ends in a
 * message box instead of passing through Qt, and that handlers may take fewer arguments than the
 * signal sends. The first test lets a handler fail in the middle of a database transaction and
 * then uses the same button again. The second connects methods and lambdas to a button and a spin
 * box and compares what arrives.
 */
#include "DbError.h"
#include "PelmarDM.h"
#include "ScriptedUi.h"
#include "TestDb.h"
#include "Wire.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace pelm;

namespace {

class Receiver : public QObject {
public:
    int clicks = 0;
    // Starts at a value the test does not send, so a missed call shows.
    int value = -1;
    void Click() { ++clicks; }
    void Take(int v) { value = v; }
};

} // namespace

TEST(Wire, AFailingHandlerLeavesNothingIsShownAndTheWindowKeepsWorking)
{
    test::TestDb db;
    ui::ScriptedUi ui;
    QPushButton button;
    int runs = 0;
    // Captured by reference, so changing it later alters the handler that is already wired.
    bool fail = true;
    wire(&button, &QPushButton::clicked, &button, [&] {
        ++runs;
        DM().mainADOC.begin();  // no scope guard: the reporter must roll it back
        DM().exec(QStringLiteral("insert into [部门名称] ([部门名称]) values('摄影部')"));
        if (fail)
            DM().exec(QStringLiteral("insert into [没有这张表] values(1)"));
        DM().mainADOC.commit();
    });
    auto departments = [&] { return db.number(QStringLiteral("select count(*) from [部门名称] where [部门名称]='摄影部'")); };

    QTest::mouseClick(&button, Qt::LeftButton);  // an exception through Qt would end the test here
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("提示信息"));
    EXPECT_EQ(ui.messages[0].icon, Icon::Error);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("没有这张表"))) << ui.messages[0].text.toStdString();
    // The insert before the failing one had succeeded, so a depth of 0 and a count of 0 together
    // show that the open transaction was rolled back.
    EXPECT_EQ(db.conn().transactionDepth(), 0);
    EXPECT_EQ(departments(), 0);

    fail = false;
    // The same handler can begin and commit again, which leaves one row and no new message.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(departments(), 1);

    // A rule's own error and any other are shown the same way.
    wire(&button, &QPushButton::clicked, &button, [] { throw UserError(QStringLiteral("该客户已经取件。")); });
    wire(&button, &QPushButton::clicked, &button, [] { throw std::runtime_error("内存不足"); });
    // Qt calls the handlers in the order they were connected. The first now succeeds in silence
    // and the other two throw, so 1 message becomes 3, and an error in one does not keep the next
    // from running.
    button.click();
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[1].text, QStringLiteral("该客户已经取件。"));
    EXPECT_EQ(ui.messages[2].text, QStringLiteral("内存不足"));
}

TEST(Wire, HandlersTakeAsManyOfTheSignalsArgumentsAsTheyDeclare)
{
    ui::ScriptedUi ui;
    Receiver r;
    QPushButton button;
    QSpinBox spin;
    int seen = -1;
    wire(&button, &QPushButton::clicked, &r, &Receiver::Click);  // clicked(bool) to a handler of none
    wire(&spin, &QSpinBox::valueChanged, &r, &Receiver::Take);
    wire(&spin, &QSpinBox::valueChanged, &r, [&](int v) { seen = v; });
    wire(&spin, &QSpinBox::valueChanged, &r, [&r] { ++r.clicks; });
    button.click();
    spin.setValue(7);
    // One click comes from the button and one from the spin box handler that ignores the value.
    EXPECT_EQ(r.clicks, 2);
    EXPECT_EQ(r.value, 7);
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(ui.messages.empty());
}
