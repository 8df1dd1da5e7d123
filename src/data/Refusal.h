#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace pelm {

// The icons of the program's message boxes.
enum class Icon { Information, Exclamation, Error, Question };

// Why a rule will not go on, as the window is to show it: the message (titled "提示信息") with its
// icon, the objectName of the control that takes the focus, and those of the controls to empty.
struct Refusal {
    QString message;
    Icon icon = Icon::Error;
    QString focus;
    QStringList clear;
};

// What a rule's check gives: a refusal, or nothing when the action may go on.
using Check = std::optional<Refusal>;

} // namespace pelm
