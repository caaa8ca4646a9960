#include "GameData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "Clock.h"
#include "Dictionary.h"
#include "Files.h"
#include "Host.h"
#include "LevelScripts.h"
#include "Log.h"
#include "SaveRecord.h"

GameData* m_recorder = nullptr;

namespace {

GameData s_instance;
bool s_initialised = false;

std::tm localTime(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// What a look at one save file found.
struct FileRead {
    enum State { Record, Missing, Damaged, Unreadable } state = Missing;
    SaveRecord record{};
    bool usable = false;  // record holds 324 complete bytes (also for a longer, damaged file)
    size_t bytes = 0;
    std::string why;  // for Unreadable
};

// Opens without blocking and looks before reading, so a FIFO or a device named like the save
// cannot hang the start; only a regular file is read. At most 325 bytes are read: enough to
// tell a record from a longer file.
FileRead readRecordFile(const std::string& path) {
    FileRead r;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return r;
        r.state = FileRead::Unreadable;
        r.why = std::strerror(errno);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.state = FileRead::Unreadable;
        r.why = S_ISDIR(st.st_mode) ? "it is a directory" : "it is not a regular file";
        ::close(fd);
        return r;
    }
    unsigned char buffer[sizeof(SaveRecord) + 1];
    while (r.bytes < sizeof(buffer)) {
        const ssize_t n = ::read(fd, buffer + r.bytes, sizeof(buffer) - r.bytes);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.state = FileRead::Unreadable;
            r.why = std::strerror(errno);
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        r.bytes += static_cast<size_t>(n);
    }
    ::close(fd);
    r.usable = r.bytes >= sizeof(SaveRecord);
    if (r.usable) std::memcpy(&r.record, buffer, sizeof(SaveRecord));
    r.state = r.bytes == sizeof(SaveRecord) ? FileRead::Record : FileRead::Damaged;
    return r;
}

// Set when the save at start-up could not be read: from then on nothing may replace it.
// Tied to the file's path, so a run that moves to another writable directory may save there.
std::string s_savingRefused;
std::string s_refusedPath;
bool s_failureAlerted = false;

// One clear line, and in a window a message box too.
void tellPlayer(const std::string& text) {
    engine::logError("%s", text.c_str());
    if (engine::HostBridge* bridge = engine::Host::bridge()) bridge->alert("Marsh Guard", text);
}

// A rename is only durable once the directory that holds the names is on the disk too.
void syncDirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes m_saveData to `path`.tmp and flushes it; the .tmp is removed again on failure.
bool writeTmp(const std::string& tmp) {
    // Non-blocking, so a FIFO of that name fails (ENXIO) instead of waiting for a reader.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::logError("cannot save: %s cannot be opened for writing (%s)", tmp.c_str(),
                         std::strerror(errno));
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(&m_saveData);
    size_t done = 0;
    int error = 0;
    while (done < sizeof(SaveRecord)) {
        const ssize_t n = ::write(fd, bytes + done, sizeof(SaveRecord) - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // A file system that cannot sync (EINVAL) has nothing more to flush.
    if (!error && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (error) {
        // "save.dat" is untouched; a partial .tmp would only mislead the next read.
        ::unlink(tmp.c_str());
        engine::logError("cannot save: writing %s failed (%s); the save is kept as it was",
                         tmp.c_str(), std::strerror(error));
        return false;
    }
    return true;
}

// Writes the record beside `path` and renames it over; with `keepOld` the file found there
// is first moved to `path`.damaged. A kill between the two renames leaves the complete .tmp,
// which the next read takes.
bool commitRecord(const std::string& path, bool keepOld) {
    const std::string tmp = path + ".tmp";
    if (!writeTmp(tmp)) return false;
    if (keepOld && std::rename(path.c_str(), (path + ".damaged").c_str()) != 0) {
        engine::logError("cannot keep %s as %s.damaged (%s)", path.c_str(), path.c_str(),
                         std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        engine::logError("cannot save: renaming %s over %s failed (%s)", tmp.c_str(),
                         path.c_str(), std::strerror(errno));
        return false;
    }
    syncDirectoryOf(path);
    return true;
}

// The digits of a two-slot gun selection; false for a damaged (negative) value.
bool weaponSlots(int& a, int& b) {
    const int v = m_saveData.weaponEquip;
    a = v / 10 % 10;
    b = v % 10;
    return a >= 0 && b >= 0;
}

bool propSlots(int (&d)[4]) {
    const int v = m_saveData.propEquip;
    d[0] = v / 1000 % 10;
    d[1] = v / 100 % 10;
    d[2] = v / 10 % 10;
    d[3] = v % 10;
    return std::all_of(d, d + 4, [](int x) { return x >= 0; });
}

struct EventRow {
    int first;
    int last;
    const char* format;
    int kind;
    bool hasValue;  // the level rows report only the level
};

const EventRow kEvents[] = {
    {101, 142, "S,ch%d", 4, false},
    {201, 242, "F,ch%d", 4, false},
    {301, 342, "E,ch%d", 4, false},
    {401, 410, "update_prop%d,1,%d", 6, true},
    {411, 420, "unlock_prop%d,1,%d", 6, true},
    {421, 430, "buy_prop%d,1,%d", 6, true},
    {431, 440, "use_prop%d,1,%d", 3, true},
    {501, 510, "update_weapon%d,1,%d", 6, true},
    {511, 520, "unlock_weapon%d,1,%d", 6, true},
    {521, 530, "buy_weapon%d,1,%d", 6, true},
    {601, 610, "update_defense%d,1,%d", 6, true},
    {611, 620, "unlock_defense%d,1,%d", 6, true},
    {701, std::numeric_limits<int>::max(), "buy_shopGift%d,1,%d", 6, true},
};

}  // namespace

GameData* GameData::getGameData() {
    GameData* data = getREcorder();
    if (!s_initialised) gameDataInit();
    return data;
}

GameData* GameData::getREcorder() {
    if (!m_recorder) m_recorder = &s_instance;
    return m_recorder;
}

GameData* GameData::create() {
    GameData* data = getREcorder();
    gameDataInit();
    read();
    save();
    return data;
}

bool GameData::gameDataInit() {
    Dictionary::load("Strings.xml");
    s_initialised = true;
    return true;
}

std::string GameData::saveFile() { return engine::Files::writableDir() + savePath; }

bool GameData::read() {
    const std::string path = saveFile();
    s_savingRefused.clear();
    s_refusedPath = path;
    s_failureAlerted = false;
    const FileRead found = readRecordFile(path);
    if (found.state == FileRead::Record) {
        m_saveData = found.record;
        if (m_saveData.repair()) engine::log("%s: values out of range repaired", path.c_str());
        return true;
    }
    if (found.state == FileRead::Unreadable) {
        // Whatever is there may still be the player's progress: leave it alone.
        s_savingRefused = path + " cannot be read (" + found.why + ")";
        tellPlayer(s_savingRefused + "; the game runs without saving so that it is not overwritten");
        m_saveData.setCreationValues(getTimeNow());
        return false;
    }
    // Missing or damaged. A complete .tmp is the newer record of a save cut off before its
    // rename; a longer save.dat still holds a complete record in its first 324 bytes.
    FileRead recovered = found;
    if (!found.usable) {
        const FileRead tmp = readRecordFile(path + ".tmp");
        if (tmp.state == FileRead::Record) recovered = tmp;
    }
    const bool fromFile = recovered.usable;
    if (fromFile) {
        m_saveData = recovered.record;
        if (m_saveData.repair()) engine::log("%s: values out of range repaired", path.c_str());
    } else {
        m_saveData.setCreationValues(getTimeNow());
    }
    if (found.state == FileRead::Damaged) {
        engine::logError("%s holds %zu bytes instead of %zu: kept as %s.damaged, %s", path.c_str(),
                         found.bytes, sizeof(SaveRecord), path.c_str(),
                         found.usable ? "its first 324 bytes are read"
                         : fromFile   ? "the complete .tmp is read"
                                      : "a new record is started");
        if (!commitRecord(path, true)) {
            s_savingRefused = path + " is damaged and could not be kept aside";
            tellPlayer(s_savingRefused + "; the game runs without saving so that it is not overwritten");
        }
        return fromFile;
    }
    if (!fromFile) save();
    return fromFile;
}

bool GameData::save() {
    const std::string path = saveFile();
    if (!s_savingRefused.empty() && path == s_refusedPath) {
        engine::log("not saved: %s", s_savingRefused.c_str());
        return false;
    }
    if (commitRecord(path, false)) return true;
    // The log has the details; the player hears once per run that progress is not kept.
    if (!s_failureAlerted) {
        s_failureAlerted = true;
        if (engine::HostBridge* bridge = engine::Host::bridge())
            bridge->alert("Marsh Guard", "The game could not be saved (" + path +
                                             "); see the log. Progress since the last save may be lost.");
    }
    return false;
}

int GameData::getWeaponEquip() { return m_saveData.weaponEquip; }
int GameData::getPropEquip() { return m_saveData.propEquip; }

void GameData::setWEquipT(int a, int b) {
    m_saveData.weaponEquip = a * 10 + b + 100;
    save();
}

void GameData::setWeaponsEquip(int code) {
    int a, b;
    if (!weaponSlots(a, b)) return;
    if (a == 0) {
        setWEquipT(code, 0);
    } else {
        setWEquipT(a, code);
    }
}

void GameData::setPEquipT(int a, int b, int c, int d) {
    m_saveData.propEquip = a * 1000 + b * 100 + c * 10 + d;
    save();
}

void GameData::setPropsEquip(int code) {
    int d[4];
    if (!propSlots(d)) return;
    if (d[0] == 0) {
        setPEquipT(code, 0, 0, 0);
    } else if (d[1] == 0) {
        setPEquipT(d[0], code, 0, 0);
    } else if (d[2] == 0) {
        setPEquipT(d[0], d[1], code, 0);
    } else {
        setPEquipT(d[0], d[1], d[2], code);
    }
}

void GameData::deleteEquip(bool isWeapon, int code) {
    if (isWeapon) {
        int a, b;
        if (!weaponSlots(a, b)) return;
        if (code == a) {
            setWEquipT(b, 0);
        } else if (code == b) {
            setWEquipT(a, 0);
        }
        return;
    }
    int d[4];
    if (!propSlots(d)) return;
    for (int i = 0; i < 4; ++i) {
        if (d[i] != code) continue;
        std::copy(d + i + 1, d + 4, d + i);
        d[3] = 0;
        setPEquipT(d[0], d[1], d[2], d[3]);
        return;
    }
}

int GameData::packedTime(std::time_t t) {
    const std::tm tm = localTime(t);
    return tm.tm_yday * 1000000 + tm.tm_hour * 10000 + tm.tm_min * 60 + tm.tm_sec;
}

int GameData::getTimeNow() { return packedTime(engine::Clock::now()); }

int GameData::packedElapsed(int now, int stamp) {
    int64_t elapsed = int64_t{now} - stamp;
    if (elapsed < 0) {
        const int previousYear = localTime(engine::Clock::now()).tm_year + 1900 - 1;
        elapsed += int64_t{isLeapYear(previousYear) ? 366 : 365} * 1000000;
    }
    // Only a damaged stamp can still be out of reach; count it as no time passed.
    return static_cast<int>(std::clamp<int64_t>(elapsed, 0, std::numeric_limits<int>::max()));
}

std::vector<std::string> GameData::getBattleList(int level) {
    std::vector<std::string> waves;
    if (level < 0) {
        waves.assign(std::begin(newYearBattleList), std::end(newYearBattleList));
        return waves;
    }
    if (level == 0 || level > LevelScripts::kLastLevel) return waves;
    for (const char* wave : battleListConfig[level]) {
        if (!wave || std::strcmp(wave, "-1") == 0) break;
        waves.emplace_back(wave);
    }
    return waves;
}

std::vector<float> GameData::getSpeedList(int level) {
    std::vector<float> speeds;
    if (level < 0) {
        speeds.assign(std::begin(newYearSpeedList), std::end(newYearSpeedList));
        return speeds;
    }
    if (level == 0 || level > LevelScripts::kLastLevel) return speeds;
    for (float speed : speedListConfig[level]) {
        if (speed == -1) break;
        speeds.push_back(speed);
    }
    return speeds;
}

std::string GameData::giftTokens(int level, int wave) {
    if (level < 1 || level > LevelScripts::kLastLevel) return "";
    if (wave < 0 || wave >= LevelScripts::kMaxWaves) return "";
    // The row's "-1" and anything after it are no tokens.
    for (int i = 0; i <= wave; ++i) {
        const char* entry = giftListConfig[level][i];
        if (!entry || std::strcmp(entry, "-1") == 0) return "";
    }
    return giftListConfig[level][wave];
}

std::vector<std::string> GameData::distributeGifts(const std::string& wave,
                                                   const std::string& tokens) {
    const long m = static_cast<long>(wave.size());
    const long n = static_cast<long>(tokens.size() / 3);
    std::vector<std::string> slots(wave.size());
    long p = m;
    for (long j = n - 1; j >= 0; --j) {
        const long r = p - j;
        p = r > 0 ? j + lrand48() % r : j;
        if (p < m) slots[p] = tokens.substr(3 * j, 3);
    }
    return slots;
}

std::string GameData::myWrap(const std::string& text, int width) {
    if (width <= 0) return text + "\n";
    const size_t w = static_cast<size_t>(width);
    const size_t length = text.size();
    auto continuation = [&](size_t i) {
        return i < length && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    std::string out;
    size_t start = 0;
    while (true) {
        size_t end = std::min(start + w, length);
        // Move the cut back to the start of a character it would split.
        while (end > start && continuation(end)) --end;
        // A single character wider than the line goes whole.
        if (end == start && start < length) {
            end = start + 1;
            while (continuation(end)) ++end;
        }
        out.append(text, start, end - start);
        out += '\n';
        if (end < length) {
            start = end;
            continue;
        }
        // A text that ends with a full line gets an empty last line, as every cut is followed
        // by one more line.
        if (end - start != w) break;
        start = end;
    }
    return out;
}

void GameData::umengs(int idx, int value) {
    engine::log("start umeng idx :%d", idx);
    for (const EventRow& row : kEvents) {
        if (idx < row.first || idx > row.last) continue;
        // The number within the row counts from 1, which for the level rows is the level.
        const int number = idx - (row.first - 1);
        char text[32] = {};
        if (row.hasValue) {
            std::snprintf(text, sizeof(text), row.format, number, value);
        } else {
            std::snprintf(text, sizeof(text), row.format, number);
        }
        sendStatistics(row.kind, text);
        return;
    }
}

void sendStatistics(int kind, const char* text) {
    engine::log("umeng engine begin...");
    engine::HostBridge* bridge = engine::Host::bridge();
    if (!bridge || !bridge->statistics(kind, text)) {
        engine::log("Can't get Java Static Method 'statistics'!");
    }
}
