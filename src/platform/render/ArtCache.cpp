/*
 * Finds or makes the texture for a picture at a wanted size, reading each SVG file once and
 * keeping its rasters, turned drawings and upright pixels together in one entry per key. Requests
 * look for a kept raster first, and new pixels come from `surface`, which rasterizes, hands over a
 * prepared surface, or merely notes the wish while gathering. A frame can thus be asked for once
 * between startGathering and rasterizeGathered, then again to pick up what the threads made. The
 * frame number passed in marks what is in use, and evictOlderThan frees the rest.
 */
#include "platform/render/ArtCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include "platform/Log.h"
#include "platform/render/ArgbImage.h"
#include "platform/render/Downscale.h"
#include "platform/render/ReadableTexture.h"
#include "platform/render/StretchedSvg.h"

namespace hexpop {

namespace {

SDL_Surface* svgSurface(const std::string& source, int width, int height) {
    const std::optional<std::string> stretched = stretchedSvg(source, width, height);
    const std::string& bytes = stretched ? *stretched : source;
    // SDL reads this memory in place without copying it, so `bytes` must outlive `rw`; it refers
    // to one of two strings that both last until the return.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    return surface;
}

// The cores this process may run on, which a launch may have narrowed.
unsigned usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
    // hardware_concurrency may answer 0 when it does not know.
    return std::max(std::thread::hardware_concurrency(), 1u);
}

// 0 is an empty memo's.
std::uint64_t newMemoId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

int quantizePixels(float pixels) {
    int n = static_cast<int>(std::ceil(std::clamp(pixels, 1.f, 4096.f)));
    // 16 steps per octave: at most about 6 % larger than asked, so down-scaling keeps it crisp.
    int step = 1;
    while (step * 32 <= n)
        step *= 2;
    // Rounds up to a multiple of `step`: 101 has step 4 and becomes 104, while 100 stays 100. The
    // clamp to 4096 still holds, as 4096 is itself a multiple of its step, 256.
    return (n + step - 1) / step * step;
}

ArtCache::ArtCache(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)), memoId_(newMemoId()) {}

ArtCache::~ArtCache() {
    // Textures belong to the renderer, so the cache has to be destroyed while the renderer still
    // exists.
    clearRasters();
}

void ArtCache::setFolder(std::filesystem::path folder) {
    if (folder == folder_) return;
    // Must come before `arts_` is emptied, since the entries hold plain texture handles that
    // nothing else would free.
    clearRasters();
    gathered_.clear();
    // These slots, like `gathered_`, point into `arts_` and would dangle once it is cleared.
    recent_.fill({});
    arts_.clear();
    // A new id makes every memo filled so far miss, so none of their pointers to the cleared
    // entries is followed.
    memoId_ = newMemoId();
    folder_ = std::move(folder);
}

ArtCache::Art& ArtCache::art(const std::string& key, ArtMemo* memo) {
    if (!memo) return art(key);
    // The key is not compared here, so one memo must serve one key only. The pointer stays good as
    // `arts_` grows, because an unordered_map does not move its elements when it rehashes.
    if (memo->cache == memoId_) return *static_cast<Art*>(memo->art);
    Art& found = art(key);
    *memo = {memoId_, &found};
    return found;
}

ArtCache::Art& ArtCache::art(const std::string& key) {
    // Nodes lie hundreds of bytes apart, a multiple of some power of two: the address is mixed
    // (Fibonacci hashing) so that its high bits pick the slot, not the few low ones that differ.
    constexpr std::size_t kSlots = std::tuple_size_v<decltype(recent_)>;
    static_assert(std::has_single_bit(kSlots));
    constexpr int kSlotBits = std::countr_zero(kSlots);
    const std::uint64_t mixed = std::bit_cast<std::uintptr_t>(&key) * 0x9E3779B97F4A7C15ull;
    // With 1024 slots, the top 10 bits of the product are the index.
    Recent& recent = recent_[static_cast<std::size_t>(mixed >> (64 - kSlotBits))];
    // The address alone proves nothing: another string may now live there, or the same one may
    // have changed its text.
    if (recent.key == &key && *recent.stored == key) return *recent.art;
    auto entry = arts_.try_emplace(key).first;
    recent = {&key, &entry->first, &entry->second};
    Art& art = entry->second;
    if (art.read) return art;
    // Set before reading, so that a missing file is not looked for again at each lookup.
    art.read = true;
    std::filesystem::path path = folder_ / (key + ".svg");
    if (std::ifstream in{path, std::ios::binary}) {
        std::ostringstream text;
        text << in.rdbuf();
        art.source = text.str();
    } else {
        // Said once per key: a missing image simply is not drawn.
        log::warning("art not found: " + path.string());
    }
    return art;
}

