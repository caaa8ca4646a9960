#include "PrintfFormat.h"

#include <cctype>
#include <cstring>

namespace assets {

PrintfFormat::Result PrintfFormat::count(const std::string& f) {
    Result r;
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') continue;
        if (++i >= f.size()) {
            r.broken = true;
            break;
        }
        if (f[i] == '%') continue;  // a literal percent sign
        while (i < f.size() && std::strchr("-+ #0", f[i])) ++i;
        bool star = false;
        while (i < f.size() && (std::isdigit(uint8_t(f[i])) || f[i] == '.' || f[i] == '*')) star |= f[i++] == '*';
        if (i >= f.size()) {
            r.broken = true;
            break;
        }
        // A star takes an extra argument and a length modifier changes the type: neither fits an int.
        if (!star && (f[i] == 'd' || f[i] == 'i')) ++r.ints;
        else ++r.others;
        while (i < f.size() && std::strchr("hlLqjzt", f[i])) ++i;  // skip the rest of a modified conversion
    }
    return r;
}

}  // namespace assets
