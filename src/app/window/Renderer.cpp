#include "app/window/Renderer.h"

#include "app/window/WindowAssets.h"
#include "host/Camera.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace app {

namespace {

/// Why the SVG FILE gives SDL2_image no size to draw at, or nothing when it gives one: its root
/// element needs a width and a height, each from its own attribute or from the viewBox. SDL2_image
/// keeps the parsed image of an SVG without one (it reports "Couldn't parse SVG image" and never
/// frees it), so such a file is not handed to it at all.
std::optional<std::string> svgSizeProblem(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}}; // at most 64 KB: checked before
    const std::size_t start = text.find("<svg");
    const std::size_t end = start == std::string::npos ? start : text.find('>', start);
    if (end == std::string::npos) {
        return "an SVG without its <svg> element";
    }
    const std::string tag = text.substr(start, end - start);
    const auto attribute = [&tag](const std::string& name) -> std::optional<std::string> {
        for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
            const std::size_t eq = tag.find_first_not_of(" \t\r\n", at + name.size());
            if (std::isspace(static_cast<unsigned char>(tag[at - 1])) == 0 || eq == std::string::npos ||
                tag[eq] != '=') {
                continue;
            }
            const std::size_t open = tag.find_first_not_of(" \t\r\n", eq + 1);
            if (open == std::string::npos || (tag[open] != '"' && tag[open] != '\'')) {
                return std::nullopt;
            }
            const std::size_t close = tag.find(tag[open], open + 1);
            return close == std::string::npos ? std::nullopt
                                              : std::optional(tag.substr(open + 1, close - open - 1));
        }
        return std::nullopt;
    };
    const auto length = [&](const std::string& name) {
        const auto value = attribute(name);
        if (!value || value->find('%') != std::string::npos) {
            return 0.0;
        }
        return std::strtod(value->c_str(), nullptr);
    };
    double box[4] = {0, 0, 0, 0};
    if (const auto view = attribute("viewBox")) {
        const char* at = view->c_str();
        for (double& v : box) {
            char* next = nullptr;
            v = std::strtod(at, &next);
            at = next;
            while (*at == ',' || std::isspace(static_cast<unsigned char>(*at)) != 0) {
                ++at;
            }
        }
    }
    if ((length("width") > 0 || box[2] > 0) && (length("height") > 0 || box[3] > 0)) {
        return std::nullopt;
    }
    return "an SVG without a width and a height";
}

constexpr double kPixelsPerUnit = host::Camera::kPixelsPerUnit;
constexpr int kMaxRaster = 2048;            ///< output pixels, the largest side an SVG is drawn at
constexpr std::uint64_t kPictureKeep = 600; ///< draws a picture stays cached unused
constexpr std::uint64_t kTextKeep = 120;    ///< draws a text stays cached unused

Uint8 channel(double v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}
SDL_Color toSdl(const host::Color& c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SurfacePtr makeSurface(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
}

/// A texture made from WIDTH x HEIGHT pixels that FN(x, y) gives as RGBA.
template <class Fn>
TexturePtr makeTexture(SDL_Renderer* r, int width, int height, bool smooth, const Fn& fn) {
    SurfacePtr s = makeSurface(width, height);
    if (!s) {
        return nullptr;
    }
    SDL_LockSurface(s.get());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < width; ++x) {
            const SDL_Color c = fn(x, y);
            row[x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
        }
    }
    SDL_UnlockSurface(s.get());
    TexturePtr t(SDL_CreateTextureFromSurface(r, s.get()));
    if (t) {
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return t;
}

bool isSvg(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

/// Every pixel of S is opaque but for its outermost ring, which a rasteriser may leave partly
/// covered where the picture's shape and the raster's differ by a fraction of a pixel (an SVG's
/// raster: 32 bits a pixel, with alpha).
bool isOpaque(const SDL_Surface& s) {
    const Uint32 alpha = s.format->Amask;
    if (s.format->BytesPerPixel != 4 || alpha == 0 || s.w < 3 || s.h < 3) {
        return false;
    }
    for (int y = 1; y + 1 < s.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * s.pitch);
        for (int x = 1; x + 1 < s.w; ++x) {
            if ((row[x] & alpha) != alpha) {
                return false;
            }
        }
    }
    return true;
}

void setTint(SDL_Texture* t, SDL_Color c) {
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
}

} // namespace