SDL_Texture* ArtCache::find(Art& art, int width, int height, std::uint64_t frame) {
    for (Raster& r : art.rasters)
        if (r.width == width && r.height == height) {
            // Being found counts as use and keeps the raster from the next eviction.
            r.lastUsed = frame;
            return r.texture;
        }
    return nullptr;
}

SDL_Texture* ArtCache::texture(const std::string& key, float pixelWidth, float pixelHeight,
                               std::uint64_t frame, ArtMemo* memo) {
    // Tried from cheapest to dearest: a raster of this size, a larger one averaged down, then the
    // SVG itself.
    const int w = quantizePixels(pixelWidth), h = quantizePixels(pixelHeight);
    Art& a = art(key, memo);
    if (SDL_Texture* t = find(a, w, h, frame)) return t;
    if (SDL_Texture* t = resampled(key, a, w, h, frame)) return t;
    return rasterize(key, a, w, h, frame);
}

SDL_Texture* ArtCache::resampled(const std::string& key, Art& art, int width, int height,
                                 std::uint64_t frame) {
    // The smallest raster at most twice as large each way: averaged down, it looks like the art
    // rasterized at this size, at a small part of the cost.
    const Raster* from = nullptr;
    // For a width of 60, a raster 100 wide will do but one 130 wide will not; the height must pass
    // the same test.
    for (const Raster& r : art.rasters)
        if (r.width >= width && r.height >= height && r.width <= 2 * width && r.height <= 2 * height &&
            (!from || r.width * r.height < from->width * from->height))
            from = &r;
    if (!from) return nullptr;
    SDL_Surface* surface = nullptr;
    if (TexturePixels pixels(from->texture); !pixels.empty())
        surface = downscaled(pixels.source(), width, height);
    if (!surface) return nullptr;
    SDL_Texture* texture = toTexture(key, art, surface);
    // May reallocate the vector that `from` points into, so `from` must not be used after this.
    if (texture) art.rasters.push_back({width, height, texture, frame});
    return texture;
}

bool ArtCache::wished(Art& art, const Turn& turn, std::uint64_t frame, bool inARow) {
    auto wish =
        std::find_if(art.wishes.begin(), art.wishes.end(), [&](const Wish& w) { return w.turn == turn; });
    if (wish == art.wishes.end()) {
        // A full list gives up the wish asked for longest ago, so sizes that change every frame
        // cannot make it grow without end.
        if (art.wishes.size() >= kMaxWishes)
            art.wishes.erase(std::min_element(art.wishes.begin(), art.wishes.end(),
                                              [](const Wish& a, const Wish& b) { return a.last < b.last; }));
        art.wishes.push_back({turn, 1, frame});
        return kFramesBeforeExact <= 1;
    }
    // Several draws of one picture in the same frame count once. Asked for in frames 10, 11 and
    // 13, the count goes 1, 2, 1 when it must be in a row, and 1, 2, 3 otherwise.
    if (wish->last != frame) {
        // Asked for in a row, or again and again however far apart.
        wish->frames = inARow && wish->last + 1 != frame ? 1 : wish->frames + 1;
        wish->last = frame;
    }
    if (wish->frames < kFramesBeforeExact) return false;
    // The count is done with once granted; if the raster is later evicted, counting starts afresh.
    art.wishes.erase(wish);
    return true;
}

SDL_Texture* ArtCache::exactTexture(const std::string& key, int width, int height, std::uint64_t frame,
                                    ArtMemo* memo) {
    Art& a = art(key, memo);
    if (SDL_Texture* t = find(a, width, height, frame)) return t;
    // Leaves before a wish is noted, so art without a source gathers none.
    if (!a.source) return nullptr;
    // A picture's first raster costs the same at any size; made exact, a picture that stands still
    // shows its final pixels from its first frame instead of changing them 8 frames later.
    const bool first = a.rasters.empty() && a.turned.empty();
    // Upright sizes share the wish list with turned drawings, told apart by their default corners.
    if (!first && !wished(a, Turn{width, height, {}, width, height}, frame, true)) return nullptr;
    return rasterize(key, a, width, height, frame);
}

