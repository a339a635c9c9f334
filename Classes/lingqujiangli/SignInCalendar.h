#pragma once

#include "widgets/Screen.h"

/// The first 25 sign-ins of the month, five to a row, each with its reward and its marks.
class SignInCalendar {
public:
    static constexpr int kColumns = 5;
    static constexpr int kDays = 25;

    void bind(eng::Binder& layout);
    /// Draws the days in place of those drawn before. Those up to `lastSigned` are lit until they have been received.
    void show(double lastSigned);

private:
    [[nodiscard]] eng::Node* makeDay(int day, bool lit) const;
    void addMark(eng::Node* cell, const char* picture, int z) const;

    eng::Ref<eng::Node> first_, right_, below_;
    eng::Ref<eng::Label> number_;
    eng::Ref<eng::Node> days_;
};