Renderer::Renderer(SDL_Renderer* sdl, host::Engine& engine) : sdl_(sdl), engine_(engine) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    white_ = makeTexture(sdl_, 1, 1, false, [](int, int) { return SDL_Color{255, 255, 255, 255}; });
    checker_ = makeTexture(sdl_, 8, 8, false, [](int x, int y) {
        return ((x / 2 + y / 2) % 2 == 0) ? SDL_Color{255, 0, 255, 255} : SDL_Color{24, 24, 24, 255};
    });
    constexpr int kSprite = 64;
    auto unit = [](int i) { return (i + 0.5) / (kSprite / 2.0) - 1.0; };
    dot_ = makeTexture(sdl_, kSprite, kSprite, true, [&](int x, int y) {
        const double r = std::hypot(unit(x), unit(y));
        const double a = r >= 1 ? 0 : std::pow(1 - r * r, 1.5);
        return SDL_Color{255, 255, 255, channel(a)};
    });
    star_ = makeTexture(sdl_, kSprite, kSprite, true, [&](int x, int y) {
        const double u = std::abs(unit(x));
        const double v = std::abs(unit(y));
        const double core = std::exp(-(u * u + v * v) * 14);
        const double rays =
            std::exp(-u * 16) * std::max(0.0, 1 - v) + std::exp(-v * 16) * std::max(0.0, 1 - u);
        return SDL_Color{255, 255, 255, channel(core + rays)};
    });
    openFaces();
}

void Renderer::openFaces() {
    if (TTF_WasInit() == 0) {
        return;
    }
    for (const TextFace face : kTextFaces) {
        TTF_Font*& font = faces_[static_cast<std::size_t>(face)];
        if (font != nullptr) {
            continue;
        }
        if (const auto file = findFace(engine_.loader().assetsDir(), face)) {
            font = TTF_OpenFont(file->string().c_str(), 32);
        }
        // A missing CJK face is said when a text needs it (a game in English never does).
        if (font == nullptr && face == TextFace::Latin) {
            logOnce("font", "Cannot open the font " + std::string(faceFile(face)) + ": texts are not drawn");
        }
    }
}

bool Renderer::hasFace(TextFace face) const {
    return faces_[static_cast<std::size_t>(face)] != nullptr;
}

void Renderer::filesArrived() {
    openFaces();
    // A picture asked for before its file came is looked for again.
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.failed && !entry.second.texture; });
}

Renderer::~Renderer() {
    pictures_.clear();
    texts_.clear();
    for (TTF_Font* font : faces_) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
}

void Renderer::advance() {
    particles_.advance(engine_, 1.0 / host::Engine::kFramesPerSecond);
}

double Renderer::outputScale() const {
    if (SDL_GetRenderTarget(sdl_) != nullptr) {
        return 1;
    }
    float sx = 1;
    float sy = 1;
    SDL_RenderGetScale(sdl_, &sx, &sy);
    const double s = std::min(sx, sy);
    return s > 0 ? s : 1;
}

void Renderer::draw() {
    ++drawn_;
    scale_ = outputScale();
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    fillRect({0, 0, host::Camera::kViewWidth, host::Camera::kViewHeight}, kBackground);
    // What an opaque picture over the whole view hides is not drawn (nor rasterised): a loading
    // panel over a scene's first frames makes that frame cheap, and the scene's pictures are made
    // ahead while the panel shows. Of the pictures over the whole view, only the last opaque one
    // is rasterised to find it (it is drawn anyway), looking from the last one back.
    std::vector<std::pair<std::size_t, const host::Object*>> covers;
    std::size_t at = 0;
    engine_.world().forEachInDrawingOrder([&](const host::Object& object) {
        if (!object.activeSelf() || object.destroyed()) {
            return false;
        }
        if (coversView(object, false)) {
            covers.emplace_back(at, &object);
        }
        ++at;
        return true;
    });
    const auto cover = std::find_if(covers.rbegin(), covers.rend(),
                                    [this](const auto& c) { return coversView(*c.second, true); });
    const std::size_t hidden = cover != covers.rend() ? cover->first : 0;
    at = 0;
    engine_.world().forEachInDrawingOrder([&](const host::Object& object) {
        if (at >= hidden) {
            return drawObject(object);
        }
        if (!object.activeSelf() || object.destroyed()) {
            return false;
        }
        ++at;
        return true;
    });
    // Overlays: the advert banners, the parental gate, a full-screen advert.
    for (Overlay* layer : overlays_.layers()) {
        if (layer->visible()) {
            layer->draw(*this);
        }
    }
    if (drawn_ % 120 == 0) {
        evictUnused();
    }
}

