// AssetList reads the game's list of asset names (assets/asset-names.txt, format described at
// its top) and expands its families into plain names: "Coin%d.png 1..14" gives Coin1.png …
// Coin14.png, "creature can walk:0..2" gives can_Walk0.png … can_Walk2.png. Malformed lines
// and names listed twice are reported as errors with their line numbers.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

class AssetList {
public:
    struct Sheet {
        std::string list;     // "game.plist"
        std::string picture;  // "game.png"
    };
    struct Dict {
        std::string key;
        bool array = false;
        int minLength = 0;
        std::vector<int> used;  // entries that must not be empty
    };
    struct Format {
        std::string key;
        int index = 0;
        int ints = 0;
    };

    static AssetList parse(std::string_view text);

    // "0..3,5" → 0 1 2 3 5; false (with `error` set) when malformed or empty.
    static bool numbers(std::string_view text, std::vector<int>& out, std::string& error);

    const std::vector<std::string>& errors() const { return errors_; }

    const std::set<std::string>& requiredFrames() const { return required_; }
    const std::set<std::string>& optionalFrames() const { return optional_; }
    const std::set<std::string>& files() const { return files_; }     // file and both lines
    const std::set<std::string>& bothNames() const { return both_; }  // both lines
    const std::vector<Sheet>& sheets() const { return sheets_; }
    const std::vector<std::string>& particles() const { return particles_; }
    const std::vector<std::string>& effects() const { return effects_; }
    const std::vector<std::string>& music() const { return music_; }
    const std::string& stringsFile() const { return strings_; }
    const std::vector<Dict>& dicts() const { return dicts_; }
    const std::vector<Format>& formats() const { return formats_; }

private:
    void parseLine(const std::vector<std::string_view>& words, int line);
    bool expand(std::string_view pattern, const std::string* numbers, std::vector<std::string>& out, int line);
    void addFrame(const std::string& name, bool optional, int line);
    void addFile(const std::string& name, int line);
    void error(int line, const std::string& what);

    std::vector<std::string> errors_;
    std::set<std::string> required_, optional_, files_, both_;
    std::vector<Sheet> sheets_;
    std::vector<std::string> particles_, effects_, music_;
    std::string strings_;
    std::vector<Dict> dicts_;
    std::vector<Format> formats_;
};

}  // namespace assets
