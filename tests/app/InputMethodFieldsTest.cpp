#include "AppFixture.h"
#include "InputMethod.h"

#include <QVariant>
#include <QWidget>

namespace pelm::test {
namespace {

// Every text field in which the studio types names, addresses and remarks carries the input method
// applied at start-up, window by window as the program lists them (fields named as the windows name
// them; the labels beside them in the comments). Amounts, dates and numbers do not.
TEST_F(AppTest, TheNamedTextFieldsOfEveryWindowFollowTheInputMethod)
{
    const QString name = QStringLiteral("智能拼音");
    ApplyInputMethod(name);
    const struct {
        const char* window;
        const char* follow;      // space-separated objectNames
        const char* notFollow;   // a few fields of the same window that must stay out of it
    } cases[] = {
        {"TbmszForm", "Edit1", ""},                                            // 部门名称
        {"TdhsptjForm", "Edit1 Edit2", "DateEdit1"},                           // 会员卡号, 返利商品
        {"TdxsrForm", "Edit1 Edit2 Edit3 Edit4 Edit5", "CurrencyEdit1 DateEdit1"},  // 客户姓名, 联系电话, 客户地址, 备注, 宾客姓名
        {"TfwyjForm", "Edit1", "DateEdit1"},                                   // 商品名称
        {"TgdfyszForm", "Edit1", ""},                                          // 项目名称
        {"TgdfyzcForm", "Edit1", "CurrencyEdit1"},                             // 项目
        {"TghscxForm", "Edit1 Edit2 Edit3 Edit4", ""},                         // 供货商名称, 联系人, 联系电话, 联系地址
        {"TghsszsForm", "Edit1 Edit2 Edit3 Edit4 Memo1", ""},                  // ... and 备注
        {"TgzrysingleForm", "Edit1", "Edit2 Edit3"},                           // 操作人员 (not the passwords)
        {"ThlsxForm", "Edit1 Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Edit8 Edit9 Edit10 Edit11 Memo1", "CurrencyEdit1 MaskEdit1"},
        // card, 男宾/女宾 姓名 电话 地址, 婚礼摄像类型, the two 宾客姓名, 光盘张数, 流程备注
        {"ThsczForm", "Edit1 Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Edit8 Edit9 Memo1", "CurrencyEdit1 MaskEdit1"},
        // card, 男宾姓名, 女宾姓名, 女宾手机, 联系地址, 婚纱编号, 修改尺寸, 宾客姓名, 礼服名称, 流程备注
        {"ThskszsForm", "Edit2 Edit3 Edit4 Edit5 Edit6", "Edit1 CurrencyEdit1"},  // 婚纱名称, 颜色, 单位, 腰围胸围, 备注
        {"ThykhxgForm", "Edit4 Edit5 Edit6 Edit7 Edit8 Edit9 Edit10 Edit11 Edit12", "Edit1 Edit2"},
        {"TjfflForm", "Edit1", ""},                                            // 查询会员
        {"TjhspcxForm", "Edit1 Edit2", "DateEdit1"},                           // 商品名称, 供货商
        {"TjhznForm", "Edit1", ""},                                            // 按宾客姓名查询
        {"TkhcxForm", "Edit1", ""},                                            // the search text
        {"TkhdcszForm", "Edit1 Edit2 Edit3 Edit4", ""},                        // the item text of its four pages
        {"TkhlcztForm", "Memo1", "DateEdit1"},                                 // 流程备注
        {"TkhxxzlForm", "Edit4 Edit5 Edit9 Edit10", "Edit1 Edit2 Edit6"},      // 通信地址 and 工作单位 of both
        {"TkhztForm", "Edit1", ""},                                            // the search text
        {"TkydszForm", "Edit1", ""},                                           // 客源地
        {"TmyddcForm", "Memo1", ""},                                           // 您的意见和建议
        {"TpsxqszForm", "Edit1 Edit2", ""},                                    // 客户需求问题, 需求答案
        {"TqjkhztForm", "Memo1", ""},                                          // 流程备注
        {"TshddForm", "Edit12", "Edit1 CurrencyEdit1"},                        // 审核意见
        {"TsplbszsForm", "Edit1", ""},                                         // 商品类别名称
        {"TsprkForm", "Edit4 Edit5", "Edit3 CurrencyEdit1"},                   // 供货商, 备注信息
        {"TspxxszsForm", "Edit1 Edit2 Edit3 Edit4 Edit5", "CurrencyEdit1"},    // 编号, 名称, 单位, 面积, 备注
        {"TtdyyForm", "Edit1", "CurrencyEdit1"},                               // 退款备注
        {"TtdyyszForm", "Edit1", ""},                                          // 退单原因
        {"TtxmcszsForm", "Edit1", "Edit2 CurrencyEdit1"},                      // 套系名称
        {"TuserinfoForm", "Edit1 Edit2 Edit3 Edit4 Edit5", ""},                // 名称, 地址, 电话, 邮编, Email
        {"TxglcztForm", "Edit2", "Edit1"},                                     // 流程备注
        {"TxjzcForm", "Edit1 Edit2", "CurrencyEdit1"},                         // 支出原因, 支款人
        {"TxnzForm", "Edit1 Edit2 Edit3 Edit4 Edit5 Edit6 Edit7 Edit8 Edit9 Edit10 Memo1", "CurrencyEdit1 MaskEdit1"},
        // card, 男宾/女宾 姓名 电话 地址, 新娘妆类型, the two 宾客姓名, 流程备注
        {"TxsspcxForm", "Edit1 Edit2", "DateEdit1"},                           // 商品名称, 客户姓名
        {"TygjlForm", "Edit1 Edit2", "CurrencyEdit1"},                         // 奖励原因, 经理签字
        {"TygcfForm", "Edit1 Edit2", "CurrencyEdit1"},                         // 处罚原因, 经理签字
        {"TygszsForm", "Edit1 Edit2 Edit3 Edit4 Memo1", "CurrencyEdit1"},      // 姓名, 身份证号, 电话, 地址, 备注
        {"TyyForm", "Edit4 Edit5 Edit7 Memo1", "Edit1 Edit3 Edit6 CurrencyEdit1"},  // 男宾姓名, 女宾姓名, 推荐人卡号, 备注信息
        {"TzgForm", "Edit1 Edit2 Edit3 Edit4 Edit5 Memo1 Memo2", ""},          // 姓名 ×2, 电话, 单位, 住址, 比较过几家影楼, 交谈内容
        {"TzwdzszForm", "Edit1", "Edit2"},                                     // 职位 (not 打折权限)
    };
    int fields = 0;
    for (const auto& c : cases) {
        const QString window = QString::fromUtf8(c.window);
        QWidget* w = createWindow(window);
        ASSERT_TRUE(w) << c.window;
        const auto named = [&](const QString& field) {
            const QList<QWidget*> found = w->findChildren<QWidget*>(field);
            EXPECT_EQ(found.size(), 1) << c.window << " " << field.toStdString();
            return found.value(0);
        };
        for (const QString& field : QString::fromUtf8(c.follow).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            ++fields;
            if (QWidget* f = named(field)) {
                EXPECT_EQ(f->property("inputMethodName").toString(), name) << c.window << " " << field.toStdString();
            }
        }
        for (const QString& field : QString::fromUtf8(c.notFollow).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (QWidget* f = named(field)) {
                EXPECT_FALSE(f->property("inputMethodName").isValid()) << c.window << " " << field.toStdString();
            }
    }
    EXPECT_EQ(fields, 131) << "the program names 131 such fields";
    ApplyInputMethod(QString());
}

} // namespace
} // namespace pelm::test
