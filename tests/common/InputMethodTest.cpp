/*
 * Checks that an applied input method name is written as a property to the line edits being
 * followed, including one followed only after the name was applied.
 */
#include "InputMethod.h"

#include <QLineEdit>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

namespace pelm {
namespace {

TEST(InputMethod, TheFollowingFieldsCarryTheNameAppliedAlsoWhenMadeLater)
{
    auto name = std::make_unique<QLineEdit>();
    QLineEdit amount;  // not a following field
    FollowInputMethod({name.get()});
    ApplyInputMethod(QStringLiteral("pinyin"));
    EXPECT_EQ(name->property("inputMethodName").toString(), QStringLiteral("pinyin"));
    EXPECT_FALSE(amount.property("inputMethodName").isValid());

    QLineEdit later;
    FollowInputMethod({&later});
    EXPECT_EQ(later.property("inputMethodName").toString(), QStringLiteral("pinyin"));
    name.reset();  // a field that is gone is forgotten
    // With name already deleted, this call would write through a dangling pointer if that field
    // were still in the followed list.
    ApplyInputMethod(QString());
    EXPECT_EQ(later.property("inputMethodName").toString(), QString());
    EXPECT_EQ(AppliedInputMethod(), QString());
}

} // namespace
} // namespace pelm
