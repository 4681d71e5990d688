#include "Platform/Ui/Texture.h"

#include <algorithm>

namespace Platform::Ui {

std::atomic<uint64_t> Texture::nextId_{1};

Texture::Texture(int width, int height)
    : id_(nextId_++), width_(std::max(0, width)), height_(std::max(0, height)) {}

void Texture::SetSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(std::max(1, width), std::max(1, height)), depthBits_(depthBits) {}

std::shared_ptr<Texture2D> Texture2D::FromEncoded(std::vector<uint8_t> bytes, int width, int height) {
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->encoded_ = std::move(bytes);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::FromFile(std::string path, int width, int height) {
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->path_ = std::move(path);
    return texture;
}

}  // namespace Platform::Ui