SDL_Texture* ArtCache::turnedTexture(const std::string& key, int sourceWidth, int sourceHeight,
                                     const Corners& corners, int width, int height, std::uint64_t frame,
                                     bool atOnce, ArtMemo* memo) {
    Art& a = art(key, memo);
    const Turn turn{sourceWidth, sourceHeight, corners, width, height};
    for (TurnedRaster& r : a.turned)
        if (r.turn == turn) {
            r.lastUsed = frame;
            return r.texture;
        }
    // `atOnce` skips the counting altogether, so such a turn leaves no wish behind.
    if (!a.source || (!atOnce && !wished(a, turn, frame, false))) return nullptr;
    const PremultipliedImage* upright = uprightPixels(key, a, sourceWidth, sourceHeight, frame);
    if (!upright) return nullptr;
    SDL_Texture* texture = toTexture(key, a, turnedRaster(*upright, corners, width, height));
    // Stored with `atOnce`, as evictOlderThan gives these turns their own age limit.
    if (texture) a.turned.push_back({turn, texture, frame, atOnce});
    return texture;
}

SDL_Texture* ArtCache::turnedOnce(const std::string& key, int sourceWidth, int sourceHeight,
                                  const Corners& corners, int width, int height, int alpha,
                                  std::uint64_t frame) {
    Art& a = art(key);
    const Turn turn{sourceWidth, sourceHeight, corners, width, height};
    SDL_Surface* turned = nullptr;
    for (TurnedRaster& r : a.turned)
        if (r.turn == turn) {
            r.lastUsed = frame;
            // If the kept raster's pixels cannot be read, `turned` stays null and the picture is
            // turned anew below.
            if (TexturePixels pixels(r.texture); !pixels.empty())
                turned = fadedSurface(pixels.source(), alpha);
        }
    if (!turned) {
        const PremultipliedImage* upright = uprightPixels(key, a, sourceWidth, sourceHeight, frame);
        if (!upright) return nullptr;
        // The alpha is applied during the turn, so both ways arrive at an already faded surface.
        turned = turnedRaster(*upright, corners, width, height, alpha);
    }
    // Frees `turned` and passes a null on; the new texture is not kept in the cache, so evictions
    // never touch it.
    return blendedTexture(renderer_, turned);
}

const PremultipliedImage* ArtCache::uprightPixels(const std::string& key, Art& art, int width, int height,
                                                  std::uint64_t frame) {
    for (Upright& u : art.uprights)
        if (u.width == width && u.height == height) {
            u.lastUsed = frame;
            return &u.image;
        }
    SDL_Surface* upright = surface(key, art, width, height);
    if (!upright) return nullptr;
    PremultipliedImage image = premultiplied(*upright);
    SDL_FreeSurface(upright);
    if (image.pixels.empty()) return nullptr;
    art.uprights.push_back({width, height, std::move(image), frame});
    // Points into a vector, so it holds only until `uprights` next grows or is trimmed; callers
    // use it at once.
    return &art.uprights.back().image;
}

SDL_Surface* ArtCache::surface(const std::string& key, Art& art, int width, int height) {
    if (!art.source) return nullptr;
    // Each picture is noted once, at the first size asked for; a second size is made later by its
    // own draw.
    if (gathering_) {
        if (std::none_of(gathered_.begin(), gathered_.end(),
                         [&](const Prepared& p) { return p.art == &art; }))
            gathered_.push_back({&art, width, height, nullptr});
        // Null here does not mean failure: toTexture passes it on without dropping the source, so
        // the later draw can still succeed.
        return nullptr;
    }
    for (auto p = prepared_.begin(); p != prepared_.end(); ++p)
        if (p->art == &art && p->width == width && p->height == height) {
            SDL_Surface* made = p->surface;
            // Ownership moves to the caller, and with the entry gone dropPrepared cannot free the
            // surface a second time.
            prepared_.erase(p);
            return made;
        }
    SDL_Surface* surface = svgSurface(*art.source, width, height);
    if (!surface) {
        log::warning("art could not be rasterized: " + key + " (" + SDL_GetError() + ")");
        art.source.reset();  // not tried again every frame
    }
    return surface;
}

