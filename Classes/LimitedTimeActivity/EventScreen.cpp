#include "LimitedTimeActivity/EventScreen.h"

#include "base/Json.h"
#include "engine/text/Label.h"
#include "widgets/TimeText.h"

void showActivityTime(eng::Label* label, const JsonView& event) {
    label->setText(periodText(event["beginTime"].asDouble(), event["endTime"].asDouble()));
}

void updateEndActivityTime(eng::Label* label, const JsonView& event) {
    // The second that has begun does not count.
    showCountdown(label, event["endTime"].asDouble() - 1, daysClockText);
}
