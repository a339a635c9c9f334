#pragma once

/// The pages of the host's game services: the "type" of a reported score, and of the call that shows a page.
struct GameServicesPage {
    enum Id : int { Hits = 1, Achievements = 2, Stages = 3 };
};
