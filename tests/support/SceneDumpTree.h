// SceneDumpTree reads a scene dump (the JSON of desktop::dumpScenes) back into a tree of the
// fields the layout checks need: class, picture, text, visibility, opacity, own vertical
// scale and world box.
// It reads only what the dump writes (objects, arrays, strings, numbers, true/false/null)
// and throws on anything else, so a changed dump format fails loudly.
#pragma once

#include <cctype>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace gametest {

struct DumpNode {
    std::string cls, frame, text;
    bool visible = true;
    int opacity = 255;
    float scaleY = 1;  // the node's own, not the world's
    float box[4] = {0, 0, 0, 0};  // x0, y0, x1, y1
    std::vector<DumpNode> children;
};

class SceneDumpTree {
public:
    // The scenes of a dump, bottom first.
    static std::vector<DumpNode> read(const std::string& json) {
        SceneDumpTree r(json);
        std::vector<DumpNode> scenes;
        r.expect('{');
        r.key("scenes");
        r.expect('[');
        while (!r.peek(']')) {
            scenes.push_back(r.node());
            r.comma(']');
        }
        return scenes;
    }

private:
    explicit SceneDumpTree(const std::string& s) : s_(s) {}

    void ws() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    bool peek(char c) {
        ws();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!peek(c)) throw std::runtime_error(std::string("dump: expected '") + c + "' at " + std::to_string(i_));
    }
    // After a member: a ',' is consumed; the closing bracket is left for the loop to see.
    void comma(char close) {
        if (peek(',')) return;
        if (i_ >= s_.size() || s_[i_] != close) throw std::runtime_error("dump: expected ',' at " + std::to_string(i_));
    }
    std::string string() {
        expect('"');
        std::string out;
        while (i_ < s_.size() && s_[i_] != '"') {
            char c = s_[i_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            char e = s_[i_++];
            if (e == 'n') out += '\n';
            else if (e == 't') out += '\t';
            else if (e == 'r') out += '\r';
            else if (e == 'u') {
                out += static_cast<char>(std::strtol(s_.substr(i_, 4).c_str(), nullptr, 16));
                i_ += 4;
            } else out += e;
        }
        expect('"');
        return out;
    }
    void key(const char* want) {
        if (string() != want) throw std::runtime_error(std::string("dump: expected key ") + want);
        expect(':');
    }
    double number() {
        ws();
        char* end = nullptr;
        double v = std::strtod(s_.c_str() + i_, &end);
        if (end == s_.c_str() + i_) throw std::runtime_error("dump: expected a number at " + std::to_string(i_));
        i_ = static_cast<size_t>(end - s_.c_str());
        return v;
    }
    bool word(const char* w) {
        ws();
        if (s_.compare(i_, std::char_traits<char>::length(w), w) != 0) return false;
        i_ += std::char_traits<char>::length(w);
        return true;
    }
    // Skips a value of a field the checks do not need.
    void skip() {
        ws();
        if (peek('[')) {
            while (!peek(']')) {
                skip();
                comma(']');
            }
        } else if (s_[i_] == '"') {
            string();
        } else if (!word("true") && !word("false") && !word("null")) {
            number();
        }
    }
    DumpNode node() {
        DumpNode n;
        expect('{');
        while (!peek('}')) {
            std::string k = string();
            expect(':');
            if (k == "class") n.cls = string();
            else if (k == "frame") n.frame = string();
            else if (k == "text") n.text = string();
            else if (k == "visible") n.visible = word("true") || !word("false");
            else if (k == "opacity") n.opacity = static_cast<int>(number());
            else if (k == "scaleY") n.scaleY = static_cast<float>(number());
            else if (k == "box") {
                expect('[');
                for (int j = 0; j < 4; ++j) {
                    n.box[j] = static_cast<float>(number());
                    if (j < 3) expect(',');
                }
                expect(']');
            } else if (k == "children") {
                expect('[');
                while (!peek(']')) {
                    n.children.push_back(node());
                    comma(']');
                }
            } else {
                skip();
            }
            comma('}');
        }
        return n;
    }

    const std::string& s_;
    size_t i_ = 0;
};

}  // namespace gametest
