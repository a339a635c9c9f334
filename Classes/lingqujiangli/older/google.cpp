/*
 * Wires the panel's three buttons: the first clicks and hands over to the host's achievements, the
 * others just click.
 */
#include "lingqujiangli/older/google.h"

#include "iosAndandroid.h"

void googleLayer::bind(eng::Binder& layout) {
    layout.button("view1", this, &googleLayer::rand_level);
    layout.button("view2", this, &googleLayer::rand_pass);
    layout.button("view3", this, &googleLayer::rand_attain);
}

void googleLayer::rand_level() {
    playClick();
    iosAndandroid::GetInstance()->CallbackSDK(HostCall::Achievement);
}
