#pragma once

#include "widgets/Screen.h"

/// The crystal shop's block that tells how far the next VIP level is.
class VipProgress {
public:
    void bind(eng::Binder& layout);
    void show() const;

private:
    eng::Ref<eng::Label> level_, description_, numbers_;
    eng::Ref<eng::Node> bar_;
};
