#include "Windows.h"

#include "ChangemmForm.h"
#include "CzszForm.h"
#include "GzrysingleForm.h"
#include "LoginForm.h"
#include "MainForm.h"
#include "ReloginForm.h"
#include "SplashForm.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <vector>

namespace pelm {

namespace {

struct Factory {
    std::function<QWidget*()> create;
    std::function<void()> forget;
};

template <class T>
Factory factoryFor(T*& reference)
{
    return {[&reference]() -> QWidget* { return reference = new T; }, [&reference] { reference = nullptr; }};
}

const QHash<QString, Factory>& factories()
{
    static const QHash<QString, Factory> table = {
        {QStringLiteral("TLoginForm"), factoryFor(LoginForm)},
        {QStringLiteral("TmainForm"), factoryFor(mainForm)},
        {QStringLiteral("TchangemmForm"), factoryFor(changemmForm)},
        {QStringLiteral("TreloginForm"), factoryFor(reloginForm)},
        {QStringLiteral("TczszForm"), factoryFor(czszForm)},
        {QStringLiteral("TgzrysingleForm"), factoryFor(gzrysingleForm)},
    };
    return table;
}

struct Created {
    QPointer<QWidget> window;
    std::function<void()> forget;
};
std::vector<Created> g_created;

} // namespace

const QStringList& WindowCreationOrder()
{
    static const QStringList order = QStringLiteral(
        "TLoginForm TmainForm TmrtxForm ThowtobeginForm TuserinfoForm TbmszForm TyyForm TpzForm TxpForm ThqForm "
        "TqjForm TmsrlForm TzgForm TxjzcForm TdxsrForm TrcwbbForm TsprkForm TkhdcForm TjhznForm TkhsrForm "
        "TcwbbForm TkhcxForm TkhztForm TfwyjForm TygyjForm TmydtjForm TtjryjForm TzgtjForm TsrpbForm TzcpbForm "
        "TtxpbForm TxjpbForm TrdyydcForm TyltjForm TxzbdyyForm TbdgjtjForm TtdyytjForm TkydtjForm TxtjsForm "
        "TbqxxForm TgztcszForm TpsxqszForm TmydszForm TkydszForm TkhdcszForm TtdyyszForm TgbtjForm TsplbszForm "
        "TtxmcszForm TspxxszForm TtxspszForm TygszForm TspxxszsForm TygszsForm TgbzlglForm TjfflForm "
        "TgdfylrForm TgdfyszForm TjrywForm TwqjkhForm TxglcztForm ThykhxgForm TchangemmForm TreloginForm "
        "TBackSelectForm TczszForm TgzrysingleForm TrestoreForm TbackupForm TsjysForm TsjqlForm "
        "TselctdirectoryForm TysgcForm TzwdzszForm TphotoForm TsplbszsForm TtxmcszsForm TtxspslForm TxgspForm "
        "TyyhelpForm TVeskPreview TyyreportForm TkhxxzlForm ThyflForm TdhsptjForm TdhsptjreportForm TtxbkForm "
        "TspbkForm TpzfwryForm TghtxForm TpzhelpForm TtdyyForm TxfljForm TkhxfmxForm TkhlcztForm TxphelpForm "
        "TxpskForm TzcwcqkForm TwwcjcxForm TqjbkForm TqjkhztForm TmyddcForm TshddForm TkhcxreportForm "
        "TdxsrdjreportForm TqjskForm TdxsrreportForm TwqjkhreportForm TgdfyzcForm TxnzForm TxnzbkForm "
        "ThlsxForm ThskszForm ThskszsForm ThsczForm ThszsbkForm TghsszsForm TghsszForm TghscxForm "
        "TghsszreportForm TjhspcxForm TjhspcxreportForm TxsspcxForm TxsspcxreportForm TsrrbbreportForm "
        "TxjzcrbbreportForm TgdfyzcrbbreportForm TcwrlreportForm ThqmdreportForm TkhsrmdreportForm "
        "TtxyjtjreportForm TspfwyjreportForm TyggzreportForm TgzktxForm TxzspForm TqjpzreportForm "
        "TsrbbreportForm TbdzdForm TqkkhreportForm TxssphzreportForm ThyflreportForm TkhtkForm TcwzcmxForm "
        "TygjlForm TygcfForm TygjcjlForm TygcfreportForm TygjlreportForm TpsxqForm TpsxqfxForm "
        "TpsxqfxreportForm TkhdcfxForm TkhdcfxreportForm TsrfForm")
                                          .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return order;
}

QStringList BuiltWindows()
{
    QStringList names = factories().keys();
    names.sort();
    return names;
}

void CreateWindows()
{
    DestroyWindows();
    for (const QString& name : WindowCreationOrder()) {
        const auto it = factories().find(name);
        if (it == factories().end())
            continue;
        QWidget* w = it->create();
        g_created.push_back({w, it->forget});
    }
}

void DestroyWindows()
{
    for (auto it = g_created.rbegin(); it != g_created.rend(); ++it) {
        delete it->window.data();
        it->forget();
    }
    g_created.clear();
    FreeSplash();
}

void FreeSplash()
{
    if (splashForm) {
        splashForm->hide();
        delete splashForm;
        splashForm = nullptr;
    }
}

} // namespace pelm
