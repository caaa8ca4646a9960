#include "GameData.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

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

// Reads `path` into `out` only when it holds exactly one record.
bool readRecordFile(const std::string& path, SaveRecord& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char buffer[sizeof(SaveRecord) + 1];
    const size_t n = std::fread(buffer, 1, sizeof(buffer), f);
    std::fclose(f);
    if (n != sizeof(SaveRecord)) {
        engine::log("%s holds %zu bytes instead of %zu; not used", path.c_str(), n,
                    sizeof(SaveRecord));
        return false;
    }
    std::memcpy(&out, buffer, sizeof(SaveRecord));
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
    SaveRecord loaded;
    // A complete .tmp beside a short or missing save is the newer record of a save that was
    // cut off before its rename.
    if (readRecordFile(path, loaded) || readRecordFile(path + ".tmp", loaded)) {
        m_saveData = loaded;
        if (m_saveData.repair()) engine::log("%s: values out of range repaired", path.c_str());
        return true;
    }
    m_saveData.setCreationValues(getTimeNow());
    save();
    return false;
}

bool GameData::save() {
    const std::string path = saveFile();
    const std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        engine::log("cannot open %s for writing", tmp.c_str());
        return false;
    }
    bool ok = std::fwrite(&m_saveData, sizeof(SaveRecord), 1, f) == 1;
    ok = std::fflush(f) == 0 && ok;
    // A file system that cannot sync (EINVAL) has nothing more to flush.
    ok = (fsync(fileno(f)) == 0 || errno == EINVAL) && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        // "save.dat" is untouched; a partial .tmp would only mislead the next read.
        std::remove(tmp.c_str());
        engine::log("writing %s failed; the save is kept as it was", tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        engine::log("cannot rename %s over %s", tmp.c_str(), path.c_str());
        return false;
    }
    return true;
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
