/*
 * Checks that windows registered by class name are created at first use, shared until they are
 * freed, and opened by key. The fixture registers two small forms before each test and frees and
 * unregisters them afterwards, because the registry outlives a single test. One test follows
 * creation, lookup and destruction; the other follows openers, including the message shown for a
 * key that has none.
 */
#include "ScriptedUi.h"
#include "WindowRegistry.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace pelm {

class TfirstForm : public QWidget {};
class TsecondForm : public QWidget {
public:
    // Counts constructions, which tells a window that was reused from one that was made again. The
    // count is static, so SetUp() sets it back to 0.
    TsecondForm() { ++made; }
    static inline int made = 0;
};

// Each returns the one window of its class and makes it at need; their addresses are what gets
// registered.
TfirstForm* firstForm();
TsecondForm* secondForm();
PELM_WINDOW(TfirstForm, firstForm)
PELM_WINDOW(TsecondForm, secondForm)

namespace {

class WindowRegistry : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Frees windows that an earlier test in the same process may have left, so that the list
        // of created windows starts empty.
        destroyWindows();
        TsecondForm::made = 0;
        registerWindow(QStringLiteral("TfirstForm"), &firstForm);
        registerWindow(QStringLiteral("TsecondForm"), &secondForm);
    }
    void TearDown() override
    {
        // The windows are freed before their names are taken out of the registry.
        destroyWindows();
        unregisterWindow(QStringLiteral("TfirstForm"));
        unregisterWindow(QStringLiteral("TsecondForm"));
    }
    ui::ScriptedUi ui;
};

TEST_F(WindowRegistry, AWindowIsCreatedOnFirstUseOnceAndAnewAfterTheWindowsAreFreed)
{
    EXPECT_TRUE(createdWindows().isEmpty()) << "registering creates nothing";
    TsecondForm* second = secondForm();
    EXPECT_EQ(createdWindows(), QStringList{QStringLiteral("TsecondForm")});
    EXPECT_EQ(secondForm(), second);
    // Creating by name finds the window that already exists, so the count stays at 1.
    EXPECT_EQ(createWindow(QStringLiteral("TsecondForm")), second);
    EXPECT_EQ(TsecondForm::made, 1);
    EXPECT_EQ(createWindow(QStringLiteral("TnotBuiltForm")), nullptr);

    createWindow(QStringLiteral("TfirstForm"));
    // The list follows the order of creation, not of registration: the second form was made first.
    EXPECT_EQ(createdWindows(), (QStringList{QStringLiteral("TsecondForm"), QStringLiteral("TfirstForm")}));
    EXPECT_EQ(existingWindow(QStringLiteral("TfirstForm")), firstForm());
    EXPECT_TRUE(hasWindow(QStringLiteral("TfirstForm")));
    EXPECT_FALSE(hasWindow(QStringLiteral("TnotBuiltForm")));

    destroyWindows();
    EXPECT_TRUE(createdWindows().isEmpty());
    // Looking up an existing window must not create one. The count reaches 2 only through the
    // secondForm() call that follows.
    EXPECT_EQ(existingWindow(QStringLiteral("TsecondForm")), nullptr);
    secondForm();
    EXPECT_EQ(TsecondForm::made, 2);
}

TEST_F(WindowRegistry, OpenersRunByKeyAndAKeyWithoutOneSaysTheWindowIsNotBuilt)
{
    QWidget from;
    static QWidget* openedFrom = nullptr;  // the openers stay registered after the test
    static int page = 0;
    // The third argument registers an opener under the window's own name. The key with ":3" has a
    // separate opener, so the page tells which of the two ran.
    registerWindow(QStringLiteral("TfirstForm"), &firstForm, [](QWidget* w) { openedFrom = w; page = 1; });
    registerOpener(QStringLiteral("TfirstForm:3"), [](QWidget* w) { openedFrom = w; page = 3; });
    EXPECT_TRUE(hasOpener(QStringLiteral("TfirstForm")));

    openTarget(QStringLiteral("TfirstForm:3"), &from);
    EXPECT_EQ(openedFrom, &from);
    EXPECT_EQ(page, 3);
    openTarget(QStringLiteral("TfirstForm"), &from);
    EXPECT_EQ(page, 1);
    EXPECT_TRUE(ui.messages.empty());

    EXPECT_FALSE(hasOpener(QStringLiteral("TnotBuiltForm")));
    openTarget(QStringLiteral("TnotBuiltForm"), &from);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("该功能的窗口尚未完成。"));
    EXPECT_EQ(ui.messages[0].icon, Icon::Information);
    // These openers only note their call, and an unknown key only shows a message, so no window
    // has been made.
    EXPECT_TRUE(createdWindows().isEmpty());

    // A key whose opener is taken away is not built again.
    unregisterOpener(QStringLiteral("TfirstForm:3"));
    EXPECT_FALSE(hasOpener(QStringLiteral("TfirstForm:3")));
    // Clears the 1 left by the last opener; a removed opener that still ran would set 3.
    page = 0;
    openTarget(QStringLiteral("TfirstForm:3"), &from);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(ui.lastText(), QStringLiteral("该功能的窗口尚未完成。"));
}

} // namespace
} // namespace pelm
