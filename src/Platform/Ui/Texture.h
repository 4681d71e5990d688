#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Ui {

class Sprite;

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
    // A texture whose pixels are a sprite's (a video's frame) names it here; pictures draw that sprite.
    [[nodiscard]] virtual std::shared_ptr<const Sprite> ShownSprite() const { return nullptr; }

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

// A texture a camera renders into (shown through a RawImage). It may also keep an alpha plane on the CPU,
// painted by code rather than a camera, so masks and headless runs read the same pixels; pixel (0, 0) is
// the lower-left one.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 16);
    [[nodiscard]] int DepthBits() const { return depthBits_; }
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 16) {
        return std::make_shared<RenderTexture>(width, height, depthBits);
    }

    // 0 outside the texture and before anything was painted.
    [[nodiscard]] float AlphaAt(int x, int y) const;
    void ClearAlpha(float alpha = 0.0F);
    // Clipped to the texture.
    void FillAlpha(int x, int y, int width, int height, float alpha);
    // Row by row from the bottom, 0..255; empty before anything was painted.
    [[nodiscard]] const std::vector<uint8_t>& AlphaPlane() const { return alpha_; }
    // Grows with every paint, so readers can keep what they derived from the plane.
    [[nodiscard]] uint64_t PixelVersion() const { return pixelVersion_; }

private:
    int depthBits_;
    std::vector<uint8_t> alpha_;
    uint64_t pixelVersion_ = 0;
};

// A video player's output: the sprite of the frame shown now (none before the first frame).
class VideoTexture final : public Texture {
public:
    VideoTexture(int width, int height) : Texture(width, height) {}
    [[nodiscard]] std::shared_ptr<const Sprite> ShownSprite() const override { return frame_; }
    void SetFrame(std::shared_ptr<const Sprite> frame) { frame_ = std::move(frame); }

private:
    std::shared_ptr<const Sprite> frame_;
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