SurfacePtr Renderer::capture() {
    constexpr int w = host::Camera::kViewWidth;
    constexpr int h = host::Camera::kViewHeight;
    if (!target_) {
        target_.reset(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h));
        if (!target_) {
            logOnce("target", std::string("Cannot make a screenshot target: ") + SDL_GetError());
            return nullptr;
        }
    }
    SDL_Texture* before = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, target_.get());
    draw();
    SurfacePtr shot = makeSurface(w, h);
    if (shot && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
        shot.reset();
    }
    SDL_SetRenderTarget(sdl_, before);
    return shot;
}

bool Renderer::drawObject(const host::Object& object) {
    if (!object.activeSelf() || object.destroyed()) {
        return false; // nothing under it shows either
    }
    if (const host::Image* image = object.find<host::Image>(); image && image->enabled) {
        drawImage(object, *image);
    }
    if (const host::Text* text = object.find<host::Text>(); text && text->enabled) {
        drawTextOf(object, *text);
    }
    if (object.find<host::Particles>() != nullptr) {
        particles_.draw(sdl_, object, {dot_.get(), star_.get()});
    }
    return true;
}

bool Renderer::coversView(const host::Object& object, bool opaque) {
    const host::Image* image = object.find<host::Image>();
    if (image == nullptr || !image->enabled || image->picture.empty() || toSdl(image->color).a != 255 ||
        std::fmod(std::abs(object.worldRotation()), 360.0) > 1e-6) {
        return false;
    }
    const host::Vec3 scale = object.lossyScale();
    const double w = image->size.x * std::abs(scale.x) * kPixelsPerUnit;
    const double h = image->size.y * std::abs(scale.y) * kPixelsPerUnit;
    const host::Vec2 c = engine_.camera().worldToScreen(object.worldPosition());
    // Within less than half an output pixel: the pixels at the view's edge are still covered.
    const double slack = 0.4 / scale_;
    if (c.x - w / 2 > slack || c.y - h / 2 > slack || c.x + w / 2 < host::Camera::kViewWidth - slack ||
        c.y + h / 2 < host::Camera::kViewHeight - slack) {
        return false;
    }
    if (!opaque) {
        return true;
    }
    if (picture(image->picture, w * scale_, h * scale_) == nullptr) {
        return false;
    }
    return pictures_[image->picture].opaque;
}

