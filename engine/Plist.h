// Reads and writes XML property lists: <plist><dict>/<array>/<string>/<integer>/<real>/
// <true/>/<false/></plist>. A malformed file is an error with a message, never a crash.
#pragma once

#include <string>

#include "Value.h"

namespace engine {

struct PlistResult {
    Ptr<Value> root;    // null on error
    std::string error;  // what was wrong, with the file name
};

// Parses a property list from memory; `name` appears in error messages.
PlistResult parsePlist(const std::string& text, const std::string& name = "<memory>");

// Loads a resource by its relative name through Files (the resource directories).
PlistResult loadPlist(const std::string& resourceName);

// Writes a value tree as an XML property list (used by tools and tests).
std::string writePlist(const Value& root);

}  // namespace engine
