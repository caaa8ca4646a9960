/*
 * Decodes a PNG on a worker thread into bands of RGBA rows, handed over top to bottom through a
 * bounded queue. The constructor starts the worker, decode publishes the size and then the bands,
 * and take removes them, which lets a worker stopped by a full queue go on. One mutex guards the
 * shared state and one condition variable announces its changes in both directions.
 */
#include "PictureBands.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

namespace engine {

// At least one band must be allowed, or the worker would wait forever for room. The thread starts
// in the body, after the members it uses are initialised.
PictureBands::PictureBands(std::string path, size_t bandBytes, int held)
    : path_(std::move(path)), bandBytes_(bandBytes), held_(std::max(1, held)) {
    worker_ = std::thread([this] { run(); });
}

// The flag is set under the lock so a worker about to sleep cannot miss it. A worker in the middle
// of a band finishes that band before it looks, and join waits for that.
PictureBands::~PictureBands() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void PictureBands::run() {
    const bool ok = decode();
    std::lock_guard<std::mutex> lock(mutex_);
    if (!ok) failed_ = true;
    // Set on failure too, so callers blocked in width or height wake up.
    headerKnown_ = true;
    ended_ = true;
    waiting_ = false;
    changed_.notify_all();
}

namespace {
// A file that does not decode is the caller's to report (it decodes it whole and says why):
// libpng's own messages stay quiet, and an error jumps back into the decode.
void quietWarning(png_structp, png_const_charp) {}
// libpng requires that its error handler does not return.
[[noreturn]] void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
}  // namespace

bool PictureBands::decode() {
    FILE* file = std::fopen(path_.c_str(), "rb");
    if (!file) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Declared before setjmp: a long jump back to it skips no destructor, and `ok` keeps the
    // value it was last given.
    Band next;
    bool volatile ok = false;
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_info(png, info);
        png_uint_32 w = 0, h = 0;
        int depth = 0, colour = 0, interlace = 0;
        png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
        // Interlaced rows are only complete after several passes over the picture, so they cannot
        // be handed out band by band; such a file counts as failed.
        if (interlace == PNG_INTERLACE_NONE && w > 0 && h > 0 && w <= 65536 && h <= 65536) {
            // Whatever the file holds becomes 8-bit RGBA, as the whole-file decode gives it.
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
            // Must follow the conversions above: it applies them, giving the 4 bytes per pixel
            // that rowBytes counts on.
            png_read_update_info(png, info);
            const size_t rowBytes = static_cast<size_t>(w) * 4;
            // With 1048576 bytes and a width of 1000 a band has 262 rows, so a height of 600
            // splits into 262, 262 and 76. A limit smaller than one row still gives one row.
            const int bandRows = static_cast<int>(std::clamp<size_t>(bandBytes_ / rowBytes, 1, h));
            {
                std::lock_guard<std::mutex> lock(mutex_);
                width_ = static_cast<int>(w);
                height_ = static_cast<int>(h);
                headerKnown_ = true;
            }
            changed_.notify_all();
            for (int top = 0; top < static_cast<int>(h); top += bandRows) {
                next.top = top;
                next.rows = std::min(bandRows, static_cast<int>(h) - top);
                next.pixels.resize(static_cast<size_t>(next.rows) * rowBytes);
                // Rows are read without holding the mutex: an error jumps out of here and would
                // skip the unlock.
                for (int r = 0; r < next.rows; ++r) png_read_row(png, next.pixels.data() + r * rowBytes, nullptr);
                std::unique_lock<std::mutex> lock(mutex_);
                // The band in hand is already decoded, so up to held_ + 1 bands are in memory.
                waiting_ = static_cast<int>(bands_.size()) >= held_;
                if (waiting_) changed_.notify_all();
                changed_.wait(lock, [this] { return stop_ || static_cast<int>(bands_.size()) < held_; });
                waiting_ = false;
                if (stop_) break;
                bands_.push_back(std::move(next));
                next = Band{};
                changed_.notify_all();
            }
            ok = true;
        }
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    std::fclose(file);
    return ok;
}

int PictureBands::width() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return headerKnown_; });
    return width_;
}

int PictureBands::height() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return headerKnown_; });
    return height_;
}

// Without `wait`, false may only mean nothing is ready yet; with it, false means the worker has
// ended. Bands queued before a failure are still handed out.
bool PictureBands::take(Band& out, bool wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wait) changed_.wait(lock, [this] { return !bands_.empty() || ended_; });
    if (bands_.empty()) return false;
    out = std::move(bands_.front());
    bands_.pop_front();
    rowsTaken_ += out.rows;
    // Cleared here rather than by the worker, so waitUntilIdle called straight after this does not
    // see the old value.
    waiting_ = false;  // there is room now: the worker goes on
    changed_.notify_all();
    return true;
}

// Stays false for a failed file, so a loop waiting on this must check failed as well.
bool PictureBands::done() {
    std::lock_guard<std::mutex> lock(mutex_);
    return ended_ && !failed_ && bands_.empty() && rowsTaken_ == height_;
}

bool PictureBands::failed() {
    std::lock_guard<std::mutex> lock(mutex_);
    return failed_;
}

// Returns once the worker has filled the queue and holds one more band, or has ended.
void PictureBands::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return waiting_ || ended_; });
}

int PictureBands::heldBands() {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(bands_.size());
}

}  // namespace engine
