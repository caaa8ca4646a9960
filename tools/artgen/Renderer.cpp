/*
 * Draws pictures in parallel, with the threads claiming indices from a shared counter until none
 * remain. Each result goes into the slot of its picture, and a failure is held back until all
 * threads have finished.
 */
#include "Renderer.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace art {

Renderer::Renderer(unsigned threadCount) : threadCount_(std::max(1u, threadCount)) {}

static Image drawOne(const Picture& picture) {
    Image image(picture.width, picture.height);
    cairo_t* cr = image.context();
    picture.draw(cr, picture.width, picture.height);
    // The status has to be read before the context is destroyed. Cairo keeps the first error, so
    // one check covers the whole drawing.
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_flush(image.surface());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("drawing \"" + picture.name + "\" failed: " + cairo_status_to_string(status));
    return image;
}

std::vector<Image> Renderer::drawAll(const std::vector<Picture>& pictures) const {
    std::vector<Image> images(pictures.size());
    std::atomic<size_t> next{0};
    std::mutex errorMutex;
    std::exception_ptr firstError;
    size_t firstErrorIndex = pictures.size();

    auto work = [&] {
        // The atomic increment hands each index to one thread only, so the image slots need no
        // lock.
        for (size_t i = next++; i < pictures.size(); i = next++) {
            try {
                images[i] = drawOne(pictures[i]);
            } catch (...) {
                // Report the error of the earliest picture so the message is the same every run.
                std::lock_guard lock(errorMutex);
                if (i < firstErrorIndex) {
                    firstErrorIndex = i;
                    firstError = std::current_exception();
                }
            }
        }
    };
    std::vector<std::thread> threads;
    unsigned count = std::min<size_t>(threadCount_, std::max<size_t>(1, pictures.size()));
    // Counting starts at 1 because the calling thread does a share of the work itself.
    for (unsigned t = 1; t < count; ++t) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    if (firstError) std::rethrow_exception(firstError);
    return images;
}

}  // namespace art
