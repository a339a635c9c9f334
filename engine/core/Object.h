#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace eng {

/// The base of everything that is shared by counting. Make one with create() or makeRef(), own it through Ref and
/// point back at it through Weak. The count is not atomic: an object belongs to one thread at a time.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// The second step of construction, in which the object may already be shared. False discards it.
    virtual bool init() { return true; }

    void retain() { ++references_; }
    void release();
    [[nodiscard]] int referenceCount() const { return references_; }

private:
    template <class>
    friend class Weak;
    /// True until the last reference goes.
    const std::shared_ptr<bool>& lifeFlag();

    static constexpr int kDying = 1 << 30;

    int references_ = 0;
    std::shared_ptr<bool> alive_;
};

/// Keeps an object alive. T may be incomplete wherever a Ref is only copied or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, pointer) {}
    Ref(const Ref& other) : Ref(other.pointer_, other.object_) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_)
            object_->release();
    }

    [[nodiscard]] T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    operator T*() const { return pointer_; }

private:
    Ref(T* pointer, Object* object) : pointer_(pointer), object_(object) {
        if (object_)
            object_->retain();
    }

    T* pointer_ = nullptr;
    Object* object_ = nullptr;
};

/// Points at an object without keeping it alive; reads as null from the moment its destruction starts.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : pointer_(pointer), alive_(pointer ? static_cast<Object*>(pointer)->lifeFlag() : nullptr) {}
    template <std::convertible_to<T*> Pointer>
    requires std::is_class_v<Pointer> Weak(const Pointer& pointer) : Weak(static_cast<T*>(pointer)) {}

    [[nodiscard]] T* get() const { return alive_ && *alive_ ? pointer_ : nullptr; }
    [[nodiscard]] Ref<T> lock() const { return get(); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* pointer_ = nullptr;
    std::shared_ptr<bool> alive_;
};

/// Holds new objects until the end of the tick, so that they can be passed around as plain pointers. Main thread only.
class ReleasePool {
public:
    static void add(Ref<Object> object);
    static void drain();
};

/// A new, initialised object, or null when its init() fails.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    return static_cast<Object&>(*object).init() ? object : Ref<T>();
}

/// The same, as a plain pointer that is good until the end of the tick unless a Ref or a parent takes the object.
template <class T, class... Args>
T* create(Args&&... args) {
    const Ref<T> object = makeRef<T>(std::forward<Args>(args)...);
    ReleasePool::add(object.get());
    return object;
}

} // namespace eng
