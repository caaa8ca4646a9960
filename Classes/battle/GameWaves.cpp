// Spawning: the level's waves one at a time, their gift tokens, the boss or the elite of the
// last wave, and the wave bar of the head-up display.
#include <string>

#include "Actions.h"
#include "BattleTags.h"
#include "Crawl.h"
#include "Fish.h"
#include "Game.h"
#include "GameData.h"
#include "House.h"
#include "MonsterData.h"
#include "SpawnCode.h"
#include "WInsect.h"

using namespace engine;

namespace {

// A walker of `species` on its first walk frame, added to the battle and listed.
Ptr<Monster> addWalker(Game* battle, const std::string& frame, int species, int code) {
    Ptr<Crawl> walker = Crawl::createWithSpriteFrameName(frame, species, code);
    if (!walker) return nullptr;
    battle->addCreature(walker, walker->z());
    return walker;
}

// A flyer of `species`, added among the flyers' z-orders 21..30; flyers take no target.
Ptr<Monster> addFlyer(Game* battle, int species, int code) {
    Ptr<WingedInsect> flyer =
        WingedInsect::createWithSpriteFrameName(std::string(nameStr[species]) + "_Walk0.png", species, code);
    if (!flyer) return nullptr;
    battle->addCreature(flyer, 30 - static_cast<int>(lrand48() % 10));
    return flyer;
}

// One creature of a species, as a wave makes it.
Ptr<Monster> spawn(Game* battle, int species, int code) {
    if (species >= kCrocodile && species <= kBoss) {
        Ptr<Monster> m = addWalker(battle, std::string(nameStr[species]) + "_Walk0.png", species, code);
        // Walkers make for the house nearest the field's left edge, the main house at first.
        if (m && !battle->houses().empty()) static_cast<Crawl*>(m.get())->setTarget(battle->houses().front().get());
        return m;
    }
    if (species >= kMosquito && species <= kMosquitoBoss) return addFlyer(battle, species, code);
    if (species == kNian) return addWalker(battle, "nian_Walk0.png", kNian, code);
    if (species == kPiranha) {
        // The piranha finds the house itself when it gets there.
        Ptr<Fish> fish = Fish::createWithSpriteFrameName("piranha_Walk0.png", kPiranha, code);
        if (fish) battle->addCreature(fish, fish->z());
        return fish;
    }
    return nullptr;
}

}  // namespace

void Game::comeTheFirstMonster(float) {
    spawningStarted_ = true;
    comeTheLastestMonster();
}

void Game::comeOnMonsters() {
    const size_t left = waves_.size() - waveIndex_;
    if (left > 1) {
        comeTheFirstMonster(0);
    } else if (left == 1 && !raftStarted_) {
        // The last wave comes behind the raft.
        raftStarted_ = true;
        createRaft();
    }
}

void Game::comeTheLastestMonster() {
    if (waveIndex_ >= waves_.size()) return;
    createMonster(waves_[waveIndex_]);
    ++waveIndex_;
    setProgress(1);
}

void Game::createMonster(const std::string& wave) {
    const float speed = waveIndex_ < speeds.size() ? speeds[waveIndex_] : 0.0f;
    const int code = encodeSpawnCode(level_, speed, false);
    const std::vector<std::string> slots =
        level_ > 0 ? GameData::distributeGifts(wave, GameData::giftTokens(level_, waveIndex_))
                  : std::vector<std::string>();

    // A token goes to the creature of its character, or to the last one made before it;
    // a token with neither is dropped.
    Ptr<Monster> lastMade;
    for (size_t i = 0; i < wave.size(); ++i) {
        Ptr<Monster> made = spawn(this, speciesOfCharacter(wave[i]), code);
        if (made) lastMade = made;
        if (i < slots.size() && !slots[i].empty() && lastMade) lastMade->createGift(slots[i]);
    }

    if (waveIndex_ + 1 != waves_.size()) return;
    if (level_ == 14) {
        levelBoss_ = addWalker(this, std::string(nameStr[kOtterBoss]) + "_Walk0.png", kOtterBoss, code);
    } else if (level_ == 28) {
        levelBoss_ = addFlyer(this, kMosquitoBoss, code);
    } else if (level_ == 42) {
        levelBoss_ = addWalker(this, std::string(nameStr[kBoss]) + "_Walk0.png", kBoss, code);
    } else if (!wave.empty()) {
        const int species = speciesOfCharacter(wave[static_cast<size_t>(lrand48()) % wave.size()]);
        const int eliteCode = encodeSpawnCode(level_, speed, true);
        if (species != kBarrel && species != kNian) spawn(this, species, eliteCode);
    }
}

void Game::setProgress(float) {
    const float fraction = waves_.empty() ? 1.0f : static_cast<float>(waveIndex_) / static_cast<float>(waves_.size());
    if (Node* marker = child(kWaveMarkerTag)) {
        marker->stopAllActions();
        marker->run(MoveTo(8, {650 + (1 - fraction) * 280, 609}));
    }
    if (Node* fill = child(kWaveBarTag)) {
        fill->stopAllActions();
        fill->run(ScaleTo(8, fraction * 14.3f, 1));
    }
}
