#pragma once

#include <QString>

// The entry "(none)" that lists show for "nothing chosen": the trainee list,
// the location and course lists, and the settings that name no routine,
// location or course. One definition, so every list and check agrees.
inline const QString& NoneItem()
{
    static const QString none = QStringLiteral("(none)");
    return none;
}

// True when `name` cannot be given to a trainee or a catalogue entry that a
// list shows beside the "(none)" entry: a name spelled as that entry could
// never be told from "nothing chosen".
inline bool IsNoneItem(const QString& name)
{
    return name == NoneItem();
}

// The refusal of such a name.
inline QString NoneItemRefusedMessage()
{
    return QStringLiteral("\"%1\" cannot be used as a name. Please type another name.")
        .arg(NoneItem());
}
