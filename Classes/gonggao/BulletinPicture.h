#pragma once

#include "engine/scene/Sprite.h"

/// The sprite of a bulletin's picture. The server may name one that the pack lacks: the sprite is then empty.
inline eng::Sprite* bulletinPicture(const std::string& path) {
    auto* sprite = eng::Sprite::create();
    sprite->setPicture(eng::pictures().find(path), path);
    return sprite;
}
