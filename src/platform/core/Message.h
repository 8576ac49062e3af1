#pragma once
// What a message box shows and what it answers, without any window: plain
// routines return these so that a window can show them.
#include <QString>

namespace platform {

enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct MessageRecord {
    Icon icon;
    Buttons buttons;
    QString title;
    QString text;
};

} // namespace platform
