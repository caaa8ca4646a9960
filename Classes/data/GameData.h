// GameData is the process-wide facade of the game's data: it creates, reads and writes the
// save record (m_saveData) in "save.dat", encodes the equipment taken into battle, makes the
// packed local time stamps that every timed rule compares, hands the battle its level lists,
// wraps long descriptions and reports analytics events to the host. It keeps no play state
// of its own; the one instance exists so callers can hold it (m_recorder), and every
// operation is also callable as GameData::name().
//
// Packed time is dayOfYear * 1,000,000 + hour * 10,000 + minute * 60 + second in local time.
// Differences of two stamps are seconds within an hour, and every hour boundary crossed adds
// 6,400 more; packedElapsed also carries a difference across the turn of the year.
#pragma once

#include <ctime>
#include <string>
#include <vector>

class GameData {
public:
    static constexpr const char* savePath = "save.dat";

    // The singleton, initialised (sound, switches, dictionary) on the first call.
    static GameData* getGameData();
    // The singleton without initialising it, for callers that only save.
    static GameData* getREcorder();
    // Start-up: initialise, read or create the record, and write it back.
    static GameData* create();

    // Loads "Strings.xml". (The loading scene readies the sounds after create().)
    static bool gameDataInit();

    // Loads "save.dat" when it holds a complete record, repairing out-of-range fields, and
    // returns true. A file that exists but cannot be read (no permission, an I/O error, a
    // directory or a FIFO of that name) is never replaced: the player is told once, the game
    // plays on a first-start record and every save() of this run is refused. A damaged file
    // (not 324 bytes) is kept as "save.dat.damaged" (the newest one) before a record is
    // written: its first 324 bytes when it is longer, else a complete "save.dat.tmp" left by
    // a save cut off before its rename, else a new record. Returns false for a new record.
    static bool read();
    // Writes the record to "save.dat.tmp", flushes it to the disk, renames it over "save.dat"
    // and syncs the directory, so an interrupted save never leaves a short file. True only if
    // every step worked; a failure is logged even in a quiet run, and the first one of a run
    // is shown to the player through the host.
    static bool save();
    static std::string saveFile();  // the writable directory + "save.dat"

    static int getWeaponEquip();
    static int getPropEquip();
    static void setWEquipT(int a, int b);  // weaponEquip = 100 + 10 * a + b; save
    static void setWeaponsEquip(int code);  // adds gun code (index + 1)
    static void setPEquipT(int a, int b, int c, int d);  // propEquip digits a b c d; save
    static void setPropsEquip(int code);  // adds prop code (index + 1)
    static void deleteEquip(bool isWeapon, int code);

    static int getTimeNow();
    static int packedTime(std::time_t t);  // the packed local time of t
    // now - stamp for two packed times; when the year has turned in between (now < stamp),
    // the length of the previous year is added to now first.
    static int packedElapsed(int now, int stamp);

    // A level's waves and speeds (copies). Level -1 or below: the New Year battle; level 0 or
    // past 42: empty.
    static std::vector<std::string> getBattleList(int level);
    static std::vector<float> getSpeedList(int level);
    // The token string of wave `wave` (from 0) of `level`, "" when there is none.
    static std::string giftTokens(int level, int wave);
    // Spreads a wave's tokens over its characters: one slot per character of `wave`, holding
    // a three-character token or "". Draws lrand48 once per token, last token first, so the
    // tokens land on distinct characters in increasing order. A token with no character left
    // for it is dropped.
    static std::vector<std::string> distributeGifts(const std::string& wave,
                                                     const std::string& tokens);

    // Breaks `text` into lines of at most `width` bytes, each followed by "\n"; a cut never
    // falls inside a UTF-8 character.
    static std::string myWrap(const std::string& text, int width);

    // Reports analytics event `idx` (levels started, lost, won; shop spending; items used).
    static void umengs(int idx, int value);
};

// Hands one analytics text and its kind to the host; without one the event is logged and lost.
void sendStatistics(int kind, const char* text);

// The singleton, once GameData::getREcorder or getGameData has run.
extern GameData* m_recorder;