void Renderer::drawImage(const host::Object& object, const host::Image& image) {
    const host::Vec3 scale = object.lossyScale();
    const double w = image.size.x * std::abs(scale.x) * kPixelsPerUnit;
    const double h = image.size.y * std::abs(scale.y) * kPixelsPerUnit;
    const SDL_Color tint = toSdl(image.color);
    if (w < 0.25 || h < 0.25 || tint.a == 0) {
        return;
    }
    const host::Vec2 c = engine_.camera().worldToScreen(object.worldPosition());
    const double reach = std::hypot(w, h) / 2;
    if (c.x + reach < 0 || c.y + reach < 0 || c.x - reach > host::Camera::kViewWidth ||
        c.y - reach > host::Camera::kViewHeight) {
        return;
    }
    const SDL_FRect dst{static_cast<float>(c.x - w / 2), static_cast<float>(c.y - h / 2),
                        static_cast<float>(w), static_cast<float>(h)};
    // The world turns counter-clockwise with y up; the screen's y runs down.
    const double angle = -object.worldRotation();
    const auto flip = static_cast<SDL_RendererFlip>((scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (scale.y < 0 ? SDL_FLIP_VERTICAL : 0));
    SDL_Texture* tex = white_.get();
    if (!image.picture.empty()) {
        tex = picture(image.picture, w * scale_, h * scale_);
        if (tex == nullptr) {
            drawPlaceholder(dst, angle);
            return;
        }
    }
    setTint(tex, tint);
    copyVisible(tex, dst, angle, flip);
}

void Renderer::copyVisible(SDL_Texture* tex, const SDL_FRect& dst, double angleDeg, SDL_RendererFlip flip) {
    // A picture many times the view's size would cost a software renderer memory in proportion
    // to its whole size: only the part on screen is copied, and a turned one that large not at all.
    constexpr float kLarge = 4 * host::Camera::kViewWidth;
    if (dst.w <= kLarge && dst.h <= kLarge) {
        SDL_RenderCopyExF(sdl_, tex, nullptr, &dst, angleDeg, nullptr, flip);
        return;
    }
    if (std::fmod(std::abs(angleDeg), 360.0) > 1e-6 || flip != SDL_FLIP_NONE) {
        return;
    }
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const float x0 = std::max(dst.x, 0.0F);
    const float y0 = std::max(dst.y, 0.0F);
    const float x1 = std::min(dst.x + dst.w, static_cast<float>(host::Camera::kViewWidth));
    const float y1 = std::min(dst.y + dst.h, static_cast<float>(host::Camera::kViewHeight));
    if (x1 <= x0 || y1 <= y0 || tw <= 0 || th <= 0) {
        return;
    }
    // Along each axis, the texels on screen and where they go. Where a texel is larger than the
    // view, at most two show, each cut to the view (a texel is one colour along it); else the
    // whole texels that cover the view go together, at most two texels past it.
    struct Span {
        int src0, src1;
        float dst0, dst1;
    };
    const auto spans = [](double from, double size, int pixels, double view) {
        const double per = size / pixels;
        const int first = static_cast<int>(std::clamp(std::floor(-from / per), 0.0, pixels - 1.0));
        const int last =
            static_cast<int>(std::clamp(std::ceil((view - from) / per), first + 1.0, 1.0 * pixels));
        const auto at = [&](int t) { return static_cast<float>(from + t * per); };
        std::vector<Span> out;
        if (per > view) {
            for (int t = first; t < last; ++t) {
                out.push_back(
                    {t, t + 1, std::max(at(t), 0.0F), std::min(at(t + 1), static_cast<float>(view))});
            }
        } else {
            out.push_back({first, last, at(first), at(last)});
        }
        return out;
    };
    for (const Span& x : spans(dst.x, dst.w, tw, host::Camera::kViewWidth)) {
        for (const Span& y : spans(dst.y, dst.h, th, host::Camera::kViewHeight)) {
            const SDL_Rect src{x.src0, y.src0, x.src1 - x.src0, y.src1 - y.src0};
            const SDL_FRect part{x.dst0, y.dst0, x.dst1 - x.dst0, y.dst1 - y.dst0};
            if (part.w > 0 && part.h > 0) {
                SDL_RenderCopyF(sdl_, tex, &src, &part);
            }
        }
    }
}

void Renderer::drawPlaceholder(const SDL_FRect& dst, double angleDeg) {
    SDL_Texture* tex = checker_.get();
    setTint(tex, {255, 255, 255, 255});
    copyVisible(tex, dst, angleDeg, SDL_FLIP_NONE);
}

void Renderer::drawTextOf(const host::Object& object, const host::Text& text) {
    const double px = text.size * std::abs(object.lossyScale().y) * kPixelsPerUnit;
    if (px < 1 || text.text.empty()) {
        return;
    }
    const std::string_view words = tr(text.text);
    host::Vec2 at = engine_.camera().worldToScreen(object.worldPosition());
    if (text.alignLeft) {
        at.x += textSize(words, px).first / 2;
    }
    drawText(words, px, at, toSdl(text.color), -object.worldRotation(), text.alignLeft);
}

void Renderer::drawText(std::string_view text, double pixelSize, host::Vec2 centre, SDL_Color color,
                        double angleDeg, bool linesLeft) {
    if (text.empty() || color.a == 0) {
        return;
    }
    const std::string_view language = engine_.words().current().code;
    if (const auto lines = linesByFace(text, language); lines.size() > 1) {
        // Lines in different faces (a Polish word over a Japanese name): each line on its own, the
        // lines as far apart as the Latin face sets them.
        const double skip = lineSkip(pixelSize);
        const double left = centre.x - textSize(text, pixelSize).first / 2;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double y =
                centre.y + (static_cast<double>(i) + 0.5 - static_cast<double>(lines.size()) / 2) * skip;
            const double x = linesLeft ? left + textSize(lines[i], pixelSize).first / 2 : centre.x;
            drawText(lines[i], pixelSize, {x, y}, color, angleDeg);
        }
        return;
    }
    const TextFace face = faceFor(text, language);
    TTF_Font* font = faces_[static_cast<std::size_t>(face)];
    if (font == nullptr) {
        if (face != TextFace::Latin && TTF_WasInit() != 0) {
            logOnce("font " + std::string(faceFile(face)), "Cannot open the font " +
                                                               std::string(faceFile(face)) +
                                                               ": Japanese and Chinese texts are not drawn");
        }
        return;
    }
    const int pt = static_cast<int>(std::clamp(std::lround(pixelSize * scale_), 4L, 512L));
    auto key = std::make_tuple(std::string(drawableText(text)), pt,
                               static_cast<int>(face) * 2 + (linesLeft ? 1 : 0));
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextImage image;
        const std::string& drawn = std::get<0>(key);
        // A text too large to draw at its size is drawn smaller, or not at all.
        const int fits = fittingPointSize(font, drawn, pt);
        if (fits == 0) {
            texts_.emplace(std::move(key), std::move(image));
            return;
        }
        TTF_SetFontSize(font, fits);
        TTF_SetFontWrappedAlign(font, linesLeft ? TTF_WRAPPED_ALIGN_LEFT : TTF_WRAPPED_ALIGN_CENTER);
        SurfacePtr s(TTF_RenderUTF8_Blended_Wrapped(font, drawn.c_str(), {255, 255, 255, 255}, 0));
        if (s) {
            image.texture.reset(SDL_CreateTextureFromSurface(sdl_, s.get()));
            image.width = s->w;
            image.height = s->h;
            if (image.texture) {
                SDL_SetTextureBlendMode(image.texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(image.texture.get(), SDL_ScaleModeLinear);
            }
        }
        it = texts_.emplace(std::move(key), std::move(image)).first;
    }
    TextImage& image = it->second;
    image.used = drawn_;
    if (!image.texture) {
        return;
    }
    const double w = image.width / scale_;
    const double h = image.height / scale_;
    const SDL_FRect dst{static_cast<float>(centre.x - w / 2), static_cast<float>(centre.y - h / 2),
                        static_cast<float>(w), static_cast<float>(h)};
    setTint(image.texture.get(), color);
    SDL_RenderCopyExF(sdl_, image.texture.get(), nullptr, &dst, angleDeg, nullptr, SDL_FLIP_NONE);
}

