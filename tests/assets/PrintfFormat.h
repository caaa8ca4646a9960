// PrintfFormat counts the conversions of a text the game uses as a printf format, so a
// dictionary entry that takes two ints cannot carry a "%s" or a third "%d".
#pragma once

#include <string>

namespace assets {

class PrintfFormat {
public:
    struct Result {
        int ints = 0;    // %d and %i, with flags, width and precision
        int others = 0;  // any other conversion (%s, %ld, %*d, ...)
        bool broken = false;  // a lone '%' at the end
    };
    static Result count(const std::string& format);
};

}  // namespace assets
