// AssetCheck tells a resource file that looks whole from one that is empty or cut short,
// by its ends alone, without decoding it: a PNG must end with its IEND chunk, a JPEG with
// its end marker, an Ogg stream with a complete end-of-stream page. Other kinds (MP3, fonts,
// texts) are only checked for being empty; texts are checked again by their parser.
// --strict-assets reports what it finds (Files::noteDamaged), and the game goes on with
// whatever the file still yields.
#pragma once

#include <string>

namespace engine {

class AssetCheck {
public:
    // "" when the file at `path` looks whole; otherwise the reason, e.g. "empty" or
    // "cut short: no IEND chunk at the end".
    static std::string damage(const std::string& path);

    // The same for bytes in memory, `name` giving the kind by its extension.
    static std::string damageOf(const std::string& name, const std::string& bytes);
};

}  // namespace engine
