/*
 * Turns a species painter and a list of poses into named, registered frames. The pose helpers
 * build lists that are joined with +, and registerFrames wraps the painter once per pose, adding
 * the shock treatment where needed. The walk functions supply the stride values that painters use.
 */
#include "CreatureKit.h"

#include <algorithm>
#include <cmath>

namespace art::creature {

static const char* suffix(Act act) {
    switch (act) {
        case Act::Walk: return "_Walk";
        case Act::Attack: return "_Attack";
        case Act::Dead: return "_Dead";
        case Act::Shock: return "_EShock";
        case Act::Attacked: return "_Attacked";
    }
    return "_";
}

std::string frameName(const std::string& species, const Pose& pose) {
    return species + suffix(pose.act) + std::to_string(pose.index) + ".png";
}

void registerFrames(Sheet sheet, const std::string& species, int w, int h, const std::vector<Pose>& poses,
                    const SpeciesPainter& paint) {
    for (const Pose& pose : poses) {
        std::string name = frameName(species, pose);
        // Seeding from the name gives each shock frame its own repeatable pattern. next() stays
        // below 1, so the product fits in 32 bits.
        std::uint32_t seed = CreatureDice(name).next() * 4294967295.0;
        frame(sheet, name, w, h, [paint, pose, seed](cairo_t* cr, double fw, double fh) {
            // Painters that stroke lines directly inherit these round ends and joins.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            if (pose.act == Act::Shock)
                shockOverlay(cr, fw, fh, [&] { paint(cr, pose); }, seed);
            else
                paint(cr, pose);
        });
    }
}

static std::vector<Pose> range(Act act, int first, int last) {
    std::vector<Pose> poses;
    for (int i = first; i <= last; ++i) poses.push_back({act, i});
    return poses;
}

std::vector<Pose> walks(int count) { return range(Act::Walk, 0, count - 1); }
std::vector<Pose> attacks(int first, int last) { return range(Act::Attack, first, last); }
std::vector<Pose> deads(int count) { return range(Act::Dead, 0, count - 1); }

std::vector<Pose> operator+(std::vector<Pose> a, const std::vector<Pose>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

double walkSwing(int index) {
    static const double swing[] = {1, 0, -1, 0};
    // The extra + 4 keeps negative indices inside the table: -1 becomes 3.
    return swing[((index % 4) + 4) % 4];
}

double walkLift(int index) { return walkSwing(index) == 0 ? 1 : 0; }

}  // namespace art::creature