std::string_view Renderer::tr(std::string_view text) const {
    return engine_.words().tr(text);
}

double Renderer::sizeWithin(std::string_view text, double pixelSize, double maxWidth) {
    const double width = textSize(text, pixelSize).first;
    return width > maxWidth ? pixelSize * maxWidth / width : pixelSize;
}

double Renderer::lineSkip(double pixelSize) {
    TTF_Font* font = faces_[static_cast<std::size_t>(TextFace::Latin)];
    const int pt = static_cast<int>(std::clamp(std::lround(pixelSize * scale_), 4L, 512L));
    if (font == nullptr || TTF_SetFontSize(font, pt) != 0) {
        return pixelSize;
    }
    return TTF_FontLineSkip(font) / scale_;
}

std::pair<double, double> Renderer::textSize(std::string_view text, double pixelSize) {
    const std::string_view language = engine_.words().current().code;
    if (const auto lines = linesByFace(text, language); lines.size() > 1) {
        double widest = 0;
        for (const std::string_view line : lines) {
            widest = std::max(widest, textSize(line, pixelSize).first);
        }
        return {widest, static_cast<double>(lines.size()) * lineSkip(pixelSize)};
    }
    TTF_Font* font = faces_[static_cast<std::size_t>(faceFor(text, language))];
    const int pt = static_cast<int>(std::clamp(std::lround(pixelSize * scale_), 4L, 512L));
    if (font == nullptr || text.empty() || TTF_SetFontSize(font, pt) != 0) {
        return {0, 0};
    }
    double widest = 0;
    int lines = 0;
    for (std::size_t from = 0; from <= text.size(); ++lines) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        int w = 0;
        int h = 0;
        const std::string line(text.substr(from, end - from));
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) {
            widest = std::max(widest, static_cast<double>(w));
        }
        from = end + 1;
    }
    return {widest / scale_, lines * TTF_FontLineSkip(font) / scale_};
}

