#pragma once

// Draws the engine's scene into an SDL renderer, in view pixels of the 1280 x 720 view, in the
// world's drawing order (`World::forEachInDrawingOrder`): scene roots then kept roots, each object
// before its children, the last sibling on top but for a thing just carried, higher layers last.
// An object's picture is its image (size in local units times its world scale, centred on its
// world position, turned by its world rotation, tinted by its colour and alpha); then its
// text; then its particles. A picture that is missing or unreadable is drawn as a checkered
// placeholder and logged once. Overlays (the parental gate, adverts) are drawn last.

#include "app/window/RenderOverlay.h"
#include "app/window/RenderParticles.h"
#include "app/window/TextFaces.h"
#include "host/internal/Engine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace app {

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class Renderer {
public:
    /// The colour of the view where no picture covers it (the letterbox bars stay black).
    static constexpr SDL_Color kBackground{49, 77, 121, 255};

    Renderer(SDL_Renderer* sdl, host::Engine& engine);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// One frame of 1/60 s for what the front end animates itself (particles); call it after
    /// every engine frame.
    void advance();
    /// Clears the current target and draws the scene, then the overlays.
    void draw();
    /// Draws a frame into a 1280 x 720 target and reads it back (screenshots).
    SurfacePtr capture();

    /// Gets the pictures of every scene of the game ready before they show, so that no door a
    /// child goes through waits for its pictures: each step reads one scene's file for the sizes
    /// its pictures show at (the current scene first), or rasterises one picture at that size.
    /// Works for BUDGET seconds (at least one step) and returns false once everything is ready.
    /// Pictures made ready this way stay while the game runs.
    bool prepareAhead(double budgetSeconds);
    /// Opens the faces not open yet whose files are there.
    void openFaces();
    /// Whether FACE is open (a CJK face comes with the files a page fetches while the child plays).
    [[nodiscard]] bool hasFace(TextFace face) const;
    /// The game's files that were still arriving are all in (`host::Engine::setFilesArriving`):
    /// the faces not open yet are opened, and pictures not found before are looked for again.
    void filesArrived();
    /// Pictures rasterised or decoded so far (to tell that a frame had nothing left to make).
    [[nodiscard]] std::uint64_t picturesMade() const { return made_; }

    OverlayStack& overlays() { return overlays_; }
    [[nodiscard]] const ParticleField& particles() const { return particles_; }
    [[nodiscard]] SDL_Renderer* sdl() const { return sdl_; }

    // Drawing helpers for overlays, in view pixels.
    void fillRect(const SDL_FRect& rect, SDL_Color color);
    void outlineRect(const SDL_FRect& rect, SDL_Color color, float thickness);
    /// Text of PIXELSIZE centred on CENTRE (lines centred under each other, or LINESLEFT: lined up
    /// on the left).
    void drawText(std::string_view text, double pixelSize, host::Vec2 centre, SDL_Color color,
                  double angleDeg = 0, bool linesLeft = false);
    /// TEXT in the language in use (`host::Words`), for the words overlays draw.
    [[nodiscard]] std::string_view tr(std::string_view text) const;
    [[nodiscard]] const host::Words& words() const { return engine_.words(); }
    /// The width and height in view pixels that TEXT takes at PIXELSIZE (0 x 0 without a font).
    [[nodiscard]] std::pair<double, double> textSize(std::string_view text, double pixelSize);
    /// PIXELSIZE, or the smaller size at which TEXT is MAXWIDTH view pixels wide where it is wider
    /// (a label in a language of long words, on a button of fixed size).
    [[nodiscard]] double sizeWithin(std::string_view text, double pixelSize, double maxWidth);
    /// The distance between the lines of a text of PIXELSIZE, in view pixels.
    [[nodiscard]] double lineSkip(double pixelSize);

private:
    struct Picture {
        TexturePtr texture;
        int width = 0, height = 0; ///< raster size
        bool svg = false;
        double svgWeight = 0; ///< for the work of drawing it (`svgRasterSize`)
        bool failed = false;
        std::filesystem::path file;
        std::uint64_t used = 0;
        bool ahead = false;  ///< made ready for a scene ahead of time: kept, not evicted
        bool opaque = false; ///< its raster is opaque inside its outermost ring of pixels
    };
    /// A picture some scene shows, at the output pixels it needs there.
    struct AheadJob {
        std::string path;
        double width = 0;
        double height = 0;
    };
    struct TextImage {
        TexturePtr texture;
        int width = 0, height = 0;
        std::uint64_t used = 0;
    };

    /// Draws OBJECT's own picture, text and particles; false when it is hidden, with all under it.
    bool drawObject(const host::Object& object);
    /// Whether OBJECT's picture is drawn over the whole view, upright and untinted, and (OPAQUE)
    /// is opaque there: nothing drawn before it shows. Only OPAQUE rasterises the picture.
    bool coversView(const host::Object& object, bool opaque);
    void drawImage(const host::Object& object, const host::Image& image);
    void drawTextOf(const host::Object& object, const host::Text& text);
    void drawPlaceholder(const SDL_FRect& dst, double angleDeg);
    /// Copies TEX to DST, only the part inside the view when DST is many times its size.
    void copyVisible(SDL_Texture* tex, const SDL_FRect& dst, double angleDeg, SDL_RendererFlip flip);
    /// The texture of PICTURE rasterised for at least NEEDW x NEEDH output pixels, or null.
    SDL_Texture* picture(const std::string& path, double needW, double needH);
    void rasterise(Picture& p, int width, int height);
    void logOnce(const std::string& key, std::string line);
    void evictUnused();
    /// Builds scene NAME ahead for the engine (`Engine::buildAhead`) and queues its pictures at
    /// the sizes they show at.
    void planScene(const std::string& name);
    [[nodiscard]] double outputScale() const;

    SDL_Renderer* sdl_;
    host::Engine& engine_;
    OverlayStack overlays_;
    ParticleField particles_;
    TexturePtr white_;
    TexturePtr checker_;
    TexturePtr dot_;
    TexturePtr star_;
    TexturePtr target_;
    /// The faces, by `TextFace`; null where its file is missing.
    std::array<TTF_Font*, kTextFaces.size()> faces_{};
    std::map<std::string, Picture> pictures_;
    /// By text, point size, and face and alignment.
    std::map<std::tuple<std::string, int, int>, TextImage> texts_;
    std::set<std::string> logged_;
    std::uint64_t drawn_ = 0;
    std::uint64_t made_ = 0;
    bool aheadStarted_ = false;
    std::vector<std::string> scenesAhead_; ///< scenes still to be built and their pictures found
    std::string sceneAhead_;               ///< the scene on screen when the last ones were queued
    std::vector<AheadJob> jobsAhead_;      ///< pictures still to be made, the next one last
    std::map<std::string, std::pair<double, double>> sizesAhead_; ///< the largest size queued
    double scale_ = 1; ///< output pixels per view pixel, while drawing
};

} // namespace app
