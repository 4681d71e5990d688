#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Ui {

// Pixels the renderer owns, named by an id: a render texture a camera draws into, or an image made from
// file bytes. The UI only carries them; the renderer makes and caches the real textures.
class Texture {
public:
    virtual ~Texture() = default;
    [[nodiscard]] uint64_t Id() const { return id_; }
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

protected:
    Texture(int width, int height);
    void SetSize(int width, int height);

private:
    static std::atomic<uint64_t> nextId_;
    uint64_t id_;
    int width_;
    int height_;
    std::string name_;
};

// A texture a camera renders into (shown through a RawImage).
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 16);
    [[nodiscard]] int DepthBits() const { return depthBits_; }
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 16) {
        return std::make_shared<RenderTexture>(width, height, depthBits);
    }

private:
    int depthBits_;
};

// An image from encoded file bytes (PNG, JPEG) or a file path, decoded by the renderer on first draw.
class Texture2D final : public Texture {
public:
    Texture2D(int width, int height) : Texture(width, height) {}
    static std::shared_ptr<Texture2D> FromEncoded(std::vector<uint8_t> bytes, int width = 0, int height = 0);
    static std::shared_ptr<Texture2D> FromFile(std::string path, int width = 0, int height = 0);
    [[nodiscard]] const std::vector<uint8_t>& Encoded() const { return encoded_; }
    [[nodiscard]] const std::string& Path() const { return path_; }
    // The renderer reports the decoded size back.
    void SetDecodedSize(int width, int height) { SetSize(width, height); }

private:
    std::vector<uint8_t> encoded_;
    std::string path_;
};

}  // namespace Platform::Ui
