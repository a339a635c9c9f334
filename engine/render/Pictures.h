#pragma once

#include "engine/render/Renderer.h"

#include <array>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace eng {

/// A rectangle of a texture; empty without one.
struct Picture {
    Ref<Texture> texture;
    /// Pixels from the texture's top left.
    Rect area;

    [[nodiscard]] Size size() const { return area.size(); }
    explicit operator bool() const { return texture != nullptr; }
};

/// The texture cache and the frames of the sprite sheets.
class Pictures {
public:
    /// The key of the enciphered texture archives.
    void setArchiveKey(const std::array<std::uint32_t, 4>& words) { archiveKey_ = words; }

    /// Makes a sheet's frames known, once. Without a `texture` the sheet's own is used. A bad sheet is reported.
    bool addSheet(const std::string& sheet, const std::string& texture = {});

    /// The frame of that name, or else the file. A missing or damaged one is reported, and empty; so is the empty name,
    /// but without a report.
    Picture get(const std::string& name);
    /// The same without a report, for names that may well be unknown, such as those from a server.
    Picture find(const std::string& name);

    /// Frees the textures that nothing shows. Frames stay known, and load their texture again when asked for. The files
    /// of the pack's own pictures stay in memory, up to a limit, so that decoding them again needs no reading.
    void dropUnused();
    /// Reads the pictures' files anew when next asked for, as after an update has replaced some.
    void forgetFiles();
    [[nodiscard]] int textureCount() const { return static_cast<int>(textures_.size()); }

private:
    struct Frame {
        std::string texture;
        Rect area;
    };

    Ref<Texture> texture(const std::string& file);
    FileBytes read(const std::string& file);

    std::array<std::uint32_t, 4> archiveKey_{};
    std::unordered_set<std::string> sheets_;
    std::unordered_map<std::string, Frame> frames_;
    std::unordered_map<std::string, Ref<Texture>> textures_;
    /// The most recently used first.
    std::list<std::pair<std::string, FileBytes>> files_;
    std::unordered_map<std::string, decltype(files_)::iterator> fileIndex_;
    std::size_t fileBytes_ = 0;
};

Pictures& pictures();

} // namespace eng
