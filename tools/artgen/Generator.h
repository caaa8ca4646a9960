// Turns the registry into files: checks the names, draws every picture, packs and writes the
// four sheets with their frame lists, writes the plain files and text files, and (when asked)
// one contact sheet per family. Throws with a clear message on any fault.
#pragma once

#include "Image.h"
#include "Picture.h"

#include <string>
#include <vector>

namespace art {

class Generator {
public:
    Generator(std::string outDir, std::string previewDir);

    void run(const std::vector<Picture>& pictures, const std::vector<TextFile>& texts);

    // The base name of a sheet's picture and frame list ("game" → "game.png", "game.plist").
    static const char* sheetName(Sheet sheet);

    // Throws on a frame name used twice across the sheets, or a file name used twice.
    static void checkNames(const std::vector<Picture>& pictures, const std::vector<TextFile>& texts);

private:
    void writeSheet(Sheet sheet, const std::vector<Picture>& pictures, const std::vector<Image>& images) const;
    void writeFiles(const std::vector<Picture>& pictures, const std::vector<Image>& images) const;
    void writePreview(const std::vector<Picture>& pictures, const std::vector<Image>& images) const;

    std::string outDir_;
    std::string previewDir_;
};

}  // namespace art
