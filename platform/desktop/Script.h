// Script is a list of runner commands, one a line ("tap 480 320", "wait 1.5", "dump a.json").
// parseScript reports the first line that does not parse, with its number.
#pragma once

#include <string>
#include <vector>

namespace desktop {

struct Command {
    enum Kind { Wait, Frames, Tap, Down, Move, Up, KeyBack, Shot, Dump, Clock, Save, Quit } kind;
    double number = 0;  // seconds, frames or saves
    float x = 0, y = 0;
    std::string file;
    int line = 0;
};

struct ScriptResult {
    std::vector<Command> commands;
    std::string error;  // "line N: ..." when a line does not parse
};

ScriptResult parseScript(const std::string& text);

}  // namespace desktop
