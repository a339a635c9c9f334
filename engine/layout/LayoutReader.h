#pragma once

#include "engine/layout/Binder.h"

#include <map>

namespace eng {

/// Makes the layer for a class name in a layout.
using Loader = std::function<Ref<Layer>()>;

template <class T>
struct LoaderOf {
    Ref<Layer> operator()() const { return makeRef<T>(); }
};

/// Builds nodes from layout files:
///
///     auto* layer = eng::LayoutReader().loader("duqu", eng::LoaderOf<LoadingLayer>()).read<LoadingLayer>(file);
class LayoutReader {
public:
    /// A class name without a loader gives a plain layer.
    LayoutReader& loader(const std::string& className, Loader loader);
    /// Offers the members and buttons to an owner as well, after the root.
    LayoutReader& owner(std::function<void(Binder&)> bind);

    /// The root, good until the end of the tick unless it is kept. A missing or damaged file is reported and gives
    /// null.
    [[nodiscard]] Node* read(const std::string& file) const;
    template <class T>
    [[nodiscard]] T* read(const std::string& file) const {
        return dynamic_cast<T*>(read(file));
    }

    /// Every named member of every layout is offered to this function before it is bound.
    static void setTranslator(std::function<void(const std::string& member, Node& node)> translate);
    /// Forgets the parsed files, after the resources have changed.
    static void dropCache();

private:
    class Reading;

    std::map<std::string, Loader> loaders_;
    std::function<void(Binder&)> owner_;
};

} // namespace eng
