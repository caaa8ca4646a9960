// PictureBands decodes a PNG file on a worker thread one band of rows at a time, as 32-bit
// RGBA (row 0 at the top), and holds at most a few bands the reader has not taken yet: the
// worker waits while that many are held. A big sheet can so be uploaded piece by piece
// without its whole decoded copy in memory beside the renderer's. Interlaced files, and
// anything that is not a PNG, are not streamed: failed() says so and the caller decodes the
// file whole, as it would without bands.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class PictureBands {
public:
    struct Band {
        int top = 0;   // first row
        int rows = 0;  // rows in the band
        std::vector<uint8_t> pixels;  // rows × width × 4 bytes
    };

    // Starts the worker on `path`; a band holds about `bandBytes` (at least one row), and at
    // most `held` bands wait for the reader.
    PictureBands(std::string path, size_t bandBytes, int held);
    // Stops the worker (it may be waiting for room) and drops what it made.
    ~PictureBands();
    PictureBands(const PictureBands&) = delete;
    PictureBands& operator=(const PictureBands&) = delete;

    // The picture's size once the worker has read the header (waits for it); 0 when failed.
    int width();
    int height();
    // The oldest band not taken yet. With `wait`, waits until one is there or the decode has
    // ended; false when there is none (yet, or any more).
    bool take(Band& out, bool wait);
    // True once every row has been taken.
    bool done();
    // True when the file cannot be streamed (no PNG, interlaced, damaged); rows taken before
    // a damaged part was found are then not the whole picture.
    bool failed();
    // Waits until the worker is waiting for room or has ended: then nothing changes until the
    // reader takes a band.
    void waitUntilIdle();
    // Bands made and not taken.
    int heldBands();

private:
    void run();
    bool decode();

    const std::string path_;
    const size_t bandBytes_;
    const int held_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Band> bands_;
    int width_ = 0, height_ = 0;
    bool headerKnown_ = false;
    bool ended_ = false;    // the worker made its last band (or failed)
    bool failed_ = false;
    bool waiting_ = false;  // the worker waits for room
    bool stop_ = false;
    int rowsTaken_ = 0;
    std::thread worker_;
};

}  // namespace engine
