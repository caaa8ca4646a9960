/*
 * Converts XML property list text into a Value tree with pugixml, and such a tree back into text.
 * parsePlist hands the first element under the plist root to a Reader, whose read and readDict
 * call each other down the tree. A null from either means failure and travels up, so no half-read
 * tree is returned. loadPlist adds the file lookup and reports unreadable lists to Files;
 * writePlist goes the other way through write and escape.
 */
#include "Plist.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "Files.h"

namespace engine {

namespace {

// Reads one document, holding the name used in messages and the first error met.
struct Reader {
    std::string name;
    std::string error;

    // Later calls do not replace the first message. The callers here ignore the result and return
    // null themselves.
    bool fail(const std::string& what) {
        if (error.empty()) error = name + ": " + what;
        return false;
    }

    Ptr<Value> read(const pugi::xml_node& n, int depth) {
        // Bounds the recursion, and so the stack a deeply nested file can use. The root is depth
        // 0, so depth 64 still passes and 65 fails.
        if (depth > 64) {
            fail("nesting too deep");
            return nullptr;
        }
        std::string tag = n.name();
        if (tag == "dict") return readDict(n, depth);
        if (tag == "array") {
            Ptr<Value> a = Value::array();
            for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
                if (c.type() != pugi::node_element) continue;
                Ptr<Value> v = read(c, depth + 1);
                if (!v) return nullptr;
                a->push(v);
            }
            return a;
        }
        if (tag == "string") return Value::string(n.child_value());
        if (tag == "integer") {
            std::string t = n.child_value();
            char* end = nullptr;
            // strtoll sets errno on overflow but never clears it, so an old value would reject a
            // good number.
            errno = 0;
            long long i = std::strtoll(t.c_str(), &end, 10);
            // Empty text needs its own test, as strtoll can turn it into 0 without an error. Then
            // the first unread character decides: 42x and 4.5 fail, 42 followed by a line break
            // passes.
            if (t.empty() || errno != 0 || (end && *end && !isspace(static_cast<unsigned char>(*end)))) {
                fail("bad <integer> '" + t + "'");
                return nullptr;
            }
            return Value::integer(i);
        }
        if (tag == "real") {
            std::string t = n.child_value();
            char* end = nullptr;
            double d = std::strtod(t.c_str(), &end);
            if (t.empty() || (end && *end && !isspace(static_cast<unsigned char>(*end)))) {
                fail("bad <real> '" + t + "'");
                return nullptr;
            }
            return Value::real(d);
        }
        if (tag == "true") return Value::boolean(true);
        if (tag == "false") return Value::boolean(false);
        fail("unknown element <" + tag + ">");
        return nullptr;
    }

    Ptr<Value> readDict(const pugi::xml_node& n, int depth) {
        Ptr<Value> d = Value::dict();
        std::string key;
        // A flag rather than a test for an empty string, because a key element may be empty.
        bool haveKey = false;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            if (std::string(c.name()) == "key") {
                // Keys and values must alternate; without this test a second key would silently
                // replace the first.
                if (haveKey) {
                    fail("key '" + key + "' has no value");
                    return nullptr;
                }
                key = c.child_value();
                haveKey = true;
                continue;
            }
            if (!haveKey) {
                fail(std::string("value <") + c.name() + "> without a key");
                return nullptr;
            }
            Ptr<Value> v = read(c, depth + 1);
            if (!v) return nullptr;
            d->set(key, v);
            haveKey = false;
        }
        // The loop notices a missing value only at the next key, so the last key is checked here.
        if (haveKey) {
            fail("key '" + key + "' has no value");
            return nullptr;
        }
        return d;
    }
};

// Quotes stay as they are, since the text goes between tags and not into attributes.
void escape(std::ostringstream& out, const std::string& s) {
    for (char c : s) {
        switch (c) {
            case '<': out << "&lt;"; break;
            case '>': out << "&gt;"; break;
            case '&': out << "&amp;"; break;
            default: out << c;
        }
    }
}

void write(std::ostringstream& out, const Value& v, int indent) {
    std::string pad(static_cast<size_t>(indent) * 2, ' ');
    switch (v.kind()) {
        case Value::Kind::Dict:
            out << pad << "<dict>\n";
            for (const auto& [k, child] : v.entries()) {
                out << pad << "  <key>";
                escape(out, k);
                out << "</key>\n";
                write(out, *child, indent + 1);
            }
            out << pad << "</dict>\n";
            break;
        case Value::Kind::Array:
            out << pad << "<array>\n";
            for (size_t i = 0; i < v.size(); ++i) write(out, *v.at(i), indent + 1);
            out << pad << "</array>\n";
            break;
        case Value::Kind::String:
            out << pad << "<string>";
            escape(out, v.asString());
            out << "</string>\n";
            break;
        case Value::Kind::Integer: out << pad << "<integer>" << v.asInt() << "</integer>\n"; break;
        case Value::Kind::Real: {
            std::ostringstream r;
            // 17 significant digits let a double be read back exactly; 0.1 becomes
            // 0.10000000000000001. The separate stream keeps this precision out of the main one.
            r.precision(17);
            r << v.asReal();
            out << pad << "<real>" << r.str() << "</real>\n";
            break;
        }
        case Value::Kind::Bool: out << pad << (v.asBool() ? "<true/>" : "<false/>") << "\n"; break;
    }
}

}  // namespace

PlistResult parsePlist(const std::string& text, const std::string& name) {
    PlistResult result;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        result.error = name + ": XML error at byte " + std::to_string(parsed.offset) + ": " + parsed.description();
        return result;
    }
    pugi::xml_node root = doc.child("plist");
    if (!root) {
        result.error = name + ": no <plist> element";
        return result;
    }
    pugi::xml_node first;
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) {
            // Later elements under the root are ignored.
            first = c;
            break;
        }
    if (!first) {
        result.error = name + ": empty <plist>";
        return result;
    }
    Reader reader{name, {}};
    result.root = reader.read(first, 0);
    if (!result.root) result.error = reader.error;
    return result;
}

PlistResult loadPlist(const std::string& resourceName) {
    auto text = Files::readText(resourceName);
    // When no text comes back, the list is reported as not found and is not noted as damaged.
    if (!text) return PlistResult{nullptr, resourceName + ": not found"};
    PlistResult result = parsePlist(*text, resourceName);
    // An empty or cut-off list is damaged, not missing; --strict-assets lists it as such.
    if (!result.root) Files::noteDamaged(resourceName, text->empty() ? "empty" : result.error);
    return result;
}

std::string writePlist(const Value& root) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    write(out, root, 0);
    out << "</plist>\n";
    return out.str();
}

}  // namespace engine
