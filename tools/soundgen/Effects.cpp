/*
 * Turns an effect number into the recipe that synthesises it, its finished peak level and a short
 * description. One constant table holds all three, so a single row defines an effect. The public
 * methods share the same checked lookup and differ only in the field they use. Only render runs
 * any synthesis; the other two just read the table.
 */
#include "Effects.h"

#include <stdexcept>
#include <string>

namespace snd {
namespace {

// Nothing in a row records its effect number, which comes purely from its position, so inserting
// or removing a row in the middle renumbers all the rows after it.
struct Entry {
    // A pointer to the recipe function, not a finished sound, so the table itself synthesises
    // nothing; the work happens when render calls it.
    Signal (*make)();
    // In dB relative to full scale, so less negative is louder: -3 is an amplitude of about 0.71
    // and -9 about 0.35. Mix levels inside a recipe balance its layers against each other, while
    // this sets the finished peak.
    double peakDb;
    const char* what;
};

// Effect number n is kTable[n - 2]. Levels: menu sounds sit lower than guns and blasts, so a
// click never startles and an explosion still dominates.
const Entry kTable[] = {
    {recipe::buttonClick, -9, "button press"},                          // 2
    {recipe::purchaseAccepted, -6, "purchase accepted"},                // 3
    {recipe::refused, -10, "refused"},                                  // 4
    {recipe::softChime, -9, "soft chime (not played)"},                 // 5
    {recipe::shotgunShot, -3, "shotgun shot"},                          // 6
    {recipe::rifleShot, -4, "rifle / submachine gun shot"},             // 7
    {recipe::flameLoop, -5, "flamethrower flame"},                      // 8
    {recipe::flameEnd, -6, "flamethrower stops"},                       // 9
    {recipe::bowShot, -4, "bow shot"},                                  // 10
    {recipe::machineGunLoop, -4, "machine gun burst"},                  // 11
    {recipe::machineGunStop, -6, "machine gun stops"},                  // 12
    {recipe::gunChange, -7, "gun changed"},                             // 13
    {recipe::reload, -7, "reload"},                                     // 14
    {recipe::battleStart, -5, "battle begins"},                         // 15
    {recipe::prizeFly, -7, "prize flies to its counter"},               // 16
    {recipe::bigBombLaunch, -3, "big bomb fired"},                      // 17
    {recipe::houseHit, -4, "house hit"},                                // 18
    {recipe::winJingle, -5, "win board"},                               // 19
    {recipe::loseJingle, -5, "lose board"},                             // 20
    {recipe::explosion, -3, "explosion"},                               // 21
    {recipe::fireBombLands, -4, "fire bomb lands"},                     // 22
    {recipe::dropFromSky, -6, "item dropping from the sky"},            // 23
    {recipe::freezerLands, -4, "freezer lands"},                        // 24
    {recipe::lightningHit, -5, "lightning strikes a creature"},         // 25
    {recipe::thunderFlash, -4, "acid rain thunder flash"},              // 26
    {recipe::gasCloud, -6, "gas cloud"},                                // 27
    {recipe::fallingWhistle, -9, "falling whistle (bomb, frog box)"},   // 28
    {recipe::ufoBombBlast, -4, "UFO bomb explodes"},                    // 29
    {recipe::fireTick, -8, "fire crackle"},                             // 30
    {recipe::marshSteps, -8, "steps in the marsh"},                     // 31
    {recipe::crocodileSnap, -5, "crocodile snaps"},                     // 32
    {recipe::shellKnock, -6, "tortoise strikes"},                       // 33
    {recipe::shellCracks, -5, "tortoise loses its shell"},              // 34
    {recipe::bearSteps, -7, "bear steps"},                              // 35
    {recipe::roar, -5, "bear / hedgehog attack roar"},                  // 36
    {recipe::mosquitoBuzz, -9, "mosquito buzz"},                        // 37
    {recipe::spit, -7, "flyer spits"},                                  // 38
    {recipe::otterPaddle, -8, "otter paddles"},                         // 39
    {recipe::otterChatter, -7, "otter attacks"},                        // 40
    {recipe::mousePatter, -9, "mouse steps"},                           // 41
    {recipe::insectWings, -9, "insect wings"},                          // 42
    {recipe::flyBuzz, -9, "fly buzz"},                                  // 43
    {recipe::piranhaLeap, -7, "piranha leaps"},                         // 44
    {recipe::piranhaDive, -7, "piranha dives"},                         // 45
    {recipe::canClank, -6, "can hit"},                                  // 46
    {recipe::bossStomp, -4, "boss steps"},                              // 47
    {recipe::softThud, -8, "soft thud (not played)"},                   // 48
    {recipe::bossRoar, -3, "boss attack roar"},                         // 49
    {recipe::creatureDies, -8, "creature dies"},                        // 50
    {recipe::mineTriggered, -9, "mine triggered"},                      // 51
    {recipe::raftLaunch, -5, "raft launched"},                          // 52
    {recipe::lightningBallThrow, -5, "beast throws its lightning ball"},// 53
    {recipe::beastCollapse, -3, "beast collapses"},                     // 54
    {recipe::lotterySpin, -7, "lottery spin"},                          // 55
    {recipe::beastFlinch, -6, "beast flinches"},                        // 56
};
// Numbers 2 to 56 need 56 - 2 + 1 = 55 rows. A row added without moving kLast, or the reverse,
// stops the build. Only the count is checked, so two swapped rows still compile and answer to each
// other's number.
static_assert(sizeof(kTable) / sizeof(kTable[0]) == Effects::kLast - Effects::kFirst + 1);

const Entry& entry(int number) {
    // Both ends are inclusive. The test has to come before the lookup, as number 1 would index row
    // -1 and 57 would read past the end.
    if (number < Effects::kFirst || number > Effects::kLast)
        throw std::out_of_range("no effect number " + std::to_string(number));
    // Number 6, for example, reads row 6 - 2 = 4, the shotgun shot at -3 dB.
    return kTable[number - Effects::kFirst];
}

}  // namespace

// Each call runs the recipe again and keeps no copy here, so hold on to the result if it is needed
// twice.
Signal Effects::render(int number) { return entry(number).make(); }
double Effects::peakDb(int number) { return entry(number).peakDb; }
const char* Effects::describe(int number) { return entry(number).what; }

}  // namespace snd