void Renderer::fillRect(const SDL_FRect& rect, SDL_Color color) {
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(sdl_, &rect);
}

void Renderer::outlineRect(const SDL_FRect& rect, SDL_Color color, float thickness) {
    fillRect({rect.x, rect.y, rect.w, thickness}, color);
    fillRect({rect.x, rect.y + rect.h - thickness, rect.w, thickness}, color);
    fillRect({rect.x, rect.y + thickness, thickness, rect.h - 2 * thickness}, color);
    fillRect({rect.x + rect.w - thickness, rect.y + thickness, thickness, rect.h - 2 * thickness}, color);
}

SDL_Texture* Renderer::picture(const std::string& path, double needW, double needH) {
    Picture& p = pictures_[path];
    p.used = drawn_;
    if (p.failed) {
        return nullptr;
    }
    if (p.file.empty()) {
        const auto file = findAsset(engine_.loader().assetsDir(), path);
        if (!file) {
            p.failed = true;
            logOnce("picture:" + path, "Missing picture: " + path);
            return nullptr;
        }
        const PictureCheck check = checkPicture(*file);
        if (check.problem) {
            p.failed = true; // drawn as the placeholder
            logOnce("picture:" + path, "Picture " + path + " is not drawn: " + *check.problem);
            return nullptr;
        }
        p.svg = isSvg(*file);
        if (const auto sizeless = p.svg ? svgSizeProblem(*file) : std::nullopt) {
            p.failed = true;
            logOnce("picture:" + path, "Picture " + path + " is not drawn: " + *sizeless);
            return nullptr;
        }
        p.file = *file;
        p.svgWeight = check.svgWeight;
    }
    if (p.svg) {
        // SVG is drawn at the size it shows at, and drawn again when it grows well past that,
        // within the work its weight allows (one held at that size is not drawn again).
        if (!p.texture || needW > p.width || needH > p.height) {
            const int w = std::clamp(static_cast<int>(std::ceil(needW * 1.25)), 16, kMaxRaster);
            const int h = std::clamp(static_cast<int>(std::ceil(needH * 1.25)), 16, kMaxRaster);
            const auto [rw, rh] = svgRasterSize(p.svgWeight, std::max(w, p.width), std::max(h, p.height));
            if (!p.texture || rw > p.width || rh > p.height) {
                rasterise(p, rw, rh);
            }
        }
    } else if (!p.texture) {
        SurfacePtr s(IMG_Load(p.file.string().c_str()));
        if (s) {
            p.texture.reset(SDL_CreateTextureFromSurface(sdl_, s.get()));
            ++made_;
        }
        if (!p.texture) {
            p.failed = true;
            logOnce("picture:" + path, "Cannot read picture " + path + ": " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(p.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture.get(), SDL_ScaleModeLinear);
    }
    return p.texture.get();
}

void Renderer::rasterise(Picture& p, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(p.file.string().c_str(), "rb");
    SurfacePtr s(rw != nullptr ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr);
    if (rw != nullptr) {
        SDL_RWclose(rw);
    }
    TexturePtr t(s ? SDL_CreateTextureFromSurface(sdl_, s.get()) : nullptr);
    if (!t) {
        if (!p.texture) {
            p.failed = true;
            logOnce("picture:" + p.file.string(),
                    "Cannot read picture " + p.file.filename().string() + ": " + SDL_GetError());
        }
        p.width = std::max(p.width, width); // do not try that size again every frame
        p.height = std::max(p.height, height);
        return;
    }
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    p.texture = std::move(t);
    p.opaque = isOpaque(*s);
    ++made_;
    // The SVG keeps its own shape inside the asked box; remember the box, so a picture whose
    // shape differs from its image's is not drawn again every frame.
    p.width = width;
    p.height = height;
}

bool Renderer::prepareAhead(double budgetSeconds) {
    if (engine_.filesArriving()) {
        return true; // the other scenes' files are not all in yet
    }
    if (!aheadStarted_) {
        aheadStarted_ = true;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(engine_.loader().scenesDir(), ec)) {
            const auto& file = entry.path();
            if (file.extension() == ".json" && file.stem() != "game" && file.stem() != engine_.sceneName()) {
                scenesAhead_.push_back(file.stem().string());
            }
        }
        // Taken from the back: the scene on screen first, then the others by name.
        std::sort(scenesAhead_.rbegin(), scenesAhead_.rend());
        if (!engine_.sceneName().empty()) {
            scenesAhead_.push_back(engine_.sceneName());
        }
        sceneAhead_ = engine_.sceneName();
    }
    if (engine_.sceneName() != sceneAhead_) {
        // The scene left was built ahead and started: it is built again, for the way back.
        if (!sceneAhead_.empty()) {
            scenesAhead_.push_back(sceneAhead_);
        }
        sceneAhead_ = engine_.sceneName();
    }
    scale_ = outputScale();
    const auto start = std::chrono::steady_clock::now();
    do {
        if (!jobsAhead_.empty()) {
            const AheadJob job = std::move(jobsAhead_.back());
            jobsAhead_.pop_back();
            sizesAhead_.erase(job.path);
            if (picture(job.path, job.width, job.height) != nullptr) {
                pictures_[job.path].ahead = true;
            }
        } else if (!scenesAhead_.empty()) {
            const std::string name = std::move(scenesAhead_.back());
            scenesAhead_.pop_back();
            planScene(name);
        } else {
            return false;
        }
    } while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < budgetSeconds);
    return !jobsAhead_.empty() || !scenesAhead_.empty();
}

