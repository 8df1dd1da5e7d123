#pragma once

#include "Session.h"

#include <QString>

class QWidget;

namespace pelm {

// The rights check before a guarded window or action: 超级用户 always passes; anyone else passes
// only with a rights row for the function whose 操作权限 is ticked. A refusal shows the caller's
// text (error icon) and returns false; the caller then stops without a further message.
// Call it as CheckFunctionRight(QStringLiteral("name"), ...): a test reads every name in that form
// and checks it against the catalogue of the delivered database.
bool CheckFunctionRight(const QString& functionName, const QString& refusalText, QWidget* parent = nullptr);

// Cancellations and refunds are 超级用户's alone; anyone else gets the refusal (exclamation icon).
bool RequireSuperUser(const QString& refusalText, QWidget* parent = nullptr);

inline const QString kRefuseCancellation = QStringLiteral("报歉，只有超级用户才可以进行退单！");
inline const QString kRefuseRefund = QStringLiteral("报歉，只有超级用户才可以进行退款！");

} // namespace pelm
