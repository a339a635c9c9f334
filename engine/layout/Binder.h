#pragma once

#include "engine/ui/Button.h"

#include <fmt/printf.h>

#include <array>

namespace eng {

/// Ties a layout's named members and buttons to the fields and functions of a layer:
///
///     void bind(eng::Binder& layout) override {
///         layout.member("count", count_);
///         layout.members("item_%02d", items_);
///         layout.button("fanhui", this, &BagLayer::fanhui);
///     }
class Binder {
public:
    using Members = std::vector<std::pair<std::string, Ref<Node>>>;

    Binder(const std::string& file, const Members& members, const std::vector<Ref<Button>>& buttons)
        : file_(file), members_(members), buttons_(buttons) {}

    /// A member that the layout lacks, or has with another type, is reported. The field then gets a spare node that is
    /// never shown, so that it is never null.
    template <class T>
    void member(const std::string& name, Ref<T>& field) {
        optionalMember(name, field);
        if (!field) {
            reportMissing("member", name);
            field = makeRef<T>();
        }
    }
    /// The field is null when the layout has no such member.
    template <class T>
    void optionalMember(const std::string& name, Ref<T>& field) {
        field = dynamic_cast<T*>(find(name));
    }
    /// Numbered members: the pattern's %d counts from `first`.
    template <class T, std::size_t N>
    void members(const char* pattern, std::array<Ref<T>, N>& fields, int first = 1) {
        for (Ref<T>& field : fields)
            member(fmt::sprintf(pattern, first++), field);
    }

    /// Gives every button with that handler name the handler, which takes the button or nothing. The target is held
    /// weakly. A name that no button has is reported.
    template <class T, class Handler>
    void button(const std::string& name, T* target, Handler handler) {
        if (!connect(name, weakCall(target, handler)))
            reportMissing("button", name);
    }
    template <class T, class Handler>
    void optionalButton(const std::string& name, T* target, Handler handler) {
        connect(name, weakCall(target, handler));
    }

private:
    [[nodiscard]] Node* find(const std::string& name) const;
    bool connect(const std::string& name, const std::function<void(Button*)>& handler);
    void reportMissing(const char* kind, const std::string& name) const;

    const std::string& file_;
    const Members& members_;
    const std::vector<Ref<Button>>& buttons_;
};

} // namespace eng