void Renderer::planScene(const std::string& name) {
    const host::SceneFile* built = engine_.buildAhead(name);
    if (built == nullptr) {
        return; // a scene the loader rejects shows nothing; loading it says why
    }
    // Every picture of the scene, shown now or later, at the size its placement gives it.
    auto visit = [&](const host::Object& o, const auto& self) -> void {
        if (const host::Image* image = o.find<host::Image>(); image != nullptr && !image->picture.empty()) {
            const host::Vec3 scale = o.lossyScale();
            const double w = image->size.x * std::abs(scale.x) * kPixelsPerUnit * scale_;
            const double h = image->size.y * std::abs(scale.y) * kPixelsPerUnit * scale_;
            if (w >= 0.25 && h >= 0.25) {
                auto [it, fresh] = sizesAhead_.try_emplace(image->picture, w, h);
                if (fresh) {
                    jobsAhead_.push_back({image->picture, w, h});
                } else {
                    it->second = {std::max(it->second.first, w), std::max(it->second.second, h)};
                }
            }
        }
        for (const auto& c : o.children()) {
            self(*c, self);
        }
    };
    const std::size_t first = jobsAhead_.size();
    for (const auto& root : built->roots) {
        visit(*root, visit);
    }
    // A picture's job asks for the largest size any scene queued it at; this scene's pictures
    // are made in drawing order.
    for (auto& job : jobsAhead_) {
        const auto& size = sizesAhead_[job.path];
        job.width = size.first;
        job.height = size.second;
    }
    std::reverse(jobsAhead_.begin() + static_cast<std::ptrdiff_t>(first), jobsAhead_.end());
}

void Renderer::logOnce(const std::string& key, std::string line) {
    if (logged_.insert(key).second) {
        engine_.log().write(std::move(line));
    }
}

void Renderer::evictUnused() {
    std::erase_if(pictures_,
                  [&](const auto& kv) { return !kv.second.ahead && kv.second.used + kPictureKeep < drawn_; });
    std::erase_if(texts_, [&](const auto& kv) { return kv.second.used + kTextKeep < drawn_; });
}

} // namespace app
