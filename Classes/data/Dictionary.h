// Dictionary gives the screens their texts from "Strings.xml", the one file that holds every
// word the player reads. The file is a property list whose keys map to a string or to an
// array of strings. Look-ups are bounded: a missing file, key or entry, or a value of the
// wrong kind, gives "" and one log line (once per distinct miss), so a short or damaged
// translation shows blank labels instead of bringing the game down.
//
// A few texts are printf-style formats filled with numbers by the game. A translated text
// might hold other conversions, so a text is used as a format only when it has exactly the
// expected number of plain "%d" (and any "%%"); otherwise a fixed format of the program is
// used instead.
#pragma once

#include <initializer_list>
#include <string>

#include "Plist.h"
#include "Value.h"

// The shared text dictionary, loaded once at start-up and kept until the process ends.
extern engine::Ptr<engine::Value> m_Dic;

class Dictionary {
public:
    // Loads the property list `name` (a resource name) into m_Dic. On failure m_Dic becomes an
    // empty dictionary, a log line names the problem, and false is returned.
    static bool load(const std::string& name);

    // The single string under `key`, or "" (logged once).
    static std::string text(const engine::Value* dic, const std::string& key);
    // Entry `entry` (from 0) of the array under `key`, or "" (logged once).
    static std::string text(const engine::Value* dic, const std::string& key, int entry);

    // The number of "%d" in `format` when every other '%' is part of a "%%", else -1.
    static int intConversions(const std::string& format);
    // `format` filled with `values` when it takes exactly that many ints, else `fallback`
    // (a format of the program) filled with them.
    static std::string format(const std::string& format, std::initializer_list<int> values,
                              const std::string& fallback);

    // Forgets which misses were logged, so tests can see each line again.
    static void forgetMisses();
};

// The screens' short forms over m_Dic.
std::string dicText(const std::string& key);
std::string dicText(const std::string& key, int entry);
// Entry `entry` of `key` used as a format with `values`, for example
// dicFormat("ShopLabels", 11, {episode, level}, "%d-%d").
std::string dicFormat(const std::string& key, int entry, std::initializer_list<int> values,
                      const std::string& fallback);