SDL_Texture* ArtCache::toTexture(const std::string& key, Art& art, SDL_Surface* surface) {
    // The cause was dealt with in `surface` or the turn, so nothing is logged or reset here.
    if (!surface) return nullptr;
    // Has to be asked before the surface is freed below. toTexture owns the surface from here on,
    // whether or not a texture comes of it.
    const bool opaque = isOpaque(*surface);
    SDL_Texture* texture = readableTexture(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        log::warning("art could not be rasterized: " + key + " (" + SDL_GetError() + ")");
        art.source.reset();
        return nullptr;
    }
    // A picture without any transparent pixel is copied rather than blended, which is much faster
    // for the software renderer (a full-screen background is the biggest picture of a frame).
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* ArtCache::rasterize(const std::string& key, Art& art, int width, int height,
                                 std::uint64_t frame) {
    SDL_Texture* texture = toTexture(key, art, surface(key, art, width, height));
    // Failures are not stored, so `rasters` holds no null texture.
    if (texture) art.rasters.push_back({width, height, texture, frame});
    return texture;
}

bool ArtCache::isOpaque(SDL_Surface& surface) {
    if (!surface.format->Amask) return true;
    // Where the pixels cannot be read simply, the answer is false: blending an opaque picture
    // still looks right and only costs time, while copying a transparent one would show wrongly.
    if (SDL_MUSTLOCK(&surface)) return false;
    const int bytes = surface.format->BytesPerPixel;
    if (bytes != 4) return false;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint32*>(
            static_cast<const void*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch));
        for (int x = 0; x < surface.w; ++x)
            if ((row[x] & surface.format->Amask) != surface.format->Amask) return false;
    }
    return true;
}

void ArtCache::evictOlderThan(std::uint64_t oldestFrameKept, std::uint64_t oldestAtOnceKept) {
    for (auto& [key, art] : arts_) {
        std::erase_if(art.rasters, [&](const Raster& r) {
            // The limit itself is kept: with an oldest frame of 90, a raster last used in 90 stays
            // and one from 89 goes. The texture is destroyed inside the test, which erase_if
            // applies once to each element.
            if (r.lastUsed >= oldestFrameKept) return false;
            SDL_DestroyTexture(r.texture);
            return true;
        });
        std::erase_if(art.turned, [&](const TurnedRaster& r) {
            if (r.lastUsed >= (r.atOnce ? oldestAtOnceKept : oldestFrameKept)) return false;
            SDL_DestroyTexture(r.texture);
            return true;
        });
        // Uprights and wishes hold no SDL handles, so erasing them is enough.
        std::erase_if(art.uprights, [&](const Upright& u) { return u.lastUsed < oldestFrameKept; });
        std::erase_if(art.wishes, [&](const Wish& w) { return w.last < oldestFrameKept; });
    }
}

void ArtCache::startGathering() {
    gathering_ = true;
    gathered_.clear();
}

void ArtCache::rasterizeGathered() {
    // Switched off first, so that draws from now on get real surfaces again.
    gathering_ = false;
    std::vector<Prepared> jobs = std::move(gathered_);
    gathered_.clear();
    // The largest first, so that no thread is left alone with a large one at the end.
    std::sort(jobs.begin(), jobs.end(),
              [](const Prepared& a, const Prepared& b) { return a.width * a.height > b.width * b.height; });
    std::atomic<std::size_t> next{0};
    auto work = [&jobs, &next] {
        // fetch_add gives each index to one thread only, so each `surface` has a single writer and
        // needs no lock.
        for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();)
            jobs[i].surface = svgSurface(*jobs[i].art->source, jobs[i].width, jobs[i].height);
    };
    std::vector<std::thread> helpers;
    // The calling thread works too, hence the loop from 1: five jobs on four cores start three
    // helpers.
    const std::size_t threads = std::min<std::size_t>(jobs.size(), usableCores());
    for (std::size_t i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // fewer threads, the same rasters
        }
    }
    work();
    // The helpers use `jobs` and `next` by reference, so all must finish before the surfaces are
    // read and these locals go.
    for (std::thread& helper : helpers)
        helper.join();
    // A picture that failed is tried again by its draw, which reports it.
    for (const Prepared& job : jobs)
        if (job.surface) prepared_.push_back(job);
}

void ArtCache::dropPrepared() {
    for (const Prepared& p : prepared_)
        SDL_FreeSurface(p.surface);
    // Emptied so that a later draw cannot be handed a freed surface.
    prepared_.clear();
}

void ArtCache::clearRasters() {
    dropPrepared();
    for (auto& [key, art] : arts_) {
        for (const Raster& r : art.rasters)
            SDL_DestroyTexture(r.texture);
        for (const TurnedRaster& r : art.turned)
            SDL_DestroyTexture(r.texture);
        // Drops the freed handles before `find` could return one. With `rasters` and `turned` both
        // empty, exactTexture again treats the picture as never rasterized and makes it at once.
        art.rasters.clear();
        art.turned.clear();
        art.uprights.clear();
        art.wishes.clear();
    }
}

std::size_t ArtCache::rasterCount() const {
    std::size_t n = 0;
    // Counts textures only; upright pixels and prepared surfaces are left out.
    for (const auto& [key, art] : arts_)
        n += art.rasters.size() + art.turned.size();
    return n;
}

}  // namespace hexpop
