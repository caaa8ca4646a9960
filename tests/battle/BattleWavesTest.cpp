// Waves, the raft before the last one, and the end of a won level.
#include <algorithm>

#include "BattleFixture.h"
#include "BattleTags.h"
#include "MonsterData.h"
#include "OverlayCodes.h"

using namespace engine;
using battletest::BattleTest;

namespace {

int elites(const std::vector<Crawl*>& walkers) {
    return static_cast<int>(std::count_if(walkers.begin(), walkers.end(), [](Crawl* c) { return c->elite; }));
}

Node* raftItem(Game* g) {
    Node* menu = g->child(kRaftTag);
    return menu ? menu->child(kRaftTag) : nullptr;
}

}  // namespace

TEST_F(BattleTest, LevelOneWavesArriveAsEachIsClearedAndTheRaftBringsTheLast) {
    Game* g = start(1);
    seconds(1.9f);
    EXPECT_TRUE(g->creatures().empty());
    EXPECT_FALSE(g->spawningStarted());
    seconds(0.2f);
    ASSERT_EQ(liveWalkers(g).size(), 3u);
    EXPECT_EQ(g->waveIndex(), 1u);

    // Each wave comes on the frame after the field is clear.
    for (size_t expected : {3u, 6u, 4u}) {
        killAll(g);
        frames(1);
        const auto walkers = liveWalkers(g);
        EXPECT_EQ(walkers.size(), expected);
        EXPECT_EQ(elites(walkers), 0);
        for (Crawl* c : walkers) EXPECT_EQ(c->species, kCrocodile);
    }
    EXPECT_EQ(g->waveIndex(), 4u);

    // The fifth wave waits behind the raft, 1.6 s.
    killAll(g);
    frames(1);
    ASSERT_NE(raftItem(g), nullptr);
    EXPECT_TRUE(g->raftStarted());
    EXPECT_TRUE(liveWalkers(g).empty());
    const int wait = until([&] { return !liveWalkers(g).empty(); }, 3);
    EXPECT_NEAR(wait, 96, 2);
    const auto last = liveWalkers(g);
    EXPECT_EQ(last.size(), 5u);  // four and the elite
    EXPECT_EQ(elites(last), 1);
    EXPECT_EQ(g->waveIndex(), 5u);

    // After 8 s the marker has reached the left end and the red fill is full.
    seconds(8.1f);
    EXPECT_FLOAT_EQ(g->child(kWaveMarkerTag)->x(), 650);
    EXPECT_FLOAT_EQ(g->child(kWaveBarTag)->scaleX(), 14.3f);
}

// One creature left of a wave holds the next one back; it comes on the frame after the last
// falls.
TEST_F(BattleTest, NextWaveWaitsForTheLastCreatureOfTheWave) {
    Game* g = start(1);
    seconds(2.1f);
    const std::vector<Crawl*> first = liveWalkers(g);
    ASSERT_EQ(first.size(), 3u);
    Ptr<Crawl> last(first.back());
    for (Crawl* c : first)
        if (c != last.get()) c->attacked(1e9f, 0, 0);
    seconds(1);
    EXPECT_EQ(liveWalkers(g).size(), 1u);
    last->attacked(1e9f, 0, 0);
    frames(1);
    EXPECT_EQ(liveWalkers(g).size(), 3u);  // the second wave
}

TEST_F(BattleTest, WaveBarMovesByTheShareOfWavesSpawned) {
    Game* g = start(1);
    seconds(2.1f + 8);
    EXPECT_NEAR(g->child(kWaveMarkerTag)->x(), 650 + (1 - 0.2f) * 280, 1e-3f);
    EXPECT_NEAR(g->child(kWaveBarTag)->scaleX(), 0.2f * 14.3f, 1e-4f);
}

TEST_F(BattleTest, WonLevelPushesTheWinBoardThreeSecondsAfterTheLastDeath) {
    Game* g = start(1);
    seconds(2.1f);
    g->skipToWave(4);  // straight to the last wave
    killAll(g);
    ASSERT_GE(until([&] { return !liveWalkers(g).empty(); }, 3), 0);
    seconds(0.5f);
    killAll(g);
    const int took = until([] { return overlay() != nullptr; }, 5);
    // 3.2 s, then the board opens on the next frame.
    EXPECT_NEAR(took, 3.2f * 60 + 2, 2);
    PauseLayer* board = overlay();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->overlayKind, kWinBoard);
    EXPECT_EQ(board->overlayLevel, 1);
    // The coins collected so far (the earlier kills' coins have landed meanwhile).
    EXPECT_GT(g->battleCoins(), 0);
    EXPECT_EQ(board->overlayAmount, g->battleCoins());
    EXPECT_EQ(sceneCount(), 2u);
    EXPECT_EQ(g->overlayLocked(), true);
}

TEST_F(BattleTest, RaftNotTappedSinksAfterBringingTheLastWave) {
    Game* g = start(1);
    seconds(2.1f);
    g->skipToWave(4);
    killAll(g);
    frames(1);
    Node* raft = raftItem(g);
    ASSERT_NE(raft, nullptr);
    Ptr<Node> keep(raft);
    EXPECT_NE(g->child(kRaftBoardTag), nullptr);  // the warning board
    EXPECT_EQ(raft->rotation(), 3);
    EXPECT_EQ(raft->x(), 980);

    EXPECT_NEAR(until([&] { return !liveWalkers(g).empty(); }, 3), 96, 2);
    EXPECT_NEAR(until([&] { return raft->tag() == -1; }, 3), 96, 2);
    EXPECT_NEAR(raft->x(), 980 - 660, 1);
    seconds(1.1f);
    EXPECT_EQ(raft->parent(), nullptr);
    EXPECT_EQ(g->child(kRaftBoardTag), nullptr);
    EXPECT_EQ(g->waveIndex(), 5u);
    EXPECT_EQ(liveWalkers(g).size(), 5u);
}

TEST_F(BattleTest, RaftTappedSinksAndTheLastWaveComesOnceAtOnce) {
    Game* g = start(1);
    seconds(2.1f);
    g->skipToWave(4);
    killAll(g);
    frames(1);
    Node* raft = raftItem(g);
    ASSERT_NE(raft, nullptr);
    Ptr<Node> keep(raft);
    seconds(0.5f);
    const Rect box = raft->worldBox();
    tap({box.midX(), box.midY()});
    // The sink waits 0.2 s; the raft still drifts until then.
    frames(6);
    EXPECT_NE(raft->tag(), -1);
    EXPECT_TRUE(liveWalkers(g).empty());
    ASSERT_GE(until([&] { return raft->tag() == -1; }, 1), 0);
    EXPECT_EQ(liveWalkers(g).size(), 5u);
    EXPECT_EQ(g->waveIndex(), 5u);
    // The raft's own call for the wave never comes.
    seconds(3);
    EXPECT_EQ(liveWalkers(g).size(), 5u);
    EXPECT_EQ(g->waveIndex(), 5u);
    EXPECT_EQ(raft->parent(), nullptr);
}

TEST_F(BattleTest, WavesOfNothingButBarrelsAreClearedAtOnce) {
    Game* g = start(30);
    ASSERT_EQ(g->waves().size(), 10u);
    ASSERT_EQ(g->waves()[0], "e");
    ASSERT_GE(until([&] { return g->spawningStarted(); }, 3), 0);
    // Three empty waves, one a frame, then the fourth with its fourteen walkers (the six
    // insects fly in once the flyers exist).
    EXPECT_LE(until([&] { return g->waveIndex() == 4; }, 1), 3);
    EXPECT_EQ(liveWalkers(g).size(), 14u);
}
