#pragma once

// What the screens of the limited-time events have in common.

class JsonView;
namespace eng {
class Label;
}

/// Shows the period between an event's "beginTime" and "endTime".
void showActivityTime(eng::Label* label, const JsonView& event);
/// Counts down to an event's "endTime". The label of an event that is over keeps its text.
void updateEndActivityTime(eng::Label* label, const JsonView& event);
