/*
 * Opens the window, feeds its events to the engine and puts each UI frame on screen. Create builds
 * the window, the SDL renderer and the drawer in that order, then hooks PollEvents into the
 * engine's frame; the destructor undoes this in reverse. PollEvents translates SDL's keys and
 * coordinates and injects them into Input and ApplicationEvents. Render runs separately: it builds
 * the draw lists into frame_, dims them, draws them and presents. Both sides measure in
 * Engine::Screen's logical pixels, which Render hands to SDL.
 */
#include "Platform/Render/SdlRenderer.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "Platform/Engine/Application.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/KeyCode.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Render/DimPass.h"
#include "Platform/Render/RenderResources.h"
#include "Platform/Render/SdlDrawer.h"
#include "Platform/Render/SdlLibrary.h"
#include "Platform/Ui/CanvasDrawer.h"

namespace Platform::Render {

using Engine::Input;
using Engine::KeyCode;
using Engine::Vector2;

namespace {

// Letters and digits are cast straight across, which holds only while KeyCode numbers them by
// their ASCII codes as SDL does. Both Enter keys become Return, and a device's back key becomes
// Escape. Keys without a counterpart give None, which PollEvents drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
        return static_cast<KeyCode>(key);
    }
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            break;
    }
    // Needs F1 to F12 to be consecutive in KeyCode too: F3 is SDLK_F1 + 2 and becomes KeyCode::F1
    // + 2.
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    return KeyCode::None;
}

