// soundgen OUTDIR [--wav DIR]: synthesises every sound of the game into OUTDIR ("N.ogg"
// effects 2..56, "1.mp3" battle music, "2.mp3" menu music). Sounds render in parallel, each
// from its own seeds, and files are written in a fixed order, so every run gives the same
// bytes. --wav also saves the music loops unencoded ("1.wav", "2.wav") for checking.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "Effects.h"
#include "Mastering.h"
#include "Music.h"
#include "OggEncoder.h"
#include "WavWriter.h"

namespace {

struct Job {
    std::string file;
    std::function<std::vector<uint8_t>()> make;
    std::vector<uint8_t> bytes;
    std::string error;
};

// Rewrites a file only when its bytes change, so an unchanged sound keeps its timestamp.
void writeIfChanged(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == bytes) return;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<Job> allJobs(bool wav) {
    std::vector<Job> jobs;
    jobs.push_back({"1.mp3", [] { return snd::Music::encode(snd::Music::battle(), "Marsh Guard - Battle"); }, {}, {}});
    jobs.push_back({"2.mp3", [] { return snd::Music::encode(snd::Music::menu(), "Marsh Guard - Menu"); }, {}, {}});
    if (wav) {
        jobs.push_back({"wav/1.wav", [] { return snd::WavWriter::encode(snd::Music::battle()); }, {}, {}});
        jobs.push_back({"wav/2.wav", [] { return snd::WavWriter::encode(snd::Music::menu()); }, {}, {}});
    }
    for (int n = snd::Effects::kFirst; n <= snd::Effects::kLast; ++n) {
        jobs.push_back({std::to_string(n) + ".ogg", [n] {
                            snd::Signal s = snd::Effects::render(n);
                            snd::Mastering::finishEffect(s, snd::Effects::peakDb(n));
                            return snd::OggEncoder::encode({&s}, 0x4D47 * 100 + n, 0.5f);
                        }, {}, {}});
    }
    return jobs;
}

}  // namespace

int main(int argc, char** argv) {
    const bool wav = argc == 4 && std::string(argv[2]) == "--wav";
    if (argc != 2 && !wav) {
        std::fprintf(stderr, "usage: soundgen OUTDIR [--wav DIR]\n");
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    const std::filesystem::path wavDir = wav ? argv[3] : "";
    const auto start = std::chrono::steady_clock::now();
    std::vector<Job> jobs = allJobs(wav);

    // Jobs are taken in list order, longest (the music) first, by as many threads as there are cores.
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next++) < jobs.size();) {
            try {
                jobs[i].bytes = jobs[i].make();
            } catch (const std::exception& e) {
                jobs[i].error = e.what();
            }
        }
    };
    const unsigned count = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
    for (std::thread& t : threads) t.join();

    try {
        std::filesystem::create_directories(outDir);
        if (wav) std::filesystem::create_directories(wavDir);
        for (const Job& j : jobs) {
            if (!j.error.empty()) throw std::runtime_error(j.file + ": " + j.error);
            const bool isWav = j.file.starts_with("wav/");
            writeIfChanged(isWav ? wavDir / j.file.substr(4) : outDir / j.file, j.bytes);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soundgen: %zu sounds in %s (%.1f s)\n", jobs.size(), outDir.c_str(), secs);
    return 0;
}
