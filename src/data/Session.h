#pragma once

#include <QString>

namespace pelm {

// The name of the operator at the counter: set by the log-in list and a shift change,
// read by every rights check and written into every row that records its operator.
inline QString CurrentOperator;

// The studio's name (用户信息.用户名称), loaded at log-in; heads the captions and printed titles.
inline QString StudioName;

// The built-in operator who holds every right.
inline const QString kSuperUser = QStringLiteral("超级用户");

} // namespace pelm
