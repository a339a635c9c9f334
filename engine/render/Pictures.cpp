/*
 * Turns a picture name into a texture and a rectangle of it. A name is sought first among the
 * frames that addSheet() recorded, and failing that is taken as a file. The texture comes from the
 * map of loaded ones, or the renderer makes it from bytes that read() finds in a list of recent
 * files or fetches from storage. The two caches are independent: dropUnused() leaves the bytes,
 * forgetFiles() the textures.
 */
#include "engine/render/Pictures.h"

#include "engine/Platform.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonFile.h"
#include "engine/storage/PackedPicture.h"

#include <openssl/evp.h>

namespace eng {
namespace {

constexpr std::string_view kArchiveEnding = ".ccz";
/// Well above what a few screens' pictures take in the pack's own form, which is far smaller than their pixels.
constexpr std::size_t kKeptFileBytes = 24 << 20;

/// An archive's whole 16-byte blocks are each under AES-128; the rest is plain.
void decipher(std::string& bytes, const std::array<std::uint32_t, 4>& words) {
    std::array<unsigned char, 16> key{};
    // The highest byte of a word comes first: 0x01020304 gives the key bytes 1, 2, 3, 4.
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<unsigned char>(words[i / 4] >> (24 - 8 * (i % 4)));
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int written = 0;
    // With padding on, OpenSSL would hold the last block back for a final call, which is not made
    // here. The length is cut to whole blocks: of 100 bytes, 96 are deciphered and 4 stay as they
    // are.
    if (context && EVP_DecryptInit(context, EVP_aes_128_ecb(), key.data(), nullptr) &&
        EVP_CIPHER_CTX_set_padding(context, 0))
        EVP_DecryptUpdate(context, data, &written, data, static_cast<int>(bytes.size() / key.size() * key.size()));
    EVP_CIPHER_CTX_free(context);
}

} // namespace

Pictures& pictures() {
    return service<Pictures>();
}

bool Pictures::addSheet(const std::string& sheet, const std::string& texture) {
    if (sheets_.contains(sheet))
        return true;
    const auto root = json::load(sheet);
    if (!root)
        return false;
    try {
        const std::string file =
            texture.empty() ? (std::filesystem::path(sheet).parent_path() / (*root)["texture"].asString()).string()
                            : texture;
        const Json::Value& frames = (*root)["frames"];
        for (auto frame = frames.begin(); frame != frames.end(); ++frame) {
            const auto at = [&frame](int index) { return (*frame)[index].asFloat(); };
            // When two sheets use the same frame name, the one added last has it.
            frames_[frame.name()] = {file, {at(0), at(1), at(2), at(3)}};
        }
    } catch (const Json::Exception& error) {
        json::reportDamaged(sheet, error.what());
        return false;
    }
    sheets_.insert(sheet);
    return true;
}

Picture Pictures::get(const std::string& name) {
    Picture picture = find(name);
    if (!picture && !name.empty()) {
        // For a frame the report names the texture file behind it, which is what failed to load.
        const auto frame = frames_.find(name);
        reportProblem("missing or damaged picture " + (frame == frames_.end() ? name : frame->second.texture));
    }
    return picture;
}

Picture Pictures::find(const std::string& name) {
    const auto frame = frames_.find(name);
    const bool isFrame = frame != frames_.end();
    const Ref<Texture> loaded = texture(isFrame ? frame->second.texture : name);
    if (!loaded)
        return {};
    const Rect whole({}, loaded->size());
    // Cutting to the texture keeps a frame inside it: an area at x 90 that is 20 wide becomes 10
    // wide in a texture of 100.
    return {loaded, isFrame ? frame->second.area.intersection(whole) : whole};
}

void Pictures::dropUnused() {
    // A count of 1 is the map's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void Pictures::forgetFiles() {
    files_.clear();
    fileIndex_.clear();
    fileBytes_ = 0;
}

FileBytes Pictures::read(const std::string& file) {
    if (const auto kept = fileIndex_.find(file); kept != fileIndex_.end()) {
        // Splicing keeps the iterator valid, so the index needs no change.
        files_.splice(files_.begin(), files_, kept->second);
        return kept->second->second;
    }
    auto bytes = files().read(file);
    if (!bytes)
        return nullptr;
    // Done before the bytes are shared as const, so that a kept archive is already plain.
    if (file.ends_with(kArchiveEnding))
        decipher(*bytes, archiveKey_);
    auto shared = std::make_shared<const std::string>(std::move(*bytes));
    // Pictures from elsewhere, such as a screenshot, may change under the same name.
    if (!packed::isPackedPicture(*shared) || shared->size() > kKeptFileBytes)
        return shared;
    fileBytes_ += shared->size();
    files_.emplace_front(file, shared);
    fileIndex_[file] = files_.begin();
    // Drops the least recently used. The new file stands at the front and fits the limit by
    // itself, so it stays.
    while (fileBytes_ > kKeptFileBytes) {
        fileBytes_ -= files_.back().second->size();
        // The key is read from the entry, so the index goes first.
        fileIndex_.erase(files_.back().first);
        files_.pop_back();
    }
    return shared;
}

Ref<Texture> Pictures::texture(const std::string& file) {
    if (const auto cached = textures_.find(file); cached != textures_.end())
        return cached->second;
    FileBytes bytes = read(file);
    if (!bytes)
        return nullptr;
    Ref<Texture> loaded = platform().renderer->loadTexture(std::move(bytes), file);
    // A failure is not remembered; the next request tries again.
    if (loaded)
        textures_[file] = loaded;
    return loaded;
}

} // namespace eng
