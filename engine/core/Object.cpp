#include "engine/core/Object.h"

#include "engine/core/Service.h"

#include <vector>

namespace eng {
namespace {

std::vector<Ref<Object>> pooled;
std::vector<void (*)()> serviceDestroyers;

} // namespace

void Object::release() {
    if (--references_ > 0)
        return;
    if (alive_)
        *alive_ = false;
    // A destructor that briefly holds its own object must not start a second destruction.
    references_ = kDying;
    delete this;
}

const std::shared_ptr<bool>& Object::lifeFlag() {
    if (!alive_)
        alive_ = std::make_shared<bool>(references_ < kDying);
    return alive_;
}

void ReleasePool::add(Ref<Object> object) {
    pooled.push_back(std::move(object));
}

void ReleasePool::drain() {
    // Destructors may create objects in their turn.
    while (!pooled.empty())
        std::exchange(pooled, {}).clear();
}

void detail::atShutdown(void (*destroy)()) {
    serviceDestroyers.push_back(destroy);
}

void detail::destroyServices() {
    ReleasePool::drain();
    while (!serviceDestroyers.empty()) {
        const auto destroy = serviceDestroyers.back();
        serviceDestroyers.pop_back();
        destroy();
        ReleasePool::drain();
    }
}

} // namespace eng
