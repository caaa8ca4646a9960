/*
 * Takes the registered pictures and texts from name checking through drawing to finished output
 * files. Names are checked first, so a clash stops the run before anything is drawn or written.
 * All pictures are then drawn into one list of images, parallel to the list of pictures: the same
 * index means the same picture in every later step. Sheets, plain files and previews are written
 * by separate jobs that only read those shared lists.
 */
#include "Generator.h"

#include "ContactSheet.h"
#include "FrameList.h"
#include "ImageFile.h"
#include "OutputFiles.h"
#include "Renderer.h"
#include "SheetLayout.h"

#include <future>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

namespace art {

// Both the name check and the writing loop walk this list, so a sheet left out of it would be
// neither protected from clashes nor written.
static constexpr Sheet kSheets[] = {Sheet::Game, Sheet::Stage, Sheet::Shop, Sheet::NewYear};

Generator::Generator(std::string outDir, std::string previewDir)
    : outDir_(std::move(outDir)), previewDir_(std::move(previewDir)) {}

const char* Generator::sheetName(Sheet sheet) {
    switch (sheet) {
        case Sheet::Game: return "game";
        case Sheet::Stage: return "Stage";
        case Sheet::Shop: return "shop";
        case Sheet::NewYear: return "newYearUpdate";
    }
    return "?";
}

// Frames and files are tracked in separate maps, so a picture may be both under one name. Two
// frames may not share a name even on different sheets, and text files compete with picture files.
void Generator::checkNames(const std::vector<Picture>& pictures, const std::vector<TextFile>& texts) {
    std::map<std::string, std::string> frameFamily, fileFamily;
    auto claim = [](std::map<std::string, std::string>& names, const std::string& name, const std::string& family,
                    const char* kind) {
        if (name.empty()) throw std::runtime_error(std::string("a ") + kind + " in family \"" + family + "\" has no name");
        // Inserting leaves an existing entry alone, so on a clash the entry still holds the family
        // that claimed the name first, and the message can report both.
        auto [it, fresh] = names.emplace(name, family);
        if (!fresh)
            throw std::runtime_error(std::string("duplicate ") + kind + " name \"" + name + "\" (families \"" +
                                     it->second + "\" and \"" + family + "\")");
    };
    for (const Picture& p : pictures) {
        if (p.isFrame) claim(frameFamily, p.name, p.family, "frame");
        if (p.isFile) claim(fileFamily, p.name, p.family, "file");
    }
    for (const TextFile& t : texts) claim(fileFamily, t.name, "text files", "file");
    // The sheets' own pictures and frame lists are files too.
    for (Sheet s : kSheets)
        for (const char* ext : {".png", ".plist"}) {
            // A picture file or text named "game.png", for instance, is refused here.
            std::string name = std::string(sheetName(s)) + ext;
            if (fileFamily.count(name)) throw std::runtime_error("file \"" + name + "\" would overwrite a sheet");
        }
}

void Generator::run(const std::vector<Picture>& pictures, const std::vector<TextFile>& texts) {
    checkNames(pictures, texts);
    std::vector<Image> images = Renderer(std::thread::hardware_concurrency()).drawAll(pictures);
    OutputFiles::makeDirectories(outDir_);

    // Encoding is the slow part; each output is independent, so run them side by side.
    std::vector<std::future<void>> jobs;
    // The sheet is captured by value because the loop variable changes while the job runs. The
    // lists are captured by reference and outlive the jobs.
    for (Sheet s : kSheets)
        jobs.push_back(std::async(std::launch::async, [&, s] { writeSheet(s, pictures, images); }));
    jobs.push_back(std::async(std::launch::async, [&] { writeFiles(pictures, images); }));
    if (!previewDir_.empty())
        jobs.push_back(std::async(std::launch::async, [&] { writePreview(pictures, images); }));
    // Texts are written on the calling thread. If one throws, destroying the futures still waits
    // for the jobs, because they were started with the async policy.
    for (const TextFile& t : texts) OutputFiles::writeText(OutputFiles::join(outDir_, t.name), t.content);
    // get() rethrows; wait for all first so no job still runs when the error leaves.
    for (auto& j : jobs) j.wait();
    // Results are collected in starting order, so when several jobs fail the earliest started one
    // decides which error is reported.
    for (auto& j : jobs) j.get();
}

// Trims the sheet's frames, packs the trimmed sizes, then copies the kept parts into place. The
// local lists run in step: entry k of the members, the parts and the packed frames must describe
// the same picture.
void Generator::writeSheet(Sheet sheet, const std::vector<Picture>& pictures,
                           const std::vector<Image>& images) const {
    std::vector<size_t> members;
    std::vector<Rect> parts;  // of each member's picture, the part the sheet keeps
    std::vector<FrameSize> sizes;
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i].isFrame && pictures[i].sheet == sheet) {
            members.push_back(i);
            parts.push_back(images[i].opaqueBounds(SheetLayout::kTrimMargin));
            sizes.push_back({pictures[i].name, parts.back().w, parts.back().h});
        }
    std::string name = sheetName(sheet);
    PackedSheet layout = SheetLayout::pack(name, sizes);

    Image picture(layout.width, layout.height);
    cairo_t* cr = picture.context();
    std::vector<NamedRect> listed;
    for (size_t k = 0; k < members.size(); ++k) {
        const Rect& r = layout.frames[k];
        const Picture& p = pictures[members[k]];
        // The source is shifted so the kept part lands on its slot. A part at (5, 4) packed at
        // (100, 50) puts the picture's origin at (95, 46), and the rectangle below keeps the
        // trimmed margins off neighbouring frames.
        cairo_set_source_surface(cr, images[members[k]].surface(), r.x - parts[k].x, r.y - parts[k].y);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_fill(cr);
        listed.push_back({p.name, r, parts[k], p.width, p.height});
    }
    cairo_destroy(cr);
    // Pending drawing has to reach the pixels before the PNG writer reads them.
    cairo_surface_flush(picture.surface());
    ImageFile::writePng(picture, OutputFiles::join(outDir_, name + ".png"));
    OutputFiles::writeText(OutputFiles::join(outDir_, name + ".plist"),
                           FrameList::toXml(name + ".png", layout.width, layout.height, listed));
}

void Generator::writeFiles(const std::vector<Picture>& pictures, const std::vector<Image>& images) const {
    // Plain files get the full image without trimming, including pictures that also sit on a
    // sheet.
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i].isFile) ImageFile::write(images[i], OutputFiles::join(outDir_, pictures[i].name));
}

void Generator::writePreview(const std::vector<Picture>& pictures, const std::vector<Image>& images) const {
    // Families in the order they first appear; a family may be continued later.
    std::vector<std::string> order;
    // The map sorts by name, so the order of first appearance needs its own list.
    std::map<std::string, std::vector<ContactEntry>> byFamily;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        // This test must come before the indexing below, which creates the family's entry.
        if (!byFamily.count(p.family)) order.push_back(p.family);
        // The label reads "game" for a frame, "file" for a plain file, and "game + file" for a
        // picture that is both.
        std::string where = p.isFrame ? sheetName(p.sheet) : "";
        if (p.isFile) where += where.empty() ? "file" : " + file";
        byFamily[p.family].push_back(
            {p.name + "  " + std::to_string(p.width) + "x" + std::to_string(p.height) + "  [" + where + "]",
             &images[i]});
    }
    OutputFiles::makeDirectories(previewDir_);
    for (const std::string& family : order)
        ImageFile::writePng(ContactSheet::compose(family, byFamily[family]),
                            OutputFiles::join(previewDir_, family + ".png"));
}

}  // namespace art
