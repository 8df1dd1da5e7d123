#include "Windows.h"

#include "AppWindows.h"
#include "CatalogueWindows.h"
#include "FinanceWindows.h"
#include "FrontdeskWindows.h"
#include "FulfilmentWindows.h"
#include "IntakeWindows.h"
#include "MembersWindows.h"
#include "SideWindows.h"
#include "WindowRegistry.h"

namespace pelm {

const QStringList& ProgramWindows()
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

void RegisterAllWindows()
{
    RegisterAppWindows();
    RegisterCatalogueWindows();
    RegisterIntakeWindows();
    RegisterFulfilmentWindows();
    RegisterSideWindows();
    RegisterFrontdeskWindows();
    RegisterMembersWindows();
    RegisterFinanceWindows();
}

QStringList BuiltWindows()
{
    RegisterAllWindows();
    return registeredWindows();
}

const QStringList& StartUpWindows()
{
    // The log-in window first: it becomes the application's main window, and its creation reads the
    // operators, so a damaged file is refused before anything shows. The main window is there before
    // the log-in shows it, and the photo viewer finds it by name.
    static const QStringList windows = {QStringLiteral("TLoginForm"), QStringLiteral("TmainForm")};
    return windows;
}

void CreateWindows()
{
    DestroyWindows();
    for (const QString& name : StartUpWindows())
        createWindow(name);
}

void DestroyWindows()
{
    destroyWindows();
}

} // namespace pelm