// Video drivers keep allocations for the life of the process; the leak checks of sanitized builds would
// report them as the game's, so calls into the window system are left out of them.
class DriverAllocations {
public:
    // The disable and enable calls are counted per thread, so scopes may nest, as when Create
    // fails and the destructor opens its own. Whatever the thread allocates inside a scope is
    // exempt, including what engine handlers allocate while PollEvents calls them, so keep scopes
    // narrow.
    DriverAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
    }
    ~DriverAllocations() {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

// The desktop's clipboard while the window is open.
class SdlClipboard final : public Engine::Clipboard::IBackend {
public:
    void SetText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    [[nodiscard]] std::string GetText() const override {
        // SDL hands over a string that must go back through SDL_free; null is read as an empty
        // clipboard.
        char* text = SDL_GetClipboardText();
        std::string copied = text != nullptr ? text : "";
        SDL_free(text);
        return copied;
    }
};

// Window events come in the logical (screen) pixels, y down; the engine counts y up.
Vector2 ToScreen(int x, int y) {
    // With a height of 1920, the top edge y = 0 becomes 1920 and y = 1900 becomes 20.
    return {static_cast<float>(x), static_cast<float>(Engine::Screen::Height() - y)};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(std::shared_ptr<RenderResources> resources,
                                                 const Options& options, std::string& error) {
    // Declared before the renderer, so on a failed return the half-built renderer is destroyed
    // while this scope is still open.
    const DriverAllocations driver;
    if (!resources->Sdl()->StartVideo(error)) {
        error = "no window: " + error;
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer());
    renderer->resources_ = std::move(resources);
    // SDL reads this hint when a texture is created, so it has to be set before the drawer makes
    // its first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, options.windowWidth, options.windowHeight,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (renderer->window_ == nullptr) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                         (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // With the software option this is skipped, and the null renderer_ falls into the same
    // software path as a failed driver.
    if (!options.software) {
        renderer->renderer_ = SDL_CreateRenderer(renderer->window_, -1, flags);
    }
    if (renderer->renderer_ == nullptr) {
        // No graphics driver: draw in software into the window.
        renderer->renderer_ = SDL_CreateRenderer(renderer->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer->renderer_ == nullptr) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer->renderer_, &info);
    // Taken from the renderer that was made, not from the option: the software fallback does not
    // ask for vsync, and PacesFrames must not claim a wait that never happens. If the query fails,
    // the zeroed info gives false.
    renderer->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    renderer->drawer_ = std::make_unique<SdlDrawer>(renderer->renderer_, renderer->resources_->Fonts(),
                                                    renderer->resources_->Art());
    SDL_StartTextInput();
    Engine::Clipboard::SetBackend(std::make_shared<SdlClipboard>());
    SdlRenderer* raw = renderer.get();
    // The hook holds a bare pointer. It stays valid because the object lives on the heap and its
    // destructor disposes the hook first.
    renderer->pollHook_ =
        Engine::Application::AddFrameHook(Engine::HookPhase::PollEvents, [raw] { raw->PollEvents(); });
    return renderer;
}

uint32_t SdlRenderer::WindowId() const {
    return SDL_GetWindowID(window_);
}

SdlRenderer::~SdlRenderer() {
    const DriverAllocations driver;
    // The hook goes first, so no poll can reach a renderer that is being taken apart.
    pollHook_.Dispose();
    Engine::Clipboard::SetBackend(nullptr);
    // The drawer's textures belong to the SDL renderer, so it must go before renderer_, and
    // renderer_ before its window. The null checks below serve a Create that stopped halfway.
    drawer_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

void SdlRenderer::PollEvents() {
    const DriverAllocations driver;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                Engine::Application::Quit();
                break;
            case SDL_MOUSEMOTION:
                Input::InjectMouseMove(ToScreen(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Left is 0 and right is 1; the middle button and any side buttons all count as 2.
                const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                                   : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                             : 2;
                Input::InjectMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN,
                                         ToScreen(event.button.x, event.button.y));
                break;
            }
            case SDL_MOUSEWHEEL:
                Input::InjectScroll(
                    Vector2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat is dropped so that a held key is one press and one release. Typed
                // characters come separately through SDL_TEXTINPUT.
                if (event.key.repeat == 0) {
                    if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None) {
                        Input::InjectKey(key, event.type == SDL_KEYDOWN);
                    }
                }
                break;
            case SDL_TEXTINPUT:
                Input::InjectText(event.text.text);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Engine::ApplicationEvents::InjectFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Engine::ApplicationEvents::InjectFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        Engine::ApplicationEvents::InjectPause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        Engine::ApplicationEvents::InjectPause(false);
                        break;
                    // SDL normally sends SDL_QUIT as well when its last window closes, so one
                    // click can call Quit twice.
                    case SDL_WINDOWEVENT_CLOSE:
                        Engine::Application::Quit();
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

void SdlRenderer::DrawUnsafeMargins() {
    const auto safe = Engine::Screen::SafeArea();
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    // The safe area counts y up while SDL draws y down, so the top margin is what lies above YMax.
    // With a height of 1920 and YMax 1800 it is 120 pixels.
    const float top = static_cast<float>(height) - safe.YMax();
    const float bottom = safe.YMin();
    // Without blending the translucent bands would overwrite the UI below them with solid colour.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (top > 0) {
        // The notch: a dark pill in the middle of the top margin.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 90);
        const SDL_FRect band{0, 0, static_cast<float>(width), top};
        SDL_RenderFillRectF(renderer_, &band);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        // On a 1080 wide screen with a margin of 120, the pill starts at x = 324 and is 432 wide
        // and 96 high.
        const SDL_FRect notch{static_cast<float>(width) * 0.3F, 0, static_cast<float>(width) * 0.4F,
                              top * 0.8F};
        SDL_RenderFillRectF(renderer_, &notch);
    }
    if (bottom > 0) {
        // The home bar.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 60);
        const SDL_FRect band{0, static_cast<float>(height) - bottom, static_cast<float>(width), bottom};
        SDL_RenderFillRectF(renderer_, &band);
        SDL_SetRenderDrawColor(renderer_, 240, 240, 240, 230);
        // The bar never gets thinner than 4 pixels: a margin of 60 gives 9, while one of 20 would
        // give 3 and is raised to 4.
        const SDL_FRect bar{static_cast<float>(width) * 0.35F, static_cast<float>(height) - bottom * 0.55F,
                            static_cast<float>(width) * 0.3F, std::max(4.0F, bottom * 0.15F)};
        SDL_RenderFillRectF(renderer_, &bar);
    }
}

void SdlRenderer::Render() {
    // Set every frame, so a changed Screen size takes effect at once. It also makes SDL report
    // mouse positions in logical pixels, which ToScreen relies on.
    SDL_RenderSetLogicalSize(renderer_, Engine::Screen::Width(), Engine::Screen::Height());
    SDL_SetRenderDrawColor(renderer_, 12, 10, 18, 255);
    // The clear ignores the logical viewport, so it paints the letterbox bars too.
    SDL_RenderClear(renderer_);
    Ui::CanvasDrawer::BuildFrame(frame_);
    // Works on the lists BuildFrame has just filled, so it must run between building and drawing.
    DimPass::Apply(frame_);
    drawer_->Draw(frame_, nullptr);
    DrawUnsafeMargins();
    const DriverAllocations driver;
    SDL_RenderPresent(renderer_);
    // Eviction waits until the frame is presented, so textures it drew with are not dropped before
    // they are shown.
    drawer_->EndFrame();
}

}  // namespace Platform::Render
