#pragma once

#include "widgets/Screen.h"

/// The base of the main screens, which gives them their return button. A subclass's bind() calls this one's.
class CBaseViewArr : public eng::Layer {
public:
    void bind(eng::Binder& layout) override;

    /// Saves the edited teams and goes back to the home page.
    virtual void onEventReturnClick();
};
